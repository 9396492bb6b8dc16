// Faults of the service through the screens: every screen that loads or sends, against every
// way an answer can go wrong, ends with the loading dialog closed, the failure worded by the
// shared table, the form as the user left it and the request sent once.
#include "activityhome.h"
#include "addtransaction.h"
#include "categorytransactions.h"
#include "fixtures.h"
#include "groups.h"
#include "login.h"
#include "managepersonalpendingtransactions.h"
#include "membermanagement.h"
#include "myhttpoverrides.h"
#include "profile.h"
#include "screenstate.h"
#include "scriptedserver.h"
#include "testtls.h"
#include "tilescreenstate.h"
#include "transactionmanagement.h"
#include "webservice.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

// Makes Failure::Kind a known metatype, so it can be held in a QVariant.
Q_DECLARE_METATYPE(Failure::Kind)

namespace {

using Policy = ScreenState::FailurePolicy;
using Routes = QList<std::pair<QByteArray, QByteArray>>;

// How the fault table drives one screen.
struct Screen
{
    // The first half of each data row's tag, for example "login".
    const char *name;
    // The route that gets the fault's reply. It is also the route whose requests are counted, at
    // most one, at the end of the row.
    QByteArray endpoint; // the request the fault answers
    // Passed with the expected Failure to ScreenState::failureText, which gives the one message
    // the screen must report.
    Policy policy;
    // Lists the screen loads before the user can act, answered well.
    Routes loads;
    // Makes the screen as its page does, with the session it needs.
    std::function<std::unique_ptr<ScreenState>()> make;
    // What the user does before sending, once the screen is open (waiting for the loads it
    // needs); false when the screen never became ready. Screens without loads send on opening.
    std::function<bool(ScreenState &, const ScriptedServer &)> prepare;
    // What the user does to send the request.
    std::function<void(ScreenState &)> act;
    // Whether what the user typed (or the dialog they opened) is still there.
    std::function<bool(ScreenState &)> formKept;
    // False where only the status counts (the picture upload): a body fault is no fault there.
    bool readsBody = true;
};

// Fixtures::logIn signs this phone in before any screen that needs a session is made.
const QString kPhone = QStringLiteral("0712345678");
// The group inGroup opens. The answers below are written for it.
const QString kGroup = QStringLiteral("48213");
// Time limit in milliseconds for waits until a screen is ready.
constexpr int kWait = 10000;

// Unchecked downcast. Each row's make builds the State that its prepare, act and formKept cast to,
// so those must be changed together.
template <typename State> State &as(ScreenState &s)
{
    return static_cast<State &>(s);
}

// Every load the screen makes has arrived at the service (its answer follows at once).
bool loadsSent(const ScriptedServer &service, const Routes &loads)
{
    // Polls until each listed route has at least one recorded request. With no loads, all_of holds
    // at once and the wait returns true immediately.
    return QTest::qWaitFor(
        [&] {
            return std::all_of(loads.cbegin(), loads.cend(), [&](const auto &load) {
                return !service.requestsTo(load.first).isEmpty();
            });
        },
        kWait);
}

// The State is built before the log-in and the group open, because the argument is evaluated
// first; start() is called later by the test. The returned pointer takes ownership of the state.
std::unique_ptr<ScreenState> inGroup(ScreenState *state)
{
    Fixtures::logIn(kPhone);
    Fixtures::openGroup(kGroup, QStringLiteral("1"));
    return std::unique_ptr<ScreenState>(state);
}

// Builds a {"code":N,"message":"..."} body; command(1, "ok") gives {"code":1,"message":"ok"}. The
// message is copied in unescaped, so it must hold no quote or backslash.
QByteArray command(int code, const QByteArray &message)
{
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

// One transaction row with t_id 101 and isPaid spliced in. The management rows pass "1" and the
// MPESA row passes "0".
QByteArray transactionJson(const QByteArray &isPaid)
{
    return R"([{"t_id":"101","t_type":"Contribution Payment","amount":"250","loanID":"",)"
           R"("description":"March","created_date":"2024-03-05 09:00:00","fname":"Amina",)"
           R"("lname":"Wafula","status":"Waiting","isPaid":")" +
           isPaid + R"(","receipt":"QKA12BCD9X","image":"101.jpg"}])";
}

