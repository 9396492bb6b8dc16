/*
 * Checks the text of request fields and converts it into stored forms. Every pattern is anchored,
 * so the whole text must match, not just part of it. dateTime normalises dates to "yyyy-MM-dd
 * HH:mm:ss", parseAmount turns money text into integer cents, and formatCents turns cents back
 * into text.
 */
#include "validation.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

bool matches(const QString &text, const QString &pattern)
{
    // anchoredPattern forces a whole-text match: "12a" fails "[0-9]+" although "12" would match
    // inside it.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

} // namespace

bool Validation::isPhone(const QString &text)
{
    // Accepts 10 to 12 digits, optionally preceded by "+9" or "09".
    return matches(text, QStringLiteral("(?:[+0]9)?[0-9]{10,12}"));
}

bool Validation::isEmail(const QString &text)
{
    // The length cap is checked before the regex. The domain must end in a dot and at least two
    // letters.
    return text.size() <= 120 &&
           matches(text, QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*"
                                        "\\.[A-Za-z]{2,}"));
}

bool Validation::isPin(const QString &text)
{
    return matches(text, QStringLiteral("[0-9]{4,12}"));
}

bool Validation::isGroupCode(const QString &text)
{
    return matches(text, QStringLiteral("[0-9]{5}"));
}

bool Validation::isName(const QString &text, int maxLength)
{
    // Whitespace-only text is refused. The length is counted on the untrimmed text in QString
    // units. Control characters such as tab or newline are refused.
    if (text.trimmed().isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool Validation::isPaymentCode(const QString &text)
{
    return matches(text, QStringLiteral("[A-Za-z0-9]{6,20}"));
}

std::optional<QString> Validation::dateTime(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d{4}-\\d{2}-\\d{2})(?:[ T](\\d{2}:\\d{2}:\\d{2})(?:\\.\\d{1,9})?)?")));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // A date alone gets 00:00:00 appended, and fractional seconds are dropped. QDateTime then
    // refuses impossible values such as month 13.
    QString value = match.captured(1) + QLatin1Char(' ') +
                    (match.captured(2).isEmpty() ? QStringLiteral("00:00:00") : match.captured(2));
    if (!QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid())
        return std::nullopt;
    return value;
}

std::optional<qint64> Validation::parseAmount(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,10})(?:\\.(\\d{1,2}))?")));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 whole = match.captured(1).toLongLong();
    // "12.5" has the fraction "5", which is padded to "50", giving 1250 cents; "12" gives 1200.
    const QString fraction = match.captured(2).leftJustified(2, QLatin1Char('0'));
    const qint64 cents = whole * 100 + fraction.toLongLong();
    // "0" and "0.00" are refused. With at most 10 whole digits, the result stays far inside
    // qint64.
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

QString Validation::formatCents(qint64 cents)
{
    // -1234 becomes "-12.34", and 5 becomes "0.05".
    const bool negative = cents < 0;
    const qint64 magnitude = negative ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
