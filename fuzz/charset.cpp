// The charset decoding of answer bodies. The input is a Content-Type header, a newline, then
// the body.
#include "httpanswer.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    HttpAnswer answer;
    answer.status = 200;
    answer.contentType = newline < 0 ? QByteArray() : input.left(newline);
    answer.body = newline < 0 ? input : input.mid(newline + 1);

    const QString text = answer.text();
    const QByteArray utf8 = answer.utf8();
    // What the JSON reader gets is always valid UTF-8 ...
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString again = check.decode(utf8);
    if (check.hasError())
        std::abort();
    // ... and says the same as the text, when the text is well-formed.
    if (again != text && QString::fromUtf8(text.toUtf8()) == text)
        std::abort();
    return 0;
}
