/*
 * Exercises the My Groups screen state against a scripted server: loading the group list,
 * searching and ordering it, and the card values its model exposes. It also covers the create,
 * join and open actions, with their input checks, busy states, result dialogs and reloads. init
 * gives each test a new server and a logged-in phone. start() replaces m_state with a new
 * MyGroupsState and waits for its first load, and cleanup destroys that state after each test.
 * waitForLoads counts recorded getgroups.php requests, which is how tests see that an action
 * triggered a reload.
 */
#include "fixtures.h"
#include "groups.h"
#include "prefs.h"
#include "scriptedserver.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// Logged-in phone, expected in the list query and in the create, join and statistics forms.
const QString phone = QStringLiteral("0712345678");

// Values are pasted in unescaped, so they must contain no quotes or backslashes.
QByteArray field(const char *key, const QByteArray &value)
{
    return QByteArray("\"") + key + "\":\"" + value + "\"";
}

// The image name is the code plus .png. Role is fixed at "1", loans on and fines off, which the
// opening test reads back from the stored group. The defaults give three members, an active user
// and a creation date with a time.
QByteArray groupJson(const QByteArray &code, const QByteArray &name,
                     const QByteArray &members = "3", const QByteArray &active = "1",
                     const QByteArray &created = "2023-04-01 09:30:00")
{
    return "{" + field("groupCode", code) + "," + field("groupName", name) + "," +
           field("groupImage", code + ".png") + "," + field("groupMembers", members) + "," +
           field("groupCreateDate", created) + "," + field("userRole", "1") + "," +
           field("userActive", active) + "," + field("loansModule", "1") + "," +
           field("groupFines", "0") + "," + field("accessAllReports", "0") + "}";
}

// Joins group objects into a JSON array; an empty list gives [].
QByteArray list(const QList<QByteArray> &groups)
{
    return "[" + groups.join(',') + "]";
}

// Groups whose names and codes exercise case, code matches and character-code order.
const QByteArray mixedGroups = list({
    groupJson("48213", "beta"),
    groupJson("57390", "ABC SAVERS"),
    groupJson("9ABC1", "Mama Mboga"),
    groupJson("61724", "alpha"),
    groupJson("33333", "Cedar"),
});

// Reads names in groupList() row order, which reflects the current search and order.
QStringList shownNames(const MyGroupsState &state)
{
    QStringList names;
    for (int row = 0; row < state.groupList().count(); ++row)
        names.append(state.groupList().recordAt(row)->groupName);
    return names;
}

// Reads one named field from the request's form-encoded body.
QString formValue(const RecordedRequest &request, const char *name)
{
    return Fixtures::formValue(request.body, QString::fromLatin1(name));
}

} // namespace

