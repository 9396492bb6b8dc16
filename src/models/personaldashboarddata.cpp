/*
 * Reads one member's totals from JSON: nine keys are written into text fields, and read passes
 * this table to JsonRecord::readFields for both a single object and a list. A missing or null key
 * keeps the field's default "0.0". Any other value is kept as its JSON text, so the number 2.50
 * stays "2.50" and is never converted to double.
 */
#include "personaldashboarddata.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view total_contribution = "total_contribution";
constexpr std::string_view total_fines = "total_fines";
constexpr std::string_view total_taken_loans = "total_taken_loans";
constexpr std::string_view interest_this_month = "interest_this_month";
constexpr std::string_view interest_paid_so_far = "interest_paid_so_far";
constexpr std::string_view total_paid_loans = "total_paid_loans";
constexpr std::string_view yourTotalUnPaidLoans = "yourTotalUnPaidLoans";
constexpr std::string_view yourTotalUnPaidInterests = "yourTotalUnPaidInterests";
constexpr std::string_view yourTotalUnPaidFines = "yourTotalUnPaidFines";
} // namespace Key

using F = JsonRecord::Field<PersonalDashBoardData>;
// No entry sets repeats, so each string value goes through textForm with slot -1. It is then
// packed into the block shared by the document's texts, which parseObject and parseList open with
// a TextScope.
constexpr std::array fields{
    F{Key::total_contribution, &PersonalDashBoardData::total_contribution},
    F{Key::total_fines, &PersonalDashBoardData::total_fines},
    F{Key::total_taken_loans, &PersonalDashBoardData::total_taken_loans},
    F{Key::interest_this_month, &PersonalDashBoardData::interest_this_month},
    F{Key::interest_paid_so_far, &PersonalDashBoardData::interest_paid_so_far},
    F{Key::total_paid_loans, &PersonalDashBoardData::total_paid_loans},
    F{Key::yourTotalUnPaidLoans, &PersonalDashBoardData::yourTotalUnPaidLoans},
    F{Key::yourTotalUnPaidInterests, &PersonalDashBoardData::yourTotalUnPaidInterests},
    F{Key::yourTotalUnPaidFines, &PersonalDashBoardData::yourTotalUnPaidFines},
};

bool read(JsonRecord::Object &object, PersonalDashBoardData &record, QString &error)
{
    return JsonRecord::readFields(object, record, fields, error);
}

} // namespace

Result<PersonalDashBoardData> PersonalDashBoardData::fromJson(QByteArrayView json)
{
    // The object reader and the list reader both use the label "personal totals". A failure reads
    // the same way whether one object or an array was sent.
    return JsonRecord::parseObject<PersonalDashBoardData>(json, read,
                                                          QStringLiteral("personal totals"));
}

Result<QList<PersonalDashBoardData>> PersonalDashBoardData::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<PersonalDashBoardData>(json, read,
                                                        QStringLiteral("personal totals"));
}