// One member row, so index 0 exists for the member actions.
const QByteArray kMembers =
    R"([{"fname":"Achieng","lname":"Kamau","phone":"0723456789","email":"a@b.co",)"
    R"("userRole":"0","title":"Member","image":"p.png","join_date":"2024-01-01 10:00:00",)"
    R"("userActive":"1","memberID":"7"}])";
// The one type name, which the add-transaction row's formKept expects as the selected type.
const QByteArray kTypes = R"([{"type_name":"Contribution Payment"}])";
// A profile with a non-empty fname, which is what profileLoaded waits for.
const QByteArray kProfile = R"([{"fname":"Amina","lname":"Otieno","email":"amina@example.com",)"
                            R"("title":"Treasurer","image":"p1.png","phone":"0712345678"}])";

// The picture the profile screen uploads.
QString picturePath()
{
    // Static, so the directory and its file outlive each row. Every call returns the same path,
    // which formKept compares with selectedImage.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    // Written only on the first call; later calls find the file and reuse it.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(QByteArray(2048, 'p'));
    return path;
}

// The transaction screens: the list, then the card's action.
template <typename State>
Screen transactionAction(const char *name, const QByteArray &endpoint, const QByteArray &list,
                         std::function<void(State &)> open, std::function<void(State &)> send,
                         std::function<bool(State &)> kept)
{
    // Every transaction action first loads the list. The edit dialog also needs the type names, so
    // only updatetransaction.php adds that route.
    Routes loads{{"alltransactions.php", list}};
    if (endpoint == "updatetransaction.php")
        loads.append({"gettransactioncats.php", kTypes});
    // Every transaction action reports its failure through a snackbar.
    return {name,
            endpoint,
            Policy::Snackbar,
            loads,
            [] { return inGroup(new State); },
            [open, endpoint](ScreenState &s, const ScriptedServer &) {
                auto &state = as<State>(s);
                // Index 0 is opened below, so the list must have a row first.
                if (!QTest::qWaitFor([&] { return state.transactionList().count() > 0; }, kWait))
                    return false;
                // Opens the card's dialog. For an edit, readiness also waits until the type names
                // have arrived.
                open(state);
                // The edit dialog's type names, where it opens one.
                return endpoint != "updatetransaction.php" ||
                       QTest::qWaitFor([&] { return !state.typeNames().isEmpty(); }, kWait);
            },
            [send](ScreenState &s) { send(as<State>(s)); },
            [kept](ScreenState &s) { return kept(as<State>(s)); }};
}

// Member management: the list, then the card's action.
Screen memberAction(const char *name, const QByteArray &endpoint,
                    std::function<void(MemberManagementState &)> open,
                    std::function<void(MemberManagementState &)> send,
                    std::function<bool(MemberManagementState &)> kept)
{
    // Member actions load the member list first and report failures through a snackbar.
    return {name,
            endpoint,
            Policy::Snackbar,
            {{"getmembers.php", kMembers}},
            [] { return inGroup(new MemberManagementState); },
            [open](ScreenState &s, const ScriptedServer &) {
                auto &state = as<MemberManagementState>(s);
                // Index 0 is used below, so the list must have a row first.
                if (!QTest::qWaitFor([&] { return state.memberList().count() > 0; }, kWait))
                    return false;
                // For the activate and role rows, open does nothing; the action itself sends.
                open(state);
                return true;
            },
            [send](ScreenState &s) { send(as<MemberManagementState>(s)); },
            [kept](ScreenState &s) { return kept(as<MemberManagementState>(s)); }};
}

