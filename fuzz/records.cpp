// Every record's single-record and list reader. The first byte picks the reader, the rest is
// the body. A reader may refuse anything; it must not crash, hang or hold more than the
// body can account for.
#include "activity.h"
#include "dashboarddata.h"
#include "group.h"
#include "member.h"
#include "personaldashboarddata.h"
#include "profiledata.h"
#include "reportmodel.h"
#include "transaction.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename T> void readBoth(bool list, QByteArrayView body)
{
    if (list) {
        const Result<QList<T>> records = T::listFromJson(body);
        // Every record is an object of at least two bytes, with a separator after it.
        if (records.ok() && records.value().size() > body.size() / 2 + 1)
            std::abort();
    } else {
        (void)T::fromJson(body);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView body(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const bool list = data[0] & 1;
    switch ((data[0] >> 1) % 8) {
    case 0: readBoth<Group>(list, body); break;
    case 1: readBoth<Transaction>(list, body); break;
    case 2: readBoth<Member>(list, body); break;
    case 3: readBoth<Activity>(list, body); break;
    case 4: readBoth<DashBoardData>(list, body); break;
    case 5: readBoth<PersonalDashBoardData>(list, body); break;
    case 6: readBoth<ProfileData>(list, body); break;
    case 7: readBoth<ReportModel>(list, body); break;
    }
    return 0;
}
