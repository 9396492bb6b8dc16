/*
 * Tests the profile screen's state object against a ScriptedServer that useAsService makes the web
 * service for the duration of each test. init isolates preferences, logs in a user whose stored
 * picture is "old.png", and routes getprofile.php to a profile that names picture "p1.png". Tests
 * call ProfileState methods such as start, updateEmail, updatePin, imagePicked and
 * acknowledgeResult. They then check signals, the Feedback recorder and the requests the server
 * recorded. Recorded request 0 is the first profile load, so a change request sits at index 1, and
 * profileLoads counts getprofile.php hits to tell whether a reload happened.
 */
#include "fixtures.h"
#include "prefkeys.h"
#include "prefs.h"
#include "profile.h"
#include "scriptedserver.h"
#include "webservice.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Fixtures::Feedback;
using Fixtures::formFields;
using Fields = QList<std::pair<QString, QString>>;
using Kind = ScreenState::ResultKind;

// Registers Reply with the meta-type system so data rows can hold Reply values in a column and
// QFETCH can read them back.
Q_DECLARE_METATYPE(Reply)

namespace {

// Phone of the user logged in by init; every form the screen sends and the profile answer carry
// this same number.
const QString kPhone = QStringLiteral("0712345678");

// Builds the getprofile.php answer as a one-element JSON array in which only the picture and
// e-mail vary; the values are pasted in unescaped, so they must not contain quotes.
QByteArray profileJson(const QByteArray &image, const QByteArray &email = "amina@example.com")
{
    return "[{\"fname\":\"Amina\",\"lname\":\"Otieno\",\"email\":\"" + email +
           "\",\"title\":\"Treasurer\",\"image\":\"" + image + "\",\"phone\":\"0712345678\"}]";
}

// Builds a command answer; for example command(1, "ok") yields {"code":1,"message":"ok"}, and the
// tests use codes 1, 0 and 3 to pick success, refusal and an unreadable answer.
QByteArray command(int code, const QByteArray &message)
{
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, so routes, queued replies and recorded requests
    // never carry over from one test to the next.
    std::unique_ptr<ScriptedServer> m_server;

    // Counts the getprofile.php requests recorded so far: 1 after the first load, 2 once a change
    // has triggered a reload.
    int profileLoads() const
    {
        int loads = 0;
        for (const RecordedRequest &request : m_server->requests())
            loads += request.endpoint() == "getprofile.php" ? 1 : 0;
        return loads;
    }

    // A state whose first profile load has arrived.
    std::unique_ptr<ProfileState> loadedState()
    {
        auto state = std::make_unique<ProfileState>();
        state->start();
        // qWaitFor uses its default timeout; returning nullptr makes the caller's QVERIFY(state)
        // fail at once instead of testing against an empty form.
        if (!QTest::qWaitFor([&state] { return state->fname() == QLatin1String("Amina"); }))
            return nullptr;
        return state;
    }

    // A picture file of the given size in a temporary folder.
    static QString pictureFile(const QTemporaryDir &dir, qsizetype bytes)
    {
        const QString path = dir.filePath(QStringLiteral("me.png"));
        QFile file(path);
        // If the file cannot be opened the path is still returned, and the later upload then finds
        // no file.
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(bytes, 'p'));
        return path;
    }

private slots:
    // The 3-second transfer limit is what ends the Reply::never() row; the 5000 ms waits in those
    // tests are chosen to outlast it.
    void initTestCase() { Webservice::setTransferTimeout(3000ms); }

    // Preferences are isolated before logIn so the login writes into the isolated store, and the
    // server is made the service before its first route.
    void init()
    {
        Fixtures::isolatePreferences();
        Session::instance().logIn(
            {QStringLiteral("Amina"), QStringLiteral("Otieno"), kPhone, QStringLiteral("old.png")});
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("getprofile.php", Reply::json(200, profileJson("p1.png")));
    }

    void cleanup() { m_server.reset(); }

