/*
 * Builds the bottom navigation of the open group's workspace as a list of maps, each with a key, a
 * translated label and an icon. The list is rebuilt on every call to tabs(), so it follows the
 * session as it is at that moment. The Home tab comes first only while homePresent() holds. The
 * selection is kept as an index into that list, and selectedKey() reads the key back through a
 * fresh list.
 */
#include "workspace.h"

#include "session.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

// Labels are marked with QT_TRANSLATE_NOOP under the WorkspaceState context. That lets the
// translation tools find them while the tables stay constexpr.
struct Tab
{
    const char *key;
    const char *label;
    const char *icon;
};

constexpr Tab homeTab{"home", QT_TRANSLATE_NOOP("WorkspaceState", "Home"), "dashboard"};
constexpr Tab otherTabs[] = {
    {"activity", QT_TRANSLATE_NOOP("WorkspaceState", "Activity"), "notifications_none"},
    {"account", QT_TRANSLATE_NOOP("WorkspaceState", "Account"), "account_circle"},
    {"reports", QT_TRANSLATE_NOOP("WorkspaceState", "Reports"), "receipt"},
    {"settings", QT_TRANSLATE_NOOP("WorkspaceState", "Settings"), "settings"},
};

// The label is translated at call time, so each rebuild uses whatever translator is installed now.
QVariantMap toMap(const Tab &tab)
{
    return {{QStringLiteral("key"), QString::fromLatin1(tab.key)},
            {QStringLiteral("label"), QCoreApplication::translate("WorkspaceState", tab.label)},
            {QStringLiteral("icon"), QString::fromLatin1(tab.icon)}};
}

} // namespace

WorkspaceState::WorkspaceState(QObject *parent) : ScreenState(parent) {}

// Home is left out only when the OwnReportsOnly group option is set and the session is not an
// administrator.
bool WorkspaceState::homePresent() const
{
    const Session &session = Session::instance();
    return !session.groupOption(Session::GroupOption::OwnReportsOnly) || session.isAdministrator();
}

QVariantList WorkspaceState::tabs() const
{
    QVariantList list;
    if (homePresent())
        list.append(toMap(homeTab));
    for (const Tab &tab : otherTabs)
        list.append(toMap(tab));
    return list;
}

QString WorkspaceState::selectedKey() const
{
    const QVariantList list = tabs();
    // An index outside the current list gives an empty key. For example, index 4 is "settings"
    // with Home present (five tabs), but it is out of range once Home is withheld (four tabs, 0 to
    // 3).
    if (m_selectedTab < 0 || m_selectedTab >= list.size())
        return {};
    return list.at(m_selectedTab).toMap().value(QStringLiteral("key")).toString();
}

void WorkspaceState::selectTab(int index)
{
    // Taps on the selected tab or outside the list change nothing and emit nothing.
    if (index == m_selectedTab || index < 0 || index >= tabs().size())
        return;
    const QString keyBefore = selectedKey();
    m_selectedTab = index;
    emit selectedTabChanged();
    if (selectedKey() != keyBefore)
        emit selectedKeyChanged();
}
