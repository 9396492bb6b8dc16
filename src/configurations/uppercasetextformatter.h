#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

// Applied as a text field's validator, it runs on every edit, typed or pasted, and turns the
// new text into capitals while the cursor stays where the edit left it. Payment reference
// codes are entered through it.
class UpperCaseTextFormatter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The edited text in capitals; the cursor position is kept, clamped to the new length
    // (upper-casing can change the length, as "ß" becomes "SS").
    static QString formatEditUpdate(const QString &text, int &cursor);
};
