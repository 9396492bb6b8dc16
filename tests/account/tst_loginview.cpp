/*
 * Qt Quick tests drive the login screen through a real application window: each test builds an
 * AppRoot, waits for its window, then finds, clicks and types into QML items by object name.
 * init() isolates preferences and makes a new ScriptedServer used as the service. That server
 * answers requests by route and records what was sent, so a test can both script the login reply
 * and inspect the posted form. cleanup() drops the server, so routes and recorded requests never
 * carry over between test functions. Data-driven cases run the same steps once per row, for window
 * heights and reset-dialog fields.
 */
#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "scriptedserver.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Imports the statically linked QML plugin so its QML types are registered before any engine loads
// the screens.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// Reply body with code 1 and one user record; routed to login.php, it is the answer after which
// the test expects the MyGroups screen.
const QByteArray kLoggedIn =
    "{\"code\":1,\"message\":\"Welcome\",\"userdetails\":[{\"fname\":\"Amina\","
    "\"lname\":\"Otieno\",\"phone\":\"0712345678\",\"image\":\"amina.png\"}]}";

} // namespace

class TestLoginView : public QObject
{
    Q_OBJECT

private:
    // Owned per test function: made in init() and reset in cleanup().
    std::unique_ptr<ScriptedServer> m_server;

private slots:
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        Fixtures::isolatePreferences();
        // A new server per test means requests() starts empty, so index 0 below is this test's
        // first request.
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
        // No route exists yet; with both fields empty the screen is expected to show a snackbar
        // message instead of logging in.
        root.click(loginButton);
        auto *snackBar = root.find<QObject>(QStringLiteral("snackBar"));
        QVERIFY(snackBar);
        QTRY_COMPARE(snackBar->property("message").toString(),
                     QStringLiteral("Provide Phone number"));

        // The route is set before typing, so the next login request receives kLoggedIn with status
        // 200.
        m_server->route("login.php", Reply::json(200, kLoggedIn));
        QVERIFY(root.type(QStringLiteral("phoneField"), QStringLiteral("0712345678")));
        QVERIFY(root.type(QStringLiteral("pinField"), QStringLiteral("1234")));
        root.click(loginButton);

        QTRY_COMPARE(root.currentScreen(), QStringLiteral("MyGroups"));
        // Taking the first recorded request only matches the typed values if the earlier
        // empty-field click sent nothing.
        const RecordedRequest sent = m_server->requests().at(0);
        // The form is compared as an ordered list: phone, then the PIN under the name password,
        // then an empty key.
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
        // The card sits at y 120 on the sign-up tab and at 250 on the login tab; QTRY waits out
        // the movement.
        QTRY_COMPARE(card->y(), 120.0);
        QCOMPARE(root.find(QStringLiteral("signUpPhoneField"))->property("text").toString(),
                 QStringLiteral("0799"));
        root.click(root.find(QStringLiteral("loginTab")));
        QTRY_COMPARE(card->y(), 250.0);

