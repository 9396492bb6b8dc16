/*
 * Serves a group's member list and lets an administrator activate, deactivate or change the role
 * of another member. Every handler first resolves the group through Service::group and checks the
 * caller's membership or role before it reads or writes member rows. The two changes share the
 * checks in target. Each change runs its UPDATE and its activity entry inside one
 * Database::Transaction. registerMemberRoutes binds the handlers to session-only routes, and the
 * list is served for both GET and POST.
 */
#include "service.h"

#include <httplib.h>

namespace {

// Reads one column of a query row as text, looked up by its Latin-1 column name.
QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

const QString adminOnly = QStringLiteral("Only an active administrator of this group can "
                                         "manage its members.");

// Any caller who passes requireMember for the group gets every member row, sorted by first and
// then last name. The column names are renamed to the keys the client reads, for example role
// becomes userRole and active becomes userActive. Every value is sent as a string.
QJsonArray members(Service &service, const Params &params)
{
    const auto group = service.group(params.required("groupCode"));
    // The code stored on the group row is used from here on, not the text the client sent.
    service.requireMember(str(group, "code"), params.caller());
    const auto rows = service.db().query(
        "SELECT u.*, m.role, m.active, m.join_date FROM members m "
        "JOIN users u ON u.phone = m.phone WHERE m.group_code = ? ORDER BY u.fname, u.lname",
        {group.value(QStringLiteral("code"))});
    QJsonArray result;
    for (const auto &row : rows) {
        result.append(QJsonObject{
            {QStringLiteral("fname"), str(row, "fname")},
            {QStringLiteral("lname"), str(row, "lname")},
            {QStringLiteral("phone"), str(row, "phone")},
            {QStringLiteral("email"), str(row, "email")},
            {QStringLiteral("userRole"), str(row, "role")},
            {QStringLiteral("title"), str(row, "title")},
            {QStringLiteral("image"), str(row, "image")},
            {QStringLiteral("join_date"), str(row, "join_date")},
            {QStringLiteral("userActive"), str(row, "active")},
            {QStringLiteral("memberID"), str(row, "member_id")},
        });
    }
    return result;
}

// The member the call changes, after checking that the actor may change them.
Database::Row target(Service &service, const Params &params, const QString &code)
{
    params.sameUserIfSent("actor");
    const QString actor = params.caller();
    const QString phone = params.required("phone");
    // The group must exist and the caller must hold the admin role before the target's membership
    // is looked up. A caller who is not an administrator is therefore refused before any lookup of
    // the target.
    service.group(code);
    service.requireRole(code, actor, {Role::admin}, adminOnly);
    const auto member = service.membership(code, phone);
    // This check covers both the activate route and the role route. An administrator can never
    // deactivate or demote themselves here; another administrator has to do it.
    if (phone == actor)
        throw Refusal(QStringLiteral("You cannot change your own membership; ask another "
                                     "administrator."));
    return member;
}

QJsonObject activate(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString active = params.required("active");
    // Only the exact strings "0" and "1" pass. Anything else, for example "true", is refused
    // before any group or member lookup.
    if (active != QLatin1String("0") && active != QLatin1String("1"))
        throw Refusal(QStringLiteral("\"active\" must be 1 or 0."));
    const auto member = target(service, params, code);
    const QString phone = str(member, "phone");
    auto &db = service.db();
    // The member update and the activity entry share one transaction. The commit is reached only
    // after both have run without throwing.
    Database::Transaction transaction(db);
    db.exec("UPDATE members SET active = ? WHERE group_code = ? AND phone = ?",
            {active, code, phone});
    const bool on = active == QLatin1String("1");
    // The log entry names the member, for example "<fname> <lname> was deactivated.", under the
    // category Membership, with the member's phone as the affected phone.
    service.addActivity(code, params.caller(),
                        on ? QStringLiteral("Member Activated")
                           : QStringLiteral("Member Deactivated"),
                        QStringLiteral("%1 %2 was %3.")
                            .arg(str(member, "fname"), str(member, "lname"),
                                 on ? QStringLiteral("activated") : QStringLiteral("deactivated")),
                        QStringLiteral("Membership"), phone);
    transaction.commit();
    return Service::answer(1, on ? QStringLiteral("The member has been activated.")
                                 : QStringLiteral("The member has been deactivated."));
}

QJsonObject changeRole(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString role = params.required("role");
    // Only the member and manager roles can be set through this route, so no one can be promoted
    // to administrator here. The refusal calls these roles 0 and 2.
    if (role != Role::member && role != Role::manager)
        throw Refusal(QStringLiteral("\"role\" must be 0 or 2."));
    const auto member = target(service, params, code);
    const QString phone = str(member, "phone");
    // Worked example: X is an active administrator and Y is a deactivated administrator. When X
    // demotes Y, the count leaves Y out and finds X, giving 1, so the change goes ahead.
    auto &db = service.db();
    // Counted without the member changed: a deactivated administrator may lose the role
    // while the active ones remain.
    if (str(member, "role") == Role::admin &&
        db.scalar("SELECT COUNT(*) FROM members WHERE group_code = ? AND role = '1' AND "
                  "active = '1' AND phone <> ?",
                  {code, phone})
                .toLongLong() < 1)
        throw Refusal(QStringLiteral("The group's only administrator keeps that role."));
    // The transaction opens only after every refusal, so a refused request writes nothing.
    Database::Transaction transaction(db);
    db.exec("UPDATE members SET role = ? WHERE group_code = ? AND phone = ?", {role, code, phone});
    const bool manager = role == Role::manager;
    service.addActivity(
        code, params.caller(), QStringLiteral("Role Changed"),
        QStringLiteral("%1 %2 is now %3.")
            .arg(str(member, "fname"), str(member, "lname"),
                 manager ? QStringLiteral("a manager") : QStringLiteral("an ordinary member")),
        QStringLiteral("Membership"), phone);
    transaction.commit();
    return Service::answer(1, manager ? QStringLiteral("The member is now a manager.")
                                      : QStringLiteral("The member is now an ordinary member."));
}

} // namespace

void registerMemberRoutes(Service &service, httplib::Server &server)
{
    // The lambdas keep this raw pointer, so the service must outlive the server's handlers.
    auto *s = &service;
    service.listGet(server, "/kovaloapi/getmembers.php", Access::Session,
                    [s](const Params &p) { return members(*s, p); });
    service.listPost(server, "/kovaloapi/getmembers.php", Access::Session,
                     [s](const Params &p) { return members(*s, p); });
    service.command(server, "/kovaloapi/activateordeactivate.php", Access::Session,
                    [s](const Params &p) { return activate(*s, p); });
    service.command(server, "/kovaloapi/toorfromadmin.php", Access::Session,
                    [s](const Params &p) { return changeRole(*s, p); });
}
