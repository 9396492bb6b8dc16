#include "fixtures.h"
#include "prefkeys.h"
#include "prefs.h"
#include "session.h"

#include <QSignalSpy>
#include <QTest>

class TestSession : public QObject
{
    Q_OBJECT

    static Session &session() { return Session::instance(); }

private slots:
    void init() { Fixtures::isolatePreferences(); }

    // The store is read when the session starts; what others write to it later is not seen
    // until the next start.
    void readsTheStoreOnceAtStart()
    {
        Prefs().saveLoggedUser({QStringLiteral("Jane"), QStringLiteral("Doe"),
                                QStringLiteral("0712345678"), QStringLiteral("jane.png")});
        Prefs().addBooleanToSF(PrefKeys::isTimeLine, true);
        QCOMPARE(session().phone(), QString());
        QVERIFY(!session().deviceOption(Session::DeviceOption::TimeLine));

        session().reset();
        QCOMPARE(session().phone(), QStringLiteral("0712345678"));
        QCOMPARE(session().firstName(), QStringLiteral("Jane"));
        QVERIFY(session().deviceOption(Session::DeviceOption::TimeLine));
    }

    void loginWritesThrough()
    {
        QSignalSpy changed(&session(), &Session::userChanged);
        const LoggedInUser user{QStringLiteral("Amina"), QStringLiteral("Otieno"),
                                QStringLiteral("0723456789"), QStringLiteral("a.png")};
        QVERIFY(session().logIn(user));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session().user(), user);
        QCOMPARE(Prefs().getLoggedUser(), user);

        session().setImage(QStringLiteral("b.png"));
        QCOMPARE(Prefs().getLoggedUser().image, QStringLiteral("b.png"));
        QCOMPARE(session().image(), QStringLiteral("b.png"));
    }

    // A user the store refuses part of is held as the store holds it, not as it was given.
    void partialUserIsHeldAsStored()
    {
        const LoggedInUser partial{QStringLiteral("Amina"), std::nullopt,
                                   QStringLiteral("0723456789"), QStringLiteral("a.png")};
        QVERIFY(!session().logIn(partial));
        QCOMPARE(session().user(), Prefs().getLoggedUser());
        QCOMPARE(session().phone(), QStringLiteral("0723456789"));
        QCOMPARE(session().lastName(), QString());
    }

    void openGroupWritesThrough_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("loans");
        QTest::addColumn<bool>("administrator");
        QTest::newRow("member") << "0" << false << false;
        QTest::newRow("administrator") << "1" << true << true;
        QTest::newRow("manager") << "2" << false << true;
    }

    void openGroupWritesThrough()
    {
        QFETCH(QString, role);
        QFETCH(bool, loans);
        QFETCH(bool, administrator);
        QSignalSpy changed(&session(), &Session::groupChanged);
        QVERIFY(
            session().openGroup(Fixtures::group(QStringLiteral("57390"), role, {.loans = loans})));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session().groupCode(), QStringLiteral("57390"));
        QCOMPARE(session().role(), role);
        QCOMPARE(session().isAdministrator(), administrator);
        QCOMPARE(session().groupOption(Session::GroupOption::LoansModule), loans);
        QCOMPARE(session().groupOption(Session::GroupOption::FinesModule), false);
        QCOMPARE(session().currentGroup(), Prefs().getClickedGroup());
    }

    void deviceOptionsWriteThroughAndSignal()
    {
        QSignalSpy changed(&session(), &Session::deviceOptionChanged);
        session().setDeviceOption(Session::DeviceOption::MpesaCode, true);
        session().setDeviceOption(Session::DeviceOption::MpesaCode, true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(Prefs().getBooleanValuesSF(PrefKeys::isMpesaCode));
        QVERIFY(!Prefs().getBooleanValuesSF(PrefKeys::isRemember));
    }

    // Carried values live for the process; reset forgets them and keeps what is stored.
    void resetForgetsCarriedValuesOnly()
    {
        Fixtures::logIn(QStringLiteral("0712345678"));
        session().carried().joinGroupCode = QStringLiteral("48213");
        session().carried().pinResetMode = 1;
        session().reset();
        QCOMPARE(session().carried().joinGroupCode, QString());
        QCOMPARE(session().carried().pinResetMode, 0);
        QCOMPARE(session().phone(), QStringLiteral("0712345678"));
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