        // The dialog is made the first time it is asked for.
        QVERIFY(!root.find<QObject>(QStringLiteral("resetDialog")));
        root.click(root.find(QStringLiteral("resetPinLink")));
        QObject *dialog = nullptr;
        // The doubled parentheses let the assignment run inside the retried check until the lazily
        // made dialog appears.
        QTRY_VERIFY((dialog = root.find<QObject>(QStringLiteral("resetDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        root.click(root.find(QStringLiteral("haveOtpRadio")));
        QTRY_VERIFY(root.find(QStringLiteral("newPinField"))->isVisible());
        QVERIFY(!root.find(QStringLiteral("resetAccountField"))->isVisible());
        root.click(root.find(QStringLiteral("resetCancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Reopens the same dialog object, which should keep the OTP mode chosen before Cancel,
        // with the submit button reading Reset.
        root.click(root.find(QStringLiteral("resetPinLink")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(root.find(QStringLiteral("haveOtpRadio"))->property("checked").toBool());
        QCOMPARE(root.find(QStringLiteral("resetSubmit"))->property("text").toString(),
                 QStringLiteral("Reset"));
    }

    // However tall the window, the sign-up card shows its button whole; the fields scroll
    // above it where the window is too short for them.
    void signUpButtonShowsWhole_data()
    {
        QTest::addColumn<int>("height");
        // 823 is a phone-sized height; 560 is short enough that the sign-up fields must scroll.
        QTest::newRow("phone") << 823;
        QTest::newRow("short window") << 560;
    }

    void signUpButtonShowsWhole()
    {
        QFETCH(int, height);
        AppRoot root;
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        // The height is set after exposure; the wait below lets the content item follow before
        // anything is measured.
        root.window()->setHeight(height);
        root.click(root.find(QStringLiteral("signupTab")));
        auto *card = root.find(QStringLiteral("loginCard"));
        QTRY_COMPARE(card->y(), 120.0);

        auto *button = root.find(QStringLiteral("signupButton"));
        QTRY_COMPARE(root.window()->contentItem()->height(), qreal(height));
        QVERIFY(button->isVisible());
        // Mapped into card coordinates, the button must lie fully inside the rectangle from 0 to
        // the card's size, so none of it is clipped.
        const QRectF shown = button->mapRectToItem(card, button->boundingRect());
        QVERIFY2(QRectF(0, 0, card->width(), card->height()).contains(shown),
                 qPrintable(QStringLiteral("button %1..%2, card 0..%3")
                                .arg(shown.top())
                                .arg(shown.bottom())
                                .arg(card->height())));
        // The card itself must also end within the window height.
        QVERIFY(card->y() + card->height() <= height);
    }

    // The new PIN is as secret as any other PIN, on a phone that may be used at a counter; the
    // one-time code is typed from a message and stays readable.
    void resetDialogHidesOnlyThePins_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("obscured");
        QTest::newRow("OTP") << "otpField" << false;
        QTest::newRow("New PIN") << "newPinField" << true;
        QTest::newRow("Confirm PIN") << "confirmNewPinField" << true;
    }

    void resetDialogHidesOnlyThePins()
    {
        QFETCH(QString, field);
        QFETCH(bool, obscured);

        AppRoot root;
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        root.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(root.window()));
        root.click(root.find(QStringLiteral("resetPinLink")));
        QTRY_VERIFY(root.find<QObject>(QStringLiteral("resetDialog"))->property("opened").toBool());
        root.click(root.find(QStringLiteral("haveOtpRadio")));
        QTRY_VERIFY(root.find(field)->isVisible());
        // The dialog grows with the new fields; tap them where they are drawn.
        QSignalSpy frames(root.window(), &QQuickWindow::frameSwapped);
        // Forcing one frame and waiting for its swap lets the grown layout settle, so typing taps
        // the field where it is drawn.
        root.window()->update();
        QVERIFY(frames.wait());

        QVERIFY(root.type(field, QStringLiteral("4321")));
        // Obscured fields show one bullet per character, four for 4321; the OTP field shows the
        // digits as typed.
        QCOMPARE(root.find(field)->property("displayText").toString(),
                 obscured ? QStringLiteral("\u2022\u2022\u2022\u2022") : QStringLiteral("4321"));
        // invokeMethod returns false if the item has no openEditMenu taking two QVariant
        // arguments, which fails the check.
        QVERIFY(QMetaObject::invokeMethod(root.find(field), "openEditMenu", Q_ARG(QVariant, 0),
                                          Q_ARG(QVariant, 0)));
        auto *menu = qvariant_cast<QObject *>(root.find(field)->property("editMenu"));
        QVERIFY(menu);
        const QStringList actions = menu->property("actions").toStringList();
        // Copy and cut are offered only for the readable OTP field, never for the PIN fields.
        QCOMPARE(actions.contains(QStringLiteral("copy")), !obscured);
        QCOMPARE(actions.contains(QStringLiteral("cut")), !obscured);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