// Builds the table again on each call. faultEndsCleanly_data and faultEndsCleanly each call it and
// pass rows by index, so the order of the list must not depend on anything at run time.
QList<Screen> screens()
{
    // The act for screens whose request goes out at start().
    const auto nothing = [](ScreenState &) {};
    // The formKept for screens with no form to lose.
    const auto noForm = [](ScreenState &) { return true; };
    // The prepare for screens that have nothing to wait for.
    const auto ready = [](ScreenState &, const ScriptedServer &) { return true; };
    // Logs in but opens no group, which the group list needs.
    const auto groupList = [] {
        Fixtures::logIn(kPhone);
        return std::unique_ptr<ScreenState>(new MyGroupsState);
    };
    // Only the route names of loadsSent are read, so the answer given here is empty.
    const auto groupsLoaded = [](ScreenState &, const ScriptedServer &service) {
        return loadsSent(service, {{"getgroups.php", {}}});
    };
    const auto profile = [] {
        Fixtures::logIn(kPhone);
        return std::unique_ptr<ScreenState>(new ProfileState);
    };
    // The profile is ready once its first name has arrived.
    const auto profileLoaded = [](ScreenState &s, const ScriptedServer &) {
        return QTest::qWaitFor([&] { return !as<ProfileState>(s).fname().isEmpty(); }, kWait);
    };
    // After a failed approval, the status the user asked for is still the one pending.
    const auto statusAsked = [](ManageTransactionsState &s) {
        return s.transactionStatus() == QLatin1String("Approved");
    };
    // Generic, so the same check serves both transaction management states.
    const auto editKept = [](auto &s) {
        return s.editAmount() == QLatin1String("300") && s.editComments() == QLatin1String("fix");
    };
    // Changes the amount and comments, then sends the edit.
    const auto typeEdits = [](auto &s) {
        s.setEditAmount(QStringLiteral("300"));
        s.setEditComments(QStringLiteral("fix"));
        s.updateTransaction();
    };
    // Rows without loads meet the fault from the first request, with the short transfer limit and
    // with the test CA left untrusted for the untrusted-certificate fault.
    QList<Screen> all{
        {"login",
         "login.php",
         Policy::StatusDialog,
         {},
         [] { return std::unique_ptr<ScreenState>(new LoginSignUpScreenState); },
         ready,
         [](ScreenState &s) {
             // Login has no loads, so the fault answers the very first request.
             auto &login = as<LoginSignUpScreenState>(s);
             login.setPhoneNumber(kPhone);
             login.setPin(QStringLiteral("1234"));
             // Sends login.php.
             login.login();
         },
         [](ScreenState &s) {
             auto &login = as<LoginSignUpScreenState>(s);
             // Both typed values must still be in the form after the failure.
             return login.phoneNumber() == kPhone && login.pin() == QLatin1String("1234");
         }},
        {"group list", "getgroups.php", Policy::LoadRetry, {}, groupList, ready, nothing, noForm},
        {"group home totals",
         "dashboard.php",
         Policy::StaleFigures,
         {},
         [] { return inGroup(new TileScreenState(Navigator::Scope::Group)); },
         ready,
         nothing,
         noForm},
        {"create group",
         "creategroup.php",
         Policy::Snackbar,
         {{"getgroups.php", "[]"}},
         groupList,
         groupsLoaded,
         [](ScreenState &s) {
             // The create form is filled in once the group list has been requested.
             auto &groups = as<MyGroupsState>(s);
             groups.setNameText(QStringLiteral("NEW GROUP"));
             groups.setNumberText(QStringLiteral("10"));
             // Sends creategroup.php.
             groups.createPressed();
         },
         [](ScreenState &s) {
             auto &groups = as<MyGroupsState>(s);
             // The name and size typed by the user stay after the failure.
             return groups.nameText() == QLatin1String("NEW GROUP") &&
                    groups.numberText() == QLatin1String("10");
         }},
        {"join group",
         "joingroup.php",
         Policy::Snackbar,
         {{"getgroups.php", "[]"}},
         groupList,
         groupsLoaded,
         [](ScreenState &s) {
             // Enters a group code and asks to join.
             auto &groups = as<MyGroupsState>(s);
             groups.setCodeText(QStringLiteral("57390"));
             // Sends joingroup.php.
             groups.joinPressed();
         },
         [](ScreenState &s) { return as<MyGroupsState>(s).codeText() == QLatin1String("57390"); }},
        {"profile PIN",
         "updatepassword.php",
         Policy::Dialog,
         {{"getprofile.php", kProfile}},
         profile,
         profileLoaded,
         [](ScreenState &s) {
             // Both PIN fields are filled before the update.
             auto &p = as<ProfileState>(s);
             p.setPinText(QStringLiteral("4321"));
             p.setConfirmPinText(QStringLiteral("4321"));
             // Sends updatepassword.php.
             p.updatePin();
         },
         [](ScreenState &s) {
             auto &p = as<ProfileState>(s);
             // Besides the typed PIN, the button label must be back to "Update PIN" after the
             // failure.
             return p.pinText() == QLatin1String("4321") &&
                    p.confirmPinText() == QLatin1String("4321") &&
                    p.pinButtonLabel() == QLatin1String("Update PIN");
         }},
        {"profile e-mail",
         "updateEmail.php",
         Policy::Dialog,
         {{"getprofile.php", kProfile}},
         profile,
         profileLoaded,
         [](ScreenState &s) {
             // A new address is typed before the update.
             auto &p = as<ProfileState>(s);
             p.setEmailText(QStringLiteral("new@example.com"));
             // Sends updateEmail.php.
             p.updateEmail();
         },
         [](ScreenState &s) {
             auto &p = as<ProfileState>(s);
             // Besides the typed address, the button label must be back to "Update Email".
             return p.emailText() == QLatin1String("new@example.com") &&
                    p.emailButtonLabel() == QLatin1String("Update Email");
         }},
        {"profile picture",
         "updateimage.php",
         Policy::StatusDialog,
         {{"getprofile.php", kProfile}},
         profile,
         profileLoaded,
         [](ScreenState &s) {
             // Picking the file is what sends the upload. This row sets readsBody to false, so the
             // two body faults are not run for it.
             as<ProfileState>(s).imagePicked(QUrl::fromLocalFile(picturePath()));
         },
         [](ScreenState &s) {
             auto &p = as<ProfileState>(s);
             // The picked file and the button label both survive the failure.
             return p.selectedImage() == picturePath() &&
                    p.imageButtonLabel() == QLatin1String("Update Image");
         },
         false},
        {"add transaction",
         "createloantransaction.php",
         Policy::StatusDialog,
         {{"gettransactioncats.php", kTypes},
          {"contributionEvent.php", "[]"},
          {"getmembers.php", kMembers}},
         [] { return inGroup(new AddTransactionState); },
         [](ScreenState &s, const ScriptedServer &) {
             // The form is ready once the type list has arrived and the members are no longer
             // loading; only then are the fields filled.
             auto &form = as<AddTransactionState>(s);
             if (!QTest::qWaitFor(
                     [&] { return !form.transactionTypes().isEmpty() && !form.loadingMembers(); },
                     kWait))
                 return false;
             // Sets the amount, the code and the comments.
             form.setAmountText(QStringLiteral("500"));
             form.setCodeText(QStringLiteral("QKA12BCD9X"));
             form.setCommentsText(QStringLiteral("March"));
             return true;
         },
         [](ScreenState &s) { as<AddTransactionState>(s).submitTransaction(); },
         [](ScreenState &s) {
             auto &form = as<AddTransactionState>(s);
             // The type is expected to be the only one in kTypes.
             return form.amountText() == QLatin1String("500") &&
                    form.codeText() == QLatin1String("QKA12BCD9X") &&
                    form.commentsText() == QLatin1String("March") &&
                    form.selectedType() == QLatin1String("Contribution Payment");
         }},
        transactionAction<ManageTransactionsState>(
            "transaction approve", "approveordissapprove.php", transactionJson("1"),
            [](auto &s) { s.askStatusChange(0); }, [](auto &s) { s.confirmStatusChange(); },
            statusAsked),
        transactionAction<ManageTransactionsState>(
            "transaction edit", "updatetransaction.php", transactionJson("1"),
            [](auto &s) { s.editTransaction(0); }, typeEdits, editKept),
        transactionAction<ManageTransactionsState>(
            "transaction delete", "deltransaction.php", transactionJson("1"),
            [](auto &s) { s.askDelete(0); }, [](auto &s) { s.confirmDelete(); },
            [](auto &) { return true; }),
        transactionAction<ManagePersonalPendingTransactionsState>(
            "pending transaction edit", "updatetransaction.php", transactionJson("1"),
            [](auto &s) { s.editTransaction(0); }, typeEdits, editKept),
        {"submit MPESA code",
         "submitcodetransaction.php",
         Policy::Snackbar,
         {{"alltransactions_bycatandperson.php", transactionJson("0")}},
         [] {
             // This state is given its category and scope before the log-in that inGroup does.
             auto *state = new CategoryTransactionsState;
             state->setCategory(2);
             state->setScope(int(Navigator::Scope::Personal));
             return inGroup(state);
         },
         [](ScreenState &s, const ScriptedServer &) {
             auto &list = as<CategoryTransactionsState>(s);
             // Waits until the list has stopped loading, then opens the first row's payment form.
             if (!QTest::qWaitFor([&] { return !list.loading(); }, kWait))
                 return false;
             // Opens row 0's payment form and types a code.
             list.openTransaction(0);
             list.setCodeText(QStringLiteral("QKA12BCD9X"));
             // Not ready unless the payment form actually opened.
             return list.paymentOpen();
         },
         [](ScreenState &s) { as<CategoryTransactionsState>(s).submitPressed(); },
         [](ScreenState &s) {
             auto &list = as<CategoryTransactionsState>(s);
             // The payment form and its code stay after the failure.
             return list.paymentOpen() && list.codeText() == QLatin1String("QKA12BCD9X");
         }},
        memberAction(
            "member activate", "activateordeactivate.php", [](auto &) {},
            [](auto &s) { s.activateOrDeactivate(0); }, [](auto &) { return true; }),
        memberAction(
            "member role", "toorfromadmin.php", [](auto &) {}, [](auto &s) { s.toFromAdmin(0); },
            [](auto &) { return true; }),
        memberAction(
            "member name", "updatepassword.php",
            [](auto &s) {
                // Opens the name editor of member 0 and types both names.
                s.toggleNameEditor(0);
                s.setEditFirst(QStringLiteral("Akinyi"));
                s.setEditSecond(QStringLiteral("Odhiambo"));
            },
            [](auto &s) { s.submitNameEdits(); },
            [](auto &s) {
                // The editor stays open with both typed names.
                return s.nameEditorOpen() && s.editFirst() == QLatin1String("Akinyi") &&
                       s.editSecond() == QLatin1String("Odhiambo");
            }),
        {"member broadcast",
         "createpost.php",
         Policy::Snackbar,
         {{"getActivity.php", "[]"}},
         [] { return inGroup(new ActivityHomeState); },
         [](ScreenState &s, const ScriptedServer &) {
             // The post dialog is opened only after the feed has finished loading.
             auto &feed = as<ActivityHomeState>(s);
             if (!QTest::qWaitFor([&] { return !feed.loading(); }, kWait))
                 return false;
             // Opens the post dialog, then fills in subject and message.
             feed.openPost();
             feed.setPostSubject(QStringLiteral("Meeting"));
             feed.setPostMessage(QStringLiteral("Bring your passbooks"));
             return true;
         },
         [](ScreenState &s) { as<ActivityHomeState>(s).postPressed(); },
         [](ScreenState &s) {
             auto &feed = as<ActivityHomeState>(s);
             // The post dialog stays open with its subject and message.
             return feed.postOpen() && feed.postSubject() == QLatin1String("Meeting") &&
                    feed.postMessage() == QLatin1String("Bring your passbooks");
         }},
    };
    // 18 screens in this order; the data rows refer to them by position.
    return all;
}

