/*
 * Runs AddTransactionState against a ScriptedServer that init() scripts with routes for the type,
 * event, member, loan-ID and create endpoints. It then checks both what the screen offers and the
 * exact form it posts. A test opens a group through Session with a role and options, then starts a
 * state with loadedState(), which waits for the three lists. It fills the form with fillIn() and
 * calls submitAndWait(), which returns the body of the last createloantransaction.php request once
 * a new dialog appears. Feedback counts the snackbars and dialogs the state raises. The server's
 * recorded queries and bodies are compared with sentForm().
 */
#include "addtransaction.h"
#include "approot.h"
#include "fixtures.h"
#include "myhttpoverrides.h"
#include "screenscene.h"
#include "scriptedserver.h"
#include "theme.h"
#include "webservice.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Fixtures::Feedback;
using Fixtures::formFields;
using Fixtures::formValue;
using Fields = QList<std::pair<QString, QString>>;
using Kind = ScreenState::ResultKind;

// Lets Reply sit in a QTest data column, as failedSubmission_data does with addColumn<Reply>;
// QFETCH cannot hold it without this.
Q_DECLARE_METATYPE(Reply)
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// The logged-in user's phone. It is the createdby and othernumber value of every sent form, and
// the "for" value unless the state posts for another member.
const QString kPhone = QStringLiteral("0712345678");
// The open group's code. Each list query is expected to carry it as groupCode=48213, and the form
// sends it as groupCode.
const QString kGroup = QStringLiteral("48213");
// Phone of the first member in kMembers, so it is the one posted for when "post for others" is on
// and no card is tapped.
const QString kAmina = QStringLiteral("0722000111");
// Phone of the second member; he is reached by tapping card 1 or by a search that hides the first
// member.
const QString kBaraka = QStringLiteral("0733000222");

// Seven types in the service's order. The state selects the first, "Contribution Payment", once
// they arrive, and loadsOfferTheGroupsLists checks the count of seven.
const QByteArray kTypes = R"([{"type_name":"Contribution Payment"},{"type_name":"Loan Request"},
    {"type_name":"Loan Payment"},{"type_name":"Interest Payment"},{"type_name":"Lateness Fine"},
    {"type_name":"Group Expense"},{"type_name":"Membership Fee"}])";
// The first title is the one selected and sent as contributionEvent.
const QByteArray kEvents = R"([{"title":"Harambee 2026"},{"title":"School Fees Drive"}])";
// Answered for every phone, because the route ignores the query. postForOther therefore tells
// members apart only by the phone in the request, not by the answer.
const QByteArray kLoans = R"([{"loanID":"JD-712"},{"loanID":"JD-9400"}])";

// Builds one member object for getmembers.php. arg() fills %1 to %4 in one pass, and the values go
// in without JSON escaping, so callers pass plain text.
QByteArray member(const QString &fname, const QString &lname, const QString &phone,
                  const QString &memberID)
{
    return QStringLiteral(R"({"fname":"%1","lname":"%2","phone":"%3","email":"","userRole":"0",)"
                          R"("title":"Member","image":"","join_date":"2026-01-05 10:00:00",)"
                          R"("userActive":"1","memberID":"%4"})")
        .arg(fname, lname, phone, memberID)
        .toUtf8();
}

// The first member has member ID "M-07", so a search for "m-07" keeps only her; the second has an
// empty ID. Both phones begin with "07", so a search for "07" keeps both.
const QByteArray kMembers = "[" + member("Amina", "Wanjiru", kAmina, "M-07") + "," +
                            member("Baraka", "Otieno", kBaraka, "") + "]";

