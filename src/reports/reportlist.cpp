/*
 * Runs the report list screen. begin copies the group code, role and two group options from the
 * session, then getMembers, getDates (which also calls getReports) and getContributionEvents each
 * send a request whose answer fills its own fields and emits its signal. The filter fields (dates,
 * member, event and three switches) change only through their setters, each signalling on a real
 * change. openReport packs the chosen report and the filters into a map through viewerValues and
 * hands it to the navigator's report viewer.
 */
#include "reportlist.h"

#include "endpoints.h"
#include "formatting.h"
#include "navigator.h"
#include "session.h"

#include <algorithm>
#include <utility>

namespace {

ListModel<ReportModel>::Schema reportSchema()
{
    ListModel<ReportModel>::Schema schema;
    schema.roles = {
        {"title", [](const ReportModel &r) { return QVariant(r.title); }},
        {"upperTitle", [](const ReportModel &r) { return QVariant(r.title.toUpper()); }},
        {"description", [](const ReportModel &r) { return QVariant(r.description); }},
        {"position", [](const ReportModel &r) { return QVariant(r.position); }},
    };
    schema.searchFields = {[](const ReportModel &r) { return r.title; },
                           [](const ReportModel &r) { return r.description; }};
    return schema;
}

// The viewer map carries switches as the texts "true" and "false".
QString trueOrFalse(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString shownDate(const QDateTime &moment)
{
    // Rendered as "yyyy-MM-dd HH:mm:ss" for myFormattedDate; a text it cannot format shows as
    // empty.
    return Formatting::myFormattedDate(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .value_or(QString());
}

} // namespace

ReportListState::ReportListState(QObject *parent)
    : ReportListState(QDateTime::currentDateTime(), parent)
{
}

// All four dates start at the given moment; the earliest-date answer may later move the start and
// earliest dates back.
ReportListState::ReportListState(const QDateTime &now, QObject *parent)
    : ScreenState(parent), m_reports(new ListModel<ReportModel>(reportSchema(), this)),
      m_startDate(now), m_endDate(now), m_earliestDate(now), m_upperBound(now)
{
}

void ReportListState::begin()
{
    const Session &session = Session::instance();
    m_groupCode = session.groupCode();
    m_role = session.role();
    m_adminRecords = session.groupOption(Session::GroupOption::AdminRecords);
    m_contributionEvents = session.groupOption(Session::GroupOption::ContributionEvents);
    // Signalled on every begin, whether or not the copied values changed.
    emit groupChanged();
    getMembers();
    getDates();
    getContributionEvents();
}

bool ReportListState::showMemberSection() const
{
    return m_role == QStringLiteral("1") || m_role == QStringLiteral("2") || m_adminRecords;
}

void ReportListState::setApplyFilters(bool on)
{
    if (std::exchange(m_applyFilters, on) != on)
        emit filtersChanged();
}

void ReportListState::setAllMembers(bool on)
{
    if (std::exchange(m_allMembers, on) != on)
        emit filtersChanged();
}

void ReportListState::setAllEvents(bool on)
{
    if (std::exchange(m_allEvents, on) != on)
        emit filtersChanged();
}

void ReportListState::setSelectedMember(const QString &entry)
{
    if (std::exchange(m_selectedMember, entry) != entry)
        emit membersChanged();
}

void ReportListState::setSelectedEvent(const QString &title)
{
    if (std::exchange(m_selectedEvent, title) != title)
        emit eventsChanged();
}

QString ReportListState::startDateText() const
{
    return shownDate(m_startDate);
}

QString ReportListState::endDateText() const
{
    return shownDate(m_endDate);
}

QString ReportListState::memberEntry(const QString &fname, const QString &lname,
                                     const QString &phone, const QString &memberID)
{
    // For example, "Ann", "Lee", "555", "7" give "Ann Lee", a line break, then "555: 7"; the entry
    // is also the key into m_memberPhones.
    return fname + QLatin1Char(' ') + lname + QLatin1Char('\n') + phone + QStringLiteral(": ") +
           memberID;
}

QString ReportListState::dateTimeText(const QDateTime &moment)
{
    // Local time with milliseconds, the form the viewer receives for both dates.
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

std::optional<QDateTime> ReportListState::parseEarlyDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A ten-character text is read as a bare yyyy-MM-dd day and starts at its local midnight.
    if (trimmed.size() == 10) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (day.isValid())
            return day.startOfDay();
        return std::nullopt;
    }
    QString iso = trimmed;
    // Replacing the space at index 10 with T lets "yyyy-MM-dd HH:mm:ss" read as ISO 8601; other
    // texts are tried as they are.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime();
}

void ReportListState::getMembers()
{
    // Cleared and signalled before the request, so the old group's members do not show while
    // loading, and the list stays empty if the request fails.
    m_memberEntries.clear();
    m_memberPhones.clear();
    emit membersChanged();
    Endpoints::send(Endpoints::getMemberLines(m_groupCode), this,
                    [this](Result<QList<MemberLine>> answer) {
                        if (!answer.ok()) {
                            reportFailure(answer.failure(), FailurePolicy::QuietStatus);
                            return;
                        }
                        QStringList entries;
                        for (const MemberLine &m : answer.value()) {
                            const QString entry =
                                memberEntry(m.fname, m.lname, m.phone, m.memberID);
                            entries << entry;
                            // Two members with the same entry share one key, and the later phone
                            // replaces the earlier one.
                            m_memberPhones.insert(entry, m.phone);
                        }
                        // Character-code order: capitals before lower case.
                        std::sort(entries.begin(), entries.end());
                        m_memberEntries = entries;
                        // The first sorted entry is preselected; value(0) gives an empty text when
                        // no member came back.
                        m_selectedMember = entries.value(0);
                        emit membersChanged();
                    });
}

void ReportListState::getDates()
{
    Endpoints::send(Endpoints::earlyDate(m_groupCode), this, [this](Result<EarlyDateAnswer> answer) {
        if (!answer.ok()) {
            reportFailure(answer.failure(), FailurePolicy::QuietStatus);
            return;
        }
        // A missing earlyDate reads as an empty text, which parses to nothing and leaves the dates
        // as they were.
        const auto early = parseEarlyDate(answer.value().earlyDate.value_or(QString()));
        if (!early)
            return;
        m_earliestDate = *early;
        // Only the start moves to the earliest date; the end date stays at the constructor's
        // moment.
        m_startDate = *early;
        emit datesChanged();
    });
    // Sent straight after the date request, not after its answer, so the two load side by side.
    getReports();
}

void ReportListState::refresh()
{
    getReports();
}

void ReportListState::getReports()
{
    // The list empties at once and stays empty if the load fails.
    m_reports->setRecords({});
    Endpoints::send(Endpoints::reportList(m_groupCode, m_role), this,
                    [this](Result<QList<ReportModel>> answer) {
                        if (!answer.ok()) {
                            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        m_reports->setRecords(std::move(answer).value());
                        // loading drops to false on the first successful answer only.
                        if (std::exchange(m_loading, false))
                            emit loadingChanged();
                    });
}

void ReportListState::getContributionEvents()
{
    m_eventTitles.clear();
    emit eventsChanged();
    Endpoints::send(Endpoints::getContributionEvents(m_groupCode), this,
                    [this](Result<QStringList> answer) {
                        if (!answer.ok()) {
                            reportFailure(answer.failure(), FailurePolicy::QuietStatus);
                            return;
                        }
                        m_eventTitles = answer.value();
                        // The first title is preselected, or an empty text when there are no
                        // events.
                        m_selectedEvent = m_eventTitles.value(0);
                        emit eventsChanged();
                    });
}

void ReportListState::filterAction(const QString &text)
{
    m_reports->search(text);
}

void ReportListState::pickStartDate(QDate day)
{
    const QDateTime picked = day.startOfDay();
    // An invalid day is ignored, as is picking the date already set, which would otherwise emit a
    // needless signal.
    if (!day.isValid() || picked == m_startDate)
        return;
    m_startDate = picked;
    emit datesChanged();
}

void ReportListState::pickEndDate(QDate day)
{
    const QDateTime picked = day.startOfDay();
    if (!day.isValid() || picked == m_endDate)
        return;
    m_endDate = picked;
    emit datesChanged();
}

QVariantMap ReportListState::viewerValues(int row) const
{
    const ReportModel *report = m_reports->recordAt(row);
    // A row with no record yields an empty map, which openReport takes as nothing to open.
    if (!report)
        return {};
    // The member goes as its phone, looked up by the shown entry, and is empty when no entry
    // matches; "group" carries the all-members switch.
    return {
        {QStringLiteral("position"), report->position},
        {QStringLiteral("title"), report->title},
        {QStringLiteral("description"), report->description},
        {QStringLiteral("startDate"), dateTimeText(m_startDate)},
        {QStringLiteral("endDate"), dateTimeText(m_endDate)},
        {QStringLiteral("selectedMember"), m_memberPhones.value(m_selectedMember)},
        {QStringLiteral("useFilter"), trueOrFalse(m_applyFilters)},
        {QStringLiteral("group"), trueOrFalse(m_allMembers)},
        {QStringLiteral("allevents"), trueOrFalse(m_allEvents)},
        {QStringLiteral("selEvent"), m_selectedEvent},
    };
}

void ReportListState::openReport(int row)
{
    const QVariantMap values = viewerValues(row);
    if (!values.isEmpty())
        Navigator::instance().openReportViewer(values);
}
