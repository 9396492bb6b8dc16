/*
 * Drives LoginSignUpScreenState against a ScriptedServer that answers each endpoint with queued or
 * routed replies. The tests check the form fields sent, the loading texts, snackbars, result
 * dialogs, navigation, and what reaches the preferences and the session. initTestCase installs a
 * push double, so token requests and deliveries happen only when a test says, and sets a 1500 ms
 * transfer timeout so silent replies fail well within the 5 second waits. init gives every test
 * cleared preferences and a fresh server used as the service. Each test builds its own screen with
 * makeState, which starts it the way its page would.
 */
#include "endpoints.h"
#include "fixtures.h"
#include "login.h"
#include "prefkeys.h"
#include "prefs.h"
#include "scriptedserver.h"
#include "webservice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Fixtures::Feedback;
using Fixtures::formFields;
using Fields = QList<std::pair<QString, QString>>;
using Kind = ScreenState::ResultKind;
using Option = LoginSignUpScreenState::ResetOption;

// Registering Reply lets it serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Reply)

namespace {

// A code 1 login answer with one user entry. tokenKeptInMemoryOnly inserts a token by replacing
// the exact text "code":1 followed by a comma, so that text must stay in this answer.
const QByteArray kLoggedIn =
    "{\"code\":1,\"message\":\"Welcome\",\"userdetails\":[{\"fname\":\"Amina\","
    "\"lname\":\"Otieno\",\"phone\":\"0712345678\",\"image\":\"amina.png\"}]}";

QByteArray command(int code, const QByteArray &message)
{
    // command(0, "Wrong PIN") gives {"code":0,"message":"Wrong PIN"}. The message is pasted in
    // unescaped, so it must hold no quote or backslash.
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

// Waits until the state's loading dialog has opened and closed again.
bool waitUntilAnswered(const LoginSignUpScreenState &state)
{
    // This is true at once when the state was never busy, so callers check busy() first to be sure
    // a request actually went out. It is false if the state is still busy after 5000 ms.
    return QTest::qWaitFor([&state] { return !state.busy(); }, 5000);
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private:
    // A new server is created in init and destroyed in cleanup, so queued replies and recorded
    // requests never carry over between tests.
    std::unique_ptr<ScriptedServer> m_server;
    // This one double serves the whole test case. Its request count is never reset, so it keeps
    // growing across tests.
    Fixtures::PushDouble m_push;

    // A login screen as its page starts it.
    std::unique_ptr<LoginSignUpScreenState> makeState()
    {
        auto state = std::make_unique<LoginSignUpScreenState>();
        // Starting the state is what asks the push client for a token and reads the stored phone.
        state->start();
        return state;
    }

    void fillSignUp(LoginSignUpScreenState &state)
    {
        // The blanks around the names are deliberate: the sign-up test expects them sent as typed.
        // The phone and PINs pass every sign-up check, and the same values also satisfy login.
        state.setFirstName(QStringLiteral("Amina "));
        state.setSecondName(QStringLiteral(" Otieno"));
        state.setEmail(QStringLiteral("amina@example.com"));
        state.setPhoneNumber(QStringLiteral("0712345678"));
        state.setPin(QStringLiteral("1234"));
        state.setConfirmPin(QStringLiteral("1234"));
        state.setMemberId(QString());
    }

    // Sends the PIN-reset form in the given mode and waits for its answer.
    void submitReset(LoginSignUpScreenState &state)
    {
        state.resetPasswordSubmit();
        // Busy right after submitting means the mode's checks passed and a request is on its way.
        QVERIFY(state.busy());
        QVERIFY(waitUntilAnswered(state));
    }

private slots:
    void initTestCase()
    {
        // This is installed before any state is made, so every screen's token request reaches the
        // double.
        PushMessaging::setInstance(&m_push);
        // This is short enough that the "time limit" rows end inside waitUntilAnswered's 5
        // seconds.
        Webservice::setTransferTimeout(1500ms);
    }

    void init()
    {
        // Each test starts from empty preferences in the test-mode locations.
        Fixtures::isolatePreferences();
        m_server = std::make_unique<ScriptedServer>();
        // Requests made from here on go to this server.
        m_server->useAsService();
    }

    void cleanup() { m_server.reset(); }

    void cleanupTestCase()
    {
        // The push instance is cleared before the test object, and m_push with it, is destroyed.
        PushMessaging::setInstance(nullptr);
        Webservice::resetSettings();
        QSettings().clear();
    }

    // --- Login ---

    void loginChecksPhoneThenPin_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("snackbar");
        // With both fields empty the phone message wins, so the phone is checked before the PIN.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Provide Phone number";
        QTest::newRow("phone empty") << ""
                                     << "1234"
                                     << "Provide Phone number";
        QTest::newRow("pin empty") << "0712345678"
                                   << ""
                                   << "Provide PIN";
    }

    void loginChecksPhoneThenPin()
    {
        QFETCH(QString, phone);
        QFETCH(QString, pin);
        QFETCH(QString, snackbar);
        auto state = makeState();
        Feedback shown(state.get());
        state->setPhoneNumber(phone);
        state->setPin(pin);
        state->login();
        // Not busy means the check stopped the login before any request was sent.
        QVERIFY(!state->busy());
        QCOMPARE(shown.lastSnackbar(), snackbar);
    }

    void loginSendsPhonePinAsTypedAndToken()
    {
        auto state = makeState();
        // Only "more than zero" is checked, because the double's count also includes requests from
        // earlier tests.
        QCOMPARE(m_push.tokenRequests() > 0, true);
        m_push.deliverToken(QStringLiteral("token-7"));
        // A token delivered after start still reaches the state's key, which the login then sends.
        QCOMPARE(state->key(), QStringLiteral("token-7"));

        // Code 0 just ends the exchange. This test looks only at the request.
        m_server->enqueue("login.php", Reply::json(200, command(0, "Wrong PIN")));
        state->setPhoneNumber(QStringLiteral(" 0712 345678"));
        // The phone's inner and outer blanks and a PIN made only of blanks are all sent unchanged.
        state->setPin(QStringLiteral("   ")); // blanks are a PIN, sent as typed
        state->login();
        QCOMPARE(state->busyMessage(), QStringLiteral("Please wait as we authenticate you"));
        QCOMPARE(state->busyHeading(), QStringLiteral("Authentication"));
        QVERIFY(waitUntilAnswered(*state));

        const RecordedRequest sent = m_server->requests().at(0);
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.endpoint(), QByteArray("login.php"));
        // Three form fields, in this order, with the push token as "key".
        QCOMPARE(formFields(sent.body),
                 (Fields{{"phone", " 0712 345678"}, {"password", "   "}, {"key", "token-7"}}));
    }

