#pragma once

#include "listmodeltyped.h"
#include "reportmodel.h"
#include "screenstate.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The Reports tab: the reports the service offers to the user's role in the open group, a
// search over them, and the options a report is produced with (a date range, a contribution
// event, a member). Tapping a report opens the viewer with every option, whatever the "ALL"
// boxes and "Apply Filters" say; the service decides what they mean.
class ReportListState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Roles: title, upperTitle, description, position.
    Q_PROPERTY(RecordListModel *reports READ reports CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool applyFilters READ applyFilters WRITE setApplyFilters NOTIFY filtersChanged)
    Q_PROPERTY(bool showMemberSection READ showMemberSection NOTIFY groupChanged)
    Q_PROPERTY(bool showEventSection READ showEventSection NOTIFY groupChanged)
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY datesChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY datesChanged)
    Q_PROPERTY(QDateTime earliestDate READ earliestDate NOTIFY datesChanged)
    Q_PROPERTY(QDateTime upperBound READ upperBound CONSTANT)
    // The same dates as days ("yyyy-MM-dd") for the date pickers.
    Q_PROPERTY(QString earliestDay READ earliestDay NOTIFY datesChanged)
    Q_PROPERTY(QString startDay READ startDay NOTIFY datesChanged)
    Q_PROPERTY(QString endDay READ endDay NOTIFY datesChanged)
    Q_PROPERTY(QString upperDay READ upperDay CONSTANT)
    // The dates as the filter card shows them ("Mon, 05-Jul-21").
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY datesChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY datesChanged)
    Q_PROPERTY(QStringList memberEntries READ memberEntries NOTIFY membersChanged)
    Q_PROPERTY(QString selectedMember READ selectedMember WRITE setSelectedMember NOTIFY
                   membersChanged)
    Q_PROPERTY(bool allMembers READ allMembers WRITE setAllMembers NOTIFY filtersChanged)
    Q_PROPERTY(QStringList eventTitles READ eventTitles NOTIFY eventsChanged)
    Q_PROPERTY(QString selectedEvent READ selectedEvent WRITE setSelectedEvent NOTIFY
                   eventsChanged)
    Q_PROPERTY(bool allEvents READ allEvents WRITE setAllEvents NOTIFY filtersChanged)

public:
    // now: the moment the screen is made, the default of every date (tests fix it).
    explicit ReportListState(QObject *parent = nullptr);
    ReportListState(const QDateTime &now, QObject *parent);

    [[nodiscard]] RecordListModel *reports() const { return m_reports; }
    [[nodiscard]] const ListModel<ReportModel> &reportList() const { return *m_reports; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool applyFilters() const { return m_applyFilters; }
    void setApplyFilters(bool on);
    [[nodiscard]] bool showMemberSection() const;
    [[nodiscard]] bool showEventSection() const { return m_contributionEvents; }
    [[nodiscard]] QDateTime startDate() const { return m_startDate; }
    [[nodiscard]] QDateTime endDate() const { return m_endDate; }
    [[nodiscard]] QDateTime earliestDate() const { return m_earliestDate; }
    [[nodiscard]] QDateTime upperBound() const { return m_upperBound; }
    [[nodiscard]] QString earliestDay() const { return m_earliestDate.date().toString(Qt::ISODate); }
    [[nodiscard]] QString startDay() const { return m_startDate.date().toString(Qt::ISODate); }
    [[nodiscard]] QString endDay() const { return m_endDate.date().toString(Qt::ISODate); }
    [[nodiscard]] QString upperDay() const { return m_upperBound.date().toString(Qt::ISODate); }
    [[nodiscard]] QString startDateText() const;
    [[nodiscard]] QString endDateText() const;
    [[nodiscard]] QStringList memberEntries() const { return m_memberEntries; }
    [[nodiscard]] QString selectedMember() const { return m_selectedMember; }
    void setSelectedMember(const QString &entry);
    [[nodiscard]] bool allMembers() const { return m_allMembers; }
    void setAllMembers(bool on);
    [[nodiscard]] QStringList eventTitles() const { return m_eventTitles; }
    [[nodiscard]] QString selectedEvent() const { return m_selectedEvent; }
    void setSelectedEvent(const QString &title);
    [[nodiscard]] bool allEvents() const { return m_allEvents; }
    void setAllEvents(bool on);

    // A member's entry in the drop-down: "fname lname\nphone: memberID".
    static QString memberEntry(const QString &fname, const QString &lname, const QString &phone,
                               const QString &memberID);
    // The date-time text the viewer and the service read: local time,
    // "yyyy-MM-dd HH:mm:ss.zzz" and the microseconds only when they are not zero (never, for
    // a QDateTime, which counts milliseconds).
    static QString dateTimeText(const QDateTime &moment);
    // The service's earliest date: ISO 8601 date or date-time, a blank in place of the "T"
    // allowed, local time without a zone. Nothing when it does not read.
    static std::optional<QDateTime> parseEarlyDate(const QString &text);

    // The refresh button and the retry of a failed catalogue load.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void filterAction(const QString &text);
    // A day picked in the date pickers (midnight of that day); the same day changes nothing.
    void pickStartDate(QDate day);
    void pickEndDate(QDate day);
    // A day picked in a date picker, as "yyyy-MM-dd".
    Q_INVOKABLE void pickStartDay(const QString &day)
    {
        pickStartDate(QDate::fromString(day, Qt::ISODate));
    }
    Q_INVOKABLE void pickEndDay(const QString &day)
    {
        pickEndDate(QDate::fromString(day, Qt::ISODate));
    }
    // What the viewer is opened with for the report shown at row; empty for no such row.
    [[nodiscard]] Q_INVOKABLE QVariantMap viewerValues(int row) const;
    // A tap on the report shown at row.
    Q_INVOKABLE void openReport(int row);

signals:
    void loadingChanged();
    void groupChanged();
    void filtersChanged();
    void datesChanged();
    void membersChanged();
    void eventsChanged();

private:
    void begin() override;
    void getMembers();
    void getDates();
    void getReports();
    void getContributionEvents();

    ListModel<ReportModel> *m_reports;
    bool m_loading = true;
    QString m_groupCode;
    QString m_role;
    bool m_adminRecords = false;
    bool m_contributionEvents = false;
    bool m_applyFilters = false;
    QDateTime m_startDate;
    QDateTime m_endDate;
    QDateTime m_earliestDate;
    QDateTime m_upperBound;
    QStringList m_memberEntries;
    QHash<QString, QString> m_memberPhones;
    QString m_selectedMember;
    bool m_allMembers = true;
    QStringList m_eventTitles;
    QString m_selectedEvent;
    bool m_allEvents = true;
};