// The service's command answer, for example command(1, "Transaction recorded") gives
// {"code":1,"message":"Transaction recorded"}. The message goes in unescaped.
QByteArray command(int code, const QByteArray &message)
{
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

// The form as the service receives it, with the values a test changes.
Fields sentForm(const QString &forPhone, const QString &type, const QString &code,
                const QString &loanId)
{
    // Thirteen fields in the order the state sends them, compared as an ordered list by
    // formFields(). "1500" and "July share" are fillIn's padded values after trimming, and
    // othernumber stays the user's phone even when "for" is another member. The guarantor fields
    // are fixed values here.
    return {{"for", forPhone},
            {"createdby", kPhone},
            {"amount", "1500"},
            {"type", type},
            {"contributionEvent", "Harambee 2026"},
            {"description", "July share"},
            {"othernumber", kPhone},
            {"code", code},
            {"loanid", loanId},
            {"groupCode", kGroup},
            {"guarantor", " "},
            {"guarantor_approval", "0"},
            {"guaranteed_amount", "0"}};
}

} // namespace

// Each test gets its own ScriptedServer from init(), and cleanup() destroys it. Routes, queues and
// recorded requests therefore never carry from one row to the next.
class TestAddTransaction : public QObject
{
    Q_OBJECT

private:
    // Owned here so cleanup() can drop it. Tests replace routes on it before starting a state,
    // because a route answers every later request.
    std::unique_ptr<ScriptedServer> m_server;

    // Turns the two flags into the "1"/"0" strings the group holds, then reopens the group through
    // Session. Tests call it after init() to replace its default role "0".
    static void openGroup(const QString &role, bool adminRecords = false,
                          bool contributionEvents = false)
    {
        Group group = Fixtures::group(kGroup, role);
        group.adminRecords = adminRecords ? QStringLiteral("1") : QStringLiteral("0");
        group.contributionEvents = contributionEvents ? QStringLiteral("1") : QStringLiteral("0");
        Session::instance().openGroup(group);
    }

    // A started state whose types, events and members have arrived.
    static std::unique_ptr<AddTransactionState> loadedState()
    {
        auto state = std::make_unique<AddTransactionState>();
        state->start();
        // qWaitFor gives up after its default five seconds. Returning nullptr then makes the
        // caller's QVERIFY(state) fail instead of the test running on with empty lists.
        if (!QTest::qWaitFor([&state] {
                return !state->transactionTypes().isEmpty() && !state->events().isEmpty() &&
                       !state->loadingMembers();
            }))
            return nullptr;
        return state;
    }

    // The spaces around the amount and the comments check that the state trims before sending. The
    // lower-case default code checks that it is sent as "QK7X2B9LM4".
    static void fillIn(AddTransactionState &state,
                       const QString &code = QStringLiteral("qk7x2b9lm4"))
    {
        state.setAmountText(QStringLiteral(" 1500 "));
        state.setCodeText(code);
        state.setCommentsText(QStringLiteral(" July share\n"));
    }

    // Submits and waits for the answer dialog; the form as sent, or empty when none was.
    QByteArray submitAndWait(AddTransactionState &state, Feedback &shown)
    {
        // Taken before submitting, so the wait below looks for a dialog raised by this submission
        // rather than one already counted.
        const int dialogs = shown.dialogs();
        state.submitTransaction();
        // submitTransaction must set the busy flag and both texts before it returns. If any is
        // missing, the empty result makes the caller's QVERIFY(!body.isEmpty()) fail.
        if (!state.busy() ||
            state.busyMessage() != QLatin1String("Please wait as we add the transaction..") ||
            state.busyHeading() != QLatin1String("Transaction"))
            return {};
        if (!QTest::qWaitFor([&] { return shown.dialogs() > dialogs; }))
            return {};
        // The last request is taken because an earlier submission in the same test would also be
        // recorded. No request at all gives an empty body.
        const auto sent = m_server->requestsTo("createloantransaction.php");
        return sent.isEmpty() ? QByteArray() : sent.last().body;
    }

private slots:
    // Three seconds is below the five-second default of qWaitFor and the QTRY_ macros used in
    // these tests.
    void initTestCase() { Webservice::setTransferTimeout(3000ms); }

