#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "scriptedserver.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

const QByteArray kLoggedIn =
    "{\"code\":1,\"message\":\"Welcome\",\"userdetails\":[{\"fname\":\"Amina\","
    "\"lname\":\"Otieno\",\"phone\":\"0712345678\",\"image\":\"amina.png\"}]}";

} // namespace

class TestLoginView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> m_server;

private slots:
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        Fixtures::isolatePreferences();
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }

    void cleanup() { m_server.reset(); }

    void typedLoginOpensTheGroupList()
    {
        AppRoot root;
        QVERIFY(root.window());
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        root.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(root.window()));
        QCOMPARE(root.currentScreen(), QStringLiteral("LoginSignUpScreen"));

        // Nothing typed yet: the state's check speaks through the snackbar.
        auto *loginButton = root.find(QStringLiteral("loginButton"));
        QVERIFY(loginButton);
        root.click(loginButton);
        auto *snackBar = root.find<QObject>(QStringLiteral("snackBar"));
        QVERIFY(snackBar);
        QTRY_COMPARE(snackBar->property("message").toString(),
                     QStringLiteral("Provide Phone number"));

        m_server->route("login.php", Reply::json(200, kLoggedIn));
        QVERIFY(root.type(QStringLiteral("phoneField"), QStringLiteral("0712345678")));
        QVERIFY(root.type(QStringLiteral("pinField"), QStringLiteral("1234")));
        root.click(loginButton);

        QTRY_COMPARE(root.currentScreen(), QStringLiteral("MyGroups"));
        const RecordedRequest sent = m_server->requests().at(0);
        QCOMPARE(Fixtures::formFields(sent.body),
                 (QList<std::pair<QString, QString>>{
                     {"phone", "0712345678"}, {"password", "1234"}, {"key", ""}}));
        // The loading dialog has closed and the login fields were emptied underneath.
        auto *loading = root.find<QObject>(QStringLiteral("loadingDialog"));
        QVERIFY(loading);
        QTRY_VERIFY(!loading->property("visible").toBool());
        QCOMPARE(root.find(QStringLiteral("phoneField"))->property("text").toString(), QString());
    }

    // The shared phone field keeps its text across the tabs; the reset dialog opens in the
    // mode chosen last.
    void tabsShareThePhoneAndTheResetModeStays()
    {
        AppRoot root;
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        root.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(root.window()));

        QVERIFY(root.type(QStringLiteral("phoneField"), QStringLiteral("0799")));
        root.click(root.find(QStringLiteral("signupTab")));
        auto *card = root.find(QStringLiteral("loginCard"));
        QTRY_COMPARE(card->y(), 120.0);
        QCOMPARE(root.find(QStringLiteral("signUpPhoneField"))->property("text").toString(),
                 QStringLiteral("0799"));
        root.click(root.find(QStringLiteral("loginTab")));
        QTRY_COMPARE(card->y(), 250.0);

        auto *dialog = root.find<QObject>(QStringLiteral("resetDialog"));
        QVERIFY(dialog);
        root.click(root.find(QStringLiteral("resetPinLink")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        root.click(root.find(QStringLiteral("haveOtpRadio")));
        QTRY_VERIFY(root.find(QStringLiteral("newPinField"))->isVisible());
        QVERIFY(!root.find(QStringLiteral("resetAccountField"))->isVisible());
        root.click(root.find(QStringLiteral("resetCancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        root.click(root.find(QStringLiteral("resetPinLink")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(root.find(QStringLiteral("haveOtpRadio"))->property("checked").toBool());
        QCOMPARE(root.find(QStringLiteral("resetSubmit"))->property("text").toString(),
                 QStringLiteral("Reset"));
    }
};

QTEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
