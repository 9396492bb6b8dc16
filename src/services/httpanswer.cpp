#include "httpanswer.h"

#include <QList>
#include <QStringDecoder>

#include <simdjson.h>

namespace {

// The charset parameter of a Content-Type header, lower-cased; empty when none is named.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.size() > 8 && trimmed.left(8).toLower() == "charset=") {
            QByteArray value = trimmed.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

// Checked in place: decoding a multi-megabyte body just to see whether it decodes would cost
// twice its size again.
bool isValidUtf8(const QByteArray &bytes)
{
    return simdjson::validate_utf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool namesUtf8(const QByteArray &charset)
{
    return charset == "utf-8" || charset == "utf8";
}

} // namespace

QString HttpAnswer::text() const
{
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty())
        return isValidUtf8(body) ? QString::fromUtf8(body) : QString::fromLatin1(body);
    if (namesUtf8(charset))
        return QString::fromUtf8(body);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return QString::fromUtf8(body); // an unknown charset: read it as the service usually sends
    return decoder.decode(body);
}

QByteArray HttpAnswer::utf8() const
{
    const QByteArray charset = charsetOf(contentType);
    // Bytes that are not UTF-8 where UTF-8 is promised read as the text does, with
    // replacement characters, rather than failing the whole answer.
    if ((namesUtf8(charset) || charset.isEmpty()) && isValidUtf8(body))
        return body;
    return text().toUtf8();
}