    // Order matters here. Preferences are isolated and the user logged in before the group is
    // opened through Session. The server is pointed to by useAsService() before any state starts,
    // so its first requests reach it.
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(kPhone); // Jane Doe
        openGroup(QStringLiteral("0"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        // Routes answer every request until replaced, so a test changes one answer with another
        // route() call for the same endpoint.
        m_server->route("gettransactioncats.php", Reply::json(200, kTypes));
        m_server->route("contributionEvent.php", Reply::json(200, kEvents));
        m_server->route("getmembers.php", Reply::json(200, kMembers));
        m_server->route("getuserLoanIDs.php", Reply::json(200, kLoans));
        m_server->route("createloantransaction.php",
                        Reply::json(200, command(1, "Transaction recorded")));
    }

    // Destroying the server closes its port. Any state that outlives a test would then fail to
    // reach it rather than reach the next test's server.
    void cleanup() { m_server.reset(); }

    // The view shows what the state offers: the chosen type, the member cards once "Post for
    // other" is ticked, and the tapped card in the administrator colour.
    void viewFollowsTheState()
    {
        // Role "2" is offered "post for others" even with the admin-records option off, as
        // postForOtherOffered_data shows, so the box is visible.
        openGroup(QStringLiteral("2"));
        ScreenScene scene;
        QVERIFY(scene.load("AddTransaction"));
        QQuickWindow *window = scene.window();
        QQuickItem *root = window->contentItem();
        QVERIFY(findItem(root, QStringLiteral("AddTransaction")));
        auto *state =
            window->findChild<AddTransactionState *>(QStringLiteral("addTransactionState"));
        QVERIFY(state);

        QQuickItem *typeBox = findItem(root, QStringLiteral("typeBox"));
        QVERIFY(typeBox);
        // QTRY_COMPARE because the types arrive asynchronously after the page loads.
        QTRY_COMPARE(typeBox->property("displayText").toString(),
                     QStringLiteral("Contribution Payment"));
        QQuickItem *postBox = findItem(root, QStringLiteral("postForOthersBox"));
        QVERIFY(postBox && postBox->isVisible());
        QVERIFY(!findItem(root, QStringLiteral("memberList"))->isVisible());

        state->setPostForOthers(true);
        // memberCard1 is the second card. It appears only after the member list becomes visible
        // and its delegates are created.
        QTRY_VERIFY(findItem(root, QStringLiteral("memberCard1")));
        QQuickItem *second = findItem(root, QStringLiteral("memberCard1"));
        QVERIFY(second->isVisible());
        QCOMPARE(second->property("fill").value<QColor>(), QColor(Qt::white));
        // Emits the card's clicked signal directly, with no mouse event, so the check covers the
        // state's handling rather than hit testing.
        QVERIFY(QMetaObject::invokeMethod(second, "clicked"));
        QCOMPARE(state->memberPosition(), 1);
        QCOMPARE(second->property("fill").value<QColor>(), ThemeProvider::adminColor());
    }

    // resetSettings() undoes the transfer timeout set in initTestCase(), and clearing QSettings
    // removes what the tests stored.
    void cleanupTestCase()
    {
        Webservice::resetSettings();
        QSettings().clear();
    }

    // The loads ask for the open group's lists; the first type and event are chosen.
    void loadsOfferTheGroupsLists()
    {
        // The third flag turns contribution events on, so showEvents() is expected true for the
        // first type.
        openGroup(QStringLiteral("2"), false, true);
        auto state = loadedState();
        QVERIFY(state);
        // The tester watches the member model through the filter calls below and fails the test on
        // any inconsistent row signal.
        QAbstractItemModelTester tester(state->members(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The query is compared as raw bytes, so parameter order and encoding must match exactly.
        QCOMPARE(m_server->requestsTo("gettransactioncats.php").at(0).query, "groupCode=48213");
        QCOMPARE(m_server->requestsTo("contributionEvent.php").at(0).query,
                 "groupCode=48213&category=getevents");
        QCOMPARE(m_server->requestsTo("getmembers.php").at(0).query, "groupCode=48213");
        QCOMPARE(state->transactionTypes().size(), 7);
        QCOMPARE(state->selectedType(), QStringLiteral("Contribution Payment"));
        QCOMPARE(state->selectedEvent(), QStringLiteral("Harambee 2026"));
        QVERIFY(state->showEvents());
        QVERIFY(!state->showLoanIds());
        state->setSelectedType(QStringLiteral("Lateness Fine"));
        // With events on, the events row follows the type: shown for "Contribution Payment",
        // hidden for "Lateness Fine".
        QVERIFY(!state->showEvents());

        // Typing 07 keeps every member whose phone, member ID or names contain it.
        QCOMPARE(state->members()->count(), 2);
        // Matching ignores case: "m-07" finds the member ID "M-07". The second member's phone does
        // not contain it.
        state->filterAction(QStringLiteral("m-07"));
        QCOMPARE(state->members()->count(), 1);
        QCOMPARE(state->memberList().recordAt(0)->phone.value_or(QString()), kAmina);
        // The second role of the member model carries the member-ID line shown on the card.
        QCOMPARE(state->members()->data(state->members()->index(0), Qt::UserRole + 1).toString(),
                 QStringLiteral("Member ID: M-07"));
        state->filterAction(QStringLiteral("07"));
        QCOMPARE(state->members()->count(), 2);
        // An empty search restores the full list.
        state->filterAction(QString());
        QCOMPARE(state->members()->count(), 2);
    }

    // Each row pairs a type with the loan ID picked in the form and a pattern that the sent loanid
    // must match.
    void sentFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosenLoanId");
        QTest::addColumn<QString>("loanIdPattern");

        // "^$" requires an empty loanid, which is sent for types that take no loan.
        QTest::newRow("contribution") << "Contribution Payment"
                                      << ""
                                      << "^$";
        // Jane Doe: her initials, the month, the milliseconds.
        QTest::newRow("loan request") << "Loan Request"
                                      << ""
                                      << "^JD-([1-9]|1[0-2])(0|[1-9][0-9]{0,2})$";
        // Run-together month and milliseconds only fix the shape: "JD-1112" fits both month 11
        // with 12 ms and month 1 with 112 ms.
        QTest::newRow("loan payment") << "Loan Payment"
                                      << "JD-9400"
                                      << "^JD-9400$";
        QTest::newRow("interest payment") << "Interest Payment"
                                          << "JD-712"
                                          << "^JD-712$";
        QTest::newRow("fine") << "Lateness Fine"
                              << ""
                              << "^$";
    }

    // Every field in its place; the loan ID by type; the event is sent with every type.
    void sentFields()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosenLoanId);
        QFETCH(QString, loanIdPattern);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        state->setSelectedType(type);
        if (!chosenLoanId.isEmpty()) {
            // Waits for the loan list to arrive before picking one. The request is expected to
            // carry the user's phone and then the group code.
            QTRY_COMPARE(state->loanIds(), (QStringList{"JD-712", "JD-9400"}));
            QCOMPARE(m_server->requestsTo("getuserLoanIDs.php").at(0).query,
                     "phone=0712345678&groupCode=48213");
            state->setSelectedLoanId(chosenLoanId);
        }
        fillIn(*state);
        const QByteArray body = submitAndWait(*state, shown);
        QVERIFY(!body.isEmpty());

        // The loanid actually sent goes into sentForm, so the full-form comparison does not depend
        // on a generated ID. The pattern above checks that value on its own.
        const QString loanId = formValue(body, QStringLiteral("loanid"));
        QVERIFY2(QRegularExpression(loanIdPattern).match(loanId).hasMatch(), qPrintable(loanId));
        QCOMPARE(formFields(body), sentForm(kPhone, type, QStringLiteral("QK7X2B9LM4"), loanId));
    }

