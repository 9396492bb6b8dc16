/*
 * Decides which bottom-navigation tabs a group workspace offers and which of them is selected. The
 * open group's role and reports option live in file-level variables that every DashBoardState
 * shares. getClickedGroupDetails reloads them from Prefs. Each state compares its selected key
 * before and after a change to decide which signals to send.
 */
#include "dashboard.h"

#include "prefs.h"

#include <QVariantMap>

namespace {

// Shared by every workspace and kept for the life of the process.
QString userRole;
// Empty until a group has been read; while unset, homePresent treats it as no restriction.
std::optional<bool> accessAll;

struct Tab
{
    const char *key;
    const char *label;
    const char *icon;
};

constexpr Tab homeTab{"home", "Home", "dashboard"};
constexpr Tab otherTabs[] = {
    {"activity", "Activity", "notifications_none"},
    {"account", "Account", "account_circle"},
    {"reports", "Reports", "receipt"},
    {"settings", "Settings", "settings"},
};

QVariantMap toMap(const Tab &tab)
{
    return {{QStringLiteral("key"), QString::fromLatin1(tab.key)},
            {QStringLiteral("label"), QString::fromLatin1(tab.label)},
            {QStringLiteral("icon"), QString::fromLatin1(tab.icon)}};
}

} // namespace

DashBoardState::DashBoardState(QObject *parent) : QObject(parent) {}

void DashBoardState::resetCarriedValues()
{
    userRole.clear();
    accessAll.reset();
}

bool DashBoardState::homePresent() const
{
    // Home is dropped only when the reports option is exactly true and the role is neither "1" nor
    // "2". For example, accessAll true with role "3" leaves a list of four tabs.
    return accessAll != true || userRole == QStringLiteral("1") || userRole == QStringLiteral("2");
}

QVariantList DashBoardState::tabs() const
{
    QVariantList list;
    if (homePresent())
        list.append(toMap(homeTab));
    for (const Tab &tab : otherTabs)
        list.append(toMap(tab));
    return list;
}

QString DashBoardState::selectedKey() const
{
    const QVariantList list = tabs();
    // An index past the end gives an empty key. For example, index 4 after Home was removed.
    if (m_selectedTab < 0 || m_selectedTab >= list.size())
        return {};
    return list.at(m_selectedTab).toMap().value(QStringLiteral("key")).toString();
}

void DashBoardState::initState()
{
    getClickedGroupDetails();
}

void DashBoardState::getClickedGroupDetails()
{
    const QString keyBefore = selectedKey();
    const bool homeBefore = homePresent();
    const ClickedGroup group = Prefs().getClickedGroup();
    userRole = group.role.value_or(QString());
    accessAll = group.accessreports;
    // The selected tab is kept as an index, so adding or removing Home shifts which key it points
    // at; changed reports that.
    if (homePresent() != homeBefore)
        emit tabsChanged();
    changed(keyBefore);
}

void DashBoardState::onItemTapped(int index)
{
    if (index == m_selectedTab || index < 0 || index >= tabs().size())
        return;
    const QString keyBefore = selectedKey();
    m_selectedTab = index;
    emit selectedTabChanged();
    changed(keyBefore);
}

void DashBoardState::changed(const QString &keyBefore)
{
    if (selectedKey() != keyBefore)
        emit selectedKeyChanged();
}
