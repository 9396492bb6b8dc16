#include "validation.h"

#include <QRegularExpression>

#include <optional>

namespace {

// Every pattern is anchored with \A and \z: a "$" would also accept a trailing line break.
bool wholeMatch(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

std::optional<qint64> wholeNumber(const QString &text)
{
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    static const QRegularExpression hexadecimal(
        QRegularExpression::anchoredPattern(QStringLiteral("0x([0-9A-Fa-f]+)")));
    const QString trimmed = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (wholeMatch(decimal, trimmed)) {
        value = trimmed.toLongLong(&ok, 10);
    } else if (const auto match = hexadecimal.match(trimmed); match.hasMatch()) {
        value = match.captured(1).toLongLong(&ok, 16);
    }
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

namespace Validation {

bool isEmail(const QString &text)
{
    // Local part: dot-separated runs of characters other than <>()[]\.,;:, white space, @
    // and ", or a quoted text. Domain: a bracketed dotted quad, or labels of letters, digits
    // and hyphens each followed by a point, then two or more letters.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(
            R"((?:[^<>()\[\]\\.,;:\s@"]+(?:\.[^<>()\[\]\\.,;:\s@"]+)*|".+")@)"
            R"((?:\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\]|(?:[a-zA-Z0-9-]+\.)+[a-zA-Z]{2,}))")),
        QRegularExpression::UseUnicodePropertiesOption |
            QRegularExpression::DotMatchesEverythingOption);
    return wholeMatch(pattern, text);
}

bool validateMobile(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:[+0]9)?[0-9]{10,12}")));
    return !text.isEmpty() && wholeMatch(pattern, text);
}

bool isNotString(const QString &text)
{
    return wholeNumber(text).has_value();
}

bool isNumber(const QString &text)
{
    const auto value = wholeNumber(text);
    return value && *value > 1;
}

bool isDecimalNumber(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+[0-9.]*")));
    return wholeMatch(pattern, text);
}

} // namespace Validation
