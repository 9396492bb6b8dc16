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

QString target(const QString &path, const Fields &query)
{
    if (query.isEmpty())
        return path;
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
