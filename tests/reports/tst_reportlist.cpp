/*
 * Tests the report-list screen state against a scripted service that answers the four requests the
 * screen sends on start: the catalogue (GET reportlist.php), the earliest date (POST
 * reportlist.php), the members and the contribution events. Each test opens a group with a chosen
 * role and options in the session, builds a fresh state with a fixed creation time, starts it and
 * waits for loading to end. It then checks the requests sent, the map handed to the viewer,
 * search, refresh and how failed answers are reported. init routes default answers, so a test can
 * re-route an endpoint before it starts the state.
 */
#include "fixtures.h"
#include "reportlist.h"
#include "scriptedserver.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString phone = QStringLiteral("0712345678");
// Fixed "now" given to every state. The milliseconds show that the end date keeps them:
// 14:25:07.120 is expected as "2024-03-09 14:25:07.120".
const QDateTime created(QDate(2024, 3, 9), QTime(14, 25, 7, 120));

// Positions are text and are not the list indexes (1, 3, 7). viewerValues(1) must therefore give
// position "3" for the second entry.
const QByteArray catalogue = R"([
  {"title":"Group Statement","description":"Every approved transaction","position":"1"},
  {"title":"Loans Report","description":"Interest PAID and loans taken","position":"3"},
  {"title":"My Statement","description":"All your transactions","position":"7"}])";

// Out of order on purpose: capitals sort before lower case; one member has no memberID.
const QByteArray members = R"([
  {"fname":"wanjiku","lname":"Kamau","phone":"0711000001","memberID":"M1"},
  {"fname":"Achieng","lname":"Otieno","phone":"0711000002","memberID":"M2"},
  {"fname":"Muthoni","lname":"Njeri","phone":"0711000003"}])";

// The first title is the event selected by default.
const QByteArray events = R"([{"title":"Harambee 2024"},{"title":"School fees"}])";

// A null value gives an empty object, so the "missing" row has no earlyDate key at all. Any other
// value is wrapped as a JSON string.
QByteArray earlyDateJson(const QByteArray &value)
{
    return value.isNull() ? QByteArray("{}") : "{\"earlyDate\":\"" + value + "\"}";
}

} // namespace

// Lets Reply be a column type in the data-driven tests.
Q_DECLARE_METATYPE(Reply)

class TestReportList : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    std::unique_ptr<ReportListState> m_state;

    // The flags become the group's "1"/"0" option strings. The group must be open in the session
    // before start, because the requests carry its code and role.
    void openGroup(const QString &role, bool adminRecords = false, bool contributionEvents = false)
    {
        Group g = Fixtures::group(QStringLiteral("48213"), role);
        g.adminRecords = adminRecords ? QStringLiteral("1") : QStringLiteral("0");
        g.contributionEvents = contributionEvents ? QStringLiteral("1") : QStringLiteral("0");
        Session::instance().openGroup(g);
    }

    // Starts the screen and waits until its four requests were answered.
    void start()
    {
        // The unique_ptr owns the state, so no QObject parent is given.
        m_state = std::make_unique<ReportListState>(created, nullptr);
        m_state->start();
        // Four requests: GET and POST to reportlist.php, getmembers.php and contributionEvent.php.
        QVERIFY(m_server->waitForRequests(4));
        QTRY_VERIFY(!m_state->loading());
        // The other three answers are applied on the same turn of the event loop or soon after.
        QTRY_VERIFY(!m_state->memberEntries().isEmpty());
        // These waits need non-empty answers. Tests whose helper answers are empty or fail repeat
        // these steps by hand instead of calling start.
        QTRY_VERIFY(!m_state->eventTitles().isEmpty());
    }

