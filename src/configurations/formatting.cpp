/*
 * Turns the service's date-time text, money, loan numbers and month names into display strings, in
 * English (United States). myDateFormartted is the one reader of service dates: myFormattedDate
 * and verboseDate build on it, and give nothing or the empty text when it fails. verboseDate hands
 * the parsed time to DateFormatter. The overloads without now read the current clock and pass it
 * on, so a fixed time can be given instead.
 */
#include "formatting.h"

#include "dateformatter.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

QLocale englishUs()
{
    return {QLocale::English, QLocale::UnitedStates};
}

QString serviceFormat()
{
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

// The first character of a text, keeping a surrogate pair whole.
QString firstCharacter(const QString &text)
{
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return text.left(2);
    return text.left(1);
}

} // namespace

namespace Formatting {

std::optional<QDateTime> myDateFormartted(const QString &text)
{
    // QDateTime::fromString alone also takes one-digit fields ("2021-7-4 9:5:3"); the service
    // always writes two, and anything else is a sign of a wrong value.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}")));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    QDateTime dateTime = QDateTime::fromString(text, serviceFormat());
    // A text of the right shape can still name no real date, such as "2021-02-30 10:00:00";
    // fromString then gives an invalid value.
    if (!dateTime.isValid())
        return std::nullopt;
    // The text carries no zone, so its clock reading is kept as the device's local time and
    // DateFormatter's toLocalTime leaves it unchanged.
    dateTime.setTimeSpec(Qt::LocalTime);
    return dateTime;
}

std::optional<QString> myFormattedDate(const QString &text)
{
    const auto dateTime = myDateFormartted(text);
    if (!dateTime)
        return std::nullopt;
    return englishUs().toString(*dateTime, QStringLiteral("ddd, dd-MMM-yy"));
}

QString verboseDate(const QString &serviceText, const QDateTime &now)
{
    const auto dateTime = myDateFormartted(serviceText);
    if (!dateTime)
        return {};
    return DateFormatter::getVerboseDateTimeRepresentation(*dateTime, now);
}

QString verboseDate(const QString &serviceText)
{
    return verboseDate(serviceText, QDateTime::currentDateTime());
}

QString forCurrency(double amount)
{
    const QLocale locale = englishUs();
    // The sign is taken off before formatting and put in front of the currency code: -1234.5 gives
    // "1,234.50", then "-KES 1,234.50"; -0.004 rounds to "0.00" and stays "KES 0.00".
    QString digits = locale.toString(std::abs(amount), 'f', 2);
    // An amount that rounds to zero shows as "KES 0.00", never "-KES 0.00".
    const bool negative = amount < 0 && digits != locale.toString(0.0, 'f', 2);
    return (negative ? QStringLiteral("-KES ") : QStringLiteral("KES ")) + digits;
}

std::optional<QString> getLoanID(const QString &first, const QString &second, const QDateTime &now)
{
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    // For "Anna" and "Kiwi" in July, at 45 milliseconds past the second, this gives "AK-745".
    return firstCharacter(first) + firstCharacter(second) + QLatin1Char('-') +
           QString::number(now.date().month()) + QString::number(now.time().msec());
}

std::optional<QString> getLoanID(const QString &first, const QString &second)
{
    return getLoanID(first, second, QDateTime::currentDateTime());
}

QString getCurrentMonth(const QDateTime &now)
{
    static const std::array<const char *, 12> names = {
        "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const int month = now.toLocalTime().date().month();
    // An invalid now has month 0 and gives the empty text.
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(names.at(static_cast<std::size_t>(month - 1)));
}

QString getCurrentMonth()
{
    return getCurrentMonth(QDateTime::currentDateTime());
}

} // namespace Formatting
