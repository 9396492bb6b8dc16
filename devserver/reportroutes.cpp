/*
 * Serves a group's activity feed, the list of reports a caller may open, the earliest transaction
 * date, and PDF reports. A fixed catalogue of report kinds, each with an audience, an optional
 * group flag and a set of categories, is filtered by mayOpen in two places. It is filtered when
 * listing reports and again when building one, so a report missing from the list is also refused
 * by number. buildReport gathers the ledger entries that pass its filters into a ReportDocument
 * with totals per category. The report route then renders that document to PDF on the GUI thread,
 * inside service.unlocked.
 */
#include "ledger.h"
#include "reportpdf.h"
#include "service.h"
#include "validation.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QThread>

namespace {

QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

bool on(const Database::Row &group, const char *key)
{
    // A group flag counts as on only when its text is exactly "1".
    return str(group, key) == QLatin1String("1");
}

struct ReportKind
{
    // The list sends this number as both id and position, and buildReport finds a kind by it.
    int position;
    const char *title;
    const char *description;
    enum Audience { Group, Personal, Administrators } audience;
    const char *module; // the group flag the report needs, or nullptr
    QStringList types;  // the categories it lists; empty means every category
};

const QList<ReportKind> &catalogue()
{
    // The positions run from 1 to 8 without repeats, so each number finds at most one kind.
    static const QList<ReportKind> kinds = {
        {1,
         "Group Statement",
         "Every approved transaction of the group",
         ReportKind::Group,
         nullptr,
         {}},
        {2,
         "Contributions Report",
         "Approved contributions by member and event",
         ReportKind::Group,
         nullptr,
         {Category::contribution}},
        {3,
         "Loans Report",
         "Loans taken, loan repayments and interest paid",
         ReportKind::Group,
         "loansModule",
         {Category::loanRequest, Category::loanPayment, Category::interestPayment}},
        {4,
         "Fines Report",
         "Fines charged and fines paid",
         ReportKind::Group,
         "groupFines",
         {Category::fine, Category::finePayment}},
        {5,
         "Group Expenses Report",
         "Money the group spent",
         ReportKind::Group,
         "groupExpenses",
         {Category::groupExpense}},
        {6,
         "Membership Fees Report",
         "Fees paid by joining members",
         ReportKind::Group,
         "membeshipFee",
         {Category::membershipFee}},
        {7, "My Statement", "All your approved transactions", ReportKind::Personal, nullptr, {}},
        {8,
         "Pending Transactions",
         "Transactions waiting for approval",
         ReportKind::Administrators,
         nullptr,
         {}},
    };
    return kinds;
}

bool mayOpen(const ReportKind &kind, const Database::Row &group, const QString &role)
{
    // The module flag is checked before the audience. A disabled module hides its report from
    // everyone, administrators and managers included.
    if (kind.module && !on(group, kind.module))
        return false;
    const bool administrative = role == Role::admin || role == Role::manager;
    switch (kind.audience) {
    case ReportKind::Personal:
        return true;
    case ReportKind::Administrators:
        return administrative;
    // Example: with "accessAllReports" on, an ordinary member is refused every Group kind and the
    // Administrators kind, which leaves only My Statement.
    case ReportKind::Group:
        // "accessAllReports" on keeps ordinary members to their own statement.
        return administrative || !on(group, "accessAllReports");
    }
    // Reached only by an audience value outside the three cases above.
    return false;
}

QJsonArray reportList(Service &service, const Params &params)
{
    const auto group = service.group(params.required("groupCode"));
    if (params.required("type") != QLatin1String("list"))
        throw Refusal(QStringLiteral("Unknown report list type."));
    const QString sentRole = params.required("userRole");
    // The claimed role is only checked for being a known value; it is then set aside in favour of
    // the stored one.
    if (sentRole != Role::member && sentRole != Role::admin && sentRole != Role::manager)
        throw Refusal(QStringLiteral("Unknown role."));
    // The list follows the caller's real role, whatever role the request claims.
    const QString role = str(service.requireMember(str(group, "code"), params.caller()), "role");
    QJsonArray result;
    for (const auto &kind : catalogue()) {
        if (!mayOpen(kind, group, role))
            continue;
        result.append(QJsonObject{
            {QStringLiteral("id"), QString::number(kind.position)},
            {QStringLiteral("title"), QString::fromLatin1(kind.title)},
            {QStringLiteral("description"), QString::fromLatin1(kind.description)},
            {QStringLiteral("position"), QString::number(kind.position)},
        });
    }
    return result;
}

QJsonObject earlyDate(Service &service, const Params &params)
{
    const auto group = service.group(params.required("groupCode"));
    service.requireMember(str(group, "code"), params.caller());
    if (params.required("type") != QLatin1String("earlyDate"))
        throw Refusal(QStringLiteral("Unknown report list type."));
    // MIN(created) is NULL for a group with no transactions. In that case the group's own creation
    // time is answered instead.
    const auto first = service.db().scalar(
        "SELECT MIN(created) FROM transactions WHERE group_code = ?", {group.value("code")});
    return QJsonObject{
        {QStringLiteral("earlyDate"), first.isNull() ? str(group, "created") : first.toString()}};
}

QJsonArray activity(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const auto group = service.group(params.required("groupCode"));
    const QString code = str(group, "code");
    const auto viewer = service.requireMember(code, phone);
    // With "alertToAll" off, members see alerts about other members' transactions no more.
    const bool seesAll = on(group, "alertToAll") || str(viewer, "role") != Role::member;
    // The second placeholder receives 1 or 0. With 1, the OR lets every row through. With 0, only
    // entries that are not in the Transaction category, or that concern the viewer, remain. Rows
    // come newest first, with ties broken by id, and at most 500 are returned. The inner join
    // drops any entry whose acting phone has no user row.
    const auto rows = service.db().query(
        "SELECT a.*, u.fname, u.lname, u.image FROM activity a JOIN users u ON u.phone = a.phone "
        "WHERE a.group_code = ? AND (? OR a.category <> 'Transaction' OR a.affected_phone = ?) "
        "ORDER BY a.time DESC, a.id DESC LIMIT 500",
        {code, seesAll ? 1 : 0, phone});
    QJsonArray result;
    for (const auto &row : rows) {
        result.append(QJsonObject{
            {QStringLiteral("_id"), str(row, "id")},
            {QStringLiteral("activityTitle"), str(row, "title")},
            {QStringLiteral("description"), str(row, "description")},
            {QStringLiteral("fname"), str(row, "fname")},
            {QStringLiteral("lname"), str(row, "lname")},
            {QStringLiteral("image"), str(row, "image")},
            {QStringLiteral("activityTime"), str(row, "time")},
            {QStringLiteral("category"), str(row, "category")},
            {QStringLiteral("affectedUserPhone"), str(row, "affected_phone")},
        });
    }
    return result;
}

// An end date picked as a day (midnight) means the whole of that day.
QString endOfRange(const QString &end)
{
    // A value ending in 00:00:00 keeps its first ten characters, the day, and gets 23:59:59
    // appended. Any other time is used as sent.
    if (!end.endsWith(QLatin1String("00:00:00")))
        return end;
    return end.left(10) + QStringLiteral(" 23:59:59");
}

ReportDocument buildReport(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const auto group = service.group(params.required("groupCode"));
    const QString code = str(group, "code");
    // The type is optional, but a missing type fails this test as well, because only "report"
    // passes.
    if (params.optional("type") != QLatin1String("report"))
        throw Refusal(QStringLiteral("Unknown document type."));
    const auto viewer = service.requireMember(code, phone);
    // An inactive member is refused with 403 before the report number is even looked up.
    if (str(viewer, "active") != QLatin1String("1"))
        throw Refusal(QStringLiteral("Your membership of this group is not active."), 403);
    bool ok = false;
    // If the position is not a number, ok stays false, no candidate matches, and the request gets
    // a 404. An unknown number such as 9 ends the same way.
    const int position = params.required("position").toInt(&ok);
    const ReportKind *kind = nullptr;
    for (const auto &candidate : catalogue()) {
        if (ok && candidate.position == position)
            kind = &candidate;
    }
    if (!kind)
        throw Refusal(QStringLiteral("Unknown report."), 404);
    if (!mayOpen(*kind, group, str(viewer, "role")))
        throw Refusal(QStringLiteral("This report is not available to you."), 403);

    ReportDocument document;
    document.groupName = str(group, "name");
    // The document carries the title and description it was asked for, so the reader sees the
    // report they picked; the catalogue's own words stand in when none came.
    const QString askedTitle = params.optional("title").trimmed();
    const QString askedDescription = params.optional("description").trimmed();
    document.title = askedTitle.isEmpty() ? QString::fromLatin1(kind->title) : askedTitle;
    document.description =
        askedDescription.isEmpty() ? QString::fromLatin1(kind->description) : askedDescription;
    document.generatedFor = str(viewer, "fname") + QLatin1Char(' ') + str(viewer, "lname");
    document.columns = {QStringLiteral("Date"),        QStringLiteral("Member"),
                        QStringLiteral("Type"),        QStringLiteral("Event"),
                        QStringLiteral("Code"),        QStringLiteral("Status"),
                        QStringLiteral("Amount (KES)")};

    // A personal report fixes the member filter to the caller. The selectedMember filter below
    // applies only while member is still empty, so a personal report can never be pointed at
    // someone else.
    QString member = kind->audience == ReportKind::Personal ? phone : QString();
    QString start, end, event;
    if (params.optional("useFilter") == QLatin1String("true")) {
        // A start or end date that yields no value from Validation::dateTime leaves that end of
        // the range open.
        const auto from = Validation::dateTime(params.optional("startDate"));
        const auto to = Validation::dateTime(params.optional("endDate"));
        if (from)
            start = *from;
        if (to)
            end = endOfRange(*to);
        const QString selected = params.optional("selectedMember").trimmed();
        if (params.optional("group") == QLatin1String("false") && !selected.isEmpty() &&
            member.isEmpty()) {
            const auto chosen = service.membership(code, selected);
            member = selected;
            document.filters
                << QStringLiteral("Member: %1 %2").arg(str(chosen, "fname"), str(chosen, "lname"));
        }
        if (params.optional("allevents") == QLatin1String("false") &&
            !params.optional("selEvent").trimmed().isEmpty()) {
            event = params.optional("selEvent").trimmed();
            document.filters << QStringLiteral("Event: %1").arg(event);
        }
    }
    // The period line is prepended so that it comes first. Example: a start with no end reads
    // "Period: <start day> to today".
    if (start.isEmpty() && end.isEmpty())
        document.filters.prepend(QStringLiteral("Period: all dates"));
    else
        document.filters.prepend(QStringLiteral("Period: %1 to %2")
                                     .arg(start.isEmpty() ? QStringLiteral("the beginning")
                                                          : start.left(10),
                                          end.isEmpty() ? QStringLiteral("today") : end.left(10)));
    if (kind->audience == ReportKind::Personal)
        document.filters << QStringLiteral("Member: %1").arg(document.generatedFor);

    // The Administrators kind lists only unapproved entries, and every other kind lists only
    // approved ones.
    const bool pending = kind->audience == ReportKind::Administrators;
    const Ledger ledger(service.db(), group);
    QMap<QString, qint64> byType;
    qint64 total = 0;
    // Oldest first reads best on paper.
    const auto &entries = ledger.entries();
    // The entries are walked from the back, which gives the oldest-first order on paper.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto &entry = *it;
        if (entry.approved == pending)
            continue;
        if (!kind->types.isEmpty() && !kind->types.contains(entry.type))
            continue;
        if (!member.isEmpty() && entry.phone != member)
            continue;
        // Dates are compared as text. This orders correctly only while created and the bounds
        // share the layout that endOfRange relies on.
        if (!start.isEmpty() && entry.created < start)
            continue;
        if (!end.isEmpty() && entry.created > end)
            continue;
        if (!event.isEmpty() && str(entry.row, "event") != event)
            continue;
        document.rows << QStringList{entry.created.left(10),
                                     str(entry.row, "fname") + QLatin1Char(' ') +
                                         str(entry.row, "lname"),
                                     entry.type,
                                     str(entry.row, "event"),
                                     str(entry.row, "receipt"),
                                     str(entry.row, "status"),
                                     Validation::formatCents(entry.cents)};
        // QMap keeps its keys sorted, so the per-category totals come out alphabetically by type.
        byType[entry.type] += entry.cents;
        total += entry.cents;
    }
    // One total per category, named as the group home names its tiles' sums, e.g.
    // "Total Contribution": the same transactions, so the same figure.
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        document.totals << qMakePair(QStringLiteral("Total %1").arg(it.key()),
                                     Validation::formatCents(it.value()));
    // Example: two rows of type A worth 1000 cents and one row of type B worth 500 cents give
    // "Total A", "Total B" and then "3 transactions", whose amount is the formatted 2500 cents.
    document.totals << qMakePair(QStringLiteral("%1 transactions").arg(document.rows.size()),
                                 Validation::formatCents(total));
    return document;
}