private slots:
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        // The same file is routed per method: GET answers the catalogue, POST the earliest date.
        m_server->route("GET", "reportlist.php", Reply::json(200, catalogue));
        m_server->route("POST", "reportlist.php",
                        Reply::json(200, earlyDateJson("2023-01-05 08:30:00")));
        m_server->route("getmembers.php", Reply::json(200, members));
        m_server->route("contributionEvent.php", Reply::json(200, events));
    }

    void cleanup()
    {
        // The state is dropped before the server it talks to.
        m_state.reset();
        m_server.reset();
    }

    // The two reportlist.php requests may arrive in either order, so they are compared as sorted
    // "METHOD query" strings. Each query's parameter order is fixed, with userRole sent only on
    // the catalogue GET.
    void requestsCarryGroupAndRole()
    {
        openGroup(QStringLiteral("2"));
        start();
        const auto list = m_server->requestsTo("reportlist.php");
        QCOMPARE(list.size(), 2);
        QStringList queries;
        for (const auto &request : list)
            queries << QString::fromLatin1(request.method + ' ' + request.query);
        queries.sort();
        QCOMPARE(queries, (QStringList{"GET groupCode=48213&type=list&userRole=2",
                                       "POST groupCode=48213&type=earlyDate"}));
        QCOMPARE(m_server->requestsTo("getmembers.php").at(0).query, QByteArray("groupCode=48213"));
        QCOMPARE(m_server->requestsTo("contributionEvent.php").at(0).query,
                 QByteArray("groupCode=48213&category=getevents"));
    }

    // What the viewer receives, whatever the boxes say and whether or not a section is shown.
    void viewerValues_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("adminRecords");
        QTest::addColumn<bool>("applyFilters");
        QTest::addColumn<bool>("allMembers");
        QTest::addColumn<bool>("allEvents");
        QTest::addColumn<bool>("memberSection");

        // Columns: role, admin records, apply filters, all members, all events, member section
        // shown. The member section is expected for roles "1" and "2", and for role "0" only with
        // admin records; role "7" hides it.
        QTest::newRow("member, filters off") << "0" << false << false << true << true << false;
        QTest::newRow("member, filters on, boxes off") << "0" << false << true << false << false << false;
        QTest::newRow("member with admin records") << "0" << true << true << true << false << true;
        QTest::newRow("administrator, filters off") << "1" << false << false << false << true << true;
        QTest::newRow("manager, filters on") << "2" << false << true << true << true << true;
        QTest::newRow("unknown role") << "7" << false << true << false << true << false;
    }

    // Contribution events are always on here, so the event section is shown. The three boxes reach
    // the map as "true"/"false" text. The selected member and event keep their defaults whatever
    // is shown. The start date is the earliest-date answer passed through dateTimeText, and the
    // end date is the creation time.
    void viewerValues()
    {
        QFETCH(QString, role);
        QFETCH(bool, adminRecords);
        QFETCH(bool, applyFilters);
        QFETCH(bool, allMembers);
        QFETCH(bool, allEvents);
        QFETCH(bool, memberSection);

        openGroup(role, adminRecords, true);
        start();
        QCOMPARE(m_state->showMemberSection(), memberSection);
        QVERIFY(m_state->showEventSection());
        m_state->setApplyFilters(applyFilters);
        m_state->setAllMembers(allMembers);
        m_state->setAllEvents(allEvents);

        const auto tf = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        const QVariantMap expected{
            {"position", "3"},
            {"title", "Loans Report"},
            {"description", "Interest PAID and loans taken"},
            {"startDate", ReportListState::dateTimeText(
                              QDateTime(QDate(2023, 1, 5), QTime(8, 30)))},
            {"endDate", "2024-03-09 14:25:07.120"},
            // The first member in character-code order, shown or not.
            {"selectedMember", "0711000002"},
            {"useFilter", tf(applyFilters)},
            {"group", tf(allMembers)},
            {"allevents", tf(allEvents)},
            {"selEvent", "Harambee 2024"},
        };
        QCOMPARE(m_state->viewerValues(1), expected);
        // Index 3 equals the entry count, so the map is empty.
        QVERIFY(m_state->viewerValues(3).isEmpty());

        // A tap opens the viewer with the same values.
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pushRequested);
        // openReport pushes the ReportViewer page with the same map as its second signal argument.
        m_state->openReport(1);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0).at(0).value<Navigator::Page>(), Navigator::Page::ReportViewer);
        QCOMPARE(pushed.at(0).at(1).toMap(), expected);
    }

    // Entries read "first last\nphone: memberID", with nothing after the colon for a member
    // without memberID. They sort by character code, so the first name in lower case comes last.
    // Choosing an entry by its text puts that member's phone in the map. Picked dates become
    // midnight texts, and the start date is also shown as weekday, day, short month and two-digit
    // year.
    void chosenMemberAndEvent()
    {
        openGroup(QStringLiteral("1"), false, true);
        start();
        QCOMPARE(m_state->memberEntries(),
                 (QStringList{"Achieng Otieno\n0711000002: M2", "Muthoni Njeri\n0711000003: ",
                              "wanjiku Kamau\n0711000001: M1"}));
        m_state->setSelectedMember(m_state->memberEntries().at(2));
        m_state->setSelectedEvent(QStringLiteral("School fees"));
        m_state->pickStartDate(QDate(2023, 2, 1));
        m_state->pickEndDate(QDate(2023, 1, 15)); // before the start: accepted as it is
        const QVariantMap values = m_state->viewerValues(0);
        QCOMPARE(values.value("selectedMember").toString(), QStringLiteral("0711000001"));
        QCOMPARE(values.value("selEvent").toString(), QStringLiteral("School fees"));
        QCOMPARE(values.value("startDate").toString(), QStringLiteral("2023-02-01 00:00:00.000"));
        QCOMPARE(values.value("endDate").toString(), QStringLiteral("2023-01-15 00:00:00.000"));
        QCOMPARE(m_state->startDateText(), QStringLiteral("Wed, 01-Feb-23"));
    }

    // Empty arrays give no entries, and the viewer map carries empty strings for the member and
    // the event.
    void emptyAnswersLeaveNoSelection()
    {
        m_server->route("getmembers.php", Reply::json(200, "[]"));
        m_server->route("contributionEvent.php", Reply::json(200, "[]"));
        openGroup(QStringLiteral("1"), false, true);
        m_state = std::make_unique<ReportListState>(created, nullptr);
        m_state->start();
        QVERIFY(m_server->waitForRequests(4));
        QTRY_VERIFY(!m_state->loading());
        QTest::qWait(50); // the two empty answers may follow the catalogue's
        QVERIFY(m_state->memberEntries().isEmpty());
        QVERIFY(m_state->eventTitles().isEmpty());
        QCOMPARE(m_state->viewerValues(0).value("selectedMember").toString(), QString());
        QCOMPARE(m_state->viewerValues(0).value("selEvent").toString(), QString());
    }

    // The earliest date moves the start date only; an unreadable one moves nothing.
    void earliestDate_data()
    {
        // Columns: the earliest-date answer and the expected start date. Space or "T" separators
        // parse alike, and a date alone means the start of that day. A UTC time is compared after
        // conversion to local time. Text that is not a date, a missing key or a number leave the
        // creation time.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QDateTime>("start");

        const QDateTime morning(QDate(2023, 1, 5), QTime(8, 30));
        QTest::newRow("blank between") << earlyDateJson("2023-01-05 08:30:00") << morning;
        QTest::newRow("letter T") << earlyDateJson("2023-01-05T08:30:00") << morning;
        QTest::newRow("date alone") << earlyDateJson("2023-01-05") << QDate(2023, 1, 5).startOfDay();
        QTest::newRow("with a zone")
            << earlyDateJson("2023-01-05T08:30:00Z")
            << QDateTime(QDate(2023, 1, 5), QTime(8, 30), Qt::UTC).toLocalTime();
        QTest::newRow("not a date") << earlyDateJson("soon") << created;
        QTest::newRow("missing") << earlyDateJson(QByteArray()) << created;
        QTest::newRow("not text") << QByteArray(R"({"earlyDate":20230105})") << created;
    }

    // Before start the start date is the creation time. After the answer, both the start date and
    // the earliest date take the expected value, while the end date and the upper bound stay at
    // the creation time.
    void earliestDate()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QDateTime, start);

        m_server->route("POST", "reportlist.php", Reply::json(200, answer));
        openGroup(QStringLiteral("0"));
        m_state = std::make_unique<ReportListState>(created, nullptr);
        QCOMPARE(m_state->startDate(), created);
        m_state->start();
        QVERIFY(m_server->waitForRequests(4));
        QTRY_VERIFY(!m_state->loading());
        QTRY_COMPARE(m_state->startDate(), start);
        QCOMPARE(m_state->earliestDate(), start);
        QCOMPARE(m_state->endDate(), created);
        QCOMPARE(m_state->upperBound(), created);
    }

    // Search ignores case and looks in both title and description. "paid" matches only the
    // description containing "PAID", and "STATEMENT" matches two titles. A refresh fetches the
    // catalogue again, here with one entry, clears the search text and keeps applyFilters.
    void searchAndRefresh()
    {
        openGroup(QStringLiteral("0"));
        start();
        QCOMPARE(m_state->reportList().count(), 3);
        m_state->filterAction(QStringLiteral("paid")); // only in a description, other case
        QCOMPARE(m_state->reportList().count(), 1);
        QCOMPARE(m_state->reportList().recordAt(0)->title, QStringLiteral("Loans Report"));
        m_state->filterAction(QStringLiteral("STATEMENT"));
        QCOMPARE(m_state->reportList().count(), 2);

        m_server->route("GET", "reportlist.php",
                        Reply::json(200, R"([{"title":"Fines","description":"x","position":"4"}])"));
        m_state->setApplyFilters(true);
        m_state->refresh();
        QTRY_COMPARE(m_state->reportList().count(), 1);
        QCOMPARE(m_state->reportList().searchText(), QString());
        QVERIFY(m_state->applyFilters()); // filter choices survive a refresh
    }

    // A catalogue without a usable answer shows the failed-load view; its retry loads again.
    void failedCatalogue_data()
    {
        // A server error, a body that is not JSON and a connection reset mid-body each count as
        // one failure.
        QTest::addColumn<Reply>("reply");
        QTest::newRow("status 500") << Reply::json(500, "oops");
        QTest::newRow("not a list") << Reply::json(200, "<html>");
        QTest::newRow("connection reset") << Reply::resetMidBody("[{\"title\":");
    }

    // Each bad answer gives one load failure with a non-empty message, and loading stays true. A
    // refresh with a good catalogue then ends loading with three entries.
    void failedCatalogue()
    {
        QFETCH(Reply, reply);
        m_server->route("GET", "reportlist.php", reply);
        openGroup(QStringLiteral("0"));
        m_state = std::make_unique<ReportListState>(created, nullptr);
        // Counts the load failures and snackbars this state reports.
        Fixtures::Feedback feedback(m_state.get());
        m_state->start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QVERIFY(!feedback.lastLoadFailure().isEmpty());
        QVERIFY(m_state->loading());

        m_server->route("GET", "reportlist.php", Reply::json(200, catalogue));
        m_state->refresh();
        QTRY_VERIFY(!m_state->loading());
        QCOMPARE(m_state->reportList().count(), 3);
    }

    // The members, dates and events are helpers: a refused answer changes nothing quietly, no
    // answer at all is said.
    void failedHelpers()
    {
        // Members get status 500, the earliest date 404, and events a reset connection.
        m_server->route("getmembers.php", Reply::json(500, "x"));
        m_server->route("POST", "reportlist.php", Reply::json(404, "x"));
        m_server->route("contributionEvent.php", Reply::resetMidBody("[{"));
        openGroup(QStringLiteral("1"), false, true);
        m_state = std::make_unique<ReportListState>(created, nullptr);
        Fixtures::Feedback feedback(m_state.get());
        m_state->start();
        QTRY_VERIFY(!m_state->loading());
        // Only the reset, which gives no answer at all, yields a snackbar. The refused statuses
        // pass silently and cause no load failure.
        QTRY_COMPARE(feedback.snackbars(), 1);
        // Gives a late second snackbar time to appear before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(feedback.snackbars(), 1);
        QCOMPARE(feedback.loadFailures(), 0);
        QVERIFY(m_state->memberEntries().isEmpty());
        QCOMPARE(m_state->startDate(), created);
    }
};

// Builds the application and runs each private slot, with init and cleanup around every test
// function.
QTEST_MAIN(TestReportList)
#include "tst_reportlist.moc"