    void loginSucceedsStoresUserAndOpensGroups_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    // Code 1 stores the choice and the user, empties phone and PIN and opens the group list;
    // a new screen (the next start) shows the phone only when it was remembered.
    void loginSucceedsStoresUserAndOpensGroups()
    {
        QFETCH(bool, remember);
        {
            auto state = makeState();
            QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);
            Feedback shown(state.get());
            m_server->enqueue("login.php", Reply::json(200, kLoggedIn));
            state->setPhoneNumber(QStringLiteral("0712345678"));
            state->setPin(QStringLiteral("1234"));
            state->setRememberPhone(remember);
            state->login();
            // Success is detected by the navigation push, not by the loading state.
            QVERIFY(opened.wait());
            QCOMPARE(opened.count(), 1);
            QCOMPARE(opened.at(0).at(0).value<Navigator::Page>(), Navigator::Page::Groups);
            QVERIFY(!state->busy());
            // A successful login shows no result dialog, only the move to the group list.
            QCOMPARE(shown.dialogs(), 0);
            QCOMPARE(state->phoneNumber(), QString());
            QCOMPARE(state->pin(), QString());

            const Prefs prefs;
            // The remember choice is stored whether it is true or false.
            QCOMPARE(prefs.getBooleanValuesSF(PrefKeys::isRemember), remember);
            const LoggedInUser expected{QStringLiteral("Amina"), QStringLiteral("Otieno"),
                                        QStringLiteral("0712345678"), QStringLiteral("amina.png")};
            QCOMPARE(prefs.getLoggedUser(), expected);
            QCOMPARE(Session::instance().user(), expected);
        }

