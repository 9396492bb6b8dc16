/*
 * Keeps the group tests' preferences apart from the user's and from one another's. isolatePrefs
 * turns on QStandardPaths test mode and names the organisation and application after the test, so
 * QSettings opens a store of its own. The store helpers then write a logged-in user and an opened
 * group through Prefs. isolatePrefs belongs in initTestCase, and clearPrefs between cases.
 */
#pragma once

// Isolated preferences for the group screens' tests: each case starts from an empty store.

#include "clickedgroup.h"
#include "group.h"
#include "prefs.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace GroupsFixture {

inline void isolatePrefs(const char *testName)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KovaloTests"));
    QCoreApplication::setApplicationName(QString::fromLatin1(testName));
    QSettings().clear();
}

inline void clearPrefs()
{
    QSettings().clear();
}

inline void storeUser(const QString &phone, const QString &fname = QStringLiteral("Jane"))
{
    Prefs().saveLoggedUser({fname, QStringLiteral("Doe"), phone, QStringLiteral("jane.png")});
}

// Stores an open group as the group list does when it is opened.
inline void storeGroup(const QString &code, const QString &role, bool loans = false,
                       bool fines = false, bool fee = false, bool expenses = false,
                       bool ownReportsOnly = false)
{
    // Every option is stored as the string "1" or "0".
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    Group group;
    group.groupCode = code;
    group.groupName = QStringLiteral("Umoja Women Chama");
    group.userRole = role;
    group.userActive = QStringLiteral("1");
    group.groupImage = QStringLiteral("logo.png");
    group.loansModule = flag(loans);
    group.groupFines = flag(fines);
    group.membeshipFee = flag(fee);
    group.groupExpenses = flag(expenses);
    // Passing true stores "1", which in the dashboard tests removes the home tab for members.
    group.accessAllReports = flag(ownReportsOnly);
    group.alertToAll = flag(false);
    group.adminRecords = flag(false);
    group.contributionEvents = flag(false);
    group.downloadReport = flag(false);
    Prefs().saveClickedGroup(group);
}

} // namespace GroupsFixture
