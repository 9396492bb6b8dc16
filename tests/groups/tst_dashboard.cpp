/*
 * Checks how DashBoardState lays out a group workspace's tabs from the group stored in
 * preferences. It covers which tabs appear for each role and reports option, what a state shows
 * before initState reads the store, and how taps select a tab. Each case starts from an empty
 * store and from reset carried values, because a new state first shows the layout of the group
 * opened before.
 */
#include "dashboard.h"
#include "prefsfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

QStringList keysOf(const DashBoardState &state)
{
    QStringList keys;
    // Keeps the tabs' order, so the comparisons check order as well as membership.
    for (const QVariant &tab : state.tabs())
        keys.append(tab.toMap().value(QStringLiteral("key")).toString());
    return keys;
}

const QStringList fiveTabs{"home", "activity", "account", "reports", "settings"};
const QStringList fourTabs{"activity", "account", "reports", "settings"};

} // namespace

class TestDashBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { GroupsFixture::isolatePrefs("tst_dashboard"); }
    void init()
    {
        GroupsFixture::clearPrefs();
        DashBoardState::resetCarriedValues();
    }

    void homeTabFollowsRoleAndReportsOption_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("ownReportsOnly");
        QTest::addColumn<QStringList>("tabs");

        // Only a member ("0") with own reports only loses the home tab. Roles "1" and "2" keep it
        // either way, and the unknown role "9" is handled like a member.
        QTest::newRow("member, own reports only") << "0" << true << fourTabs;
        QTest::newRow("member, all reports") << "0" << false << fiveTabs;
        QTest::newRow("administrator, own reports only") << "1" << true << fiveTabs;
        QTest::newRow("manager, own reports only") << "2" << true << fiveTabs;
        QTest::newRow("administrator, all reports") << "1" << false << fiveTabs;
        QTest::newRow("unknown role, own reports only") << "9" << true << fourTabs;
    }

    void homeTabFollowsRoleAndReportsOption()
    {
        QFETCH(QString, role);
        QFETCH(bool, ownReportsOnly);
        QFETCH(QStringList, tabs);

        GroupsFixture::storeGroup(QStringLiteral("48213"), role, false, false, false, false,
                                  ownReportsOnly);
        DashBoardState state;
        state.initState();
        QCOMPARE(keysOf(state), tabs);
        QCOMPARE(state.selectedTab(), 0);
        // The first tab is selected after initState: "home" with five tabs, "activity" with four.
        QCOMPARE(state.selectedKey(), tabs.first());
    }

    void nothingStoredShowsHome()
    {
        DashBoardState state;
        state.initState();
        QCOMPARE(keysOf(state), fiveTabs);
    }

    void restrictedGroupAfterUnrestrictedSettlesOnFourTabs()
    {
        GroupsFixture::storeGroup(QStringLiteral("11111"), QStringLiteral("0"));
        {
            // This state is destroyed at the end of the block, yet its five-tab layout carries
            // over to the next state built.
            DashBoardState first;
            first.initState();
            QCOMPARE(keysOf(first), fiveTabs);
        }

        GroupsFixture::storeGroup(QStringLiteral("57390"), QStringLiteral("0"), false, false, false,
                                  false, true);
        DashBoardState second;
        QSignalSpy tabsChanged(&second, &DashBoardState::tabsChanged);
        QSignalSpy keyChanged(&second, &DashBoardState::selectedKeyChanged);
        // Built before the stored group is read: the layout of the group opened before.
        QCOMPARE(keysOf(second), fiveTabs);
        QCOMPARE(second.selectedKey(), QStringLiteral("home"));

        // The layout changes once: one tabsChanged signal, and one selectedKeyChanged from "home"
        // to "activity".
        second.initState();
        QCOMPARE(keysOf(second), fourTabs);
        QCOMPARE(second.selectedTab(), 0);
        QCOMPARE(second.selectedKey(), QStringLiteral("activity"));
        QCOMPARE(tabsChanged.count(), 1);
        QCOMPARE(keyChanged.count(), 1);
    }

    void tappingSelectsTheTab()
    {
        GroupsFixture::storeGroup(QStringLiteral("48213"), QStringLiteral("1"));
        DashBoardState state;
        state.initState();
        QSignalSpy keyChanged(&state, &DashBoardState::selectedKeyChanged);
        state.onItemTapped(2);
        QCOMPARE(state.selectedKey(), QStringLiteral("account"));
        // Tapping the tab that is already selected changes nothing.
        state.onItemTapped(2);
        state.onItemTapped(7); // outside the tab list: ignored
        QCOMPARE(state.selectedTab(), 2);
        // A count of one shows that neither the repeated tap nor the out-of-range one emitted a
        // signal.
        QCOMPARE(keyChanged.count(), 1);
    }
};

// The state is tested without views, so no GUI application is created.
QTEST_GUILESS_MAIN(TestDashBoard)
#include "tst_dashboard.moc"
