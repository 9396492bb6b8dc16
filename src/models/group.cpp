/*
 * Reads groups from JSON as seen by the asking user. A table of twenty-three entries ties each key
 * to the member of the same name, and read passes it to JsonRecord::readFields with nothing added.
 * Twenty-one entries fill plain QString members. groupInterestRate and adminSelfApprove fill
 * std::optional<QString> members through the table's third position. fromJson and listFromJson
 * both run read, through parseObject and parseList.
 */
#include "group.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view groupCode = "groupCode";
constexpr std::string_view groupName = "groupName";
constexpr std::string_view groupImage = "groupImage";
constexpr std::string_view groupCreateDate = "groupCreateDate";
constexpr std::string_view groupMembers = "groupMembers";
constexpr std::string_view userRole = "userRole";
constexpr std::string_view userActive = "userActive";
constexpr std::string_view groupSize = "groupSize";
constexpr std::string_view groupInterestRate = "groupInterestRate";
constexpr std::string_view loansModule = "loansModule";
// The key is spelt exactly as the member is. The text is what gets looked up, so respelling it
// would read a different key and leave the member as it was.
constexpr std::string_view membeshipFee = "membeshipFee";
constexpr std::string_view groupExpenses = "groupExpenses";
constexpr std::string_view groupFines = "groupFines";
constexpr std::string_view alertToAll = "alertToAll";
constexpr std::string_view contributionReminders = "contributionReminders";
constexpr std::string_view downloadReport = "downloadReport";
constexpr std::string_view accessAllReports = "accessAllReports";
constexpr std::string_view adminRecords = "adminRecords";
constexpr std::string_view InterestRateType = "InterestRateType";
constexpr std::string_view InterestRateFrequency = "InterestRateFrequency";
constexpr std::string_view contributionReminderDate = "contributionReminderDate";
constexpr std::string_view contributionEvents = "contributionEvents";
constexpr std::string_view adminSelfApprove = "adminSelfApprove";
} // namespace Key

using F = JsonRecord::Field<Group>;
// A plain QString member goes in the second position. An optional member goes in the third, after
// nullptr. ClickedGroup::fromGroup later takes the code, name, image, userRole, userActive and
// nine of the option texts from the filled record.
constexpr std::array fields{
    F{Key::groupCode, &Group::groupCode},
    F{Key::groupName, &Group::groupName},
    F{Key::groupImage, &Group::groupImage},
    F{Key::groupCreateDate, &Group::groupCreateDate},
    F{Key::groupMembers, &Group::groupMembers},
    F{Key::userRole, &Group::userRole},
    F{Key::userActive, &Group::userActive},
    F{Key::groupSize, &Group::groupSize},
    F{Key::groupInterestRate, nullptr, &Group::groupInterestRate},
    F{Key::loansModule, &Group::loansModule},
    F{Key::membeshipFee, &Group::membeshipFee},
    F{Key::groupExpenses, &Group::groupExpenses},
    F{Key::groupFines, &Group::groupFines},
    F{Key::alertToAll, &Group::alertToAll},
    F{Key::contributionReminders, &Group::contributionReminders},
    F{Key::downloadReport, &Group::downloadReport},
    F{Key::accessAllReports, &Group::accessAllReports},
    F{Key::adminRecords, &Group::adminRecords},
    F{Key::InterestRateType, &Group::InterestRateType},
    F{Key::InterestRateFrequency, &Group::InterestRateFrequency},
    F{Key::contributionReminderDate, &Group::contributionReminderDate},
    F{Key::contributionEvents, &Group::contributionEvents},
    F{Key::adminSelfApprove, nullptr, &Group::adminSelfApprove},
};

// Adds nothing to readFields, since every member comes from its own key. Any check across members,
// or any derived member, would have to run here after readFields succeeds.
bool read(JsonRecord::Object &object, Group &group, QString &error)
{
    return JsonRecord::readFields(object, group, fields, error);
}

} // namespace

Result<Group> Group::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<Group>(json, read, QStringLiteral("group"));
}

Result<QList<Group>> Group::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<Group>(json, read, QStringLiteral("groups"));
}