        // The next start of the application reads the store afresh.
        Session::instance().reset();
        auto restarted = makeState();
        QCOMPARE(restarted->rememberPhone(), remember);
        // Only a remembered login brings the phone back on the next start.
        QCOMPARE(restarted->phoneNumber(), remember ? QStringLiteral("0712345678") : QString());
    }

    // The service's token is held by the session in memory: the next request carries it (none
    // when the service gave none), and no file the app writes holds it, before or after a restart.
    void tokenKeptInMemoryOnly_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("token given") << QByteArray("Kv-7f3a9c1e0b5d4a2f.token~+/");
        QTest::newRow("no token given") << QByteArray();
    }

    void tokenKeptInMemoryOnly()
    {
        QFETCH(QByteArray, token);
        QByteArray answer = kLoggedIn;
        if (!token.isEmpty())
            answer.replace("\"code\":1,", "\"code\":1,\"token\":\"" + token + "\",");
        auto state = makeState();
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);
        m_server->enqueue("login.php", Reply::json(200, answer));
        // The groups endpoint answers with an empty list, so the request sent below gets an
        // answer.
        m_server->route("getgroups.php", Reply::json(200, "[]"));
        state->setPhoneNumber(QStringLiteral("0712345678"));
        state->setPin(QStringLiteral("1234"));
        state->setRememberPhone(true);
        state->login();
        QVERIFY(opened.wait());
        // The session holds exactly the token given, and an empty one when the service sent none.
        QCOMPARE(Session::instance().token().toLatin1(), token);

        QObject context;
        bool answered = false;
        // A later request is made so the test can read the Authorization header it carries.
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712345678")), &context,
                        [&answered](const Result<QList<Group>> &) { answered = true; });
        QTRY_VERIFY(answered);
        const QByteArray header =
            m_server->requestsTo("getgroups.php").constFirst().header("Authorization");
        // The header reads "Bearer " followed by the token when there is one, and is absent
        // otherwise. The login request itself never carries one.
        QCOMPARE(header, token.isEmpty() ? QByteArray() : "Bearer " + token);
        QVERIFY(m_server->requestsTo("login.php").constFirst().header("Authorization").isEmpty());

        // Every file under the places the app may write, the preferences first.
        QSettings().sync();
        QStringList files{QSettings().fileName()};
        // These are standard writable locations. With test mode on, they are the test directories.
        for (const auto location :
             {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation,
              QStandardPaths::AppConfigLocation, QStandardPaths::ConfigLocation,
              QStandardPaths::GenericConfigLocation, QStandardPaths::CacheLocation,
              QStandardPaths::GenericCacheLocation, QStandardPaths::GenericDataLocation}) {
            QDirIterator it(QStandardPaths::writableLocation(location), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        bool phoneFound = false;
        for (const QString &path : std::as_const(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // At most 8 MiB is read from each file, enough for preference and cache files.
            const QByteArray bytes = file.read(8 * 1024 * 1024);
            // Finding the phone proves the scan reached the store the login wrote, so the token's
            // absence means something.
            phoneFound = phoneFound || bytes.contains("0712345678");
            if (!token.isEmpty())
                QVERIFY2(!bytes.contains(token), qPrintable(path));
        }
        // The search did read the store the login wrote.
        QVERIFY(phoneFound);

        // A restart holds no session until the next login.
        Session::instance().reset();
        // After a restart the token is gone, since it lived only in memory.
        QVERIFY(Session::instance().token().isEmpty());
        QVERIFY(!Session::instance().loggedIn());
    }

    // The service ended the session: the login form shows the user's phone again, with no PIN
    // in any field, the reset dialog closed, and says why.
    void sessionEndBringsBackTheFormWithThePhone()
    {
        auto state = makeState();
        Feedback shown(state.get());
        m_server->enqueue("login.php", Reply::json(200, kLoggedIn));
        state->setPhoneNumber(QStringLiteral("0712345678"));
        state->setPin(QStringLiteral("1234"));
        state->login();
        // Depth 1 is the group list opened by the successful login.
        QTRY_COMPARE(Navigator::instance().depth(), 1);
        QCOMPARE(state->phoneNumber(), QString());
        // The reset dialog is opened and filled in, so the test can check that a session end
        // empties it too.
        state->resetPasswordPop();
        state->setResetOption(Option::Reset);
        state->setOtp(QStringLiteral("55"));
        state->setNewPin(QStringLiteral("9999"));
        state->setConfirmNewPin(QStringLiteral("9999"));

        // A 401 from any request ends the session, whoever sent it.
        m_server->route("getgroups.php", Reply::json(401, command(0, "Log in first")));
        QObject screen;
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712345678")), &screen,
                        [](const Result<QList<Group>> &) {});
        // The session end shows one snackbar and no dialog, and the navigation empties to depth 0.
        QTRY_COMPARE(shown.snackbars(), 1);
        QCOMPARE(shown.lastSnackbar(),
                 QStringLiteral("Your session has ended. Please log in again."));
        QCOMPARE(shown.dialogs(), 0);
        QCOMPARE(Navigator::instance().depth(), 0);
        // The phone returns, even though the successful login had emptied the field.
        QCOMPARE(state->phoneNumber(), QStringLiteral("0712345678"));
        // Every PIN-like field is emptied, including the OTP and both new PIN fields.
        for (const QString &pin : {state->pin(), state->confirmPin(), state->otp(), state->newPin(),
                                   state->confirmNewPin()})
            QCOMPARE(pin, QString());
        QVERIFY(!state->resetDialogOpen());
        QVERIFY(!state->signUpMode());
    }

    void loginRefusals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("fieldsEmptied");
        // Codes 5 and 10 empty the fields, but only 5 is shown as an error. Every other code shown
        // here is Info.
        QTest::newRow("5 empties the fields") << 5 << Kind::Error << true;
        QTest::newRow("10 empties the fields") << 10 << Kind::Info << true;
        QTest::newRow("0 keeps them") << 0 << Kind::Info << false;
        QTest::newRow("7 keeps them") << 7 << Kind::Info << false;
    }

    void loginRefusals()
    {
        QFETCH(int, code);
        QFETCH(Kind, kind);
        QFETCH(bool, fieldsEmptied);
        auto state = makeState();
        Feedback shown(state.get());
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);
        m_server->enqueue("login.php", Reply::json(200, command(code, "Refused here")));
        state->setPhoneNumber(QStringLiteral("0712345678"));
        state->setPin(QStringLiteral("9999"));
        state->login();
        QVERIFY(waitUntilAnswered(*state));
        QCOMPARE(shown.dialogs(), 1);
        QCOMPARE(shown.lastKind(), kind);
        QCOMPARE(shown.lastTitle(), QStringLiteral("Login"));
        QCOMPARE(shown.lastMessage(), QStringLiteral("Refused here"));
        // The fields change only when the user presses "Ok".
        QCOMPARE(state->phoneNumber(), QStringLiteral("0712345678"));
        // acknowledgeResult is the dialog's "Ok". The fields are only emptied at that point.
        state->acknowledgeResult();
        QCOMPARE(state->phoneNumber().isEmpty(), fieldsEmptied);
        QCOMPARE(state->pin().isEmpty(), fieldsEmptied);
        QCOMPARE(opened.count(), 0);
        // A refused login stores no phone in the preferences.
        QVERIFY(!Prefs().getStringValuesSF(PrefKeys::phone).has_value());
    }

    void loginAndSignUpStatusFailureShowsErrorCode_data()
    {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<QString>("title");
        QTest::newRow("login") << false << "Login";
        QTest::newRow("sign-up") << true << "Registration";
    }

    void loginAndSignUpStatusFailureShowsErrorCode()
    {
        QFETCH(bool, signUp);
        QFETCH(QString, title);
        auto state = makeState();
        Feedback shown(state.get());
        // One 500 reply serves the single request that either command sends.
        m_server->enqueue(Reply::json(500, "{\"error\":\"database down\"}"));
        // fillSignUp also fills the phone and PIN, so login passes its checks with the same data.
        fillSignUp(*state);
        if (signUp)
            state->submitSignUp();
        else
            state->login();
        QVERIFY(state->busy());
        QVERIFY(waitUntilAnswered(*state));
        QCOMPARE(shown.dialogs(), 1);
        QCOMPARE(shown.lastKind(), Kind::Error);
        QCOMPARE(shown.lastTitle(), title);
        // The message carries the HTTP status, here 500.
        QCOMPARE(shown.lastMessage(),
                 QStringLiteral("The service could not complete the request. Error code: 500"));
        QCOMPARE(shown.snackbars(), 0);
    }

    // Without a usable answer the loading dialog closes and the user is told; the fields
    // keep what was typed.
    void commandsWithoutUsableAnswer_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("snackbar");
        // The four ways to get no usable answer: the connection cut inside the body, a non-JSON
        // body, a JSON null, and a server that never answers.
        const Reply reset = Reply::resetMidBody(kLoggedIn);
        const Reply notJson = Reply::json(200, "<html>busy</html>");
        const Reply nullBody = Reply::json(200, "null");
        const Reply silent = Reply::never();
        const QString unreachable =
            QStringLiteral("Could not reach the service. Check your connection and try again.");
        const QString unreadable =
            QStringLiteral("The service sent an answer that could not be read. Please try again.");
        const QString tooSlow =
            QStringLiteral("The service did not answer in time. Please try again.");
        // Each of the four failures is tried with each of the three commands, which makes twelve
        // rows.
        for (const char *command : {"login", "signUp", "reset"}) {
            const QString name = QString::fromLatin1(command);
            QTest::addRow("%s: connection reset", command) << reset << name << unreachable;
            QTest::addRow("%s: not JSON", command) << notJson << name << unreadable;
            QTest::addRow("%s: JSON null", command) << nullBody << name << unreadable;
            QTest::addRow("%s: time limit", command) << silent << name << tooSlow;
        }
    }

    void commandsWithoutUsableAnswer()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, command);
        QFETCH(QString, snackbar);
        auto state = makeState();
        Feedback shown(state.get());
        m_server->enqueue(reply);
        fillSignUp(*state);
        // The reset account is filled so that the reset command passes its check, even though no
        // dialog was opened.
        state->setResetAccount(QStringLiteral("amina@example.com"));
        if (command == QLatin1String("login"))
            state->login();
        else if (command == QLatin1String("signUp"))
            state->submitSignUp();
        else
            state->resetPasswordSubmit();
        QVERIFY(state->busy());
        QVERIFY(waitUntilAnswered(*state));
        QCOMPARE(shown.snackbars(), 1);
        QCOMPARE(shown.lastSnackbar(), snackbar);
        QCOMPARE(shown.dialogs(), 0);
        // After a failure the typed phone is still there.
        QCOMPARE(state->phoneNumber(), QStringLiteral("0712345678"));
    }

    void tokenArrivalReadsTheRememberedPhoneAgain()
    {
        Prefs prefs;
        // The remember flag and a stored user, as a previous login would leave them.
        prefs.addBooleanToSF(PrefKeys::isRemember, true);
        prefs.saveLoggedUser({QStringLiteral("A"), QStringLiteral("B"),
                              QStringLiteral("0700111222"), QStringLiteral("b.png")});
        // Reset so that the new screen reads these from the store.
        Session::instance().reset(); // a start with these in the store
        auto state = makeState();
        QCOMPARE(state->phoneNumber(), QStringLiteral("0700111222"));
        QVERIFY(state->rememberPhone());
        // A phone typed before the token arrives is replaced by the remembered one when the token
        // comes.
        state->setPhoneNumber(QStringLiteral("07"));
        m_push.deliverToken(QStringLiteral("late-token"));
        QCOMPARE(state->key(), QStringLiteral("late-token"));
        QCOMPARE(state->phoneNumber(), QStringLiteral("0700111222"));
    }

    // --- Sign-up ---

    void signUpChecksInOrder_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirmPin");
        QTest::addColumn<QString>("snackbar");

        const QString ok = QStringLiteral("ok");
        // Every field empty gives the first name's message, so the first name is checked first.
        QTest::newRow("everything empty") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "Provide First Name";
        // The bad e-mail is not reported: the second name is checked before the e-mail.
        QTest::newRow("second name empty") << "Amina"
                                           << ""
                                           << "bad"
                                           << ""
                                           << ""
                                           << ""
                                           << "Provide Second Name";
        QTest::newRow("e-mail without domain") << "Amina"
                                               << "Otieno"
                                               << "amina@"
                                               << "0712345678"
                                               << "1"
                                               << "1"
                                               << "Provide a valid email";
        // A phone written with a country prefix is refused with the phone message.
        QTest::newRow("phone as +254 and nine digits") << "Amina"
                                                       << "Otieno"
                                                       << "amina@example.com"
                                                       << "+254712345678"
                                                       << "1"
                                                       << "1"
                                                       << "Provide a valid phone";
        // The phone is checked before the PINs, which are empty in this row.
        QTest::newRow("phone too short") << "Amina"
                                         << "Otieno"
                                         << "amina@example.com"
                                         << "071234"
                                         << ""
                                         << ""
                                         << "Provide a valid phone";
        QTest::newRow("PINs differ") << "Amina"
                                     << "Otieno"
                                     << "amina@example.com"
                                     << "0712345678"
                                     << "1234"
                                     << "4321"
                                     << "Provide two non-empty & matching PINs";
        QTest::newRow("confirm PIN empty") << "Amina"
                                           << "Otieno"
                                           << "amina@example.com"
                                           << "0712345678"
                                           << "1234"
                                           << ""
                                           << "Provide two non-empty & matching PINs";
        QTest::newRow("both PINs empty") << "Amina"
                                         << "Otieno"
                                         << "amina@example.com"
                                         << "0712345678"
                                         << ""
                                         << ""
                                         << "Provide two non-empty & matching PINs";
    }

    void signUpChecksInOrder()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, secondName);
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QString, pin);
        QFETCH(QString, confirmPin);
        QFETCH(QString, snackbar);
        auto state = makeState();
        Feedback shown(state.get());
        state->setFirstName(firstName);
        state->setSecondName(secondName);
        state->setEmail(email);
        state->setPhoneNumber(phone);
        state->setPin(pin);
        state->setConfirmPin(confirmPin);
        state->submitSignUp();
        // Each refusal stops before any request, and exactly one snackbar names the first failing
        // check.
        QVERIFY(!state->busy());
        QCOMPARE(shown.snackbars(), 1);
        QCOMPARE(shown.lastSnackbar(), snackbar);
    }

    void signUpSendsUntrimmedFieldsAndOkEmptiesAll_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        // Only code 1 is a success. Code 0 and any other code are shown as Info.
        QTest::newRow("registered") << 1 << Kind::Success;
        QTest::newRow("refused") << 0 << Kind::Info;
        QTest::newRow("other code") << 4 << Kind::Info;
    }

    void signUpSendsUntrimmedFieldsAndOkEmptiesAll()
    {
        QFETCH(int, code);
        QFETCH(Kind, kind);
        auto state = makeState();
        Feedback shown(state.get());
        // The token is delivered first, so the request's "key" is "tok".
        m_push.deliverToken(QStringLiteral("tok"));
        m_server->enqueue("create_account.php", Reply::json(200, command(code, "Account noted")));
        state->setSignUpMode(true);
        fillSignUp(*state);
        state->setMemberId(QStringLiteral("M-7 "));
        // A value left in the reset field shows that the "Ok" empties that field too.
        state->setResetAccount(QStringLiteral("left over"));
        state->submitSignUp();
        QCOMPARE(state->busyMessage(), QStringLiteral("Please wait as we register you"));
        QCOMPARE(state->busyHeading(), QStringLiteral("Registration"));
        QVERIFY(waitUntilAnswered(*state));

        // The names and the member ID go out with their blanks. The fields follow this order, with
        // "memberID" last.
        QCOMPARE(formFields(m_server->requests().at(0).body),
                 (Fields{{"fname", "Amina "},
                         {"lname", " Otieno"},
                         {"phone", "0712345678"},
                         {"email", "amina@example.com"},
                         {"password", "1234"},
                         {"key", "tok"},
                         {"memberID", "M-7 "}}));
        QCOMPARE(shown.dialogs(), 1);
        QCOMPARE(shown.lastTitle(), QStringLiteral("Registration"));
        QCOMPARE(shown.lastMessage(), QStringLiteral("Account noted"));
        QCOMPARE(shown.lastKind(), kind);
        // The fields keep their values until "Ok".
        QCOMPARE(state->firstName(), QStringLiteral("Amina "));
        state->acknowledgeResult();
        for (const QString &field :
             {state->firstName(), state->secondName(), state->email(), state->phoneNumber(),
              state->pin(), state->confirmPin(), state->memberId(), state->resetAccount(),
              state->otp(), state->newPin(), state->confirmNewPin()})
            QCOMPARE(field, QString());
        // After "Ok" the screen stays in sign-up mode.
        QVERIFY(state->signUpMode());
    }

    // --- PIN reset ---

    void resetModeStaysForTheProcess()
    {
        {
            auto first = makeState();
            // A new process starts in OTP mode.
            QCOMPARE(first->resetOption(), Option::Otp);
            first->resetPasswordPop();
            first->setResetOption(Option::Reset);
            first->cancelResetPassword();
            QVERIFY(!first->resetDialogOpen());
            // Cancelling closes the dialog but keeps the chosen mode.
            QCOMPARE(first->resetOption(), Option::Reset);
        }
        auto second = makeState();
        // A second screen shows the mode chosen on the first, so the choice lasts beyond one
        // screen.
        QCOMPARE(second->resetOption(), Option::Reset);
    }

    void resetChecks_data()
    {
        QTest::addColumn<Option>("option");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("confirmPin");
        QTest::addColumn<QString>("snackbar");

        const QString accountMissing =
            QStringLiteral("Provide a valid Email address or Phone number");
        const QString resetRefused =
            QStringLiteral("OTP, New PIN and Confirm PIN cannot be empty. In addition, New PIN "
                           "and Confirm PIN must match.");
        // OTP mode needs an account. The reset rows with an empty account still get the PIN
        // message, so reset mode does not check the account before the OTP and PINs.
        QTest::newRow("request without account") << Option::Otp << ""
                                                 << ""
                                                 << ""
                                                 << "" << accountMissing;
        QTest::newRow("reset without OTP") << Option::Reset << "a@b.co"
                                           << ""
                                           << "1234"
                                           << "1234" << resetRefused;
        QTest::newRow("reset without new PIN") << Option::Reset << ""
                                               << "55"
                                               << ""
                                               << "1234" << resetRefused;
        QTest::newRow("reset without confirm PIN") << Option::Reset << ""
                                                   << "55"
                                                   << "1234"
                                                   << "" << resetRefused;
        QTest::newRow("reset with different PINs") << Option::Reset << ""
                                                   << "55"
                                                   << "1234"
                                                   << "1235" << resetRefused;
    }

    void resetChecks()
    {
        QFETCH(Option, option);
        QFETCH(QString, account);
        QFETCH(QString, otp);
        QFETCH(QString, newPin);
        QFETCH(QString, confirmPin);
        QFETCH(QString, snackbar);
        auto state = makeState();
        Feedback shown(state.get());
        state->resetPasswordPop();
        state->setResetOption(option);
        state->setResetAccount(account);
        state->setOtp(otp);
        state->setNewPin(newPin);
        state->setConfirmNewPin(confirmPin);
        state->resetPasswordSubmit();
        QVERIFY(!state->busy());
        QCOMPARE(shown.lastSnackbar(), snackbar);
        // After a refusal the dialog stays open, and nothing was sent.
        QVERIFY(state->resetDialogOpen());
    }

    void resetSendsTrimmedValuesOfItsMode_data()
    {
        QTest::addColumn<Option>("option");
        QTest::addColumn<QString>("busyHeading");
        QTest::addColumn<Fields>("fields");
        // OTP mode sends option 0 with an empty OTP and new PIN, whatever was typed. Reset mode
        // sends option 1 with the trimmed values.
        QTest::newRow("request OTP") << Option::Otp << "Requesting.."
                                     << Fields{{"resetOption", "0"},
                                               {"emailORPassword", "amina@example.com"},
                                               {"OTP", ""},
                                               {"newPIN", ""}};
        QTest::newRow("set new PIN") << Option::Reset << "Resetting..."
                                     << Fields{{"resetOption", "1"},
                                               {"emailORPassword", "amina@example.com"},
                                               {"OTP", "4821"},
                                               {"newPIN", "2468"}};
    }

    // A new PIN with blanks around it matches its confirmation without them, and goes out
    // trimmed.
    void resetSendsTrimmedValuesOfItsMode()
    {
        QFETCH(Option, option);
        QFETCH(QString, busyHeading);
        QFETCH(Fields, fields);
        auto state = makeState();
        m_server->enqueue("passwordrecover.php", Reply::json(200, command(1, "Done")));
        state->resetPasswordPop();
        state->setResetOption(option);
        state->setResetAccount(QStringLiteral(" amina@example.com "));
        state->setOtp(QStringLiteral(" 4821"));
        state->setNewPin(QStringLiteral(" 2468 "));
        // The confirmation has no blanks, so " 2468 " only matches it after trimming.
        state->setConfirmNewPin(QStringLiteral("2468"));
        state->resetPasswordSubmit();
        QCOMPARE(state->busyHeading(), busyHeading);
        QVERIFY(waitUntilAnswered(*state));
        QCOMPARE(formFields(m_server->requests().at(0).body), fields);
    }

    void resetAnswers_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("code 1") << Reply::json(200, command(1, "PIN changed")) << 1
                                << Kind::Success;
        QTest::newRow("code 0") << Reply::json(200, command(0, "Wrong OTP")) << 1 << Kind::Info;
        // Code 2 and a 500 status show neither a dialog nor a snackbar, and the dialog stays open.
        QTest::newRow("code 2") << Reply::json(200, command(2, "Odd")) << 0 << Kind::Info;
        QTest::newRow("status 500")
            << Reply::json(500, command(1, "PIN changed")) << 0 << Kind::Info;
    }

    // Codes 1 and 0 are shown and their "Ok" closes the reset dialog with every field
    // emptied; anything else leaves the dialog open for another try.
    void resetAnswers()
    {
        QFETCH(Reply, reply);
        QFETCH(int, dialogs);
        QFETCH(Kind, kind);
        auto state = makeState();
        Feedback shown(state.get());
        m_server->enqueue("passwordrecover.php", reply);
        state->resetPasswordPop();
        // The login phone is also filled, to show that the reset's "Ok" empties it too.
        state->setPhoneNumber(QStringLiteral("0712345678"));
        state->setResetAccount(QStringLiteral("0712345678"));
        submitReset(*state);
        QCOMPARE(shown.dialogs(), dialogs);
        QCOMPARE(shown.snackbars(), 0);
        if (dialogs == 0) {
            QVERIFY(state->resetDialogOpen());
            QCOMPARE(state->resetAccount(), QStringLiteral("0712345678"));
            return;
        }
        QCOMPARE(shown.lastTitle(), QStringLiteral("Password Reset"));
        QCOMPARE(shown.lastKind(), kind);
        QVERIFY(state->resetDialogOpen());
        // The "Ok" of a code 1 or 0 answer closes the reset dialog and empties its fields.
        state->acknowledgeResult();
        QVERIFY(!state->resetDialogOpen());
        QCOMPARE(state->resetAccount(), QString());
        QCOMPARE(state->phoneNumber(), QString());
    }
};

// A main without a GUI application is enough, since the tests drive only the state objects.
QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