    void cleanupTestCase()
    {
        Webservice::resetSettings();
        // Drops whatever the tests wrote to the application's settings store.
        QSettings().clear();
    }

    void loadShowsTheProfileAndStoresThePictureName()
    {
        ProfileState state;
        state.start();
        // Before any answer arrives, the picture is the bundled blank image and the phone comes
        // from the session, not from the service.
        QCOMPARE(state.imageName(), QStringLiteral("assets/images/blank.png"));
        QCOMPARE(state.pictureUrl(), QUrl(QStringLiteral("qrc:/assets/images/blank.png")));
        QCOMPARE(state.userPhone(), kPhone);
        QVERIFY(!state.editMode());
        QSignalSpy loaded(&state, &ProfileState::profileChanged);
        QVERIFY(loaded.wait());
        // The profile is looked up by the session's phone, passed as the query string.
        QCOMPARE(m_server->requests().at(0).query, QByteArray("phone=0712345678"));
        QCOMPARE(state.fname(), QStringLiteral("Amina"));
        QCOMPARE(state.lname(), QStringLiteral("Otieno"));
        QCOMPARE(state.title(), QStringLiteral("Treasurer"));
        QCOMPARE(state.phone(), kPhone);
        QCOMPARE(state.email(), QStringLiteral("amina@example.com"));
        QCOMPARE(state.emailText(), QStringLiteral("amina@example.com"));
        QVERIFY(state.pictureUrl().toString().endsWith(QStringLiteral("profilepics/p1.png")));
        // A loaded picture name is written both to the stored logged-in user and to the live
        // session, replacing the "old.png" set in init.
        QCOMPARE(Prefs().getLoggedUser().image, QStringLiteral("p1.png"));
        QCOMPARE(Session::instance().image(), QStringLiteral("p1.png"));
        state.toggleEditMode();
        QVERIFY(state.editMode());
    }

    // A 500 answer emits loadFailed with the retry message, leaves the fields empty and keeps the
    // stored picture "old.png"; reload after re-routing then loads normally.
    void failedFirstLoadOffersARetry()
    {
        m_server->route("getprofile.php", Reply::json(500, "[]"));
        ProfileState state;
        QSignalSpy failed(&state, &ScreenState::loadFailed);
        state.start();
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Failed to load data!"));
        QCOMPARE(state.fname(), QString());
        QCOMPARE(Prefs().getLoggedUser().image, QStringLiteral("old.png"));

        m_server->route("getprofile.php", Reply::json(200, profileJson("p1.png")));
        state.reload();
        QTRY_COMPARE(state.fname(), QStringLiteral("Amina"));
    }

