// Faults of the service through the screens: every screen that loads or sends, against every
// way an answer can go wrong, ends with the loading dialog closed, the failure worded by the
// shared table, the form as the user left it and the request sent once.
#include "fixtures.h"
#include "groups.h"
#include "login.h"
#include "scriptedserver.h"
#include "screenstate.h"
#include "testtls.h"
#include "tilescreenstate.h"
#include "webservice.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Failure::Kind)

namespace {

using Policy = ScreenState::FailurePolicy;

struct Screen
{
    const char *name;
    QByteArray endpoint; // the request the fault answers
    Policy policy;
    // Makes the screen as its page does, with the session it needs.
    std::function<std::unique_ptr<ScreenState>()> make;
    // What the user does to send the request (nothing for a screen that loads on opening).
    std::function<void(ScreenState &)> act;
    // Whether what the user typed is still there.
    std::function<bool(ScreenState &)> formKept;
};

const QString kPhone = QStringLiteral("0712345678");

QList<Screen> screens()
{
    const auto nothing = [](ScreenState &) {};
    const auto noForm = [](ScreenState &) { return true; };
    const auto groupList = [] {
        Fixtures::logIn(kPhone);
        return std::unique_ptr<ScreenState>(new MyGroupsState);
    };
    return {
        {"login", "login.php", Policy::StatusDialog,
         [] { return std::unique_ptr<ScreenState>(new LoginSignUpScreenState); },
         [](ScreenState &s) {
             auto &login = static_cast<LoginSignUpScreenState &>(s);
             login.setPhoneNumber(kPhone);
             login.setPin(QStringLiteral("1234"));
             login.login();
         },
         [](ScreenState &s) {
             auto &login = static_cast<LoginSignUpScreenState &>(s);
             return login.phoneNumber() == kPhone && login.pin() == QLatin1String("1234");
         }},
        {"group list", "getgroups.php", Policy::LoadRetry, groupList, nothing, noForm},
        {"group home totals", "dashboard.php", Policy::StaleFigures,
         [] {
             Fixtures::logIn(kPhone);
             Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("1"));
             return std::unique_ptr<ScreenState>(new TileScreenState(Navigator::Scope::Group));
         },
         nothing, noForm},
        {"create group", "creategroup.php", Policy::Snackbar, groupList,
         [](ScreenState &s) {
             auto &groups = static_cast<MyGroupsState &>(s);
             groups.setNameText(QStringLiteral("NEW GROUP"));
             groups.setNumberText(QStringLiteral("10"));
             groups.createPressed();
         },
         [](ScreenState &s) {
             auto &groups = static_cast<MyGroupsState &>(s);
             return groups.nameText() == QLatin1String("NEW GROUP") &&
                    groups.numberText() == QLatin1String("10");
         }},
        {"join group", "joingroup.php", Policy::Snackbar, groupList,
         [](ScreenState &s) {
             auto &groups = static_cast<MyGroupsState &>(s);
             groups.setCodeText(QStringLiteral("57390"));
             groups.joinPressed();
         },
         [](ScreenState &s) {
             return static_cast<MyGroupsState &>(s).codeText() == QLatin1String("57390");
         }},
    };
}

enum class Fault { Status500, Dropped, NotJson, WrongShape, HeldBack, RedirectToHttp, Untrusted };

struct FaultCase
{
    const char *name;
    Fault fault;
    Failure::Kind kind;
};

const QList<FaultCase> kFaults{
    {"status 500", Fault::Status500, Failure::Kind::HttpStatus},
    {"connection dropped mid-body", Fault::Dropped, Failure::Kind::Network},
    {"body not JSON", Fault::NotJson, Failure::Kind::BadBody},
    {"JSON of the wrong shape", Fault::WrongShape, Failure::Kind::BadBody},
    {"answer held back", Fault::HeldBack, Failure::Kind::Timeout},
    {"redirect to plain HTTP", Fault::RedirectToHttp, Failure::Kind::InsecureRedirect},
    {"untrusted certificate", Fault::Untrusted, Failure::Kind::Tls},
};

