/*
 * Drives MemberManagementState against a ScriptedServer that answers getmembers.php and the three
 * change endpoints with scripted JSON, then checks the list, the titles, the card texts, the form
 * fields sent and the dialog or snackbar that follows. Before every test, init isolates
 * preferences, logs in as the user whose phone is self and opens group code. After that, start
 * builds a fresh state and waits for its first load to end. The helpers memberJson, list and
 * command build the server bodies, while act and endpointOf let data-driven tests press any of the
 * three actions and find the request it sent.
 */
#include "fixtures.h"
#include "membermanagement.h"
#include "scriptedserver.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

// The logged-in user's phone; a member row with this phone is expected never to appear, whatever
// the search or order.
const QString self = QStringLiteral("0712345678");
// Sent as groupCode with every load and change; ownEntryIsNeverListed also spells 48213 out in the
// expected query, so the two must change together.
const QString code = QStringLiteral("48213");

// Builds one member as the server sends it, with every value a string. lname is always Kamau and
// memberID always 7, so tests tell members apart by fname, phone and email. Role and activity are
// raw bytes so a row can send an empty userActive. Arguments are pasted in unescaped, so they must
// not contain quotes.
QByteArray memberJson(const QByteArray &fname, const QByteArray &phone, const QByteArray &role,
                      const QByteArray &active, const QByteArray &email = "a@b.co")
{
    return R"({"fname":")" + fname + R"(","lname":"Kamau","phone":")" + phone + R"(","email":")" +
           email + R"(","userRole":")" + role +
           R"(","title":"Member","image":"p.png","join_date":"2024-01-01 10:00:00",)"
           R"("userActive":")" +
           active + R"(","memberID":"7"})";
}

// Wraps already-encoded objects in a JSON array; an empty list gives "[]".
QByteArray list(const QList<QByteArray> &items)
{
    return "[" + items.join(',') + "]";
}

// The user sits in the middle, so leaving them out shifts the rows after them.
const QByteArray group = list({
    memberJson("Achieng", "0723456789", "2", "1", "achieng@mail.co"),
    memberJson("Wanjiku", self.toUtf8(), "1", "1", "wanjiku@mail.co"),
    memberJson("Muthoni", "0734567890", "0", "0", "muthoni@mail.co"),
    memberJson("Baraka", "0745678901", "1", "1", "baraka@mail.co"),
});

// The answer of a change endpoint. The tests use code 1 for a success, 0 for a refusal and 3 for
// an unusable code, and the message is what the result dialog shows. For example, command(1,
// "Changed") gives {"code":1,"message":"Changed"}.
QByteArray command(int answerCode, const QByteArray &message)
{
    return R"({"code":)" + QByteArray::number(answerCode) + R"(,"message":")" + message + "\"}";
}

// Returns the phone of each row of memberList() in row order, with an empty string for a record
// without one, so a single comparison checks both which members show and in what order.
QStringList shownPhones(const MemberListState &state)
{
    QStringList phones;
    for (int row = 0; row < state.memberList().count(); ++row)
        phones.append(state.memberList().recordAt(row)->phone.value_or(QString()));
    return phones;
}

// Reads a value the way a view would: roleNames().key(name) turns the role name into its number
// and data() reads it at the row. A name missing from roleNames() gives key 0, which is
// Qt::DisplayRole.
QVariant role(const MemberListState &state, int row, const char *name)
{
    const RecordListModel &model = *state.members();
    return model.data(model.index(row), model.roleNames().key(name));
}

using Fields = QList<std::pair<QString, QString>>;

// The three buttons a member card offers; endpointOf maps each to the endpoint it calls, and act
// maps each to the state method that presses it.
enum class Action { Status, Role, Name };

} // namespace

// Registers both types with the meta-type system so they can be QTest data columns.
Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(Action)

