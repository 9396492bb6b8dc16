/*
 * Serves the group administration endpoints: switching group settings, setting the interest rate,
 * posting to a group's activity feed and replacing the group logo. Each handler looks the group up
 * through service.group and checks the caller's role with requireRole before it writes anything.
 * Settings go through a fixed table that maps request names to columns and picks a validator for
 * each kind. As a result, the column named in the built UPDATE always comes from that table.
 */
#include "pictures.h"
#include "service.h"
#include "validation.h"

#include <httplib.h>

#include <QRegularExpression>

namespace {

QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

// The longest post the service keeps; the form-body cap in CMakeLists.txt is derived from it.
constexpr qsizetype maxPostLength = 2000;
// Like maxPostLength, counted in Unicode code points by createPost.
constexpr qsizetype maxTitleLength = 120;

const QString settingsAdminOnly =
    QStringLiteral("Only an active administrator of this group can change its settings.");

// One row of settingsTable; kind picks the check storedValue applies to the value.
struct Setting
{
    const char *name;   // as the client sends it in "settings"
    const char *column; // the group field it changes
    enum Kind { Flag, Day, Frequency, InterestType } kind;
};

// Each setting name the client sends, and the group field it changes. Columns come only from
// this table, never from the request.
const Setting settingsTable[] = {
    {"loans", "loansModule", Setting::Flag},
    {"membership", "membeshipFee", Setting::Flag},
    {"expenses", "groupExpenses", Setting::Flag},
    {"fines", "groupFines", Setting::Flag},
    {"contributionEvents", "contributionEvents", Setting::Flag},
    {"downloadReport", "downloadReport", Setting::Flag},
    {"accessreports", "accessAllReports", Setting::Flag},
    {"adminRecords", "adminRecords", Setting::Flag},
    {"adminSelfApprove", "adminSelfApprove", Setting::Flag},
    {"alertall", "alertToAll", Setting::Flag},
    {"contributionReminders", "contributionReminders", Setting::Flag},
    {"contributionReminderDate", "contributionReminderDate", Setting::Day},
    {"monthlyORYearly", "InterestRateFrequency", Setting::Frequency},
    {"simpleORCompound", "InterestRateType", Setting::InterestType},
};

// Returns the text to write into the column, or throws Refusal. Flag accepts only "0" or "1". Day
// accepts 1 to 31 and rewrites the number, so "07" is stored as "7". Frequency passes "monthly" or
// "yearly" through unchanged. InterestType maps the client's names to the schema's 'simple' and
// 'compound'.
QString storedValue(const Setting &setting, const QString &value)
{
    switch (setting.kind) {
    case Setting::Flag:
        if (value == QLatin1String("0") || value == QLatin1String("1"))
            return value;
        throw Refusal(QStringLiteral("The value must be 1 or 0."));
    case Setting::Day: {
        bool ok = false;
        const int day = value.toInt(&ok);
        if (ok && day >= 1 && day <= 31)
            return QString::number(day);
        throw Refusal(QStringLiteral("The reminder day must be from 1 to 31."));
    }
    case Setting::Frequency:
        if (value == QLatin1String("monthly") || value == QLatin1String("yearly"))
            return value;
        throw Refusal(QStringLiteral("The value must be monthly or yearly."));
    case Setting::InterestType:
        if (value == QLatin1String("simpleInterest"))
            return QStringLiteral("simple");
        if (value == QLatin1String("compoundInterest"))
            return QStringLiteral("compound");
        throw Refusal(QStringLiteral("The value must be simpleInterest or compoundInterest."));
    }
    // Reached only for a kind value outside the four enumerators.
    return {};
}

// Order: the group is looked up, the caller's admin role is checked, then the setting name is
// resolved and its value checked. An unknown name is therefore reported only to an administrator.
QJsonObject updateSettings(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString name = params.required("settings");
    const QString value = params.required("value");
    params.sameUserIfSent("actor");
    const QString actor = params.caller();
    service.group(code);
    service.requireRole(code, actor, {Role::admin}, settingsAdminOnly);
    const Setting *setting = nullptr;
    // The whole table is scanned; the names are all distinct, so at most one entry matches.
    for (const auto &candidate : settingsTable) {
        if (name == QLatin1String(candidate.name))
            setting = &candidate;
    }
    if (!setting)
        throw Refusal(QStringLiteral("Unknown setting %1.").arg(name));
    const QString stored = storedValue(*setting, value);
    // SQL cannot bind a column name, so the name from the table is spliced into the statement; the
    // value and the group code still go in as parameters.
    const QByteArray sql =
        QByteArray("UPDATE groups SET ") + setting->column + " = ? WHERE code = ?";
    service.db().exec(sql.constData(), {stored, code});
    return Service::answer(1, QStringLiteral("The setting has been saved."));
}

QJsonObject updateRate(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString rate = params.required("newRate");
    params.sameUserIfSent("actor");
    const QString actor = params.caller();
    service.group(code);
    service.requireRole(code, actor, {Role::admin}, settingsAdminOnly);
    // Accepts one to three digits with an optional dot and one to four more: "12.5" and "100"
    // pass, "5.", ".5" and "-1" do not, and "999" matches but fails the value > 100 test.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,3}(\\.\\d{1,4})?")));
    const double value = rate.toDouble();
    if (!decimal.match(rate).hasMatch() || value > 100)
        throw Refusal(QStringLiteral("The interest rate must be a number from 0 to 100."));
    // Stored through QString::number, so "12.50" is saved as "12.5" and "007" as "7".
    service.db().exec("UPDATE groups SET interest_rate = ? WHERE code = ?",
                      {QString::number(value), code});
    service.addActivity(code, actor, QStringLiteral("Interest Rate Changed"),
                        QStringLiteral("The interest rate is now %1%.").arg(QString::number(value)),
                        QStringLiteral("Settings"));
    return Service::answer(
        1, QStringLiteral("The interest rate is now %1%.").arg(QString::number(value)));
}

// The title is required and the description optional, and both are limited by length. "Admin
// Broadcast" needs an administrator and a type of sms or push. "Member Broadcast" accepts the
// member, admin and manager roles. Any other category is refused before anything is written.
QJsonObject createPost(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const QString code = params.required("groupCode");
    const QString category = params.required("category");
    const QString title = params.required("title");
    // A post may have a title alone.
    const QString description = params.optional("description").trimmed();
    service.group(code);
    // Counted in characters as people count them, not in UTF-16 units or bytes.
    if (title.toUcs4().size() > maxTitleLength || description.toUcs4().size() > maxPostLength)
        throw Refusal(QStringLiteral("The post is too long."));
    if (category == QLatin1String("Admin Broadcast")) {
        service.requireRole(code, phone, {Role::admin},
                            QStringLiteral("Only an administrator can send broadcasts."));
        const QString type = params.required("type");
        if (type != QLatin1String("sms") && type != QLatin1String("push"))
            throw Refusal(QStringLiteral("Choose sms or push for the broadcast."));
        // The count of active members is used only in the log line.
        const auto count =
            service.db().scalar("SELECT COUNT(*) FROM members WHERE group_code = ? AND "
                                "active = '1'",
                                {code});
        // Nothing is delivered from here; the log shows what a real service would send.
        Service::log(QStringLiteral("broadcast by %1 to %2 members of %3 via %4")
                         .arg(phone, count.toString(), code, type));
    } else if (category == QLatin1String("Member Broadcast")) {
        service.requireRole(code, phone, {Role::member, Role::admin, Role::manager},
                            QStringLiteral("Only active members can post to the group."));
    } else {
        throw Refusal(QStringLiteral("Unknown post category."));
    }
    // Both categories end as an activity row: the post's title and description become the entry's,
    // and its category is the post category.
    service.addActivity(code, phone, title, description, category);
    return Service::answer(1, QStringLiteral("Your message has been posted to the group."));
}

} // namespace

