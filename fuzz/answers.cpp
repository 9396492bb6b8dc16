// The command and status answer readers. The first byte picks the reader, the rest is the
// body of a 200 answer sent as JSON.
#include "answers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    HttpAnswer answer;
    answer.status = 200;
    answer.contentType = "application/json";
    answer.body = QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 7) {
    case 0: (void)Answers::readCommand(answer); break;
    case 1: {
        const Result<LoginAnswer> login = Answers::readLogin(answer);
        // A user is described exactly when the login succeeded.
        if (login.ok() && login.value().user.has_value() != (login.value().code == 1))
            std::abort();
        break;
    }
    case 2: (void)Answers::readTextList(answer, QStringLiteral("category")); break;
    case 3: (void)Answers::readTextList(answer, QStringLiteral("loanId")); break;
    case 4: (void)Answers::readMemberLines(answer); break;
    case 5: (void)Answers::readEarlyDate(answer); break;
    case 6:
        if (!Answers::readStatus(answer).ok())
            std::abort();
        break;
    }
    return 0;
}