class TestMemberManagement : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Rebuilt by every call to start; cleanup destroys it before the server.
    std::unique_ptr<MemberManagementState> m_state;

    // The route is set before the state exists so its first load meets an answer. The spy is
    // attached before start() so no change of loading is missed, and after the emission the state
    // must no longer be loading.
    void start(const QByteArray &members = group)
    {
        m_server->route("getmembers.php", Reply::json(200, members));
        m_state = std::make_unique<MemberManagementState>();
        QSignalSpy loading(m_state.get(), &MemberListState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
        QVERIFY(!m_state->loading());
    }

    // Counts every getmembers.php request, including the one made by start, so a count of 2 means
    // one reload has happened since start. It polls for up to 5000 ms.
    bool waitForLoads(int count)
    {
        return QTest::qWaitFor(
            [&] { return m_server->requestsTo("getmembers.php").size() >= count; }, 5000);
    }

    static QByteArray endpointOf(Action action)
    {
        switch (action) {
        case Action::Status:
            return "activateordeactivate.php";
        case Action::Role:
            return "toorfromadmin.php";
        case Action::Name:
            return "updatepassword.php";
        }
        // Reached only for a value outside the three enumerators, and gives an empty endpoint
        // name.
        return {};
    }

    // Presses the action's button on the card at row; the name editor is opened there first.
    void act(Action action, int row)
    {
        switch (action) {
        case Action::Status:
            m_state->activateOrDeactivate(row);
            break;
        case Action::Role:
            m_state->toFromAdmin(row);
            break;
        case Action::Name:
            // toggleNameEditor on another card closes an open editor instead of moving it, and on
            // the same card it would close it. So the editor is cancelled and reopened only when
            // it is closed or sits on another row, which also loads that row's names. If it is
            // already open at row, the typed texts are kept.
            if (!m_state->nameEditorOpen() || m_state->nameEditorPosition() != row) {
                m_state->cancelNameEdit();
                m_state->toggleNameEditor(row);
            }
            m_state->submitNameEdits();
            break;
        }
    }

private slots:
    // Runs before every test function and every data row, so each begins logged in as self in
    // group code with role "1" and a new server.
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(self);
        Fixtures::openGroup(code, QStringLiteral("1"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }

    // The state is destroyed first, while the server it talked to still exists.
    void cleanup()
    {
        m_state.reset();
        m_server.reset();
    }

    void ownEntryIsNeverListed()
    {
        start();
        // The tester keeps checking the model's consistency for the rest of the test, through the
        // filter and the reorder as well.
        QAbstractItemModelTester tester(m_state->members());
        const RecordedRequest load = m_server->requestsTo("getmembers.php").first();
        QCOMPARE(load.method, QByteArray("GET"));
        // The load carries only the group code, in the query of a GET request.
        QCOMPARE(load.query, QByteArray("groupCode=48213"));
        // Wanjiku, second in the server's answer, is dropped; the other three keep the server's
        // order.
        QCOMPARE(shownPhones(*m_state), QStringList({"0723456789", "0734567890", "0745678901"}));
        // The count in the title follows the rows shown, so the hidden entry is not counted.
        QCOMPARE(m_state->title(), QStringLiteral("Membership Management (3)"));
        // Not by search either, nor by an order.
        m_state->filterAction(QStringLiteral("wanjiku"));
        // "wanjiku" matches only the user's own name and e-mail, so a search cannot bring the
        // hidden entry back.
        QCOMPARE(m_state->title(), QStringLiteral("Membership Management (0)"));
        // An empty filter restores all three rows before ordering.
        m_state->filterAction({});
        m_state->orderByMembers(QStringLiteral("Email Desc"));
        // Descending e-mail order puts muthoni@, then baraka@, then achieng@, which gives these
        // phones in turn.
        QCOMPARE(shownPhones(*m_state), QStringList({"0734567890", "0745678901", "0723456789"}));
        // No membership-number orders here.
        QCOMPARE(m_state->orderOptions(),
                 QStringList({"First Name", "First Name Desc", "Email", "Email Desc", "Date Joined",
                              "Date Joined Desc"}));
        QCOMPARE(m_state->searchHint(), QStringLiteral("Filter by Name, Email or Phone"));
        // The line is built from memberID, which memberJson always sets to 7.
        QCOMPARE(role(*m_state, 0, "memberIdLine").toString(), QStringLiteral("Member ID 7"));
    }

    void membershipButtons_data()
    {
        // Each row gives the member's role and activity as the server sends them, the texts
        // expected on the card, and the values the status and role endpoints must send.
        QTest::addColumn<QByteArray>("userRole");
        QTest::addColumn<QByteArray>("userActive");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("sentActive");
        QTest::addColumn<QString>("roleText");
        QTest::addColumn<QString>("roleIcon");
        QTest::addColumn<QString>("sentRole");

        // A manager (role 2) shows "Not Mangr" with a check icon, and the role endpoint sends 0.
        QTest::newRow("active manager") << QByteArray("2") << QByteArray("1") << "Deactivate"
                                        << "0"
                                        << "Not Mangr"
                                        << "check"
                                        << "0";
        // Role 1 shows the cancel icon and also sends role 0.
        QTest::newRow("administrator") << QByteArray("1") << QByteArray("1") << "Deactivate"
                                       << "0"
                                       << "Is Mangr"
                                       << "cancel"
                                       << "0";
        // Role 0 shows "Is Mangr" and sends 2. An inactive member shows "Activate" and sends
        // active 1.
        QTest::newRow("inactive member") << QByteArray("0") << QByteArray("0") << "Activate"
                                         << "1"
                                         << "Is Mangr"
                                         << "check"
                                         << "2";
        // An empty userActive is handled like "0".
        QTest::newRow("activity not given") << QByteArray("0") << QByteArray("") << "Activate"
                                            << "1"
                                            << "Is Mangr"
                                            << "check"
                                            << "2";
    }

    void membershipButtons()
    {
        QFETCH(QByteArray, userRole);
        QFETCH(QByteArray, userActive);
        QFETCH(QString, sentActive);
        QFETCH(QString, sentRole);
        // With one member in the list, row 0 is that member.
        start(list({memberJson("Achieng", "0723456789", userRole, userActive)}));
        QTEST(role(*m_state, 0, "statusText").toString(), "statusText");
        QTEST(role(*m_state, 0, "roleText").toString(), "roleText");
        QTEST(role(*m_state, 0, "roleIcon").toString(), "roleIcon");
        // Made after the load, so its counts start from this point.
        Fixtures::Feedback feedback(m_state.get());

        // The answer is queued before the press, so the request finds it.
        m_server->enqueue("activateordeactivate.php", Reply::json(200, command(1, "Changed")));
        m_state->activateOrDeactivate(0);
        // busy and its texts are set at once, before any answer arrives.
        QVERIFY(m_state->busy());
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Membership"));
        QCOMPARE(m_state->busyMessage(), QStringLiteral("Please wait as we effect the change .."));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QVERIFY(!m_state->busy());
        // The form carries the member's phone, the group code and the new activity, in that order.
        QCOMPARE(
            Fixtures::formFields(m_server->requestsTo("activateordeactivate.php").first().body),
            (Fields{{"phone", "0723456789"}, {"groupCode", code}, {"active", sentActive}}));
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Success);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Membership"));
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Changed"));
        // Pressing "Ok" on the result dialog reloads the list, which makes the second
        // getmembers.php request.
        m_state->acknowledgeResult();
        QVERIFY(waitForLoads(2));

        // A refusal: the error icon, and "Ok" reloads too.
        m_server->enqueue("toorfromadmin.php", Reply::json(200, command(0, "Refused")));
        // The role change shows its own busy heading, "Admin".
        m_state->toFromAdmin(0);
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Admin"));
        QCOMPARE(m_state->busyMessage(), QStringLiteral("Please wait as we effect the change .."));
        QTRY_COMPARE(feedback.dialogs(), 2);
        QCOMPARE(Fixtures::formFields(m_server->requestsTo("toorfromadmin.php").first().body),
                 (Fields{{"phone", "0723456789"}, {"groupCode", code}, {"role", sentRole}}));
        // A code of 0 shows an error dialog, yet its title stays "Membership".
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Error);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Membership"));
        m_state->acknowledgeResult();
        // The refusal's "Ok" also reloads, which makes the third load.
        QVERIFY(waitForLoads(3));
    }

    void nameEditorRules_data()
    {
        // Each row gives the two typed names, whether a request goes out, and the trimmed names it
        // must carry.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentFirst");
        QTest::addColumn<QString>("sentSecond");

        QTest::newRow("two-letter first name") << "Jo"
                                               << "Kamau" << false << ""
                                               << "";
        QTest::newRow("two-letter second name") << "Jane"
                                                << "Ka" << false << ""
                                                << "";
        // Length is judged on the text as typed, before trimming. " J" has two characters and is
        // refused.
        QTest::newRow("two letters with a blank") << " J"
                                                  << "Kamau" << false << ""
                                                  << "";
        // Three blanks pass the length check but are trimmed, so empty names are sent.
        QTest::newRow("three blanks pass, sent trimmed") << "   "
                                                         << "   " << true << ""
                                                         << "";
        QTest::newRow("names sent trimmed") << "  Wairimu "
                                            << " Njoroge" << true << "Wairimu"
                                            << "Njoroge";
    }

    void nameEditorRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, sent);
        start();
        Fixtures::Feedback feedback(m_state.get());
        // Row 1 is Muthoni, because the user's own row is left out.
        m_state->toggleNameEditor(1);
        QVERIFY(m_state->nameEditorOpen());
        QCOMPARE(m_state->nameEditorPosition(), 1);
        QCOMPARE(m_state->editFirst(), QStringLiteral("Muthoni"));
        QCOMPARE(m_state->editSecond(), QStringLiteral("Kamau"));
        m_state->setEditFirst(first);
        m_state->setEditSecond(second);
        // Queued before the submit. For a refused row it is still unused and answers the later,
        // valid submit.
        m_server->enqueue("updatepassword.php", Reply::json(200, command(1, "Renamed")));

        m_state->submitNameEdits();
        // A refused submit shows only a snackbar; it does not set busy or close the editor, and it
        // keeps the typed texts.
        if (!sent) {
            QCOMPARE(feedback.snackbars(), 1);
            QCOMPARE(feedback.lastSnackbar(),
                     QStringLiteral("Provide valid First Name and Second Name"));
            QVERIFY(!m_state->busy());
            QVERIFY(m_state->nameEditorOpen());
            QCOMPARE(m_state->editFirst(), first);
            // Nothing went out: the next, valid update is the only request.
            m_state->setEditFirst(QStringLiteral("Ann"));
            m_state->setEditSecond(QStringLiteral("Njeri"));
            m_state->submitNameEdits();
            QTRY_COMPARE(feedback.dialogs(), 1);
            const QList<RecordedRequest> requests = m_server->requestsTo("updatepassword.php");
            // A single request means the refused submit sent nothing.
            QCOMPARE(requests.size(), 1);
            QCOMPARE(Fixtures::formValue(requests.first().body, QStringLiteral("firstName")),
                     QStringLiteral("Ann"));
            return;
        }
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Updating..."));
        QCOMPARE(m_state->busyMessage(),
                 QStringLiteral("Please wait as we update member details .."));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QFETCH(QString, sentFirst);
        QFETCH(QString, sentSecond);
        // The rename goes to updatepassword.php with Muthoni's phone and the fixed category
        // "adminNameChange".
        QCOMPARE(Fixtures::formFields(m_server->requestsTo("updatepassword.php").first().body),
                 (Fields{{"phone", "0734567890"},
                         {"firstName", sentFirst},
                         {"secondName", sentSecond},
                         {"category", "adminNameChange"}}));
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Success);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Member Name Edit"));
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Renamed"));
        // The editor stays as it is until "Ok", which empties and closes it and reloads.
        QVERIFY(m_state->nameEditorOpen());
        m_state->acknowledgeResult();
        // acknowledgeResult closes the editor, empties both texts and triggers a reload.
        QVERIFY(!m_state->nameEditorOpen());
        QCOMPARE(m_state->editFirst(), QString());
        QCOMPARE(m_state->editSecond(), QString());
        QVERIFY(waitForLoads(2));
    }

    void nameEditorOutlivesTheScreen()
    {
        // The editor is opened on row 2, Baraka, and its first name is changed before the state is
        // destroyed.
        start();
        m_state->toggleNameEditor(2);
        m_state->setEditFirst(QStringLiteral("Baraka Jr"));
        m_state.reset();

        // The route set by the first start still answers, and a new state loads the list again.
        start();
        QVERIFY(m_state->nameEditorOpen());
        QCOMPARE(m_state->nameEditorPosition(), 2);
        QCOMPARE(m_state->editFirst(), QStringLiteral("Baraka Jr"));
        // The second name was filled from Baraka's row when the editor opened, and it is kept as
        // well.
        QCOMPARE(m_state->editSecond(), QStringLiteral("Kamau"));

        // "Cancel" closes it and keeps the texts; the edit button of another card closes an
        // open editor and a second press opens it there with that member's names.
        m_state->cancelNameEdit();
        QVERIFY(!m_state->nameEditorOpen());
        QCOMPARE(m_state->editFirst(), QStringLiteral("Baraka Jr"));
        // Reopens the editor at row 2, so the next press on row 0 only closes it.
        m_state->toggleNameEditor(2);
        m_state->toggleNameEditor(0);
        QVERIFY(!m_state->nameEditorOpen());
        m_state->toggleNameEditor(0);
        QVERIFY(m_state->nameEditorOpen());
        QCOMPARE(m_state->nameEditorPosition(), 0);
        QCOMPARE(m_state->editFirst(), QStringLiteral("Achieng"));
    }

    void actionsFollowTheFilteredList_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("status") << Action::Status;
        QTest::newRow("role") << Action::Role;
        QTest::newRow("name") << Action::Name;
    }

    void actionsFollowTheFilteredList()
    {
        QFETCH(Action, action);
        start();
        Fixtures::Feedback feedback(m_state.get());
        // Baraka is the last of three before the search and the first after it.
        m_state->filterAction(QStringLiteral("BARAKA@"));
        QCOMPARE(m_state->members()->count(), 1);
        m_server->enqueue(endpointOf(action), Reply::json(200, command(1, "Done")));
        // Row 0 is a position in the filtered list, so the request must carry Baraka's phone, not
        // Achieng's.
        act(action, 0);
        if (action == Action::Name)
            QCOMPARE(m_state->editFirst(), QStringLiteral("Baraka"));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QCOMPARE(Fixtures::formValue(m_server->requestsTo(endpointOf(action)).first().body,
                                     QStringLiteral("phone")),
                 QStringLiteral("0745678901"));
    }

    void unusableAnswerKeepsTheScreen_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Reply>("reply");

        // Each action is paired with three unusable answers: HTTP 500, a code that is neither 1
        // nor 0, and a connection cut during the body. addRow names the rows, for example "status:
        // code 3".
        const QList<std::tuple<const char *, Action>> actions{
            {"status", Action::Status}, {"role", Action::Role}, {"name", Action::Name}};
        for (const auto &[name, action] : actions) {
            QTest::addRow("%s: status 500", name) << action << Reply::json(500, command(1, "ok"));
            QTest::addRow("%s: code 3", name) << action << Reply::json(200, command(3, "hm"));
            QTest::addRow("%s: connection reset", name)
                << action << Reply::resetMidBody(command(1, "ok"));
        }
    }

    void unusableAnswerKeepsTheScreen()
    {
        QFETCH(Action, action);
        QFETCH(Reply, reply);
        start();
        Fixtures::Feedback feedback(m_state.get());
        // "mu" matches Muthoni's name and e-mail. The editor is then opened at row 0 of the
        // filtered list with an edited first name.
        m_state->filterAction(QStringLiteral("mu"));
        m_state->toggleNameEditor(0);
        m_state->setEditFirst(QStringLiteral("Muthoni W."));
        m_server->enqueue(endpointOf(action), reply);

        // For a name edit, act finds the editor already open at row 0 and submits the typed
        // "Muthoni W." without reopening it.
        act(action, 0);
        QVERIFY(m_state->busy());
        // An unusable answer ends busy and is reported only by a snackbar with some text; no
        // result dialog is shown.
        QTRY_COMPARE(feedback.snackbars(), 1);
        QVERIFY(!m_state->busy());
        QVERIFY(!feedback.lastSnackbar().isEmpty());
        QCOMPARE(feedback.dialogs(), 0);
        // The list, the search and the editor stay as they were; nothing is reloaded.
        QCOMPARE(m_state->members()->searchText(), QStringLiteral("mu"));
        // A single load request shows that no reload followed.
        QCOMPARE(m_server->requestsTo("getmembers.php").size(), 1);
        QVERIFY(m_state->nameEditorOpen());
        QCOMPARE(m_state->nameEditorPosition(), 0);
        QCOMPARE(m_state->editFirst(), QStringLiteral("Muthoni W."));
        QCOMPARE(m_state->editSecond(), QStringLiteral("Kamau"));
    }

    void failedLoadOffersRetry()
    {
        // A 500 answer is served to every load until the route is changed.
        m_server->route("getmembers.php", Reply::json(500, "[]"));
        m_state = std::make_unique<MemberManagementState>();
        // Attached before start() so that the first load's failure is counted.
        Fixtures::Feedback feedback(m_state.get());
        m_state->start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(feedback.lastLoadFailure(), QStringLiteral("Failed to load data!"));

        m_server->route("getmembers.php", Reply::json(200, group));
        // refresh loads again through the new route. Three rows show, because the user's own entry
        // is still left out.
        m_state->refresh();
        QTRY_VERIFY(!m_state->loading());
        QCOMPARE(m_state->members()->count(), 3);
    }
};

QTEST_MAIN(TestMemberManagement)
#include "tst_membermanagement.moc"
