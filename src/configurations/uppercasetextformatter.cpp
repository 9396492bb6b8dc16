/*
 * Upper-cases a field's text on every edit and accepts whatever it holds.
 */
#include "uppercasetextformatter.h"

#include <algorithm>

QString UpperCaseTextFormatter::formatEditUpdate(const QString &text, int &cursor)
{
    QString upper = text.toUpper();
    // Upper-casing can change the length, so the cursor is clamped to 0..length.
    cursor = std::clamp(cursor, 0, static_cast<int>(upper.size()));
    return upper;
}

QValidator::State UpperCaseTextFormatter::validate(QString &input, int &pos) const
{
    input = formatEditUpdate(input, pos);
    return Acceptable;
}

void UpperCaseTextFormatter::fixup(QString &input) const
{
    input = input.toUpper();
}
