#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// How names and values travel: percent-encoded query strings and form bodies, in the order
// the caller gives. Nothing here trims or otherwise changes a value.
namespace Wire {

struct Field
{
    QString name;
    QString value;
};
using Fields = QList<Field>;

// UTF-8, then every byte outside A-Z a-z 0-9 - . _ ~ as %XX (a space is %20, "+" is %2B).
QByteArray percentEncode(const QString &text);

// name=value pairs joined by "&", both sides percent-encoded. Used for the query string and
// for application/x-www-form-urlencoded bodies alike, so a value reads back the same from
// either place.
QByteArray encodeFields(const Fields &fields);

// The inverse of encodeFields: "&"-separated name=value pairs, each side percent-decoded and
// read as UTF-8. A pair without "=" is a name with an empty value; empty pairs are skipped.
Fields decodeFields(QByteArrayView encoded);

// "path" or "path?name=value&...", already encoded: the part appended to the base address.
QString target(const QString &path, const Fields &query);

// The base address followed by an encoded target, parsed without re-encoding the query.
QUrl serviceUrl(const QString &encodedTarget);

} // namespace Wire