Reply faultReply(Fault fault, quint16 plainPort)
{
    switch (fault) {
    case Fault::Status500:
        return Reply::bytes(500, "<h1>Internal Server Error</h1>", "text/html");
    case Fault::Dropped:
        return Reply::resetMidBody("[{\"groupCode\":\"48213\",\"groupName\":\"Umoja Women Chama\"}]");
    case Fault::NotJson:
        return Reply::bytes(200, "<html><body>maintenance</body></html>", "text/html");
    case Fault::WrongShape:
        return Reply::json(200, "\"done\"");
    case Fault::HeldBack:
        return Reply::never();
    case Fault::RedirectToHttp:
        return Reply::redirect("http://127.0.0.1:" + QByteArray::number(plainPort) +
                                   "/kovaloapi/anything.php",
                               307);
    case Fault::Untrusted:
        break;
    }
    return Reply::json(200, "[]");
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Webservice::resetSettings();
        Fixtures::isolatePreferences();
    }
    void cleanupTestCase() { Webservice::resetSettings(); }

    void faultEndsCleanly_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("fault");
        const QList<Screen> all = screens();
        for (int s = 0; s < all.size(); ++s) {
            for (int f = 0; f < kFaults.size(); ++f) {
                QTest::addRow("%s: %s", all[s].name, kFaults[f].name) << s << f;
            }
        }
    }

    void faultEndsCleanly()
    {
        QFETCH(int, screen);
        QFETCH(int, fault);
        const Screen how = screens().at(screen);
        const FaultCase what = kFaults.at(fault);

        // Short only where the limit is the point, so a busy machine cannot fail other rows.
        Webservice::setTransferTimeout(what.fault == Fault::HeldBack ? 500ms : 20s);
        // Untrusted from the start: a TLS session resumed from a trusted handshake would not
        // be verified again.
        if (what.fault != Fault::Untrusted)
            TestTls::trustTestCa();
        ScriptedServer service(TestTls::serverConfiguration());
        ScriptedServer plain;
        plain.route("anything.php", Reply::json(200, "{\"code\":1,\"message\":\"ok\"}"));
        service.route("getgroups.php", Reply::json(200, "[]"));
        service.route(how.endpoint, faultReply(what.fault, plain.port()));
        service.useAsService();

        Fixtures::PushDouble push;
        PushMessaging::setInstance(&push);
        std::unique_ptr<ScreenState> state = how.make();
        QStringList told;
        connect(state.get(), &ScreenState::snackbarRequested, this,
                [&told](const QString &m) { told << m; });
        connect(state.get(), &ScreenState::loadFailed, this,
                [&told](const QString &m) { told << m; });
        connect(state.get(), &ScreenState::resultDialogRequested, this,
                [&told](ScreenState::ResultKind, const QString &, const QString &m) { told << m; });
        state->start();
        const bool loadsFirst = how.endpoint != "getgroups.php" &&
                                how.endpoint != "dashboard.php" && how.endpoint != "login.php";
        if (loadsFirst) {
            // The list under the form loads first (and fails too when the certificate does).
            QVERIFY(QTest::qWaitFor(
                [&] { return !service.requestsTo("getgroups.php").isEmpty() || !told.isEmpty(); },
                10000));
            QTest::qWait(200);
            told.clear();
        }
        how.act(*state);

        QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }, 20000));
        QTest::qWait(200); // a late socket event must not bring a second answer
        QVERIFY(!state->busy());
        Failure expected{what.kind, what.kind == Failure::Kind::HttpStatus ? 500 : 0, {}, {}};
        QCOMPARE(told, QStringList{ScreenState::failureText(expected, how.policy)});
        QVERIFY(how.formKept(*state));
        QVERIFY(service.requestsTo(how.endpoint).size() <= 1);
        QVERIFY(plain.requests().isEmpty());
        PushMessaging::setInstance(nullptr);
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