// Each way the answer to the faulted request goes wrong.
enum class Fault { Status500, Dropped, NotJson, WrongShape, HeldBack, RedirectToHttp, Untrusted };

// One fault and the failure kind the screen must report for it.
struct FaultCase
{
    // The second half of the data row's tag, for example "status 500".
    const char *name;
    Fault fault;
    // Feeds the expected Failure and through it the wording from failureText.
    Failure::Kind kind;
};

// Two faults, not JSON and wrong shape, both map to BadBody.
const QList<FaultCase> kFaults{
    {"status 500", Fault::Status500, Failure::Kind::HttpStatus},
    {"connection dropped mid-body", Fault::Dropped, Failure::Kind::Network},
    {"body not JSON", Fault::NotJson, Failure::Kind::BadBody},
    {"JSON of the wrong shape", Fault::WrongShape, Failure::Kind::BadBody},
    {"answer held back", Fault::HeldBack, Failure::Kind::Timeout},
    {"redirect to plain HTTP", Fault::RedirectToHttp, Failure::Kind::InsecureRedirect},
    {"untrusted certificate", Fault::Untrusted, Failure::Kind::Tls},
};

// Builds the scripted reply for a fault. plainPort is the port of the plain-HTTP server that a
// redirect points to.
Reply faultReply(Fault fault, quint16 plainPort)
{
    switch (fault) {
    case Fault::Status500:
        // Status 500 with an HTML body; only the status is expected in the failure.
        return Reply::bytes(500, "<h1>Internal Server Error</h1>", "text/html");
    case Fault::Dropped:
        // The start of a real group list, then the connection is reset before the body ends.
        return Reply::resetMidBody(
            "[{\"groupCode\":\"48213\",\"groupName\":\"Umoja Women Chama\"}]");
    case Fault::NotJson:
        // Status 200, but the body does not parse as JSON.
        return Reply::bytes(200, "<html><body>maintenance</body></html>", "text/html");
    case Fault::WrongShape:
        // Valid JSON, a bare string, so parsing succeeds and only the shape is wrong.
        return Reply::json(200, "\"done\"");
    case Fault::HeldBack:
        // No answer at all, so the client's transfer timeout, 500 ms for this fault, decides the
        // failure.
        return Reply::never();
    case Fault::RedirectToHttp:
        // A 307 to plain HTTP. The plain server would answer success, so its empty request list
        // shows the redirect was not followed.
        return Reply::redirect(
            "http://127.0.0.1:" + QByteArray::number(plainPort) + "/kovaloapi/anything.php", 307);
    case Fault::Untrusted:
        // The certificate fault comes from the connection, so the reply itself is an ordinary one.
        break;
    }
    // Reached only for an untrusted certificate.
    return Reply::json(200, "[]");
}

} // namespace

