/*
 * Checks which tabs WorkspaceState lists and which one it selects for the group opened through
 * Fixtures. Each test starts from isolated preferences, opens a group with a code, a role given as
 * text and options, then builds a WorkspaceState and compares its tab keys with the expected list.
 * The "home" tab should be missing only for role "0" or an unknown role such as "9" when
 * ownReportsOnly is set; roles "1" and "2" always keep it.
 */
#include "fixtures.h"
#include "workspace.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

// Reads each tab as a variant map and takes its "key" entry. A tab without that entry gives an
// empty string, so it shows up as a mismatch in QCOMPARE rather than a crash.
QStringList keysOf(const WorkspaceState &state)
{
    QStringList keys;
    for (const QVariant &tab : state.tabs())
        keys.append(tab.toMap().value(QStringLiteral("key")).toString());
    return keys;
}

const QStringList fiveTabs{"home", "activity", "account", "reports", "settings"};
// The same list without "home", so "activity" becomes index 0 and is selected first.
const QStringList fourTabs{"activity", "account", "reports", "settings"};

} // namespace

class TestWorkspace : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and before every data row, so preferences stored by one row
    // never reach the next.
    void init() { Fixtures::isolatePreferences(); }

    void homeTabFollowsRoleAndReportsOption_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("ownReportsOnly");
        QTest::addColumn<QStringList>("tabs");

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

        Fixtures::openGroup(QStringLiteral("48213"), role, {.ownReportsOnly = ownReportsOnly});
        WorkspaceState state;
        QCOMPARE(keysOf(state), tabs);
        QCOMPARE(state.selectedTab(), 0);
        // Index 0 always maps to the first expected key, so a restricted group starts on
        // "activity" and others start on "home".
        QCOMPARE(state.selectedKey(), tabs.first());
    }

    void nothingStoredShowsHome()
    {
        // No group is opened after isolation, so the full list is expected.
        WorkspaceState state;
        QCOMPARE(keysOf(state), fiveTabs);
    }

    // The tabs follow the group opened now, never the one opened before.
    void restrictedGroupAfterUnrestrictedShowsFourTabs()
    {
        Fixtures::openGroup(QStringLiteral("11111"), QStringLiteral("0"));
        {
            // Scoped so that the first state is destroyed before the second group is opened. The
            // second state then has only the new group to go by.
            WorkspaceState first;
            first.start();
            QCOMPARE(keysOf(first), fiveTabs);
        }

        Fixtures::openGroup(QStringLiteral("57390"), QStringLiteral("0"), {.ownReportsOnly = true});
        WorkspaceState second;
        second.start();
        QCOMPARE(keysOf(second), fourTabs);
        QCOMPARE(second.selectedTab(), 0);
        QCOMPARE(second.selectedKey(), QStringLiteral("activity"));
    }

    void tappingSelectsTheTab()
    {
        Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("1"));
        WorkspaceState state;
        // Counts emissions from here on, so the constructor's own setup is not counted.
        QSignalSpy keyChanged(&state, &WorkspaceState::selectedKeyChanged);
        state.selectTab(2);
        QCOMPARE(state.selectedKey(), QStringLiteral("account"));
        state.selectTab(2);
        state.selectTab(7); // outside the tab list: ignored
        QCOMPARE(state.selectedTab(), 2);
        // Only the first selectTab(2) changes the key. Repeating the same index and passing an
        // index outside the list must emit nothing.
        QCOMPARE(keyChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
