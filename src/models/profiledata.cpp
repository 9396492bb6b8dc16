/*
 * Reads the user's profile from JSON: six keys map to optional text fields, and read hands the
 * table to JsonRecord::readFields for both fromJson and listFromJson. A missing or null key leaves
 * its field none, and unknown keys are skipped.
 */
#include "profiledata.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view phone = "phone";
constexpr std::string_view email = "email";
constexpr std::string_view title = "title";
constexpr std::string_view image = "image";
} // namespace Key

using F = JsonRecord::Field<ProfileData>;
// No entry sets repeats, so string values are packed into the document's shared block rather than
// looked up among recent texts.
constexpr std::array fields{
    F{Key::fname, nullptr, &ProfileData::fname}, F{Key::lname, nullptr, &ProfileData::lname},
    F{Key::phone, nullptr, &ProfileData::phone}, F{Key::email, nullptr, &ProfileData::email},
    F{Key::title, nullptr, &ProfileData::title}, F{Key::image, nullptr, &ProfileData::image},
};

bool read(JsonRecord::Object &object, ProfileData &record, QString &error)
{
    return JsonRecord::readFields(object, record, fields, error);
}

} // namespace

Result<ProfileData> ProfileData::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<ProfileData>(json, read, QStringLiteral("profile"));
}

Result<QList<ProfileData>> ProfileData::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<ProfileData>(json, read, QStringLiteral("profile"));
}