    void answerDialog_data()
    {
        // Code 1 is expected to give a Success dialog and code 0 an Info dialog; both show the
        // service's message.
        QTest::addColumn<int>("code");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("recorded") << 1 << Kind::Success;
        QTest::newRow("refused") << 0 << Kind::Info;
    }

    // The service's message in the dialog; its "Ok" closes the screen whatever the code.
    void answerDialog()
    {
        QFETCH(int, code);
        QFETCH(Kind, kind);
        // Replaces the route init() set, so this row's code and message come back.
        m_server->route("createloantransaction.php",
                        Reply::json(200, command(code, "Code QK7X2B9LM4 noted")));
        // Builds the stack Groups, Workspace, AddTransaction, so the depth is 3 before "Ok" and
        // two pages remain after it.
        Navigator::instance().openGroups();
        Navigator::instance().openWorkspace();
        Navigator::instance().openAddTransaction();
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        fillIn(*state);
        QVERIFY(!submitAndWait(*state, shown).isEmpty());
        // Busy must already be cleared when the answer dialog is counted.
        QVERIFY(!state->busy());
        QCOMPARE(shown.lastKind(), kind);
        QCOMPARE(shown.lastTitle(), QStringLiteral("Transaction"));
        QCOMPARE(shown.lastMessage(), QStringLiteral("Code QK7X2B9LM4 noted"));
        QCOMPARE(Navigator::instance().depth(), 3);
        state->acknowledgeResult();
        QCOMPARE(Navigator::instance().pages(),
                 (QList<Navigator::Page>{Navigator::Page::Groups, Navigator::Page::Workspace}));
    }

