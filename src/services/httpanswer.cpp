#include "httpanswer.h"

#include <QList>
#include <QStringDecoder>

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

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: only the conversion to QString runs the decoder and sets its error.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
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
    if (namesUtf8(charset) || (charset.isEmpty() && isValidUtf8(body)))
        return body;
    return text().toUtf8();
}
