/*
 * Turns ordered name/value fields into application/x-www-form-urlencoded bytes and back, and
 * builds service URLs from a path and an already encoded query. Names and values become UTF-8,
 * then every byte except the unreserved characters is percent-encoded, so a value holding '&', '='
 * or '+' stays inside its own field. decodeFields reverses this split by split, and serviceUrl
 * appends the encoded target to the base address without re-encoding its escapes.
 */
#include "wire.h"

#include "serviceaddress.h"

namespace Wire {

QByteArray percentEncode(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QByteArray encodeFields(const Fields &fields)
{
    QByteArray out;
    for (const Field &field : fields) {
        if (!out.isEmpty())
            out += '&';
        out += percentEncode(field.name);
        out += '=';
        out += percentEncode(field.value);
    }
    return out;
}

Fields decodeFields(QByteArrayView encoded)
{
    Fields fields;
    qsizetype from = 0;
    // The <= lets the last pair be read; from ends at size + 1. Empty pairs, as in "a=1&&b=2" or a
    // trailing '&', are skipped, and a pair without '=' gets an empty value.
    while (from <= encoded.size()) {
        qsizetype end = encoded.indexOf('&', from);
        if (end < 0)
            end = encoded.size();
        const QByteArrayView pair = encoded.sliced(from, end - from);
        if (!pair.isEmpty()) {
            const qsizetype equals = pair.indexOf('=');
            const QByteArrayView name = equals < 0 ? pair : pair.first(equals);
            const QByteArrayView value = equals < 0 ? QByteArrayView() : pair.sliced(equals + 1);
            fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name.toByteArray())),
                           QString::fromUtf8(QByteArray::fromPercentEncoding(value.toByteArray()))});
        }
        from = end + 1;
    }
    return fields;
}

QString target(const QString &path, const Fields &query)
{
    if (query.isEmpty())
        return path;
    // The encoded query is pure ASCII, so converting it as Latin-1 loses nothing.
    return path + QLatin1Char('?') + QString::fromLatin1(encodeFields(query));
}

QUrl serviceUrl(const QString &encodedTarget)
{
    // fromEncoded keeps %26, %23, %2B and %3D as escapes; QUrl(QString) in tolerant mode
    // would do the same, but fromEncoded makes the "already encoded" contract explicit.
    return QUrl::fromEncoded((ServiceAddress::baseAddress() + encodedTarget).toUtf8(),
                             QUrl::TolerantMode);
}

} // namespace Wire
