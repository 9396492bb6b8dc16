#pragma once

#include <QString>

#include <optional>

// Checks of values that arrive from clients, and the money format of the wire.
namespace Validation {

bool isPhone(const QString &text);
bool isEmail(const QString &text);
bool isPin(const QString &text);
bool isGroupCode(const QString &text);
// A person's or group's name: 1 to 60 characters, no control characters.
bool isName(const QString &text, int maxLength = 60);
// A mobile-money reference code such as QGH4K7L2PZ.
bool isPaymentCode(const QString &text);
// "yyyy-MM-dd HH:mm:ss" with optional fractional seconds; answers the first 19 characters.
std::optional<QString> dateTime(const QString &text);

// A positive amount with at most two decimals, in cents.
std::optional<qint64> parseAmount(const QString &text);
// Cents as the decimal text the wire carries, e.g. 150000 -> "1500.00".
QString formatCents(qint64 cents);

} // namespace Validation
