/*
 * Builds the administration panel's tiles from a fixed menu, checks each tap against the user's
 * role, and runs the broadcast and contribution-event dialogs. begin() refreshes the tiles and
 * loads the group's members into a list of labels and a map from label to phone, and the event
 * dialog's member is looked up in that map when the event is sent. Both dialogs check their input,
 * show a loading state, send through Endpoints and pass the answer through acceptable() before
 * showResult. Acknowledging the result emits the finished signal that closes the dialog.
 */
#include "adminpanel.h"

#include "endpoints.h"
#include "formatting.h"
#include "navigator.h"
#include "session.h"

#include <QVariantMap>

#include <algorithm>

namespace {

// Plain C strings, so the table can be constexpr; title and description are marked with
// QT_TRANSLATE_NOOP and translated by tr() in tiles(), while the icon name is passed through as
// Latin-1.
struct MenuEntry
{
    const char *title;
    const char *icon;
    const char *description;
};

// In tile order; contribution events stay last, since a group without them drops the last
// tile.
constexpr MenuEntry adminMenu[] = {
    {QT_TRANSLATE_NOOP("AdminPanelState", "Group Settings"), "settings",
     QT_TRANSLATE_NOOP("AdminPanelState", "Configure group options")},
    {QT_TRANSLATE_NOOP("AdminPanelState", "Membership Management"), "supervised_user_circle",
     QT_TRANSLATE_NOOP("AdminPanelState", "Delete or Approve Members")},
    {QT_TRANSLATE_NOOP("AdminPanelState", "Transaction Management"), "list",
     QT_TRANSLATE_NOOP("AdminPanelState", "Approve Update or Transactions")},
    {QT_TRANSLATE_NOOP("AdminPanelState", "Send Alerts/SMS"), "add_alert",
     QT_TRANSLATE_NOOP("AdminPanelState", "Send alerts or SMSs to members")},
    {QT_TRANSLATE_NOOP("AdminPanelState", "Add Contribution Events"), "event",
     QT_TRANSLATE_NOOP("AdminPanelState", "Events for contributions eg. death")},
};

// Code 1 shows as success; any other code that gets here shows as information, and acceptable()
// lets only 1 and 0 through.
ScreenState::ResultKind kindOf(const CommandAnswer &answer)
{
    return answer.code == 1 ? ScreenState::ResultKind::Success : ScreenState::ResultKind::Info;
}

} // namespace

// The end date starts a week from now at the current time of day until pickEndDate replaces it
// with a midnight; m_today is fixed here, so the range offered does not move while the panel is
// open.
AdminPanelState::AdminPanelState(QObject *parent)
    : ScreenState(parent), m_today(QDate::currentDate()),
      m_deactivateDate(QDateTime::currentDateTime().addDays(7))
{
    // The group's settings, changed on a page above the panel, decide the last tile.
    connect(&Session::instance(), &Session::groupChanged, this, &AdminPanelState::tilesChanged);
}

// With contribution events off, count drops from 5 to 4 and the loop leaves out the last entry;
// each position is the index plus one, matching the Module enum, so the first entry is position 1,
// GroupSettings.
QVariantList AdminPanelState::tiles() const
{
    const bool events =
        Session::instance().groupOption(Session::GroupOption::ContributionEvents);
    const int count = int(std::size(adminMenu)) - (events ? 0 : 1);
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        list.append(QVariantMap{{QStringLiteral("title"), tr(adminMenu[i].title)},
                                {QStringLiteral("icon"), QString::fromLatin1(adminMenu[i].icon)},
                                {QStringLiteral("description"), tr(adminMenu[i].description)},
                                {QStringLiteral("position"), i + 1}});
    }
    return list;
}

bool AdminPanelState::mayOpen(const QString &role, int position)
{
    switch (position) {
    case TransactionManagement:
    case ContributionEvents:
        return true;
    case GroupSettings:
    case MembershipManagement:
    case SendAlerts:
        return role == QLatin1String("1");
    // A position outside 1-5, such as 0 or 6, is refused whatever the role.
    default:
        return false;
    }
}