QByteArray renderOnGuiThread(const ReportDocument &document)
{
    auto *app = QCoreApplication::instance();
    // When the caller is already on the application's thread, rendering happens directly. A
    // blocking queued call to the caller's own thread would never return.
    if (QThread::currentThread() == app->thread())
        return renderReportPdf(document);
    QByteArray pdf;
    // The calling thread waits until the GUI thread has run the lambda, so capturing pdf and
    // document by reference stays valid.
    QMetaObject::invokeMethod(
        app, [&] { pdf = renderReportPdf(document); }, Qt::BlockingQueuedConnection);
    return pdf;
}

} // namespace

void registerReportRoutes(Service &service, httplib::Server &server)
{
    auto *s = &service;
    service.listGet(server, "/kovaloapi/getActivity.php", Access::Session,
                    [s](const Params &p) { return activity(*s, p); });
    service.listGet(server, "/kovaloapi/reportlist.php", Access::Session,
                    [s](const Params &p) { return reportList(*s, p); });
    service.objectPost(server, "/kovaloapi/reportlist.php", Access::Session,
                       [s](const Params &p) { return earlyDate(*s, p); });
    service.rawGet(server, "/kovaloapi/report.php", Access::Session,
                   [s](const Params &params, httplib::Response &response) {
                       // The document is built before unlocked is entered, so every database read
                       // happens outside that call.
                       const ReportDocument document = buildReport(*s, params);
                       // The document holds everything the PDF shows: rendering it needs no
                       // database, so other requests go on meanwhile.
                       QByteArray pdf;
                       s->unlocked([&] { pdf = renderOnGuiThread(document); });
                       // An inline disposition lets the client show the PDF instead of saving it.
                       response.set_header("Content-Disposition",
                                           "inline; filename=\"report.pdf\"");
                       response.set_content(pdf.toStdString(), "application/pdf");
                   });
}