class TestMyGroups : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Held by pointer so start() can build the state after its route is set, and cleanup can
    // destroy it after each test.
    std::unique_ptr<MyGroupsState> m_state;

    // Starts the screen with the given group list answer and waits until it is shown.
    void start(const QByteArray &groups)
    {
        // The route is set before the state exists, so the very first load is answered with these
        // groups.
        m_server->route("getgroups.php", Reply::json(200, groups));
        m_state = std::make_unique<MyGroupsState>();
        // The spy is attached before start(); the first loadingChanged it sees ends the wait, and
        // loading() being false confirms the load is over.
        QSignalSpy loading(m_state.get(), &MyGroupsState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
        QVERIFY(!m_state->loading());
    }

    // Waits until as many group list loads as count have been answered.
    bool waitForLoads(int count)
    {
        // Every recorded request counts, including the one made by start(), so waitForLoads(2)
        // means one reload after the first load.
        return QTest::qWaitFor(
            [&] { return m_server->requestsTo("getgroups.php").size() >= count; }, 5000);
    }

private slots:
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }
    // Destroys the state after each test, so no state outlives the test that created it.
    void cleanup() { m_state.reset(); }

    // With no order chosen, the cards keep the service's order, the title counts them, and the
    // list query carries only the phone.
    void loadShowsTheServicesOrder()
    {
        start(mixedGroups);
        QCOMPARE(m_server->requestsTo("getgroups.php").at(0).query, QByteArray("phone=0712345678"));
        QCOMPARE(shownNames(*m_state),
                 QStringList({"beta", "ABC SAVERS", "Mama Mboga", "alpha", "Cedar"}));
        QCOMPARE(m_state->title(), QStringLiteral("Your Groups (5)"));
    }

    // "abc" matches ABC SAVERS by name and Mama Mboga by its code 9ABC1; "333" matches only
    // Cedar's code 33333; "LPh" shows matching is case-insensitive inside a name.
    void searchMatchesNameOrCodeIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("name or code, any case")
            << "abc" << QStringList({"ABC SAVERS", "Mama Mboga"});
        QTest::newRow("code digits") << "333" << QStringList({"Cedar"});
        QTest::newRow("inside a name") << "LPh" << QStringList({"alpha"});
        QTest::newRow("empty text keeps all")
            << "" << QStringList({"beta", "ABC SAVERS", "Mama Mboga", "alpha", "Cedar"});
        QTest::newRow("no match") << "xyz" << QStringList();
    }

    void searchMatchesNameOrCodeIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        start(mixedGroups);
        // A first search for "e" runs before the row's text, so each row also shows that a new
        // search replaces the previous one instead of narrowing it.
        m_state->filterAction(QStringLiteral("e"));
        m_state->filterAction(text);
        QCOMPARE(shownNames(*m_state), names);
        // The title counts only the cards the search leaves.
        QCOMPARE(m_state->title(), QStringLiteral("Your Groups (%1)").arg(names.size()));
    }

    // Group Name sorts by character code, so names starting with capitals (ABC, Cedar, Mama) come
    // before lower-case ones (alpha, beta).
    void orderIsByCharacterCodeAndCarriesIntoSearches()
    {
        start(mixedGroups);
        m_state->orderByGroups(QStringLiteral("Group Name"));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("Group Name"));
        QCOMPARE(shownNames(*m_state),
                 QStringList({"ABC SAVERS", "Cedar", "Mama Mboga", "alpha", "beta"}));

        // All five names contain "a" in some case, so the sorted list is unchanged; "m" then
        // leaves only Mama Mboga, still in the chosen order.
        m_state->filterAction(QStringLiteral("a"));
        QCOMPARE(shownNames(*m_state),
                 QStringList({"ABC SAVERS", "Cedar", "Mama Mboga", "alpha", "beta"}));
        m_state->filterAction(QStringLiteral("m"));
        QCOMPARE(shownNames(*m_state), QStringList({"Mama Mboga"}));

        m_state->filterAction(QString());
        m_state->orderByGroups(QStringLiteral("Group Name Desc"));
        QCOMPARE(shownNames(*m_state),
                 QStringList({"beta", "alpha", "Mama Mboga", "Cedar", "ABC SAVERS"}));
        // "e" keeps beta, Cedar and ABC SAVERS (its E matches regardless of case), in descending
        // order.
        m_state->filterAction(QStringLiteral("e"));
        QCOMPARE(shownNames(*m_state), QStringList({"beta", "Cedar", "ABC SAVERS"}));

        // An order name outside the known ones leaves the previous selection in place.
        m_state->orderByGroups(QStringLiteral("Newest"));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("Group Name Desc"));

        // A load clears the search and the order and shows the service's order again.
        QSignalSpy searchCleared(m_state->groups(), &RecordListModel::searchTextChanged);
        QSignalSpy replaced(m_state->groups(), &QAbstractItemModel::modelReset);
        // The following checks run right after refresh() returns, before any answer, so the
        // clearing is expected to happen at once and to emit searchTextChanged exactly once.
        m_state->refresh();
        QCOMPARE(m_state->selectedOrder(), QString());
        QCOMPARE(m_state->groups()->searchText(), QString());
        QCOMPARE(searchCleared.count(), 1);
        // The cards stay until the answer replaces them.
        QCOMPARE(m_state->groups()->count(), 5);
        // modelReset marks the answer replacing the cards, after which the service's order is
        // back.
        QVERIFY(replaced.wait());
        QCOMPARE(shownNames(*m_state),
                 QStringList({"beta", "ABC SAVERS", "Mama Mboga", "alpha", "Cedar"}));
        QVERIFY(!m_state->loading());
    }

    // Zero gives a label with a leading space, one the singular word, two or more the plural; a
    // value that is not a number is kept as given, followed by the singular word.
    void memberCountLabel_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << "0"
                              << " NO MEMBER";
        QTest::newRow("one") << "1"
                             << "1 MEMBER";
        QTest::newRow("two") << "2"
                             << "2 MEMBERS";
        QTest::newRow("many") << "125"
                              << "125 MEMBERS";
        QTest::newRow("not a number") << "n/a"
                                      << "n/a MEMBER";
    }

    void memberCountLabel()
    {
        QFETCH(QString, members);
        QFETCH(QString, label);
        // memberCountLabel is static, so this check needs neither the server nor a state.
        QCOMPARE(MyGroupsState::memberCountLabel(members), label);
    }

    void cardValues()
    {
        start(list({groupJson("48213", "Umoja", "2", "1", "2023-04-01 09:30:00"),
                    groupJson("57390", "Kilimani", "0", "1", "01/04/2023")}));
        const RecordListModel *model = m_state->groups();
        // Looks role numbers up by name in roleNames(), so the test does not depend on role
        // numbering; a name that is absent yields key()'s default of 0.
        const auto role = [model](const char *name) { return model->roleNames().key(name); };
        const QModelIndex first = model->index(0);
        const QModelIndex second = model->index(1);
        QCOMPARE(model->data(first, role("membersLabel")).toString(), QStringLiteral("2 MEMBERS"));
        QCOMPARE(model->data(second, role("membersLabel")).toString(),
                 QStringLiteral(" NO MEMBER"));
        // The logo URL is expected to end with the groupImage value, 48213.png, under the
        // service's image folder.
        QVERIFY(model->data(first, role("logo"))
                    .toUrl()
                    .toString()
                    .endsWith(QStringLiteral("/kovaloapi/chamaimages/48213.png")));
        QVERIFY(!model->data(first, role("since")).toString().isEmpty());
        // A date the app cannot read shows an empty date rather than failing the list.
        QCOMPARE(model->data(second, role("since")).toString(), QString());
    }

    // The tester watches the model through a search, a reorder, a cleared search and a reload, and
    // fails the test on any inconsistent change signal; QTRY_COMPARE then waits for the reloaded
    // five cards.
    void listModelIsConsistent()
    {
        start(mixedGroups);
        QAbstractItemModelTester tester(m_state->groups(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_state->filterAction(QStringLiteral("a"));
        m_state->orderByGroups(QStringLiteral("Group Name Desc"));
        m_state->filterAction(QString());
        m_state->refresh();
        QVERIFY(waitForLoads(2));
        QTRY_COMPARE(m_state->groups()->count(), 5);
    }

    // The queued 500 is expected to answer the first load and the route to answer the retry; the
    // failure message is generic, and refresh() then loads all five groups.
    void failedLoadAsksForRetry()
    {
        m_server->enqueue("getgroups.php", Reply::statusOnly(500));
        m_server->route("getgroups.php", Reply::json(200, mixedGroups));
        // A local state is used here, so m_state stays empty and cleanup has nothing to reset.
        MyGroupsState state;
        QSignalSpy failed(&state, &ScreenState::loadFailed);
        state.start();
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Failed to load data!"));

        QSignalSpy loading(&state, &MyGroupsState::loadingChanged);
        state.refresh();
        QVERIFY(loading.wait());
        QCOMPARE(state.groups()->count(), 5);
    }

    // Rows with a snackbar text must send nothing; the other rows must send the expected name and
    // the size trimmed. A size must read as a number of at least 2, so "1", "abc" and an empty
    // size fail, while " 12 " passes after trimming.
    void createChecksItsFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("snackbar");
        QTest::addColumn<QString>("sentName");

        const QString noName = QStringLiteral("Provide a name for the group");
        const QString badSize = QStringLiteral("Group size cant be empty or less than 2");
        QTest::newRow("empty name") << ""
                                    << "10" << noName << "";
        QTest::newRow("size 1") << "UMOJA"
                                << "1" << badSize << "";
        QTest::newRow("size not a number") << "UMOJA"
                                           << "abc" << badSize << "";
        QTest::newRow("size empty") << "UMOJA"
                                    << "" << badSize << "";
        QTest::newRow("size 2") << "UMOJA"
                                << "2"
                                << ""
                                << "UMOJA";
        QTest::newRow("blanks around") << " UMOJA "
                                       << " 12 "
                                       << ""
                                       << "UMOJA";
        QTest::newRow("only blanks as name") << "   "
                                             << "5"
                                             << ""
                                             << "";
    }

    void createChecksItsFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, size);
        QFETCH(QString, snackbar);
        QFETCH(QString, sentName);

        // An empty group list is enough here; the create reply is fixed so that every accepted row
        // ends in a result dialog.
        start(list({}));
        m_server->route("creategroup.php",
                        Reply::json(200, "{\"code\":3,\"message\":\"You already have it\"}"));
        QSignalSpy snackbars(m_state.get(), &ScreenState::snackbarRequested);
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        m_state->setNameText(name);
        m_state->setNumberText(size);
        // Checks happen inside createPressed(): a refusal emits one snackbar, leaves the state
        // idle and records no create request.
        m_state->createPressed();

        if (!snackbar.isEmpty()) {
            QCOMPARE(snackbars.count(), 1);
            QCOMPARE(snackbars.at(0).at(0).toString(), snackbar);
            QVERIFY(!m_state->busy());
            QVERIFY(m_server->requestsTo("creategroup.php").isEmpty());
            return;
        }
        // An accepted create makes the state busy with the create heading and message until the
        // result dialog arrives.
        QVERIFY(m_state->busy());
        QCOMPARE(m_state->busyMessage(), QStringLiteral("Please wait as we create the group.."));
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Group"));
        QVERIFY(results.wait());
        QVERIFY(!m_state->busy());
        const RecordedRequest sent = m_server->requestsTo("creategroup.php").at(0);
        QCOMPARE(formValue(sent, "groupCreator"), phone);
        QCOMPARE(formValue(sent, "groupName"), sentName);
        QCOMPARE(formValue(sent, "groupSize"), size.trimmed());
    }

    // Codes 1 and 2 reload the list after acknowledgement, 0 and 3 do not; the dialog kinds are
    // success, info, error and info.
    void createAnswerDecidesTheReload_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<int>("kind");

        QTest::newRow("created") << QByteArray("1") << true
                                 << int(ScreenState::ResultKind::Success);
        QTest::newRow("code 2") << QByteArray("2") << true << int(ScreenState::ResultKind::Info);
        QTest::newRow("refused") << QByteArray("0") << false << int(ScreenState::ResultKind::Error);
        QTest::newRow("name taken")
            << QByteArray("3") << false << int(ScreenState::ResultKind::Info);
    }

    void createAnswerDecidesTheReload()
    {
        QFETCH(QByteArray, code);
        QFETCH(bool, reloads);
        QFETCH(int, kind);

        start(list({groupJson("48213", "Umoja")}));
        m_server->route("creategroup.php",
                        Reply::json(200, "{\"code\":" + code + ",\"message\":\"Group said\"}"));
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        QSignalSpy finished(m_state.get(), &MyGroupsState::createGroupFinished);
        m_state->setNameText(QStringLiteral("NEW GROUP"));
        m_state->setNumberText(QStringLiteral("10"));
        m_state->createPressed();
        QVERIFY(results.wait());
        // Dialog arguments are kind, heading and message, and the message is taken from the
        // service's answer.
        QCOMPARE(results.at(0).at(0).value<ScreenState::ResultKind>(),
                 ScreenState::ResultKind(kind));
        QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("Group"));
        QCOMPARE(results.at(0).at(2).toString(), QStringLiteral("Group said"));
        // The fields stay until the answer is acknowledged.
        QCOMPARE(m_state->nameText(), QStringLiteral("NEW GROUP"));

        // acknowledgeResult emits createGroupFinished once and clears both fields, while the
        // existing card stays in the list.
        m_state->acknowledgeResult();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_state->nameText(), QString());
        QCOMPARE(m_state->numberText(), QString());
        // The card stays until the reload's answer replaces it.
        QCOMPARE(m_state->groups()->count(), 1);
        // Only reloading rows wait for a second list request; the other rows check nothing
        // further.
        if (reloads)
            QVERIFY(waitForLoads(2));
    }

    // A 500 on create ends in a snackbar naming the status instead of a dialog. busyChanged fires
    // twice (on and then off), and the typed fields are kept.
    void failedCreateKeepsTheDialog()
    {
        start(list({}));
        m_server->route("creategroup.php", Reply::statusOnly(500));
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        QSignalSpy snackbars(m_state.get(), &ScreenState::snackbarRequested);
        QSignalSpy busy(m_state.get(), &ScreenState::busyChanged);
        m_state->setNameText(QStringLiteral("NEW GROUP"));
        m_state->setNumberText(QStringLiteral("10"));
        m_state->createPressed();
        QVERIFY(snackbars.wait());
        // Said as a failed request, not as a failed list load.
        QCOMPARE(snackbars.at(0).at(0).toString(),
                 QStringLiteral("The service could not complete the request. Error code: 500"));
        QVERIFY(!m_state->busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(results.count(), 0);
        QCOMPARE(m_state->nameText(), QStringLiteral("NEW GROUP"));
    }

    // Four or fewer characters are refused. Five characters pass even when one of them is a blank,
    // which is trimmed before sending, and seven characters with a trailing blank also pass.
    void joinChecksTheCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused with the snackbar

        QTest::newRow("four characters") << "1234"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("five characters") << "48213"
                                         << "48213";
        QTest::newRow("blank counted, then trimmed") << " 4821"
                                                     << "4821";
        QTest::newRow("six characters as typed") << "482139 "
                                                 << "482139";
    }

    void joinChecksTheCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);

        start(list({}));
        m_server->route("joingroup.php", Reply::json(200, "{\"code\":1,\"message\":\"Welcome\"}"));
        QSignalSpy snackbars(m_state.get(), &ScreenState::snackbarRequested);
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        m_state->setCodeText(typed);
        m_state->joinPressed();
        // A refused code shows one snackbar and the state never becomes busy.
        if (sent.isEmpty()) {
            QCOMPARE(snackbars.count(), 1);
            QCOMPARE(snackbars.at(0).at(0).toString(),
                     QStringLiteral("Provide the 5-digit group code"));
            QVERIFY(!m_state->busy());
            return;
        }
        // The busy heading, Joining Group, differs from the dialog heading, Join Group, checked in
        // joinAlwaysReloads.
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Joining Group"));
        QCOMPARE(m_state->busyMessage(),
                 QStringLiteral("Please wait as we add you to the group.."));
        QVERIFY(results.wait());
        const RecordedRequest request = m_server->requestsTo("joingroup.php").at(0);
        QCOMPARE(formValue(request, "phone"), phone);
        // The form carries the phone and the code in trimmed form.
        QCOMPARE(formValue(request, "groupCode"), sent);
    }

    // Both a successful and a refused join are expected to reload the list.
    void joinAlwaysReloads_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("joined") << QByteArray("1");
        QTest::newRow("refused") << QByteArray("0");
    }

    void joinAlwaysReloads()
    {
        QFETCH(QByteArray, code);
        start(list({}));
        m_server->route("joingroup.php",
                        Reply::json(200, "{\"code\":" + code + ",\"message\":\"Join said\"}"));
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        QSignalSpy finished(m_state.get(), &MyGroupsState::joinGroupFinished);
        m_state->setCodeText(QStringLiteral("48213"));
        m_state->joinPressed();
        QVERIFY(results.wait());
        QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("Join Group"));
        QCOMPARE(results.at(0).at(2).toString(), QStringLiteral("Join said"));
        // Acknowledging emits joinGroupFinished once, clears the typed code and leads to a second
        // list request.
        m_state->acknowledgeResult();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_state->codeText(), QString());
        QVERIFY(waitForLoads(2));
    }

    // Texts typed into one state are still there in a new state created after the first is
    // destroyed, so they live outside any single MyGroupsState; neither state calls start().
    void dialogTextsOutliveTheScreen()
    {
        {
            MyGroupsState first;
            first.setNameText(QStringLiteral("UMOJA"));
            first.setNumberText(QStringLiteral("12"));
            first.setCodeText(QStringLiteral("4821"));
        }
        MyGroupsState second;
        QCOMPARE(second.nameText(), QStringLiteral("UMOJA"));
        QCOMPARE(second.numberText(), QStringLiteral("12"));
        QCOMPARE(second.codeText(), QStringLiteral("4821"));
    }

    // The session first holds group 11111 as admin. Opening the first card, whose user is
    // inactive, shows one error dialog, pushes nothing and leaves the session's group unchanged.
    void deactivatedGroupOpensNothing()
    {
        Fixtures::openGroup(QStringLiteral("11111"), QStringLiteral("1"));
        start(list({groupJson("57390", "Kilimani", "4", "0"), groupJson("48213", "Umoja")}));
        m_server->route("usageStatistics.php", Reply::json(200, "{}"));
        QSignalSpy results(m_state.get(), &ScreenState::resultDialogRequested);
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);

        m_state->openGroup(0);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<ScreenState::ResultKind>(),
                 ScreenState::ResultKind::Error);
        QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("Group Access"));
        QCOMPARE(results.at(0).at(2).toString(),
                 QStringLiteral("You have been deactivated from the group. Please contact your "
                                "Group Admin"));
        QCOMPARE(opened.count(), 0);
        QCOMPARE(Session::instance().groupCode(), QStringLiteral("11111"));

        // The next statistics call is the first one: none was made for the deactivated group.
        m_state->openGroup(1);
        QVERIFY(QTest::qWaitFor(
            [&] { return !m_server->requestsTo("usageStatistics.php").isEmpty(); }, 5000));
        const auto usage = m_server->requestsTo("usageStatistics.php");
        // Exactly one statistics request is recorded, and it is for the active group, 48213.
        QCOMPARE(usage.size(), 1);
        QCOMPARE(formValue(usage.at(0), "groupCode"), QStringLiteral("48213"));
    }

    // The workspace push is counted right after openGroup returns, while the statistics request
    // never gets an answer. The session and Prefs hold the same opened group, with the role,
    // module flags and name from groupJson.
    void openingDoesNotWaitForStatistics()
    {
        start(list({groupJson("48213", "Umoja")}));
        m_server->route("usageStatistics.php", Reply::never());
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);
        m_state->openGroup(0);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<Navigator::Page>(), Navigator::Page::Workspace);

        // The session and the store both hold the opened group.
        QCOMPARE(Session::instance().currentGroup(), Prefs().getClickedGroup());
        const ClickedGroup stored = Session::instance().currentGroup();
        QCOMPARE(stored.groupCode, QStringLiteral("48213"));
        QCOMPARE(stored.groupName, QStringLiteral("Umoja"));
        QCOMPARE(stored.role, QStringLiteral("1"));
        QCOMPARE(stored.isLoansModule, true);
        QCOMPARE(stored.isFinesModule, false);
        // Two requests in all: the list load and then the statistics call, which carries the
        // user's phone.
        QVERIFY(m_server->waitForRequests(2));
        const RecordedRequest usage = m_server->requests().at(1);
        QCOMPARE(usage.endpoint(), QByteArray("usageStatistics.php"));
        QCOMPARE(formValue(usage, "userPhone"), phone);
    }
};

// Builds a QCoreApplication and runs every private slot, with init before and cleanup after each
// one.
QTEST_GUILESS_MAIN(TestMyGroups)
#include "tst_mygroups.moc"
