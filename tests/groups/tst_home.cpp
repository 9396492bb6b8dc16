/*
 * Drives the home tile screen in its group and personal scopes against a scripted server. The
 * tests check which tiles appear for each enabled module, the totals request and how its answer
 * fills the headline and tile amounts, and what opening a tile pushes to the navigator. They also
 * check that failed or unusable loads leave earlier figures in place. Before each test, init
 * isolates preferences, logs in and installs a new scripted server as the service, so routes and
 * recorded requests never carry over. Tests that inspect only tiles route the totals endpoint to
 * Reply::never() and check the state right after start().
 */
#include "fixtures.h"
#include "scriptedserver.h"
#include "tilescreenstate.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Positions = QList<int>;

// Group code opened by every test; it appears verbatim in the expected totals queries.
const QString code = QStringLiteral("48213");
// Logged-in phone, expected as the phone parameter of the personal totals query.
const QString phone = QStringLiteral("0712345678");
// Fixed moment handed to setNow, so the month tile's texts do not depend on the real clock.
const QDateTime inMarch(QDate(2024, 3, 14), QTime(10, 0));

// Keeps the order menus() returns, so a comparison checks both which tiles exist and their order.
Positions positionsOf(const TileScreenState &state)
{
    Positions positions;
    for (const MainMenu &menu : state.menus())
        positions.append(menu.position);
    return positions;
}

// Returns nullptr when no menu has the position; callers dereference the result unchecked, so they
// must ask only for positions the test expects to be present.
const MainMenu *tile(const TileScreenState &state, int position)
{
    for (const MainMenu &menu : state.menus()) {
        if (menu.position == position)
            return &menu;
    }
    return nullptr;
}

// An empty map comes back when no entry matches, and value("showsValue").toBool() then reads
// false, the same as a tile that shows no value.
QVariantMap tileMap(const TileScreenState &state, int position)
{
    for (const QVariant &value : state.tiles()) {
        const QVariantMap map = value.toMap();
        if (map.value(QStringLiteral("position")).toInt() == position)
            return map;
    }
    return {};
}

// The value is pasted in unescaped, so it must contain no quotes or backslashes; for example,
// quoted("total_fines", "20") gives "total_fines":"20".
QByteArray quoted(const char *key, const QByteArray &value)
{
    return QByteArray("\"") + key + "\":\"" + value + "\"";
}

// A group totals answer with the five figures the balance is made of.
QByteArray groupTotals(const QByteArray &contributions, const QByteArray &interest,
                       const QByteArray &fines, const QByteArray &repaid, const QByteArray &taken)
{
    // One object inside a JSON array; unpaid loans and this month's interest are fixed at 120.5
    // and 7, which the group totals test reads back from tiles 6 and 9.
    return "[{" + quoted("total_contribution", contributions) + "," +
           quoted("interest_paid_so_far", interest) + "," + quoted("total_fines", fines) + "," +
           quoted("total_repayed_loans", repaid) + "," + quoted("total_taken_loans", taken) + "," +
           quoted("totalUnPaidLoans", "120.5") + "," + quoted("interest_this_month", "7") + "}]";
}

// One object inside an array with contributions, loans taken (zero by default) and unpaid fines
// fixed at 15, which the personal totals test reads back from tile 8.
QByteArray personalTotals(const QByteArray &contributions, const QByteArray &taken = "0")
{
    return "[{" + quoted("total_contribution", contributions) + "," +
           quoted("total_taken_loans", taken) + "," + quoted("yourTotalUnPaidFines", "15") + "}]";
}

// Starts a screen and waits for its totals answer to be applied or refused.
template <typename State> bool startAndWait(State &state)
{
    // Both spies exist before start(), so a signal emitted during start() itself is still counted.
    QSignalSpy applied(&state, &State::totalsChanged);
    QSignalSpy failed(&state, &ScreenState::loadFailed);
    state.start();
    // Returns false only when neither signal arrives within five seconds; success and refusal both
    // return true, so callers tell them apart through the state or a spy of their own.
    return QTest::qWaitFor([&] { return applied.count() + failed.count() > 0; }, 5000);
}

