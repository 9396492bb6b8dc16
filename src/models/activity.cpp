/*
 * Reads activity-feed entries from JSON text. Five members come straight from keys of the same
 * name through a field table. The "fname" and "lname" keys are caught by a callback and joined
 * into name. One read routine serves both the single object and the list, through
 * JsonRecord::parseObject and parseList. The two name parts stay views into the parsed text until
 * they are joined, before read returns.
 */
#include "activity.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view activityTitle = "activityTitle";
constexpr std::string_view description = "description";
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view image = "image";
constexpr std::string_view activityTime = "activityTime";
constexpr std::string_view category = "category";
} // namespace Key

using F = JsonRecord::Field<Activity>;
constexpr std::array fields{
    F{Key::activityTitle, &Activity::activityTitle, nullptr, true},
    F{Key::description, &Activity::description},
    F{Key::image, &Activity::image, nullptr, true},
    F{Key::activityTime, &Activity::activityTime},
    F{Key::category, &Activity::category, nullptr, true},
};
// Equals the table's entry count, 5, which is one past the last entry's position; adding a field
// moves this slot along with it.
constexpr int nameSlot = static_cast<int>(fields.size());

bool read(JsonRecord::Object &object, Activity &activity, QString &error)
{
    std::optional<std::string_view> fname;
    std::optional<std::string_view> lname;
    // Returning true for any other key lets that key pass without failing the read. emplace()
    // starts each part from empty, so a repeated key keeps its last text.
    const auto names = [&](std::string_view key, JsonRecord::Value &value, QString &why) {
        if (key == Key::fname)
            return JsonRecord::requiredString(value, key, fname.emplace(), why);
        if (key == Key::lname)
            return JsonRecord::requiredString(value, key, lname.emplace(), why);
        return true;
    };
    if (!JsonRecord::readFields(object, activity, fields, names, error))
        return false;
    // A missing key leaves its optional empty. Both are checked together, so the error names the
    // pair rather than the one that is absent.
    if (!fname || !lname) {
        error = QStringLiteral("\"fname\" or \"lname\" is missing");
        return false;
    }
    // fname "Ann" and lname "Lee" give "Ann Lee". The views point into the parser's buffer, so the
    // join must happen here while the document is still open.
    activity.name = JsonRecord::joinedName(*fname, *lname, nameSlot);
    return true;
}

} // namespace

Result<Activity> Activity::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<Activity>(json, read, QStringLiteral("activity"));
}

Result<QList<Activity>> Activity::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<Activity>(json, read, QStringLiteral("activities"));
}
