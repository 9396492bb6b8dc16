/*
 * Reads report catalogue entries from JSON into three text fields through JsonRecord::readFields.
 * A missing or null description or position keeps its default of one space, and a missing title
 * stays empty.
 */
#include "reportmodel.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view title = "title";
constexpr std::string_view description = "description";
constexpr std::string_view position = "position";
} // namespace Key

using F = JsonRecord::Field<ReportModel>;
// position is read as text, so a number sent for it is kept as its JSON text; the number 3 becomes
// "3".
constexpr std::array fields{
    F{Key::title, &ReportModel::title},
    F{Key::description, &ReportModel::description},
    F{Key::position, &ReportModel::position},
};

bool read(JsonRecord::Object &object, ReportModel &record, QString &error)
{
    return JsonRecord::readFields(object, record, fields, error);
}

} // namespace

Result<ReportModel> ReportModel::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<ReportModel>(json, read, QStringLiteral("report"));
}

Result<QList<ReportModel>> ReportModel::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<ReportModel>(json, read, QStringLiteral("reports"));
}
