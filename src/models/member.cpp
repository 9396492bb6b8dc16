/*
 * Reads group members from JSON: a table maps ten keys to Member fields, and the single read
 * function passes it to JsonRecord::readFields, which both fromJson and listFromJson use through
 * parseObject and parseList. A missing or null key leaves an optional field as none and memberID
 * empty; keys not in the table are skipped.
 */
#include "member.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view phone = "phone";
constexpr std::string_view email = "email";
constexpr std::string_view userRole = "userRole";
constexpr std::string_view title = "title";
constexpr std::string_view image = "image";
constexpr std::string_view join_date = "join_date";
constexpr std::string_view userActive = "userActive";
constexpr std::string_view memberID = "memberID";
} // namespace Key

using F = JsonRecord::Field<Member>;
// Names, role, title and userActive set repeats, so equal values in successive rows share one
// QString; each one's slot is its position in this table. memberID is the only plain text entry,
// so it keeps the record default instead of becoming none.
constexpr std::array fields{
    F{Key::fname, nullptr, &Member::fname, true},
    F{Key::lname, nullptr, &Member::lname, true},
    F{Key::phone, nullptr, &Member::phone},
    F{Key::email, nullptr, &Member::email},
    F{Key::userRole, nullptr, &Member::userRole, true},
    F{Key::title, nullptr, &Member::title, true},
    F{Key::image, nullptr, &Member::image},
    F{Key::join_date, nullptr, &Member::join_date},
    F{Key::userActive, nullptr, &Member::userActive, true},
    F{Key::memberID, &Member::memberID},
};

bool read(JsonRecord::Object &object, Member &record, QString &error)
{
    return JsonRecord::readFields(object, record, fields, error);
}

} // namespace

Result<Member> Member::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<Member>(json, read, QStringLiteral("member"));
}

Result<QList<Member>> Member::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<Member>(json, read, QStringLiteral("members"));
}
