/*
 * Loads the transaction management screen and the personal pending screen through ScreenScene
 * against a ScriptedServer, clicks the edit button on transaction 55's card, and checks the edit
 * dialog in two steps. The first step is right after the click, while the type names have not
 * arrived. The second is after the three names from the server have filled the type box. init sets
 * up preferences, login and group before it creates the server and its routes. cleanup drops the
 * server, so each data row starts from a fresh one.
 */
#include "appfonts.h"
#include "fixtures.h"
#include "screenscene.h"
#include "scriptedserver.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Q_IMPORT_QML_PLUGIN brings in the KovaloPlugin QML module, so that ScreenScene can load the
// screens named in the data rows.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

const QString phone = QStringLiteral("0712345678");

QString textOf(const QQuickItem *item)
{
    // A missing item gives a readable placeholder instead of a null dereference, so a failing
    // QCOMPARE prints what was wrong.
    return item ? item->property("text").toString() : QStringLiteral("(no such item)");
}

} // namespace

// The edit dialog shows the transaction it was opened for, and chooses that transaction's type
// among the names the service sends while the dialog is open.
class TestEditDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;

private slots:
    // Runs once, before any data row.
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        // Preferences, login and group come before the server, so that the screen built later sees
        // this user and group 48213.
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("1"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("alltransactions.php",
                        Reply::json(200, R"([{"t_id":"55","t_type":"Interest Payment",)"
                                         R"("amount":"1250","loanID":"AO-3","description":)"
                                         R"("paid late","created_date":"2024-01-01 09:00:00",)"
                                         R"("fname":"Achieng","lname":"Otieno","status":)"
                                         R"("Waiting","receipt":"QK7Z1","image":""}])"));
        m_server->route("gettransactioncats.php",
                        Reply::json(200, R"([{"type_name":"Loan Request"},)"
                                         R"({"type_name":"Loan Payment"},)"
                                         R"({"type_name":"Interest Payment"}])"));
    }

    // The next row's init builds a new server with the same routes.
    void cleanup() { m_server.reset(); }

    void filledFromTheTransaction_data()
    {
        // The same dialog is checked on both screens that offer an edit button on a card.
        QTest::addColumn<QByteArray>("screen");
        QTest::newRow("management") << QByteArray("ManageTransactions");
        QTest::newRow("pending") << QByteArray("ManagePersonalPendingTransactions");
    }

    void filledFromTheTransaction()
    {
        QFETCH(QByteArray, screen);
        ScreenScene scene;
        QVERIFY(scene.load(screen));
        // The card exists only once the list answer has arrived, so the test polls for it.
        QTRY_VERIFY(scene.item(QStringLiteral("transactionCard_55")));
        QQuickItem *edit = findItem(scene.item(QStringLiteral("transactionCard_55")),
                                    QStringLiteral("editButton"));
        QVERIFY(edit);
        // Emits the button's clicked signal as a tap would, without synthesising mouse events.
        QVERIFY(QMetaObject::invokeMethod(edit, "clicked"));

        // Open at once with the transaction's texts; the names are still on their way.
        QQuickItem *amount = scene.item(QStringLiteral("amountField"));
        QVERIFY(amount);
        // The served amount "1250" is shown as "1250.0".
        QCOMPARE(textOf(amount), QStringLiteral("1250.0"));
        QCOMPARE(textOf(scene.item(QStringLiteral("codeField"))), QStringLiteral("QK7Z1"));
        QCOMPARE(textOf(scene.item(QStringLiteral("commentsField"))), QStringLiteral("paid late"));
        QQuickItem *typeBox = scene.item(QStringLiteral("typeBox"));
        QVERIFY(typeBox);
        // A count of 0 shows the names have not arrived yet, but displayText already shows the
        // transaction's own type.
        QCOMPARE(typeBox->property("count").toInt(), 0);
        QCOMPARE(typeBox->property("displayText").toString(), QStringLiteral("Interest Payment"));

        // The names arrive: the transaction's own type is the one chosen among them.
        QTRY_COMPARE(typeBox->property("count").toInt(), 3);
        // Index 2 because "Interest Payment" is the third name in the gettransactioncats.php
        // route.
        QCOMPARE(typeBox->property("currentIndex").toInt(), 2);
        QCOMPARE(typeBox->property("currentText").toString(), QStringLiteral("Interest Payment"));
        QCOMPARE(typeBox->property("displayText").toString(), QStringLiteral("Interest Payment"));
        // The amount field keeps its text and stays visible after the type box is refilled.
        QCOMPARE(textOf(amount), QStringLiteral("1250.0"));
        QVERIFY(amount->isVisible());
    }
};

QTEST_MAIN(TestEditDialog)
#include "tst_editdialog.moc"