    // Code 1 is a change, shown as Success, and "Ok" then empties the field; code 0 is a refusal,
    // shown as Info, and the reloaded address stays.
    void emailChange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("emailAfterOk");
        QTest::newRow("changed") << 1 << Kind::Success << "";
        QTest::newRow("refused") << 0 << Kind::Info << "amina@example.com";
    }

    // Codes 1 and 0 reload the profile and show the message; "Ok" empties the field only
    // after a change.
    void emailChange()
    {
        QFETCH(int, code);
        QFETCH(Kind, kind);
        QFETCH(QString, emailAfterOk);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        m_server->enqueue("updateEmail.php", Reply::json(200, command(code, "Email noted")));
        state->setEmailText(QStringLiteral("new.mail@example.com"));
        state->updateEmail();
        // The label changes synchronously on the call, before any answer is read.
        QCOMPARE(state->emailButtonLabel(), QStringLiteral("Updating Email.."));
        QTRY_COMPARE(shown.dialogs(), 1);
        QCOMPARE(state->emailButtonLabel(), QStringLiteral("Update Email"));
        QCOMPARE(shown.lastTitle(), QStringLiteral("Email Update"));
        QCOMPARE(shown.lastMessage(), QStringLiteral("Email noted"));
        QCOMPARE(shown.lastKind(), kind);

        // Index 1, because index 0 is the profile load done by loadedState.
        const RecordedRequest sent = m_server->requests().at(1);
        QCOMPARE(sent.endpoint(), QByteArray("updateEmail.php"));
        QCOMPARE(formFields(sent.body),
                 (Fields{{"phone", kPhone}, {"email", "new.mail@example.com"}}));

        // Both codes trigger a second profile load, whose answer puts the service's address back
        // in place of the typed one.
        QTRY_COMPARE(profileLoads(), 2);
        QTRY_COMPARE(state->emailText(), QStringLiteral("amina@example.com")); // reloaded
        state->acknowledgeResult();
        QCOMPARE(state->emailText(), emailAfterOk);
    }

    void invalidEmailIsNotSent()
    {
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        // "amina@" fails the local check, so only a snackbar appears and the button label is never
        // switched to "Updating".
        state->setEmailText(QStringLiteral("amina@"));
        state->updateEmail();
        QCOMPARE(shown.lastSnackbar(), QStringLiteral("Provide a valid email"));
        QCOMPARE(state->emailButtonLabel(), QStringLiteral("Update Email"));
    }

    void pinChecks_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirm");
        // Every row must be refused: PINs that differ, an empty confirmation, or both empty.
        QTest::newRow("different") << "1234"
                                   << "1243";
        QTest::newRow("confirmation empty") << "1234"
                                            << "";
        QTest::newRow("both empty") << ""
                                    << "";
    }

    void pinChecks()
    {
        QFETCH(QString, pin);
        QFETCH(QString, confirm);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        state->setPinText(pin);
        state->setConfirmPinText(confirm);
        state->updatePin();
        QCOMPARE(shown.lastSnackbar(), QStringLiteral("Provide two non-empty & matching PINs"));
        QCOMPARE(state->pinButtonLabel(), QStringLiteral("Update PIN"));
    }

    // Code 1 empties both PIN fields on "Ok" and reloads the profile; code 0 keeps what was typed
    // and does not reload.
    void pinChange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("changed");
        QTest::newRow("changed") << 1 << Kind::Success << true;
        QTest::newRow("refused") << 0 << Kind::Info << false;
    }

    // The PIN goes out exactly as typed; after a change "Ok" empties both fields and reloads.
    void pinChange()
    {
        QFETCH(int, code);
        QFETCH(Kind, kind);
        QFETCH(bool, changed);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        m_server->enqueue("updatepassword.php", Reply::json(200, command(code, "PIN noted")));
        // The spaces are deliberate: the PIN is sent untrimmed, as " 12 ".
        state->setPinText(QStringLiteral(" 12 "));
        state->setConfirmPinText(QStringLiteral(" 12 "));
        state->updatePin();
        QCOMPARE(state->pinButtonLabel(), QStringLiteral("Updating PIN.."));
        QTRY_COMPARE(shown.dialogs(), 1);
        QCOMPARE(state->pinButtonLabel(), QStringLiteral("Update PIN"));
        QCOMPARE(shown.lastTitle(), QStringLiteral("PIN Update"));
        QCOMPARE(shown.lastKind(), kind);
        // Field order and names are checked exactly, including the fixed category "password".
        QCOMPARE(formFields(m_server->requests().at(1).body),
                 (Fields{{"phone", kPhone}, {"password", " 12 "}, {"category", "password"}}));

        state->acknowledgeResult();
        QCOMPARE(state->pinText().isEmpty(), changed);
        QCOMPARE(state->confirmPinText().isEmpty(), changed);
        if (changed)
            QTRY_COMPARE(profileLoads(), 2);
        // The 50 ms pause lets a reload that should not happen get recorded before the exact count
        // is checked.
        QTest::qWait(50);
        QCOMPARE(profileLoads(), changed ? 2 : 1);
    }

    // Each row pairs a form and a failing reply with the dialog text: a dropped connection, no
    // answer until the transfer limit, status 500, a body that is not JSON, and a JSON command
    // whose code is neither 0 nor 1.
    void changesWithoutAnswerSayItAndRestoreTheLabel_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message");
        const Reply reset = Reply::resetMidBody(command(1, "ok"));
        const QString unreachable =
            QStringLiteral("Could not reach the service. Check your connection and try again.");
        QTest::newRow("e-mail, connection reset") << true << reset << unreachable;
        QTest::newRow("PIN, connection reset") << false << reset << unreachable;
        QTest::newRow("e-mail, time limit")
            << true << Reply::never()
            << QStringLiteral("The service did not answer in time. Please try again.");
        QTest::newRow("e-mail, status 500")
            << true << Reply::json(500, command(1, "ok"))
            << QStringLiteral("The service could not complete the request. Error code: 500");
        QTest::newRow("PIN, status 500")
            << false << Reply::json(500, command(1, "ok"))
            << QStringLiteral("The service could not complete the request. Error code: 500");
        const QString unreadable =
            QStringLiteral("The service sent an answer that could not be read. Please try again.");
        QTest::newRow("PIN, not JSON") << false << Reply::json(200, "oops") << unreadable;
        QTest::newRow("e-mail, code 3") << true << Reply::json(200, command(3, "hm")) << unreadable;
        QTest::newRow("PIN, code 3") << false << Reply::json(200, command(3, "hm")) << unreadable;
    }

    void changesWithoutAnswerSayItAndRestoreTheLabel()
    {
        QFETCH(bool, email);
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        QSignalSpy labels(state.get(), &ProfileState::labelsChanged);
        m_server->enqueue(email ? "updateEmail.php" : "updatepassword.php", reply);
        // PINs are filled for every row so the PIN rows pass validation; the e-mail rows send the
        // address already loaded into the field.
        state->setPinText(QStringLiteral("1234"));
        state->setConfirmPinText(QStringLiteral("1234"));
        if (email)
            state->updateEmail();
        else
            state->updatePin();
        // labelsChanged fires once synchronously for the "Updating" label and once more when the
        // failure is handled; the 5000 ms limit covers the 3-second transfer timeout.
        QCOMPARE(labels.count(), 1); // "Updating .."
        QTRY_COMPARE_WITH_TIMEOUT(labels.count(), 2, 5000);
        QCOMPARE(email ? state->emailButtonLabel() : state->pinButtonLabel(),
                 email ? QStringLiteral("Update Email") : QStringLiteral("Update PIN"));
        // Every failure in the screen's error dialog; the form stays for another try.
        QCOMPARE(shown.dialogs(), 1);
        QCOMPARE(shown.lastTitle(),
                 email ? QStringLiteral("Email Update") : QStringLiteral("PIN Update"));
        QCOMPARE(shown.lastKind(), ScreenState::ResultKind::Error);
        QCOMPARE(shown.lastMessage(), message);
        // The typed PIN survives the failure, so the user can try again without retyping.
        QCOMPARE(state->pinText(), QStringLiteral("1234"));
    }

    // The label follows the bytes sent; the profile is reloaded once, when the service has
    // answered, and the stored picture name becomes the one the service now reports.
    void uploadShowsProgressAndReloadsOnce()
    {
        QTemporaryDir dir;
        // Six MiB is large enough for the upload to pass through several progress reports before
        // it finishes.
        const QString path = pictureFile(dir, 6 * 1024 * 1024);
        auto state = loadedState();
        QVERIFY(state);
        QStringList labels;
        // Records the image button label at every labelsChanged, in order, so the progress
        // sequence can be checked afterwards.
        connect(state.get(), &ProfileState::labelsChanged, this,
                [&labels, &state] { labels.append(state->imageButtonLabel()); });
        // The one-second delay leaves a window in which the whole body has been sent but the
        // service has not yet answered.
        m_server->enqueue("updateimage.php", Reply::statusOnly(200).after(1000));
        state->imagePicked(QUrl::fromLocalFile(path));
        QCOMPARE(state->selectedImage(), path);

        // Every byte is out while the service still thinks: the label is back, no reload yet.
        QTRY_VERIFY_WITH_TIMEOUT(labels.contains(QStringLiteral("Update Image")), 5000);
        // Still only the first load: the reload waits for the service's answer, not for the end of
        // sending.
        QCOMPARE(profileLoads(), 1);
        // Re-routed so the reload after the upload reports a different picture name.
        m_server->route("getprofile.php", Reply::json(200, profileJson("new-picture.png")));
        QTRY_COMPARE_WITH_TIMEOUT(state->imageName(), QStringLiteral("new-picture.png"), 5000);
        // Waits 100 ms so that a second, unwanted reload would show up as a third load.
        QTest::qWait(100);
        QCOMPARE(profileLoads(), 2);
        QCOMPARE(Prefs().getLoggedUser().image, QStringLiteral("new-picture.png"));

        // Matches one- or two-digit percentages, for example "42% uploaded..", but not "100%
        // uploaded..", which the check below rules out separately.
        static const QRegularExpression progress(QStringLiteral("^[0-9]{1,2}% uploaded\\.\\.$"));
        // On failure the whole label sequence is printed, joined with "|".
        QVERIFY2(labels.indexOf(progress) >= 0, qPrintable(labels.join(QLatin1Char('|'))));
        QCOMPARE(labels.last(), QStringLiteral("Update Image"));
        QVERIFY(!labels.contains(QStringLiteral("100% uploaded..")));

        const RecordedRequest sent = m_server->requests().at(1);
        QCOMPARE(sent.endpoint(), QByteArray("updateimage.php"));
        // The picture goes as a multipart form carrying the file's own name and the session phone
        // as a separate part.
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(sent.body.contains("filename=\"me.png\""));
        QVERIFY(sent.body.contains("name=\"phone\"\r\n\r\n0712345678"));
    }

    // A 500 status is reported in the "Image Update" dialog; a dropped connection is reported in a
    // snackbar. In both cases the label comes back and the profile is not reloaded.
    void uploadFailures_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("snackbars");
        QTest::addColumn<QString>("message");
        QTest::newRow("status 500")
            << Reply::statusOnly(500) << 1 << 0
            << QStringLiteral("The service could not complete the request. Error code: 500");
        QTest::newRow("connection reset")
            << Reply::resetMidBody("x") << 0 << 1
            << QStringLiteral("Could not reach the service. Check your connection and try again.");
    }

    void uploadFailures()
    {
        QFETCH(Reply, reply);
        QFETCH(int, dialogs);
        QFETCH(int, snackbars);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = pictureFile(dir, 1024);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        m_server->enqueue("updateimage.php", reply);
        state->imagePicked(QUrl::fromLocalFile(path));
        // Waits until exactly one message of either kind appears, then checks which kind it was.
        QTRY_COMPARE(shown.dialogs() + shown.snackbars(), 1);
        QCOMPARE(shown.dialogs(), dialogs);
        QCOMPARE(shown.snackbars(), snackbars);
        if (dialogs == 1) {
            QCOMPARE(shown.lastTitle(), QStringLiteral("Image Update"));
            QCOMPARE(shown.lastMessage(), message);
        } else {
            QCOMPARE(shown.lastSnackbar(), message);
        }
        QCOMPARE(state->imageButtonLabel(), QStringLiteral("Update Image"));
        QTest::qWait(50);
        QCOMPARE(profileLoads(), 1);
    }

    void cancelledPickerSendsNothing()
    {
        auto state = loadedState();
        QVERIFY(state);
        // An empty URL is what a cancelled picker delivers: nothing is sent, so the only recorded
        // request is the first load.
        state->imagePicked(QUrl());
        QTest::qWait(50);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(state->imageButtonLabel(), QStringLiteral("Update Image"));
        QCOMPARE(state->selectedImage(), QString());
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
