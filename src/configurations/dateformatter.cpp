#include "dateformatter.h"

#include <QLocale>

namespace {

constexpr qint64 msecsPerMinute = qint64{60} * 1000;
constexpr qint64 msecsPerDay = qint64{24} * 60 * msecsPerMinute;

QLocale englishUs()
{
    return {QLocale::English, QLocale::UnitedStates};
}

// The hour-and-minute skeleton of English (United States), spelled out: the locale's own
// short time format carries a narrow no-break space before AM/PM in newer locale data.
QString timeOfDay(const QDateTime &dateTime)
{
    return englishUs().toString(dateTime.time(), QStringLiteral("h:mm AP"));
}

} // namespace

QString DateFormatter::getVerboseDateTimeRepresentation(const QDateTime &dateTime,
                                                        const QDateTime &now)
{
    const QDateTime local = dateTime.toLocalTime();
    const QDateTime localNow = now.toLocalTime();

    const qint64 ago = local.msecsTo(localNow);
    if (ago <= msecsPerMinute)
        return QStringLiteral("Just now");

    QString time = timeOfDay(local);
    const QDate date = local.date();
    const QDate today = localNow.date();
    if (date == today)
        return time;

    // Only the day of the month is compared with yesterday's; month and year are today's,
    // so on the first of a month the last day of the previous one takes the weekday form.
    if (date.day() == today.addDays(-1).day() && date.month() == today.month() &&
        date.year() == today.year())
        return QStringLiteral("Yesterday,  ") + time;

    const qint64 wholeDays = ago / msecsPerDay;
    if (wholeDays > 3)
        return englishUs().toString(local, QStringLiteral("ddd, dd-MMM-yy")) +
               QStringLiteral(", ") + time;
    return englishUs().toString(local, QStringLiteral("dddd")) + QStringLiteral(", ") + time;
}

QString DateFormatter::getVerboseDateTimeRepresentation(const QDateTime &dateTime)
{
    return getVerboseDateTimeRepresentation(dateTime, QDateTime::currentDateTime());
}
