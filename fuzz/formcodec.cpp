// The form/query encoder against its inverse: fields made from the input (NUL bytes separate
// names from values) must read back exactly, from a form body and from a request address.
#include "wire.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    Wire::Fields fields;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        fields.append({QString::fromUtf8(parts[i]), QString::fromUtf8(parts[i + 1])});

    const QByteArray encoded = Wire::encodeFields(fields);
    for (const char c : encoded) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                           c == '~' || c == '%' || c == '&' || c == '=';
        if (!plain)
            std::abort();
    }
    const Wire::Fields decoded = Wire::decodeFields(encoded);
    if (decoded.size() != fields.size())
        std::abort();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (decoded[i].name != fields[i].name || decoded[i].value != fields[i].value)
            std::abort();
    }

    // In an address the query must stay exactly as encoded, so it reads back the same.
    const QUrl url = Wire::serviceUrl(Wire::target(QStringLiteral("x.php"), fields));
    if (!url.isValid() || url.query(QUrl::FullyEncoded).toLatin1() != encoded)
        std::abort();
    return 0;
}