    // A tapped value of -1 means no selectMember() call. The search "baraka" hides the first
    // member, so position 0 becomes the second member.
    void postForOther_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no card tapped: the first shown") << "" << -1 << kAmina;
        QTest::newRow("second card tapped") << "" << 1 << kBaraka;
        QTest::newRow("after a search: the first shown") << "baraka" << -1 << kBaraka;
    }

    // "for" is the member at the chosen position of the shown list; the user stays the one
    // who records, and the loan IDs offered are that member's.
    void postForOther()
    {
        QFETCH(QString, search);
        QFETCH(int, tapped);
        QFETCH(QString, expected);
        openGroup(QStringLiteral("2"));
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        // The search and the tap come after the tick, so they act on the visible member list.
        state->setPostForOthers(true);
        state->filterAction(search);
        if (tapped >= 0)
            state->selectMember(tapped);
        state->setSelectedType(QStringLiteral("Loan Payment"));
        QTRY_VERIFY(!state->loanIds().isEmpty());
        // The last loan-ID request is used because changing the type or member may ask again. Its
        // phone must be the member posted for.
        QCOMPARE(formValue(m_server->requestsTo("getuserLoanIDs.php").last().query,
                           QStringLiteral("phone")),
                 expected);
        state->setSelectedLoanId(QStringLiteral("JD-712"));
        fillIn(*state);
        const QByteArray body = submitAndWait(*state, shown);
        QVERIFY(!body.isEmpty());
        QCOMPARE(formFields(body),
                 sentForm(expected, QStringLiteral("Loan Payment"), QStringLiteral("QK7X2B9LM4"),
                          QStringLiteral("JD-712")));
        // The tick stays in Session's carried values after submitting, so the next opening starts
        // with it.
        QVERIFY(Session::instance().carried().postForOthers); // kept for the next opening
    }

    // By these rows, role "2" is always offered posting for others, role "1" only with admin
    // records on, and role "0" never.
    void postForOtherOffered_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("adminRecords");
        QTest::addColumn<bool>("offered");
        QTest::newRow("member, option off") << "0" << false << false;
        QTest::newRow("member, option on") << "0" << true << false;
        QTest::newRow("administrator, option off") << "1" << false << false;
        QTest::newRow("administrator, option on") << "1" << true << true;
        QTest::newRow("manager, option off") << "2" << false << true;
        QTest::newRow("manager, option on") << "2" << true << true;
    }

    // A tick carried from another group posts for others only where it is offered.
    void postForOtherOffered()
    {
        QFETCH(QString, role);
        QFETCH(bool, adminRecords);
        QFETCH(bool, offered);
        openGroup(role, adminRecords);
        // Set before the state starts, because the state reads the carried tick when it starts.
        Session::instance().carried().postForOthers = true;
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        QCOMPARE(state->canPostForOthers(), offered);
        QCOMPARE(state->postForOthers(), offered);
        fillIn(*state);
        const QByteArray body = submitAndWait(*state, shown);
        // When offered, "for" is the first shown member; otherwise the carried tick is dropped and
        // "for" is the user's own phone.
        QCOMPARE(formValue(body, QStringLiteral("for")), offered ? kAmina : kPhone);
    }

    // With the option on, only the leading code of a pasted message is sent, upper-cased and
    // trimmed; nine characters stay nine. With it off, the whole trimmed text is sent in upper
    // case, so twelve characters stay twelve.
    void paymentCode_data()
    {
        QTest::addColumn<bool>("fromMessage");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sent");
        const QString message =
            QStringLiteral("  qk7x2b9lm4 Confirmed. Ksh1,500.00 sent to UMOJA WOMEN CHAMA ");
        QTest::newRow("on, pasted message") << true << message << "QK7X2B9LM4";
        QTest::newRow("on, nine characters") << true << " qk7x2b9lm "
                                             << "QK7X2B9LM";
        QTest::newRow("on, exactly ten") << true << "QK7X2B9LM4"
                                         << "QK7X2B9LM4";
        QTest::newRow("off, pasted message")
            << false << message << "QK7X2B9LM4 CONFIRMED. KSH1,500.00 SENT TO UMOJA WOMEN CHAMA";
        QTest::newRow("off, twelve characters") << false << "QK7X2B9LM4AB"
                                                << "QK7X2B9LM4AB";
    }

    void paymentCode()
    {
        QFETCH(bool, fromMessage);
        QFETCH(QString, field);
        QFETCH(QString, sent);
        // The device option is set before the state is created, so the state sees it from the
        // start.
        Session::instance().setDeviceOption(Session::DeviceOption::MpesaCode, fromMessage);
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        fillIn(*state, field);
        const QByteArray body = submitAndWait(*state, shown);
        QCOMPARE(formValue(body, QStringLiteral("code")), sent);
    }

    // Each situation is built in refusals() and must end in the named snackbar without a request.
    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("snackbar");
        QTest::newRow("no amount") << "no amount"
                                   << "Specify the amount";
        QTest::newRow("no type offered") << "no type"
                                         << "Select the transaction type";
        QTest::newRow("loan payment, no loan ID chosen") << "no loan id"
                                                         << "Select the loan ID";
        QTest::newRow("loan payment, member has no loans") << "no loans"
                                                           << "Select the loan ID";
        QTest::newRow("post for other, search shows nobody") << "nobody shown"
                                                             << "Select the member to post for";
        QTest::newRow("post for other, position past the list") << "position past"
                                                                << "Select the member to post for";
    }

    // Nothing is sent with a missing value, and no loading dialog stays behind.
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, snackbar);
        openGroup(QStringLiteral("2"));
        // Routes are replaced before start() so the first load already gets the empty list.
        if (situation == QLatin1String("no type"))
            m_server->route("gettransactioncats.php", Reply::json(200, "[]"));
        if (situation == QLatin1String("no loans"))
            m_server->route("getuserLoanIDs.php", Reply::json(200, "[]"));
        // Chosen in an earlier opening; it is not one of this member's loans.
        Session::instance().carried().loanId = QStringLiteral("XY-1");
        if (situation == QLatin1String("position past")) {
            Session::instance().carried().postForOthers = true;
            // Position 5 lies past the two members, so no member is at the chosen position.
            Session::instance().carried().memberPosition = 5;
        }
        // Not loadedState(), whose wait needs a non-empty type list and would time out for the "no
        // type" row. The state waits on the type request and the members instead.
        auto state = std::make_unique<AddTransactionState>();
        state->start();
        QTRY_VERIFY(m_server->requestsTo("gettransactioncats.php").size() == 1 &&
                    !state->loadingMembers());
        // Events load on their own request, so fillIn() waits for them too.
        QTRY_VERIFY(!state->events().isEmpty());
        Feedback shown(state.get());
        fillIn(*state);

        if (situation == QLatin1String("no amount"))
            state->setAmountText(QString());
        if (situation == QLatin1String("no loan id") || situation == QLatin1String("no loans")) {
            state->setSelectedType(QStringLiteral("Loan Payment"));
            // Waits for the one loan-ID request, then for the stale carried ID to be dropped,
            // before submitting.
            QTRY_COMPARE(m_server->requestsTo("getuserLoanIDs.php").size(), 1);
            QTRY_COMPARE(state->selectedLoanId(), QString());
        }
        if (situation == QLatin1String("nobody shown")) {
            state->setPostForOthers(true);
            state->filterAction(QStringLiteral("nobody by this name"));
        }
        if (situation == QLatin1String("no type"))
            QCOMPARE(state->selectedType(), QString());

        state->submitTransaction();
        QCOMPARE(shown.lastSnackbar(), snackbar);
        QVERIFY(!state->busy());
        QVERIFY(!Navigator::instance().loading());
        // Refusal is checked synchronously. This short wait lets any request that was wrongly
        // started reach the server before the count is taken.
        QTest::qWait(50); // any request would have been sent at once
        QCOMPARE(m_server->requestsTo("createloantransaction.php").size(), 0);
    }

    // A non-200 status gives an error dialog with the status. An answer code other than 0 or 1, or
    // a connection reset mid-body, gives a snackbar.
    void failedSubmission_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("words");
        QTest::newRow("status 500")
            << Reply::json(500, command(1, "ignored")) << true
            << "The service could not complete the request. Error code: 500";
        QTest::newRow("code 2") << Reply::json(200, command(2, "odd")) << false
                                << "The service sent an answer that could not be read. Please "
                                   "try again.";
        QTest::newRow("connection reset")
            << Reply::resetMidBody(command(1, "lost")) << false
            << "Could not reach the service. Check your connection and try again.";
    }

    // The loading dialog closes, the user is told, and the form stays as filled in.
    void failedSubmission()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, dialog);
        QFETCH(QString, words);
        m_server->route("createloantransaction.php", reply);
        // Two pages, Groups and AddTransaction. After a failure the depth stays 2, so the screen
        // is not closed even after "Ok" on the error dialog.
        Navigator::instance().openGroups();
        Navigator::instance().openAddTransaction();
        auto state = loadedState();
        QVERIFY(state);
        Feedback shown(state.get());
        fillIn(*state);
        state->submitTransaction();
        // Busy and the navigator's loading dialog are both set synchronously by
        // submitTransaction().
        QVERIFY(state->busy());
        QVERIFY(Navigator::instance().loading());
        QTRY_VERIFY(!state->busy());
        QVERIFY(!Navigator::instance().loading());
        if (dialog) {
            QTRY_COMPARE(shown.dialogs(), 1);
            QCOMPARE(shown.lastKind(), Kind::Error);
            QCOMPARE(shown.lastTitle(), QStringLiteral("Transaction"));
            QCOMPARE(shown.lastMessage(), words);
            state->acknowledgeResult();
        } else {
            QTRY_COMPARE(shown.snackbars(), 1);
            QCOMPARE(shown.lastSnackbar(), words);
            QCOMPARE(shown.dialogs(), 0);
        }
        QCOMPARE(Navigator::instance().depth(), 2);
        // The amount keeps its spaces, while codeText() already reads upper case after fillIn set
        // "qk7x2b9lm4".
        QCOMPARE(state->amountText(), QStringLiteral(" 1500 "));
        QCOMPARE(state->codeText(), QStringLiteral("QK7X2B9LM4"));
        QCOMPARE(state->selectedType(), QStringLiteral("Contribution Payment"));
    }
};

// Q_OBJECT in this .cpp file needs the generated .moc file included after the class.
QTEST_MAIN(TestAddTransaction)
#include "tst_addtransaction.moc"
