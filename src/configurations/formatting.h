#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Service values turned into display text: the service's date-time text, the display dates,
// money, loan numbers and month names. Names and spellings follow the rest of the app
// (`myDateFormartted` included). All names of days and months are English (United States)
// whatever the device's locale, because the service and its users read them so.
namespace Formatting {

// Reads the service's "yyyy-MM-dd HH:mm:ss" as a local time of the device. Any other text,
// the empty text included, gives nothing.
std::optional<QDateTime> myDateFormartted(const QString &text);

// The service's date-time text written as "Mon, 05-Jul-21"; nothing when it does not read.
std::optional<QString> myFormattedDate(const QString &text);

// The verbose form of a service date-time text as seen at now, or "" when the text does not
// read: a list entry then shows an empty date instead of failing.
QString verboseDate(const QString &serviceText, const QDateTime &now);
QString verboseDate(const QString &serviceText);

// "KES 1,234.50", "KES 0.00", "-KES 5.00": two decimals, comma grouping.
QString forCurrency(double amount);

// A new loan number: the first characters of first and second, "-", the month (1-12) and the
// milliseconds of the current second (0-999), both without leading zeros. Nothing when either
// text is empty.
std::optional<QString> getLoanID(const QString &first, const QString &second, const QDateTime &now);
std::optional<QString> getLoanID(const QString &first, const QString &second);

// "JANUARY" .. "DECEMBER".
QString getCurrentMonth(const QDateTime &now);
QString getCurrentMonth();

} // namespace Formatting
