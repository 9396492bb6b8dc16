/*
 * Holds the logged-in user, the open group and four device options in memory as a copy of the
 * preferences store, plus the token and the carried screen values, which the store never sees. The
 * constructor reads the store once through readStore. The setters of the user, group and device
 * options write to the store before they change the copy, then emit the matching signal, some only
 * on a real change. Logins are numbered: logIn raises m_sessionId, and endSession acts only for
 * the number of the open session, so refusals of earlier or already ended sessions change nothing.
 */
#include "session.h"

#include "flags.h"
#include "group.h"
#include "prefkeys.h"
#include "prefs.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace {

// Store key of each device option; MuteAlerts leaves the switch and shares the final return, so
// every path returns a key.
const QString &deviceOptionKey(Session::DeviceOption option)
{
    switch (option) {
    case Session::DeviceOption::RememberPhone:
        return PrefKeys::isRemember;
    case Session::DeviceOption::MpesaCode:
        return PrefKeys::isMpesaCode;
    case Session::DeviceOption::TimeLine:
        return PrefKeys::isTimeLine;
    case Session::DeviceOption::MuteAlerts:
        break;
    }
    return PrefKeys::isMuteAlerts;
}

// Listed in enum order, so each value cast to int indexes its own slot of the four-element
// m_options.
constexpr Session::DeviceOption allDeviceOptions[] = {
    Session::DeviceOption::RememberPhone, Session::DeviceOption::MpesaCode,
    Session::DeviceOption::TimeLine, Session::DeviceOption::MuteAlerts};

} // namespace

Session::Session(QObject *parent) : QObject(parent)
{
    // The first instance() call therefore loads the user, group and options from the store.
    readStore();
}

Session &Session::instance()
{
    // Parented to the application so it goes before the application does.
    static Session *session = new Session(QCoreApplication::instance());
    return *session;
}

Session *Session::create(QQmlEngine * /*qmlEngine*/, QJSEngine * /*jsEngine*/)
{
    Session *session = &instance();
    // Without C++ ownership the JavaScript engine could delete the one shared instance when it
    // collects garbage.
    QJSEngine::setObjectOwnership(session, QJSEngine::CppOwnership);
    return session;
}

void Session::readStore()
{
    const Prefs prefs;
    m_user = prefs.getLoggedUser();
    m_group = prefs.getClickedGroup();
    for (const DeviceOption option : allDeviceOptions)
        m_options[static_cast<int>(option)] = prefs.getBooleanValuesSF(deviceOptionKey(option));
}

void Session::reset()
{
    m_carried = Carried{};
    setToken({});
    // sessionId() now returns 0, while m_sessionId keeps its count so the next login gets a fresh
    // number.
    m_loggedIn = false;
    readStore();
    emit userChanged();
    emit groupChanged();
    for (const DeviceOption option : allDeviceOptions)
        emit deviceOptionChanged(option);
}

QString Session::token() const
{
    const QMutexLocker lock(&m_tokenLock);
    return m_token;
}

void Session::setToken(const QString &token)
{
    const QMutexLocker lock(&m_tokenLock);
    m_token = token;
}

bool Session::logIn(const LoggedInUser &user, const QString &token)
{
    setToken(token);
    m_loggedIn = true;
    // Counts from 1, so a real session number is never the 0 that means none, and the previous
    // session's number stops matching.
    ++m_sessionId;
    const bool saved = Prefs().saveLoggedUser(user);
    // What the store holds now, also when it stopped at a missing field.
    m_user = Prefs().getLoggedUser();
    emit userChanged();
    return saved;
}

bool Session::endSession(quint64 session)
{
    // A second refusal of the same session finds m_loggedIn false, so sessionId() is 0 and the
    // check fails: with open session 3, the first endSession(3) ends it and a later endSession(3)
    // returns false.
    if (session == 0 || session != sessionId())
        return false;
    setToken({});
    m_loggedIn = false;
    // Only the in-memory group is cleared; the store and m_user keep their values.
    m_group = ClickedGroup{};
    emit groupChanged();
    emit sessionEnded();
    return true;
}

void Session::setImage(const QString &image)
{
    // The image is stored even when unchanged; only the signal depends on a change.
    Prefs().saveUserImage(image);
    if (m_user.image == image)
        return;
    m_user.image = image;
    emit userChanged();
}

bool Session::isAdministrator() const
{
    const QString r = role();
    return r == QStringLiteral("1") || r == QStringLiteral("2");
}

bool Session::groupOption(GroupOption option) const
{
    const ClickedGroup &g = m_group;
    std::optional<bool> value;
    switch (option) {
    case GroupOption::AlertToAll:
        value = g.isAlertAll;
        break;
    case GroupOption::LoansModule:
        value = g.isLoansModule;
        break;
    case GroupOption::ExpensesModule:
        value = g.isExpenseModule;
        break;
    case GroupOption::MembershipFee:
        value = g.isMembershipFee;
        break;
    case GroupOption::FinesModule:
        value = g.isFinesModule;
        break;
    case GroupOption::AdminRecords:
        value = g.adminRecords;
        break;
    case GroupOption::OwnReportsOnly:
        value = g.accessreports;
        break;
    case GroupOption::DownloadReport:
        value = g.isDownloadReport;
        break;
    case GroupOption::ContributionEvents:
        value = g.contributionEvents;
        break;
    }
    // An option the group does not carry reads as false.
    return value.value_or(false);
}

bool Session::openGroup(const Group &group)
{
    return openGroup(ClickedGroup::fromGroup(group));
}

bool Session::openGroup(const ClickedGroup &group)
{
    const bool saved = Prefs().saveClickedGroup(group);
    // Read back so memory holds what the store kept, even when saving stopped partway.
    m_group = Prefs().getClickedGroup();
    emit groupChanged();
    return saved;
}

void Session::setGroupFlag(const QString &key, bool on)
{
    Prefs().addBooleanToSF(key, on);
    const ClickedGroup stored = Prefs().getClickedGroup();
    if (stored == m_group)
        return;
    m_group = stored;
    emit groupChanged();
}

void Session::refreshOpenGroup(const Group &group)
{
    // An empty code never refreshes, even while no group is open and groupCode() is also empty.
    if (group.groupCode.isEmpty() || group.groupCode != groupCode())
        return;
    ClickedGroup refreshed = ClickedGroup::fromGroup(group);
    refreshed.role = m_group.role;
    refreshed.userActive = m_group.userActive;
    Prefs prefs;
    // Kept beside the group's options for the settings switches that have no other reader.
    prefs.addBooleanToSF(PrefKeys::contributionReminders, isOn(group.contributionReminders));
    prefs.addBooleanToSF(PrefKeys::adminSelfApprove, isOn(group.adminSelfApprove));
    if (refreshed == m_group)
        return;
    prefs.saveClickedGroup(refreshed);
    m_group = prefs.getClickedGroup();
    emit groupChanged();
}

bool Session::deviceOption(DeviceOption option) const
{
    return m_options[static_cast<int>(option)];
}

void Session::setDeviceOption(DeviceOption option, bool on)
{
    Prefs().addBooleanToSF(deviceOptionKey(option), on);
    bool &value = m_options[static_cast<int>(option)];
    if (value == on)
        return;
    value = on;
    emit deviceOptionChanged(option);
}