// The page is the first argument of the pushRequested emission recorded at index.
Navigator::Page pageOf(const QSignalSpy &opened, int index)
{
    return opened.at(index).at(0).value<Navigator::Page>();
}

// The second argument of that emission is the property map handed to the pushed page.
QVariantMap propertiesOf(const QSignalSpy &opened, int index)
{
    return opened.at(index).at(1).toMap();
}

// Expected push properties for a category list: the tile position as the category, the scope cast
// to int so it compares equal to the pushed map, and the heading.
QVariantMap categoryList(int category, Navigator::Scope scope, const QString &title)
{
    return {{QStringLiteral("category"), category},
            {QStringLiteral("scope"), static_cast<int>(scope)},
            {QStringLiteral("heading"), title}};
}

// Same wait as startAndWait, but around refresh(); used after a first load to see how a later
// answer is handled.
template <typename State> bool refreshAndWait(State &state)
{
    QSignalSpy applied(&state, &State::totalsChanged);
    QSignalSpy failed(&state, &ScreenState::loadFailed);
    state.refresh();
    return QTest::qWaitFor([&] { return applied.count() + failed.count() > 0; }, 5000);
}

} // namespace

class TestHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;

private slots:
    // A new server per test gives every test empty routes, empty queues and an empty request log.
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }

    // Positions 0, 1 and 12 appear in every row; fines add 4 and 8, loans add 2, 3, 5, 6, 7 and 9,
    // expenses add 10 and the membership fee adds 11, so every module on gives 0 to 12.
    void groupTilesFollowModules_data()
    {
        QTest::addColumn<bool>("loans");
        QTest::addColumn<bool>("fines");
        QTest::addColumn<bool>("fee");
        QTest::addColumn<bool>("expenses");
        QTest::addColumn<Positions>("positions");

        QTest::newRow("no module") << false << false << false << false << Positions{0, 1, 12};
        QTest::newRow("fines only") << false << true << false << false << Positions{0, 1, 4, 8, 12};
        QTest::newRow("loans only")
            << true << false << false << false << Positions{0, 1, 2, 3, 5, 6, 7, 9, 12};
        QTest::newRow("expenses only")
            << false << false << false << true << Positions{0, 1, 10, 12};
        QTest::newRow("membership fee only")
            << false << false << true << false << Positions{0, 1, 11, 12};
        QTest::newRow("every module")
            << true << true << true << true << Positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }

    void groupTilesFollowModules()
    {
        QFETCH(bool, loans);
        QFETCH(bool, fines);
        QFETCH(bool, fee);
        QFETCH(bool, expenses);
        QFETCH(Positions, positions);

        // Module flags are passed in the same order as the data columns, and the totals request
        // gets no answer, so only the tiles built by start() are checked.
        Fixtures::openGroup(code, QStringLiteral("0"), {loans, fines, fee, expenses});
        m_server->route("dashboard.php", Reply::never());
        TileScreenState state(Navigator::Scope::Group);
        state.start();
        QCOMPARE(positionsOf(state), positions);
        QCOMPARE(tile(state, 0)->title, QStringLiteral("All Transactions"));
        QCOMPARE(tile(state, 12)->title, QStringLiteral("All Members"));
        // tiles() must hold exactly one entry per menu.
        QCOMPARE(state.tiles().size(), positions.size());
    }

    // The personal scope uses positions 0 to 10: 0, 1 and 10 are always present, fines add 4 and
    // 8, and loans add 2, 3, 5, 6, 7 and 9.
    void personalTilesFollowModules_data()
    {
        QTest::addColumn<bool>("loans");
        QTest::addColumn<bool>("fines");
        QTest::addColumn<Positions>("positions");

        QTest::newRow("loans and fines off") << false << false << Positions{0, 1, 10};
        QTest::newRow("fines only") << false << true << Positions{0, 1, 4, 8, 10};
        QTest::newRow("loans only") << true << false << Positions{0, 1, 2, 3, 5, 6, 7, 9, 10};
        QTest::newRow("loans and fines on")
            << true << true << Positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }

    void personalTilesFollowModules()
    {
        QFETCH(bool, loans);
        QFETCH(bool, fines);
        QFETCH(Positions, positions);

        // Membership fees and expenses add no personal tiles.
        Fixtures::openGroup(code, QStringLiteral("0"), {loans, fines, true, true});
        m_server->route("personal_dashboard.php", Reply::never());
        TileScreenState state(Navigator::Scope::Personal);
        state.start();
        QCOMPARE(positionsOf(state), positions);
        QCOMPARE(tile(state, 0)->title, QStringLiteral("All Your Transactions"));
        QCOMPARE(tile(state, 10)->title, QStringLiteral("Pending Transactions"));
    }

    // Position 9 is the month tile in both scopes; setNow is called before start(), and the title
    // built from it is also used as the heading of the list the tile opens.
    void monthTileIsNamedAfterTheMonth()
    {
        // Only the first module flag is set, which the module tables above show is enough for tile
        // 9 to exist.
        Fixtures::openGroup(code, QStringLiteral("0"), {true});
        m_server->route("dashboard.php", Reply::never());
        m_server->route("personal_dashboard.php", Reply::never());

        TileScreenState home(Navigator::Scope::Group);
        home.setNow(inMarch);
        home.start();
        QCOMPARE(tile(home, 9)->title, QStringLiteral("March's Interest"));
        QCOMPARE(tile(home, 9)->description, QStringLiteral("Interest paid in March"));
        // The spy is attached after start(), so only pushes caused by openTile are counted.
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);
        home.openTile(9);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(propertiesOf(opened, 0).value(QStringLiteral("heading")).toString(),
                 QStringLiteral("March's Interest"));

        TileScreenState personal(Navigator::Scope::Personal);
        personal.setNow(inMarch);
        personal.start();
        QCOMPARE(tile(personal, 9)->title, QStringLiteral("March's Interest"));
        QCOMPARE(tile(personal, 9)->description, QStringLiteral("Interest you paid in March"));
    }

    // The headline 570 matches 1000 + 50 + 20 + 300 − 800 from the five figures. Tiles 1, 2, 3, 6
    // and 9 show contributions, loans taken, loans repaid, unpaid loans and this month's interest.
    void groupTotalsGiveBalanceAndTiles()
    {
        Fixtures::openGroup(code, QStringLiteral("1"), {true, true, true, true});
        m_server->route("dashboard.php",
                        Reply::json(200, groupTotals("1000", "50", "20", "300", "800")));
        TileScreenState state(Navigator::Scope::Group);
        QVERIFY(startAndWait(state));

        QCOMPARE(state.headline(), 570.0);
        // The group totals request goes to dashboard.php with only the group code in its query.
        QCOMPARE(m_server->requests().at(0).endpoint(), QByteArray("dashboard.php"));
        QCOMPARE(m_server->requests().at(0).query, QByteArray("groupCode=48213"));
        QCOMPARE(tile(state, 1)->amount, 1000.0);
        QCOMPARE(tile(state, 2)->amount, 800.0);
        QCOMPARE(tile(state, 3)->amount, 300.0);
        QCOMPARE(tile(state, 6)->amount, 120.5);
        QCOMPARE(tile(state, 9)->amount, 7.0);
        // The list tiles carry no amount.
        QCOMPARE(tileMap(state, 0).value(QStringLiteral("showsValue")).toBool(), false);
        QCOMPARE(tileMap(state, 12).value(QStringLiteral("showsValue")).toBool(), false);
        QCOMPARE(tileMap(state, 1).value(QStringLiteral("showsValue")).toBool(), true);
        // Title, label and picture are compared against the group opened through Fixtures; the
        // totals answer carries none of them.
        QCOMPARE(state.title(), QStringLiteral("Umoja Women Chama"));
        QCOMPARE(state.headlineLabel(), QStringLiteral("Available"));
        QVERIFY(state.pictureUrl().toString().endsWith(QStringLiteral("profilepics/jane.png")));
    }

    // Role "0" hides the admin button; roles "1" and "2" show it.
    void adminButtonFollowsRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("admin");
        QTest::newRow("member") << "0" << false;
        QTest::newRow("administrator") << "1" << true;
        QTest::newRow("manager") << "2" << true;
    }

    void adminButtonFollowsRole()
    {
        QFETCH(QString, role);
        QFETCH(bool, admin);
        Fixtures::openGroup(code, role);
        m_server->route("dashboard.php", Reply::never());
        TileScreenState state(Navigator::Scope::Group);
        // showsAdmin is read right after start(), while the totals request is still pending, so it
        // is expected to follow the role alone.
        state.start();
        QCOMPARE(state.showsAdmin(), admin);
    }

    // Only loans are on, so tile 11 is absent and pushes nothing. Tile 3 opens a group category
    // list headed Loans Repaid, and tile 12 opens the members page.
    void groupTilesOpenTheirLists()
    {
        Fixtures::openGroup(code, QStringLiteral("0"), {true});
        m_server->route("dashboard.php", Reply::never());
        TileScreenState state(Navigator::Scope::Group);
        state.start();
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);

        state.openTile(3);
        state.openTile(12);
        state.openTile(11); // not on the home without the membership fee module
        QCOMPARE(opened.count(), 2);
        QCOMPARE(pageOf(opened, 0), Navigator::Page::CategoryTransactions);
        QCOMPARE(propertiesOf(opened, 0),
                 categoryList(3, Navigator::Scope::Group, QStringLiteral("Loans Repaid")));
        QCOMPARE(pageOf(opened, 1), Navigator::Page::AllMembers);
    }

    // Before the answer arrives, the title is empty and loading() is true. Once the totals are
    // applied, the title is set, loading clears and the headline equals the contributions.
    void personalTotalsTitleAndTiles()
    {
        Fixtures::openGroup(code, QStringLiteral("0"), {true, true});
        m_server->route("personal_dashboard.php", Reply::json(200, personalTotals("2500", "900")));
        TileScreenState state(Navigator::Scope::Personal);
        QSignalSpy applied(&state, &TileScreenState::totalsChanged);
        state.start();
        QCOMPARE(state.title(), QString());
        QVERIFY(state.loading());
        QVERIFY(applied.wait());

        QCOMPARE(m_server->requests().at(0).endpoint(), QByteArray("personal_dashboard.php"));
        // The personal query carries the phone first and then the group code.
        QCOMPARE(m_server->requests().at(0).query, QByteArray("phone=0712345678&groupCode=48213"));
        QCOMPARE(state.title(), QStringLiteral("Jane's Account"));
        QVERIFY(!state.loading());
        QCOMPARE(state.headline(), 2500.0);
        // Tile 1 shows the same figure as the headline.
        QCOMPARE(tile(state, 1)->amount, state.headline());
        QCOMPARE(tile(state, 2)->amount, 900.0);
        QCOMPARE(tile(state, 8)->amount, 15.0);
        QCOMPARE(tileMap(state, 0).value(QStringLiteral("showsValue")).toBool(), false);
        QCOMPARE(tileMap(state, 10).value(QStringLiteral("showsValue")).toBool(), false);
    }

    // Tile 10 opens the pending transactions page, and tile 6 opens a personal category list
    // headed Your Unpaid Loans.
    void personalTilesOpenTheirLists()
    {
        Fixtures::openGroup(code, QStringLiteral("0"), {true});
        m_server->route("personal_dashboard.php", Reply::never());
        TileScreenState state(Navigator::Scope::Personal);
        state.start();
        QSignalSpy opened(&Navigator::instance(), &Navigator::pushRequested);

        state.openTile(10);
        state.openTile(6);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(pageOf(opened, 0), Navigator::Page::PendingTransactions);
        QCOMPARE(pageOf(opened, 1), Navigator::Page::CategoryTransactions);
        QCOMPARE(propertiesOf(opened, 1),
                 categoryList(6, Navigator::Scope::Personal, QStringLiteral("Your Unpaid Loans")));
    }

    // A load that brings no usable totals keeps the figures shown and says they are stale.
    void unusableTotalsKeepPreviousFigures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("groupBody");
        QTest::addColumn<QByteArray>("personalBody");

        // Every row must be refused in both scopes, including the row whose only non-numeric group
        // field is outside the five balance figures and whose personal contribution is empty.
        QTest::newRow("status 500") << 500 << QByteArray("[]") << QByteArray("[]");
        QTest::newRow("empty list") << 200 << QByteArray("[]") << QByteArray("[]");
        QTest::newRow("total not a number") << 200 << groupTotals("1000", "50", "abc", "300", "800")
                                            << personalTotals("2500", "x1");
        QTest::newRow("unused figure not a number")
            << 200
            << QByteArray("[{\"total_contribution\":\"5\","
                          "\"current_month_highest_contribution\":\"n/a\"}]")
            << personalTotals("");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QByteArray("<html>");
    }

    void unusableTotalsKeepPreviousFigures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, groupBody);
        QFETCH(QByteArray, personalBody);

        Fixtures::openGroup(code, QStringLiteral("1"), {true, true});
        // Queued answers are served in order per endpoint: each first load gets good totals, and
        // each refresh gets the row's answer.
        m_server->enqueue("dashboard.php",
                          Reply::json(200, groupTotals("1000", "50", "20", "300", "800")));
        m_server->enqueue("dashboard.php", Reply::json(status, groupBody));
        m_server->enqueue("personal_dashboard.php", Reply::json(200, personalTotals("2500")));
        m_server->enqueue("personal_dashboard.php", Reply::json(status, personalBody));

        TileScreenState home(Navigator::Scope::Group);
        QVERIFY(startAndWait(home));
        QCOMPARE(home.headline(), 570.0);
        QSignalSpy homeFailed(&home, &ScreenState::loadFailed);
        QVERIFY(refreshAndWait(home));
        // Exactly one failure is reported, and the first load's headline and tile amount stay in
        // place.
        QCOMPARE(homeFailed.count(), 1);
        QVERIFY(homeFailed.at(0).at(0).toString().endsWith(
            QStringLiteral("\nThe figures shown are not up to date.")));
        QCOMPARE(home.headline(), 570.0);
        QCOMPARE(tile(home, 1)->amount, 1000.0);

        TileScreenState personal(Navigator::Scope::Personal);
        QVERIFY(startAndWait(personal));
        QSignalSpy personalFailed(&personal, &ScreenState::loadFailed);
        QVERIFY(refreshAndWait(personal));
        QCOMPARE(personalFailed.count(), 1);
        // The personal screen likewise keeps its headline and title after the refused refresh.
        QCOMPARE(personal.headline(), 2500.0);
        QCOMPARE(personal.title(), QStringLiteral("Jane's Account"));
    }

    // A 503 with no body fails the first load, leaving the title empty and tile 1 at zero; the
    // queued second answer then succeeds through refresh().
    void failedFirstLoadLeavesTitleEmptyAndAsksForRetry()
    {
        Fixtures::openGroup(code, QStringLiteral("0"));
        m_server->enqueue("personal_dashboard.php", Reply::statusOnly(503));
        m_server->enqueue("personal_dashboard.php", Reply::json(200, personalTotals("40")));
        TileScreenState state(Navigator::Scope::Personal);
        QSignalSpy failed(&state, &ScreenState::loadFailed);
        state.start();
        QVERIFY(failed.wait());
        QCOMPARE(state.title(), QString());
        QCOMPARE(tile(state, 1)->amount, 0.0);

        // The retry action runs the same load.
        QVERIFY(refreshAndWait(state));
        QCOMPARE(state.title(), QStringLiteral("Jane's Account"));
        QCOMPARE(state.headline(), 40.0);
    }
};

// Builds a QCoreApplication rather than a GUI application and runs every private slot, with init
// before each one.
QTEST_GUILESS_MAIN(TestHome)
#include "tst_home.moc"
