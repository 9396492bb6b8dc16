/*
 * Reads a group's totals from JSON. A table ties each of thirteen keys to the QString member of
 * the same name, and read hands that table to JsonRecord::readFields with no extra callback.
 * fromJson and listFromJson both run this one read, through parseObject and parseList, under the
 * same label.
 */
#include "dashboarddata.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
// Each key text equals its member's name letter for letter, with snake case and camel case mixed.
// The text is what gets looked up, so changing it changes which key is read, not which member is
// filled.
constexpr std::string_view total_contribution = "total_contribution";
constexpr std::string_view membership_fee = "membership_fee";
constexpr std::string_view total_fines = "total_fines";
constexpr std::string_view total_group_expenses = "total_group_expenses";
constexpr std::string_view total_taken_loans = "total_taken_loans";
constexpr std::string_view interest_this_month = "interest_this_month";
constexpr std::string_view interest_paid_so_far = "interest_paid_so_far";
constexpr std::string_view current_month_average_contribution =
    "current_month_average_contribution";
constexpr std::string_view current_month_highest_contribution =
    "current_month_highest_contribution";
constexpr std::string_view total_repayed_loans = "total_repayed_loans";
constexpr std::string_view totalUnPaidLoans = "totalUnPaidLoans";
constexpr std::string_view totalUnPaidInterests = "totalUnPaidInterests";
constexpr std::string_view totalUnPaidFines = "totalUnPaidFines";
} // namespace Key

using F = JsonRecord::Field<DashBoardData>;
// Every entry gives only a key and a plain QString member, with no third or fourth argument. A
// member left out of this table is never written by the read and keeps its "0.0" default.
constexpr std::array fields{
    F{Key::total_contribution, &DashBoardData::total_contribution},
    F{Key::membership_fee, &DashBoardData::membership_fee},
    F{Key::total_fines, &DashBoardData::total_fines},
    F{Key::total_group_expenses, &DashBoardData::total_group_expenses},
    F{Key::total_taken_loans, &DashBoardData::total_taken_loans},
    F{Key::interest_this_month, &DashBoardData::interest_this_month},
    F{Key::interest_paid_so_far, &DashBoardData::interest_paid_so_far},
    F{Key::current_month_average_contribution, &DashBoardData::current_month_average_contribution},
    F{Key::current_month_highest_contribution, &DashBoardData::current_month_highest_contribution},
    F{Key::total_repayed_loans, &DashBoardData::total_repayed_loans},
    F{Key::totalUnPaidLoans, &DashBoardData::totalUnPaidLoans},
    F{Key::totalUnPaidInterests, &DashBoardData::totalUnPaidInterests},
    F{Key::totalUnPaidFines, &DashBoardData::totalUnPaidFines},
};

// Adds nothing to readFields. Every total comes straight from its own key, so no derived member
// needs filling afterwards. It exists in the shape that parseObject and parseList accept.
bool read(JsonRecord::Object &object, DashBoardData &record, QString &error)
{
    return JsonRecord::readFields(object, record, fields, error);
}

} // namespace

Result<DashBoardData> DashBoardData::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<DashBoardData>(json, read, QStringLiteral("dashboard totals"));
}

Result<QList<DashBoardData>> DashBoardData::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<DashBoardData>(json, read, QStringLiteral("dashboard totals"));
}
