#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The display helpers that views call directly: Format.forCurrency(amount),
// Format.verboseDate(text), Format.myFormattedDate(text).
class Format : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Format(QObject *parent = nullptr);

    Q_INVOKABLE static QString forCurrency(double amount);
    // "" when the text is not a service date-time.
    Q_INVOKABLE static QString verboseDate(const QString &serviceText);
    // "" when the text is not a service date-time.
    Q_INVOKABLE static QString myFormattedDate(const QString &serviceText);
};