// Runs each screen against each fault.
class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts with the web service settings reset and preferences of its own.
    void init()
    {
        Webservice::resetSettings();
        Fixtures::isolatePreferences();
    }
    // Leaves the web service settings reset for whatever runs after.
    void cleanupTestCase() { Webservice::resetSettings(); }

    // One row per screen and fault, minus the body faults of screens whose readsBody is false.
    // That is 18 × 7 − 2 = 124 rows.
    void faultEndsCleanly_data()
    {
        // Rows carry indices, not the structs; both functions rebuild the same lists.
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("fault");
        const QList<Screen> all = screens();
        for (int s = 0; s < all.size(); ++s) {
            for (int f = 0; f < kFaults.size(); ++f) {
                const bool bodyFault =
                    kFaults[f].fault == Fault::NotJson || kFaults[f].fault == Fault::WrongShape;
                if (bodyFault && !all[s].readsBody)
                    continue;
                // The tag reads like "login: status 500".
                QTest::addRow("%s: %s", all[s].name, kFaults[f].name) << s << f;
            }
        }
    }

    // Checks that one screen ends cleanly after one fault.
    void faultEndsCleanly()
    {
        QFETCH(int, screen);
        QFETCH(int, fault);
        // Rebuilt here; index screen names the same row as in the data function.
        const Screen how = screens().at(screen);
        const FaultCase what = kFaults.at(fault);

        // A screen that sends on opening meets the fault from the start; one that loads first
        // gets its lists, and the service goes bad before the user acts.
        const bool loadsFirst = !how.loads.isEmpty();
        // Short only where the limit is the point, and only for the request the fault answers,
        // so a busy machine cannot fail other rows.
        const auto transferLimit = what.fault == Fault::HeldBack ? 500ms : 20s;
        // While the lists load, a 20 s limit keeps a slow machine from failing them. The limit is
        // narrowed again after prepare.
        Webservice::setTransferTimeout(loadsFirst ? 20s : transferLimit);
        // The CA is left untrusted only for an untrusted-certificate row with no loads. With
        // loads, the lists need trust and it is withdrawn after they arrive.
        if (what.fault != Fault::Untrusted || loadsFirst)
            TestTls::trustTestCa();
        // The faulted service speaks TLS with the test configuration. plain has none and only
        // catches redirects.
        ScriptedServer service(TestTls::serverConfiguration());
        ScriptedServer plain;
        // A success command, so following the redirect would look like success to the screen and
        // show up in plain's request list.
        plain.route("anything.php", Reply::json(200, command(1, "ok")));
        // getgroups.php is routed for every row, before the loads and the fault.
        service.route("getgroups.php", Reply::json(200, "[]"));
        for (const auto &[endpoint, answer] : how.loads)
            service.route(endpoint, Reply::json(200, answer));
        // The faulted route is added after the load routes.
        service.route(how.endpoint, faultReply(what.fault, plain.port()));
        // The client's requests go to this server from here on.
        service.useAsService();

        // A push messaging double for the length of the row. It is removed again at the end.
        Fixtures::PushDouble push;
        PushMessaging::setInstance(&push);
        // Logs in and opens the group where the row needs it, then makes the state.
        std::unique_ptr<ScreenState> state = how.make();
        // Gathers every message the screen reports, through snackbar, load failure or result
        // dialog. Exactly one is expected.
        QStringList told;
        connect(state.get(), &ScreenState::snackbarRequested, this,
                [&told](const QString &m) { told << m; });
        connect(state.get(), &ScreenState::loadFailed, this,
                [&told](const QString &m) { told << m; });
        connect(state.get(), &ScreenState::resultDialogRequested, this,
                [&told](ScreenState::ResultKind, const QString &, const QString &m) { told << m; });
        // Starts the loads, or for screens without loads the first request.
        state->start();
        if (loadsFirst) {
            // Waits for the lists and fills in the form; fails the row if the screen never became
            // ready.
            QVERIFY(how.prepare(*state, service));
            // Pauses 200 ms: a load must not end in a failure either.
            QTest::qWait(200); // a load must not end in a failure either
            // Nothing may have been reported before the user acts.
            QCOMPARE(told, QStringList());
            // With the lists in, trust in the test CA is withdrawn for the certificate fault.
            if (what.fault == Fault::Untrusted) {
                Webservice::resetSettings();
                // New connections only: a kept one was verified with the test CA trusted.
                MyHttpOverrides::shared()->clearConnectionCache();
            }
            // From here the short limit applies, but only to the faulted request.
            Webservice::setTransferTimeout(transferLimit);
        }
        // Sends the faulted request.
        how.act(*state);

        // Waits up to 20 s for the first message.
        QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }, 20000));
        QTest::qWait(200); // a late socket event must not bring a second answer
        // The loading dialog is closed.
        QVERIFY(!state->busy());
        // Only an HTTP status failure carries a code, 500 here; every other kind carries 0.
        Failure expected{what.kind, what.kind == Failure::Kind::HttpStatus ? 500 : 0, {}, {}};
        // Exactly one message, worded by the shared table for this screen's policy.
        QCOMPARE(told, QStringList{ScreenState::failureText(expected, how.policy)});
        // What the user typed, or the dialog they opened, is still there.
        QVERIFY(how.formKept(*state));
        // At most one request to the faulted route, so a retry fails the row; none is allowed as
        // well.
        QVERIFY(service.requestsTo(how.endpoint).size() <= 1);
        // The plain-HTTP server was never contacted.
        QVERIFY(plain.requests().isEmpty());
        // Removes the push double before the next row.
        PushMessaging::setInstance(nullptr);
    }
};

// Runs init before each of the 124 data rows.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