// Defined in devserver/accountroutes.cpp.
QString storeUploadedPicture(Service &service, const Params &params, const QString &folder);

void registerAdminRoutes(Service &service, httplib::Server &server)
{
    auto *s = &service;
    service.command(server, "/kovaloapi/updateGroupSettings.php", Access::Session,
                    [s](const Params &p) { return updateSettings(*s, p); });
    service.command(server, "/kovaloapi/updateinterestrate.php", Access::Session,
                    [s](const Params &p) { return updateRate(*s, p); });
    // A post of the longest message is more than the library reads by itself.
    service.longFormCommand(server, "/kovaloapi/createpost.php", Access::Session,
                    [s](const Params &p) { return createPost(*s, p); });
    // The admin check comes before storeUploadedPicture, so a caller who is not an administrator
    // causes no decode and no file write.
    service.rawPost(
        server, "/kovaloapi/updategrouplogo.php", Access::Session,
        [s](const Params &params, httplib::Response &response) {
            const QString code = params.required("groupCode");
            s->group(code);
            params.sameUserIfSent("actor");
            s->requireRole(code, params.caller(), {Role::admin}, settingsAdminOnly);
            const QString name = storeUploadedPicture(*s, params, Pictures::logoFolder);
            // Read after the upload: another one may have replaced the logo meanwhile.
            const QString previous = str(s->group(code), "image");
            s->db().exec("UPDATE groups SET image = ? WHERE code = ?", {name, code});
            // Removed only after the group row names the new logo.
            Pictures::remove(s->config().filesDir, Pictures::logoFolder, previous);
            Service::sendJson(response, Service::answer(1, QStringLiteral("Logo updated.")));
        });
}
