/*
 * Exposes the Formatting helpers to QML as static calls, turning a date that does not read into
 * the empty text.
 */
#include "formatsingleton.h"

#include "formatting.h"

Format::Format(QObject *parent) : QObject(parent) {}

QString Format::forCurrency(double amount)
{
    return Formatting::forCurrency(amount);
}

QString Format::verboseDate(const QString &serviceText)
{
    return Formatting::verboseDate(serviceText);
}

QString Format::myFormattedDate(const QString &serviceText)
{
    return Formatting::myFormattedDate(serviceText).value_or(QString());
}
