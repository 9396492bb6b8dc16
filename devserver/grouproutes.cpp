/*
 * Serves the group endpoints: listing the caller's groups, showing one group, creating and joining
 * a group, logging a usage hit, and the group and personal dashboards. registerGroupRoutes binds
 * each path to a handler with Access::Session, through listGet for handlers that answer an array
 * and command for those that answer an object. Handlers read request values through Params and
 * refuse by throwing Refusal. The multi-row writes of createGroup and joinGroup run inside one
 * Database::Transaction, so a fault leaves neither a half-made group nor a membership without its
 * activity entry.
 */
#include "ledger.h"
#include "service.h"
#include "validation.h"

#include <httplib.h>
#include <sodium.h>

#include <QSet>

#include <algorithm>

namespace {

// A key absent from the row yields an empty string.
QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

// The group as one user sees it: role and standing are that user's ("" when nobody asks).
QJsonObject groupJson(Service &service, const Database::Row &group, const QString &role,
                      const QString &active)
{
    // Runs its own COUNT per group, and that count includes inactive members; groupID and
    // groupCode both carry the code.
    const QString code = str(group, "code");
    const auto members =
        service.db().scalar("SELECT COUNT(*) FROM members WHERE group_code = ?", {code});
    QJsonObject object{
        {QStringLiteral("groupID"), code},
        {QStringLiteral("groupCode"), code},
        {QStringLiteral("groupName"), str(group, "name")},
        {QStringLiteral("groupImage"), str(group, "image")},
        {QStringLiteral("groupCreateDate"), str(group, "created")},
        {QStringLiteral("groupMembers"), members.toString()},
        {QStringLiteral("userRole"), role},
        {QStringLiteral("userActive"), active},
        {QStringLiteral("groupSize"), str(group, "size")},
        {QStringLiteral("groupInterestRate"), str(group, "interest_rate")},
    };
    // Module settings are passed through as stored text, and a column not in the row comes out as
    // "".
    for (const char *key :
         {"loansModule", "membeshipFee", "groupExpenses", "groupFines", "alertToAll",
          "contributionReminders", "downloadReport", "accessAllReports", "adminRecords",
          "InterestRateType", "InterestRateFrequency", "contributionReminderDate",
          "contributionEvents", "adminSelfApprove"})
        object.insert(QString::fromLatin1(key), str(group, key));
    return object;
}

// One join fetches the groups and the caller's own member row, so role and active are that
// member's values; results are sorted by group name.
QJsonArray groupsOf(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const auto rows = service.db().query(
        "SELECT g.*, m.role AS member_role, m.active AS member_active FROM groups g "
        "JOIN members m ON m.group_code = g.code WHERE m.phone = ? ORDER BY g.name",
        {phone});
    QJsonArray result;
    for (const auto &row : rows)
        result.append(groupJson(service, row, str(row, "member_role"), str(row, "member_active")));
    return result;
}

// The membership check uses the code as stored in the fetched row, and role and standing are left
// blank.
QJsonArray specificGroup(Service &service, const Params &params)
{
    const auto group = service.group(params.required("groupCode"));
    service.requireMember(str(group, "code"), params.caller());
    return QJsonArray{groupJson(service, group, QString(), QString())};
}

// A random unused five-digit code. A few random tries find one while codes are plenty; after
// them the free codes are counted and one of them picked, so that this ends even when the codes
// run out (refused then).
QString freshGroupCode(Service &service)
{
    // space is clamped to 1..90000, so codes run from 10000 to at most 99999 and always have five
    // digits; a space of 100 gives 10000..10099.
    constexpr int firstCode = 10000;
    constexpr int randomTries = 200;
    const int space = std::clamp(service.config().groupCodeSpace, 1, 90000);
    auto &db = service.db();
    // randombytes_uniform(space) answers 0..space-1, and each try costs one lookup.
    for (int i = 0; i < randomTries; ++i) {
        const QString code = QString::number(firstCode + int(randombytes_uniform(space)));
        if (db.one("SELECT code FROM groups WHERE code = ?", {code}).isEmpty())
            return code;
    }
    // After the random tries, every stored code is read and each code in the range not among them
    // is listed, so a free code is found whenever one exists.
    QSet<int> taken;
    for (const auto &row : db.query("SELECT code FROM groups"))
        taken.insert(str(row, "code").toInt());
    QList<int> free;
    for (int code = firstCode; code < firstCode + space; ++code) {
        if (!taken.contains(code))
            free << code;
    }
    if (free.isEmpty())
        throw Refusal(QStringLiteral("No free group code is left."));
    return QString::number(free.at(qsizetype(randombytes_uniform(quint32(free.size())))));
}

// Answers 1 on success and duplicateName when the creator already has a group of the same name,
// compared without regard to case, so "umoja" matches "Umoja".
QJsonObject createGroup(Service &service, const Params &params)
{
    // 3: the creator already runs a group of that name.
    constexpr int duplicateName = 3;
    const QString creator = params.self("groupCreator");
    const QString name = params.required("groupName");
    const QString sizeText = params.required("groupSize");
    const auto user = service.user(creator);
    // isName caps the length at 60 and the extra check sets the minimum at 3.
    if (!Validation::isName(name, 60) || name.size() < 3)
        throw Refusal(QStringLiteral("The group name must be 3 to 60 characters."));
    bool ok = false;
    // toInt fails on text such as "12a", so such a size is refused like one out of range.
    const int size = sizeText.toInt(&ok);
    if (!ok || size < 2 || size > 1000)
        throw Refusal(QStringLiteral("The group size must be a whole number from 2 to 1000."));
    auto &db = service.db();
    if (!db.one("SELECT code FROM groups WHERE creator = ? AND name = ? COLLATE NOCASE",
                {creator, name})
             .isEmpty())
        return Service::answer(duplicateName,
                               QStringLiteral("You already have a group called %1.").arg(name));

    // The code is chosen before the transaction opens; the group row, the creator's membership
    // with role '1', the first event and the activity entry are then written together.
    const QString code = freshGroupCode(service);
    const QString now = Service::now();
    Database::Transaction transaction(db);
    db.exec("INSERT INTO groups (code, name, created, size, creator) VALUES (?, ?, ?, ?, ?)",
            {code, name, now, size, creator});
    db.exec("INSERT INTO members (group_code, phone, role, active, join_date) "
            "VALUES (?, ?, '1', '1', ?)",
            {code, creator, now});
    // Screens that offer events preselect the first one, so every group starts with one.
    db.exec("INSERT INTO events (group_code, title, description, creator, created) "
            "VALUES (?, 'General Contributions', 'Regular contributions', ?, ?)",
            {code, creator, now});
    service.addActivity(
        code, creator, QStringLiteral("Group Created"),
        QStringLiteral("%1 %2 created %3.").arg(str(user, "fname"), str(user, "lname"), name),
        QStringLiteral("Membership"));
    transaction.commit();
    return Service::answer(
        1, QStringLiteral("%1 has been created. Share the group code %2 with your members so that "
                          "they can join.")
               .arg(name, code));
}

// Checks the code format before any lookup, refuses existing members, and refuses when the member
// count (inactive members included) has reached size, so a size-25 group with 25 rows is full. New
// members join with role '0'.
QJsonObject joinGroup(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const QString code = params.required("groupCode");
    const auto user = service.user(phone);
    if (!Validation::isGroupCode(code))
        throw Refusal(QStringLiteral("A group code has five digits."));
    const auto group = service.group(code);
    auto &db = service.db();
    if (!db.one("SELECT phone FROM members WHERE group_code = ? AND phone = ?", {code, phone})
             .isEmpty())
        throw Refusal(QStringLiteral("You are already a member of %1.").arg(str(group, "name")));
    const auto count = db.scalar("SELECT COUNT(*) FROM members WHERE group_code = ?", {code});
    if (count.toLongLong() >= group.value(QStringLiteral("size")).toLongLong())
        throw Refusal(QStringLiteral("%1 is full.").arg(str(group, "name")));
    Database::Transaction transaction(db);
    db.exec("INSERT INTO members (group_code, phone, role, active, join_date) "
            "VALUES (?, ?, '0', '1', ?)",
            {code, phone, Service::now()});
    service.addActivity(
        code, phone, QStringLiteral("New Member"),
        QStringLiteral("%1 %2 joined the group.").arg(str(user, "fname"), str(user, "lname")),
        QStringLiteral("Membership"), phone);
    transaction.commit();
    return Service::answer(1, QStringLiteral("Welcome to %1.").arg(str(group, "name")));
}

QJsonObject usageStatistics(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString phone = params.self("userPhone");
    service.membership(code, phone);
    // Each call adds one row; repeated calls are not merged.
    service.db().exec("INSERT INTO usage (group_code, phone, time) VALUES (?, ?, ?)",
                      {code, phone, Service::now()});
    return Service::answer(1, QStringLiteral("Recorded."));
}

// Totals for the whole group come from Ledger and are wrapped in a one-element array.
QJsonArray dashboard(Service &service, const Params &params)
{
    const auto group = service.group(params.required("groupCode"));
    service.requireMember(str(group, "code"), params.caller());
    return QJsonArray{Ledger(service.db(), group).groupTotals()};
}

// Unlike dashboard, both the membership check and the totals use the phone from params.self.
QJsonArray personalDashboard(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const auto group = service.group(params.required("groupCode"));
    service.requireMember(str(group, "code"), phone);
    return QJsonArray{Ledger(service.db(), group).personalTotals(phone)};
}

} // namespace

// Handlers capture service by pointer, so service must outlive server.
void registerGroupRoutes(Service &service, httplib::Server &server)
{
    auto *s = &service;
    service.listGet(server, "/kovaloapi/getgroups.php", Access::Session,
                    [s](const Params &p) { return groupsOf(*s, p); });
    service.listGet(server, "/kovaloapi/getspecificgroup.php", Access::Session,
                    [s](const Params &p) { return specificGroup(*s, p); });
    service.command(server, "/kovaloapi/creategroup.php", Access::Session,
                    [s](const Params &p) { return createGroup(*s, p); });
    service.command(server, "/kovaloapi/joingroup.php", Access::Session,
                    [s](const Params &p) { return joinGroup(*s, p); });
    service.command(server, "/kovaloapi/usageStatistics.php", Access::Session,
                    [s](const Params &p) { return usageStatistics(*s, p); });
    service.listGet(server, "/kovaloapi/dashboard.php", Access::Session,
                    [s](const Params &p) { return dashboard(*s, p); });
    service.listGet(server, "/kovaloapi/personal_dashboard.php", Access::Session,
                    [s](const Params &p) { return personalDashboard(*s, p); });
}