QString AdminPanelState::deactivateDateText(const QDateTime &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString AdminPanelState::memberLabel(const QString &fname, const QString &lname,
                                     const QString &phone)
{
    return fname + QLatin1Char(' ') + lname + QLatin1Char('\n') + phone;
}

// --- Values ---

QString AdminPanelState::messageKind() const
{
    return Session::instance().carried().adminMessageKind;
}

// Any kind other than "push" or "sms" is ignored; std::exchange writes the new kind into the
// session and returns the old one, so the signal fires only on a real change.
void AdminPanelState::setMessageKind(const QString &kind)
{
    if (kind != QLatin1String("push") && kind != QLatin1String("sms"))
        return;
    if (std::exchange(Session::instance().carried().adminMessageKind, kind) != kind)
        emit messageKindChanged();
}

void AdminPanelState::setSubjectText(const QString &text)
{
    if (std::exchange(m_subjectText, text) != text)
        emit textsChanged();
}

void AdminPanelState::setMessageText(const QString &text)
{
    if (m_messageText == text)
        return;
    m_messageText = text;
    // QString::size counts UTF-16 code units, so a character outside the Basic Multilingual Plane
    // counts as 2.
    m_charLength = int(text.size());
    emit textsChanged();
}

void AdminPanelState::setEventTitle(const QString &text)
{
    if (std::exchange(m_eventTitle, text) != text)
        emit textsChanged();
}

void AdminPanelState::setEventDescription(const QString &text)
{
    if (m_eventDescription == text)
        return;
    m_eventDescription = text;
    m_charLength = int(text.size());
    emit textsChanged();
}

// The date goes to the shared formatter as text without milliseconds; when the formatter returns
// no value, the label is empty.
QString AdminPanelState::deactivateDateLabel() const
{
    return Formatting::myFormattedDate(
               m_deactivateDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .value_or(QString());
}

// Only labels from the loaded member list are accepted, so any non-empty selection has a phone in
// the map.
void AdminPanelState::setSelectedMember(const QString &label)
{
    if (!m_memberPhones.contains(label) || m_selectedMember == label)
        return;
    m_selectedMember = label;
    emit membersChanged();
}

QString AdminPanelState::memberPhone(const QString &label) const
{
    return m_memberPhones.value(label);
}

// --- Start-up ---

void AdminPanelState::begin()
{
    emit tilesChanged();
    getMembers();
}

// The list and selection are cleared and announced first, so while the request is pending the view
// shows no members from an earlier load.
void AdminPanelState::getMembers()
{
    m_members.clear();
    m_memberPhones.clear();
    m_selectedMember.clear();
    emit membersChanged();
    Endpoints::send(Endpoints::getMemberLines(Session::instance().groupCode()), this,
                    [this](const Result<QList<MemberLine>> &result) {
                        // Without the list an event can still be made, linked to nobody.
                        if (!result.ok())
                            return;
                        for (const MemberLine &line : result.value()) {
                            const QString label = memberLabel(line.fname, line.lname, line.phone);
                            // The label contains the phone, so duplicate lines give one entry, and
                            // the phone stored is the same whichever line is inserted last.
                            if (!m_memberPhones.contains(label))
                                m_members.append(label);
                            m_memberPhones.insert(label, line.phone);
                        }
                        // Plain character order: upper-case initials before lower-case.
                        std::sort(m_members.begin(), m_members.end(),
                                  [](const QString &a, const QString &b) {
                                      return QString::compare(a, b, Qt::CaseSensitive) < 0;
                                  });
                        // The first member after sorting is preselected; an empty result leaves no
                        // selection, and memberPhone then gives an empty phone for the event.
                        if (!m_members.isEmpty())
                            m_selectedMember = m_members.first();
                        emit membersChanged();
                    });
}

// --- Tiles ---

void AdminPanelState::openTile(int position)
{
    // The role is read from the session on each tap, so a role that arrives after the tiles were
    // built still applies.
    if (!mayOpen(Session::instance().role(), position)) {
        showSnackbar(tr("You do not the necessary rights to accesses this module"));
        return;
    }
    Navigator &navigator = Navigator::instance();
    switch (position) {
    case GroupSettings:
        navigator.openGroupSettings();
        break;
    case MembershipManagement:
        navigator.openMemberManagement();
        break;
    case TransactionManagement:
        navigator.openManageTransactions();
        break;
    case SendAlerts:
        emit messageDialogRequested();
        break;
    case ContributionEvents:
        emit eventDialogRequested();
        break;
    default:
        break;
    }
}

// Accepts days from today to 90 days later, both included; a malformed "yyyy-MM-dd" string gives
// an invalid date and is ignored. With today 2021-07-05, 2021-10-03 is accepted and 2021-10-04
// refused.
void AdminPanelState::pickEndDate(const QDate &day)
{
    if (!day.isValid() || day < firstEndDate() || day > lastEndDate())
        return;
    // startOfDay drops the time, so the end date sent is local midnight of the chosen day.
    const QDateTime midnight = day.startOfDay();
    if (midnight == m_deactivateDate)
        return;
    m_deactivateDate = midnight;
    emit deactivateDateChanged();
}

// --- Commands ---

bool AdminPanelState::acceptable(const Result<CommandAnswer> &answer, const QString &endpoint)
{
    // The loading state is hidden on every path, so the dialog is usable again whether or not the
    // answer passes; a transport failure or a code other than 1 or 0 shows a snackbar and returns
    // false.
    hideLoading();
    if (!answer.ok()) {
        reportFailure(answer.failure(), FailurePolicy::Snackbar);
        return false;
    }
    if (answer.value().code != 1 && answer.value().code != 0) {
        reportFailure(Failure::badBody(endpoint, QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Snackbar);
        return false;
    }
    return true;
}

void AdminPanelState::sendMessage()
{
    // Counted as typed: three blanks pass and are sent as an empty title.
    if (m_subjectText.size() < 3) {
        showSnackbar(tr("Provide a post title and the message to be posted"));
        return;
    }
    showLoading(tr("Please wait as we post the message .."), tr("Posting..."));
    submitPost();
}

// Both texts are trimmed only when they are sent, so the fields keep what the user typed; the
// endpoint name given to acceptable() only labels a malformed answer in the failure report.
void AdminPanelState::submitPost()
{
    const Session &session = Session::instance();
    Endpoints::send(Endpoints::adminBroadcast(session.phone(), m_messageText.trimmed(),
                                              m_subjectText.trimmed(), session.groupCode(),
                                              messageKind()),
                    this, [this](const Result<CommandAnswer> &answer) {
                        if (!acceptable(answer, QStringLiteral("createpost.php")))
                            return;
                        showResult(kindOf(answer.value()), tr("Admin Messaging"),
                                   answer.value().message,
                                   [this] { emit messageDialogFinished(); });
                    });
}

void AdminPanelState::addEvent()
{
    // The title is counted before trimming, as the subject is in sendMessage; description and
    // member are not checked, and an unselected member is sent as an empty phone.
    if (m_eventTitle.size() < 3) {
        showSnackbar(tr("Provide event title."));
        return;
    }
    showLoading(tr("Please wait as we create the event .."), tr("Creating..."));
    submitEvent();
}

void AdminPanelState::submitEvent()
{
    const Session &session = Session::instance();
    // The end date is sent with milliseconds through deactivateDateText, while the label on screen
    // uses the app's short date format.
    Endpoints::send(Endpoints::createContributionEvent(
                        session.phone(), memberPhone(m_selectedMember),
                        m_eventDescription.trimmed(), m_eventTitle.trimmed(),
                        session.groupCode(), deactivateDateText(m_deactivateDate)),
                    this, [this](const Result<CommandAnswer> &answer) {
                        if (!acceptable(answer, QStringLiteral("contributionEvent.php")))
                            return;
                        showResult(kindOf(answer.value()), tr("Event Creation"), answer.value().message,
                                   [this] { emit eventDialogFinished(); });
                    });
}
