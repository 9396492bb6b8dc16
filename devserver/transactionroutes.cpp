/*
 * Serves the transaction part of the HTTP API: categories, contribution events, loan choices,
 * recording, paying, listing, editing, deleting and approving transactions.
 * registerTransactionRoutes binds each path to a handler in the anonymous namespace. Each handler
 * reads its Params, checks membership and role through Service, validates fields with Validation,
 * and then reads or writes the events and transactions tables through service.db(). Every write is
 * made inside a Database::Transaction together with an activity entry, and both are committed at
 * the end. New transactions and payments start as 'Waiting' and count once approve() sets them to
 * 'Approved'; Ledger supplies the outstanding amounts that submitCode and the lists rely on.
 */
#include "ledger.h"
#include "service.h"
#include "validation.h"

#include <httplib.h>

#include <QJsonDocument>

namespace {

// Reads a column as text. The flag columns used below ("active", "adminRecords",
// "adminSelfApprove") are compared against the text "1" through it.
QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

// Activity category for entries about transactions: recording, payment codes, edits, deletions and
// approvals. Event creation uses its own category.
const QString transactionCategory = QStringLiteral("Transaction");

// Without groupCode it lists every known category. With groupCode the caller must be a member, and
// only the group's enabled categories are listed. Each name is wrapped as {"type_name": name}.
QJsonArray categories(Service &service, const Params &params)
{
    QStringList names = Category::all();
    if (params.has("groupCode")) {
        const QString code = params.required("groupCode");
        service.requireMember(code, params.caller());
        names = Category::enabledFor(service.group(code));
    }
    QJsonArray result;
    for (const QString &name : names)
        result.append(QJsonObject{{QStringLiteral("type_name"), name}});
    return result;
}

QJsonArray events(Service &service, const QString &code, const QString &caller)
{
    // Only members see a group's events. Every column is returned as text, in id order.
    service.requireMember(code, caller);
    const auto rows =
        service.db().query("SELECT * FROM events WHERE group_code = ? ORDER BY id", {code});
    QJsonArray result;
    for (const auto &row : rows) {
        result.append(QJsonObject{{QStringLiteral("id"), str(row, "id")},
                                  {QStringLiteral("title"), str(row, "title")},
                                  {QStringLiteral("description"), str(row, "description")},
                                  {QStringLiteral("memberLinked"), str(row, "member_linked")},
                                  {QStringLiteral("deactivateDate"), str(row, "deactivate_date")},
                                  {QStringLiteral("created"), str(row, "created")}});
    }
    return result;
}

QJsonObject createEvent(Service &service, const Params &params)
{
    const QString creator = params.self("creator");
    const QString code = params.required("groupCode");
    const QString title = params.required("title");
    const QString description = params.optional("description").trimmed();
    const QString linked = params.optional("memberLinked").trimmed();
    // The result is unused; the call makes Service check the group code before the role check
    // runs.
    service.group(code);
    service.requireRole(code, creator, {Role::admin, Role::manager},
                        QStringLiteral("Only administrators and managers can create contribution "
                                       "events."));
    if (!Validation::isName(title, 80))
        throw Refusal(QStringLiteral("Give the event a title of at most 80 characters."));
    if (description.size() > 500)
        throw Refusal(QStringLiteral("The description is too long."));
    // A missing date and a malformed date both come back empty, and both are refused the same way.
    // A valid date is stored in the normalised "yyyy-MM-dd HH:mm:ss" form.
    const auto until = Validation::dateTime(params.optional("deactivateDate"));
    if (!until)
        throw Refusal(QStringLiteral("Give the event an end date."));
    // A linked member must hold a membership in the group. Leaving it empty stores an empty
    // string.
    if (!linked.isEmpty())
        service.membership(code, linked);
    auto &db = service.db();
    // Titles are unique within a group because createTransaction finds an event by its title
    // alone.
    if (!db.one("SELECT id FROM events WHERE group_code = ? AND title = ?", {code, title})
             .isEmpty())
        throw Refusal(QStringLiteral("The group already has an event called %1.").arg(title));
    // The event row and its activity entry go into one database transaction and are committed
    // together.
    Database::Transaction transaction(db);
    db.exec("INSERT INTO events (group_code, title, description, creator, member_linked, "
            "deactivate_date, created) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {code, title, description, creator, linked, *until, Service::now()});
    service.addActivity(code, creator, QStringLiteral("New Contribution Event"),
                        QStringLiteral("%1: %2").arg(title, description),
                        QStringLiteral("Contribution Event"), linked);
    transaction.commit();
    return Service::answer(
        1, QStringLiteral("The contribution event %1 has been created.").arg(title));
}

// Managers record for other members; administrators only when the group lets them.
bool mayRecordForOthers(const Database::Row &group, const Database::Row &member)
{
    // Membership must be active ("1") before the role counts. An active manager always qualifies;
    // an active administrator qualifies only while the group's adminRecords flag is "1".
    if (str(member, "active") != QLatin1String("1"))
        return false;
    const QString role = str(member, "role");
    return role == Role::manager ||
           (role == Role::admin && str(group, "adminRecords") == QLatin1String("1"));
}

QJsonArray loanIds(Service &service, const Params &params)
{
    // phone is whose loans to list and may differ from the caller; the caller's own membership row
    // decides whether that is allowed.
    const QString phone = params.required("phone");
    const QString code = params.required("groupCode");
    const auto group = service.group(code);
    const auto caller = service.requireMember(code, params.caller());
    // Another member's loans only for someone who may record payments for them.
    if (phone != params.caller() && !mayRecordForOthers(group, caller))
        throw Refusal(QStringLiteral("You may see only your own loans."), 403);
    // The listed phone must also belong to the group. This is checked after the permission, so
    // outsiders learn nothing about other members.
    service.membership(code, phone);
    // Returns only approved loan requests, newest first, with ties on created broken by id.
    // createTransaction accepts loan and interest payments against exactly these loans.
    const auto rows = service.db().query(
        "SELECT loan_id FROM transactions WHERE group_code = ? AND phone = ? AND type = ? AND "
        "status = 'Approved' ORDER BY created DESC, id DESC",
        {code, phone, Category::loanRequest});
    QJsonArray result;
    for (const auto &row : rows)
        result.append(QJsonObject{{QStringLiteral("loanID"), str(row, "loan_id")}});
    return result;
}

// Refuses a payment code that another transaction of the group already carries.
void requireFreshCode(Database &db, const QString &code, const QString &receipt, qint64 except)
{
    // An empty receipt means no code and always passes. COLLATE NOCASE makes codes that differ
    // only in case collide. except leaves out the row being edited; callers pass -1 when there is
    // no such row.
    if (receipt.isEmpty())
        return;
    if (!Validation::isPaymentCode(receipt))
        throw Refusal(QStringLiteral("A payment code has 6 to 20 letters and digits, e.g. "
                                     "QGH4K7L2PZ."));
    if (!db.one("SELECT id FROM transactions WHERE group_code = ? AND receipt = ? COLLATE NOCASE "
                "AND id <> ?",
                {code, receipt, except})
             .isEmpty())
        throw Refusal(QStringLiteral("The payment code %1 has already been used.").arg(receipt));
}

QJsonObject createTransaction(Service &service, const Params &params)
{
    // owner ("for") is whose transaction it is. createdBy must be the caller, and "othernumber",
    // if sent, must be the caller too.
    const QString owner = params.required("for");
    const QString createdBy = params.self("createdby");
    params.sameUserIfSent("othernumber");
    const QString code = params.required("groupCode");
    const QString type = params.required("type");
    const QString amountText = params.required("amount");
    // Codes are stored trimmed and uppercased. The uniqueness check ignores case anyway.
    const QString receipt = params.optional("code").trimmed().toUpper();
    const QString description = params.optional("description").trimmed();
    const QString event = params.optional("contributionEvent").trimmed();
    QString loanId = params.optional("loanid").trimmed();

    const auto group = service.group(code);
    auto &db = service.db();
    // Both people must be members of the group. ownerRow supplies the names used in the activity
    // text.
    const auto creatorRow = service.membership(code, createdBy);
    const auto ownerRow = service.membership(code, owner);
    // Only the creator must be active; the owner's status is not checked here.
    if (str(creatorRow, "active") != QLatin1String("1"))
        throw Refusal(QStringLiteral("Your membership of this group is not active."));
    if (owner != createdBy) {
        if (!mayRecordForOthers(group, creatorRow))
            throw Refusal(QStringLiteral("You may not record transactions for other members."));
    }
    if (!Category::enabledFor(group).contains(type))
        throw Refusal(QStringLiteral("%1 is not a transaction type of this group.").arg(type));
    const auto cents = Validation::parseAmount(amountText);
    if (!cents)
        throw Refusal(QStringLiteral("Enter an amount greater than zero with at most two "
                                     "decimals."));
    if (description.size() > 500)
        throw Refusal(QStringLiteral("The description is too long."));
    requireFreshCode(db, code, receipt, -1);

    // A loan request brings a new loan number, at most 40 characters long. It must be unique among
    // the group's loan requests in any status.
    if (type == Category::loanRequest) {
        if (loanId.isEmpty() || loanId.size() > 40)
            throw Refusal(QStringLiteral("A loan request needs a loan number."));
        if (!db.one("SELECT id FROM transactions WHERE group_code = ? AND loan_id = ? AND type = ?",
                    {code, loanId, Category::loanRequest})
                 .isEmpty())
            throw Refusal(QStringLiteral("The loan number %1 is already taken.").arg(loanId));
    } else if (type == Category::loanPayment || type == Category::interestPayment) {
        // The same loans getuserLoanIDs.php offers: the member's own, once approved.
        const auto loan = db.one("SELECT phone, status FROM transactions WHERE group_code = ? AND "
                                 "loan_id = ? AND type = ?",
                                 {code, loanId, Category::loanRequest});
        // A payment must name an existing loan request of the same owner whose status is
        // 'Approved'. An empty loan number is refused as well.
        if (loanId.isEmpty() || loan.isEmpty() || str(loan, "phone") != owner ||
            str(loan, "status") != QLatin1String("Approved"))
            throw Refusal(QStringLiteral("Choose one of the member's approved loans for this "
                                         "payment."));
    } else {
        // Other types never carry a loan number, even when one was sent.
        loanId.clear();
    }
    // The event is optional. When given, it must exactly match the title of one of the group's
    // events.
    if (!event.isEmpty() &&
        db.one("SELECT id FROM events WHERE group_code = ? AND title = ?", {code, event}).isEmpty())
        throw Refusal(QStringLiteral("The group has no contribution event called %1.").arg(event));

    // Every check above runs before the write. The row is stored as 'Waiting' with the amount in
    // cents, together with its activity entry.
    Database::Transaction transaction(db);
    db.exec("INSERT INTO transactions (group_code, phone, created_by, type, amount_cents, event, "
            "description, receipt, loan_id, status, created) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Waiting', ?)",
            {code, owner, createdBy, type, *cents, event, description, receipt, loanId,
             Service::now()});
    service.addActivity(code, createdBy, QStringLiteral("New Transaction"),
                        QStringLiteral("%1 of KES %2 for %3 %4 is waiting for approval.")
                            .arg(type, Validation::formatCents(*cents), str(ownerRow, "fname"),
                                 str(ownerRow, "lname")),
                        transactionCategory, owner);
    transaction.commit();
    return Service::answer(1, QStringLiteral("The %1 has been recorded. It counts once an "
                                             "administrator approves it.")
                                  .arg(type.toLower()));
}

Database::Row transactionRow(Service &service, const QString &idText)
{
    bool ok = false;
    // For non-numeric text ok stays false and no query runs, so "abc" and an unknown number end in
    // the same 404 refusal. The lookup is not limited to any group; callers check membership of
    // the row's own group afterwards.
    const qint64 id = idText.toLongLong(&ok);
    const auto row =
        ok ? service.db().one("SELECT * FROM transactions WHERE id = ?", {id}) : Database::Row{};
    if (row.isEmpty())
        throw Refusal(QStringLiteral("No transaction has the id %1.").arg(idText), 404);
    return row;
}

QJsonObject submitCode(Service &service, const Params &params)
{
    // Given a loan request or a fine, this creates a waiting payment for whatever remains owed
    // after payments that are still waiting.
    const auto row = transactionRow(service, params.required("transactionID"));
    // Only uppercased, not trimmed. requireFreshCode then checks the format and that the code is
    // unused.
    const QString receipt = params.required("mpesacode").toUpper();
    const QString code = str(row, "group_code");
    const auto group = service.group(code);
    // The member who owes pays; administrators and managers may enter a code for them.
    const auto caller = service.requireMember(code, params.caller());
    const QString callerRole = str(caller, "role");
    if (str(caller, "active") != QLatin1String("1"))
        throw Refusal(QStringLiteral("Your membership of this group is not active."), 403);
    // The owner pays for themselves; an active administrator or manager may also submit a code for
    // someone else's transaction.
    if (str(row, "phone") != params.caller() && callerRole != Role::admin &&
        callerRole != Role::manager)
        throw Refusal(QStringLiteral("You may pay only what you owe yourself."), 403);
    auto &db = service.db();
    // -1 is passed because there is no existing row to exclude.
    requireFreshCode(db, code, receipt, -1);
    // The ledger is built over the whole group and supplies outstanding and interestOutstanding
    // for each entry.
    const Ledger ledger(db, group);
    const auto *entry = ledger.find(row.value(QStringLiteral("id")).toLongLong());
    // The ledger leaves out a transaction whose owner has no account.
    if (!entry)
        throw Refusal(QStringLiteral("No transaction has the id %1.").arg(str(row, "id")), 404);
    if (!entry->approved)
        throw Refusal(QStringLiteral("This transaction is still waiting for approval."));

    // Payments still waiting for approval already claim part of what is owed: asking for the
    // whole again would have the member pay twice once both are approved.
    qint64 waitingPrincipal = 0, waitingInterest = 0, waitingFine = 0;
    // Only unapproved entries are counted. A loan collects waiting loan and interest payments that
    // carry its loan number. A fine collects waiting fine payments whose settles_id is the fine's
    // id.
    for (const auto &other : ledger.entries()) {
        if (other.approved)
            continue;
        if (entry->type == Category::loanRequest && other.loanId == entry->loanId) {
            if (other.type == Category::loanPayment)
                waitingPrincipal += other.cents;
            else if (other.type == Category::interestPayment)
                waitingInterest += other.cents;
        } else if (entry->type == Category::fine && other.type == Category::finePayment &&
                   other.row.value(QStringLiteral("settles_id")).toLongLong() == entry->id) {
            waitingFine += other.cents;
        }
    }
    // Example: a loan with 10000 cents outstanding and a waiting loan payment of 4000 leaves
    // principalLeft at 6000, so the new payment asks for 6000.
    const qint64 principalLeft = entry->outstanding - waitingPrincipal;
    const qint64 interestLeft = entry->interestOutstanding - waitingInterest;
    // Used only when the entry is a fine.
    const qint64 fineLeft = entry->outstanding - waitingFine;

    QString type;
    qint64 cents = 0;
    QVariant settles;
    // The branches run in order. A fine comes first. For a loan, principal is asked for while any
    // remains, and interest only once the principal is covered. Example: principalLeft 0 and
    // interestLeft 500 give an interest payment of 500.
    if (entry->type == Category::fine && fineLeft > 0) {
        type = Category::finePayment;
        cents = fineLeft;
        settles = entry->id;
    } else if (entry->type == Category::loanRequest && principalLeft > 0) {
        type = Category::loanPayment;
        cents = principalLeft;
    } else if (entry->type == Category::loanRequest && interestLeft > 0) {
        type = Category::interestPayment;
        cents = interestLeft;
    } else if (entry->outstanding > 0 || entry->interestOutstanding > 0) {
        throw Refusal(QStringLiteral("Payments waiting for approval already cover what is owed "
                                     "on this transaction."));
    } else {
        throw Refusal(QStringLiteral("Nothing is owed on this transaction."));
    }
    Database::Transaction transaction(db);
    // The payment is recorded under the debtor as both phone and created_by, even when an
    // administrator submits the code. The loan number is filled in only for loans, and settles
    // only for fines.
    db.exec("INSERT INTO transactions (group_code, phone, created_by, type, amount_cents, "
            "description, receipt, loan_id, settles_id, status, created) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Waiting', ?)",
            {code, entry->phone, entry->phone, type, cents,
             QStringLiteral("Payment for transaction %1").arg(entry->id), receipt,
             entry->type == Category::loanRequest ? entry->loanId : QString(), settles,
             Service::now()});
    service.addActivity(code, entry->phone, QStringLiteral("Payment Code Submitted"),
                        QStringLiteral("%1 of KES %2 with code %3 is waiting for approval.")
                            .arg(type, Validation::formatCents(cents), receipt),
                        transactionCategory, entry->phone);
    transaction.commit();
    return Service::answer(1, QStringLiteral("Payment code received. The %1 of KES %2 counts once "
                                             "an administrator approves it.")
                                  .arg(type.toLower(), Validation::formatCents(cents)));
}

QJsonArray allTransactions(Service &service, const Params &params)
{
    const QString code = params.required("groupCode");
    const QString scope = params.required("scope");
    // The listing is always for the caller, because self() ties "phone" to them.
    const QString phone = params.self("phone");
    const auto group = service.group(code);
    service.requireMember(code, phone);
    const Ledger ledger(service.db(), group);
    QJsonArray result;
    // "group" returns every entry of the ledger to administrators and managers. "personal" returns
    // only the caller's own entries that still wait for approval.
    if (scope == QLatin1String("group")) {
        // The whole list, waiting transactions too, is the administrators' working list.
        service.requireRole(code, phone, {Role::admin, Role::manager},
                            QStringLiteral("Only administrators and managers can manage the "
                                           "group's transactions."));
        for (const auto &entry : ledger.entries())
            result.append(Ledger::toJson(entry));
    } else if (scope == QLatin1String("personal")) {
        for (const auto &entry : ledger.entries()) {
            if (entry.phone == phone && !entry.approved)
                result.append(Ledger::toJson(entry));
        }
    } else {
        throw Refusal(QStringLiteral("\"scope\" must be group or personal."));
    }
    return result;
}

QJsonArray byCategory(Service &service, const Params &params, bool personal)
{
    bool ok = false;
    // A non-numeric position leaves ok false. It then gets the same refusal as a position that
    // byPosition does not know.
    const int position = params.required("position").toInt(&ok);
    const auto group = service.group(params.required("groupCode"));
    // Membership is checked against the code stored in the group row.
    service.requireMember(str(group, "code"), params.caller());
    QString phone;
    // The personal variant is tied to the caller through self(). The other variant passes an empty
    // phone to byPosition.
    if (personal)
        phone = params.self("phone");
    const auto list = ok ? Ledger(service.db(), group).byPosition(position, phone) : std::nullopt;
    if (!list)
        throw Refusal(QStringLiteral("Unknown category position."));
    return *list;
}

// Refuses a caller who may not edit or delete the transaction: administrators and managers may
// change any transaction of their group, an ordinary member only their own while it waits, so
// that an approved figure is changed only by those who approve.
void requireMayChange(Service &service, const Database::Row &row, const Params &params)
{
    // The "actor" field, if sent, must be the caller. The membership must be active before the
    // role is considered.
    params.sameUserIfSent("actor");
    const QString actor = params.caller();
    const auto member = service.requireMember(str(row, "group_code"), actor);
    if (str(member, "active") != QLatin1String("1"))
        throw Refusal(QStringLiteral("Your membership of this group is not active."), 403);
    const QString role = str(member, "role");
    if (role == Role::admin || role == Role::manager)
        return;
    if (str(row, "phone") != actor)
        throw Refusal(QStringLiteral("You may change only your own transactions."), 403);
    if (str(row, "status") == QLatin1String("Approved"))
        throw Refusal(QStringLiteral("This transaction has been approved; ask an administrator "
                                     "to change it."),
                      403);
}

bool isLoanPayment(const QString &type)
{
    // Both payment kinds point at a loan through loan_id.
    return type == Category::loanPayment || type == Category::interestPayment;
}

// A loan or fine that payments already point at keeps its type and may not be deleted.
bool hasPayments(Database &db, const Database::Row &row)
{
    // For a loan request, any loan or interest payment with the same loan number counts, whatever
    // its status. For a fine, any transaction whose settles_id is the fine's id counts. Other
    // types never count.
    const QString type = str(row, "type");
    if (type == Category::loanRequest)
        return !db.one("SELECT id FROM transactions WHERE group_code = ? AND loan_id = ? AND "
                       "type IN (?, ?)",
                       {row.value("group_code"), row.value("loan_id"), Category::loanPayment,
                        Category::interestPayment})
                    .isEmpty();
    if (type == Category::fine)
        return !db.one("SELECT id FROM transactions WHERE settles_id = ?", {row.value("id")})
                    .isEmpty();
    return false;
}

QJsonObject updateTransaction(Service &service, const Params &params)
{
    const auto row = transactionRow(service, params.required("tid"));
    const QString type = params.required("type");
    const auto cents = Validation::parseAmount(params.required("amount"));
    const QString receipt = params.optional("code").trimmed().toUpper();
    const QString description = params.optional("description").trimmed();
    const QString code = str(row, "group_code");
    const auto group = service.group(code);
    auto &db = service.db();
    // The permission check runs before the field checks, so a caller who may not edit learns
    // nothing from validation messages.
    requireMayChange(service, row, params);
    if (!cents)
        throw Refusal(QStringLiteral("Enter an amount greater than zero with at most two "
                                     "decimals."));
    if (!Category::enabledFor(group).contains(type))
        throw Refusal(QStringLiteral("%1 is not a transaction type of this group.").arg(type));
    if (description.size() > 500)
        throw Refusal(QStringLiteral("The description is too long."));
    const QString oldReceipt = str(row, "receipt").toUpper();
    // "-" means no code, the same as an empty field. The check runs only when the code differs
    // from the stored one, compared in upper case, so keeping one's own code never collides with
    // itself.
    const QString newReceipt = receipt == QLatin1String("-") ? QString() : receipt;
    if (newReceipt != oldReceipt)
        requireFreshCode(db, code, newReceipt, row.value(QStringLiteral("id")).toLongLong());
    const QString oldType = str(row, "type");
    // Example: a fine that has a payment pointing at it cannot change type. A loan payment may
    // become an interest payment, because both are already loan payments.
    if (type != oldType) {
        if (hasPayments(db, row))
            throw Refusal(QStringLiteral("Payments point at this transaction, so its type stays."));
        // A loan needs a loan number of its own, and a loan payment the loan it pays; the edit
        // form carries neither, and a loan turned into its own payment would pay itself.
        if (type == Category::loanRequest || (isLoanPayment(type) && !isLoanPayment(oldType)))
            throw Refusal(QStringLiteral("Record loans and their payments as new transactions."));
    }
    // The comparison is field by field. An edit that changes nothing leaves an approved row
    // approved.
    const bool changed = type != oldType ||
                         *cents != row.value(QStringLiteral("amount_cents")).toLongLong() ||
                         newReceipt != oldReceipt || description != str(row, "description");
    // An approved transaction that is changed waits for approval again: an approved figure is
    // never changed without someone who approves seeing it.
    const bool wasApproved = str(row, "status") == QLatin1String("Approved");
    const bool backToWaiting = wasApproved && changed;
    // loan_id survives only for loan requests and loan or interest payments, and settles_id only
    // for fine payments. Other types have both cleared.
    const bool keepsLoan = type == Category::loanRequest || isLoanPayment(type);
    const bool keepsFine = type == Category::finePayment;

    Database::Transaction transaction(db);
    // status and approved_by stay as they were unless backToWaiting is set; in that case
    // approved_by is blanked.
    db.exec("UPDATE transactions SET type = ?, amount_cents = ?, receipt = ?, description = ?, "
            "loan_id = ?, settles_id = ?, status = ?, approved_by = ? WHERE id = ?",
            {type, *cents, newReceipt, description, keepsLoan ? str(row, "loan_id") : QString(),
             keepsFine ? row.value(QStringLiteral("settles_id")) : QVariant(),
             backToWaiting ? QStringLiteral("Waiting") : str(row, "status"),
             backToWaiting ? QString() : str(row, "approved_by"), row.value("id")});
    service.addActivity(
        code, params.caller(), QStringLiteral("Transaction Edited"),
        QStringLiteral("Transaction %1 is now a %2 of KES %3%4.")
            .arg(str(row, "id"), type, Validation::formatCents(*cents),
                 backToWaiting ? QStringLiteral(", waiting for approval again") : QString()),
        transactionCategory, str(row, "phone"));
    transaction.commit();
    return Service::answer(1, backToWaiting
                                  ? QStringLiteral("The transaction has been updated. It waits "
                                                   "for approval again.")
                                  : QStringLiteral("The transaction has been updated."));
}

QJsonObject deleteTransaction(Service &service, const Params &params)
{
    const auto row = transactionRow(service, params.required("tid"));
    auto &db = service.db();
    // Deleting uses the same permission rule as editing.
    requireMayChange(service, row, params);
    // Payments must be deleted first, so no payment is left pointing at a loan or fine that no
    // longer exists.
    if (hasPayments(db, row))
        throw Refusal(QStringLiteral("Payments point at this transaction; delete them first."));
    Database::Transaction transaction(db);
    // The activity text uses the type and amount from the row that was read before the delete.
    db.exec("DELETE FROM transactions WHERE id = ?", {row.value("id")});
    service.addActivity(
        str(row, "group_code"), params.caller(), QStringLiteral("Transaction Deleted"),
        QStringLiteral("%1 of KES %2 was deleted.")
            .arg(str(row, "type"), Validation::formatCents(row.value("amount_cents").toLongLong())),
        transactionCategory, str(row, "phone"));
    transaction.commit();
    return Service::answer(1, QStringLiteral("The transaction has been deleted."));
}

QJsonObject approve(Service &service, const Params &params)
{
    const auto row = transactionRow(service, params.required("tid"));
    const QString status = params.required("status");
    const QString approver = params.self("approver");
    const QString code = str(row, "group_code");
    const auto group = service.group(code);
    // Only these two values are accepted, so approving and setting back to waiting both go through
    // this one function.
    if (status != QLatin1String("Approved") && status != QLatin1String("Waiting"))
        throw Refusal(QStringLiteral("\"status\" must be Approved or Waiting."));
    service.requireRole(code, approver, {Role::admin, Role::manager},
                        QStringLiteral("Only administrators and managers can approve "
                                       "transactions."));
    const QString owner = str(row, "phone");
    // When the group's adminSelfApprove flag is "1", the approver may be neither the owner nor the
    // creator of the transaction.
    if (str(group, "adminSelfApprove") == QLatin1String("1") &&
        (owner == approver || str(row, "created_by") == approver))
        throw Refusal(QStringLiteral("This group does not let you approve your own "
                                     "transactions; ask another administrator."));
    // A repeated request succeeds without writing anything or adding an activity entry.
    if (status == str(row, "status"))
        return Service::answer(
            1, QStringLiteral("The transaction is already %1.").arg(status.toLower()));
    auto &db = service.db();
    Database::Transaction transaction(db);
    // approved_by records the approver on approval and is blanked when the transaction is set back
    // to 'Waiting'.
    db.exec("UPDATE transactions SET status = ?, approved_by = ? WHERE id = ?",
            {status, status == QLatin1String("Approved") ? approver : QString(), row.value("id")});
    // The owner's membership row supplies the names in the activity text.
    const auto who = service.membership(code, owner);
    service.addActivity(
        code, approver,
        status == QLatin1String("Approved") ? QStringLiteral("Transaction Approved")
                                            : QStringLiteral("Transaction Set To Waiting"),
        QStringLiteral("%1 of KES %2 by %3 %4.")
            .arg(str(row, "type"), Validation::formatCents(row.value("amount_cents").toLongLong()),
                 str(who, "fname"), str(who, "lname")),
        transactionCategory, owner);
    transaction.commit();
    return Service::answer(1, status == QLatin1String("Approved")
                                  ? QStringLiteral("The transaction has been approved.")
                                  : QStringLiteral("The transaction is waiting again."));
}

} // namespace

void registerTransactionRoutes(Service &service, httplib::Server &server)
{
    // The handlers capture this pointer, so service must outlive the server. Every route requires
    // a session.
    auto *s = &service;
    service.listPost(server, "/kovaloapi/gettransactioncats.php", Access::Session,
                     [s](const Params &p) { return categories(*s, p); });
    // One path, two kinds of answer: the event list (category "getevents" in the query) and
    // the creation of an event (a command).
    service.rawPost(server, "/kovaloapi/contributionEvent.php", Access::Session,
                    [s](const Params &params, httplib::Response &response) {
                        // Errors from the listing are not caught here, unlike the creation path
                        // below.
                        if (params.optional("category") == QLatin1String("getevents")) {
                            Service::sendJson(response, events(*s, params.required("groupCode"),
                                                               params.caller()));
                            return;
                        }
                        // A refusal during creation is turned into Service::answer(0, message) in
                        // the response.
                        try {
                            if (params.optional("category") !=
                                QLatin1String("createContributionEvent"))
                                throw Refusal(QStringLiteral("Unknown event category."));
                            Service::sendJson(response, createEvent(*s, params));
                        } catch (const Refusal &refusal) {
                            Service::sendJson(response, Service::answer(0, refusal.message()));
                        }
                    });
    service.listPost(server, "/kovaloapi/getuserLoanIDs.php", Access::Session,
                     [s](const Params &p) { return loanIds(*s, p); });
    service.command(server, "/kovaloapi/createloantransaction.php", Access::Session,
                    [s](const Params &p) { return createTransaction(*s, p); });
    service.command(server, "/kovaloapi/submitcodetransaction.php", Access::Session,
                    [s](const Params &p) { return submitCode(*s, p); });
    service.listGet(server, "/kovaloapi/alltransactions.php", Access::Session,
                    [s](const Params &p) { return allTransactions(*s, p); });
    service.listGet(server, "/kovaloapi/alltransactions_bycat.php", Access::Session,
                    [s](const Params &p) { return byCategory(*s, p, false); });
    service.listGet(server, "/kovaloapi/alltransactions_bycatandperson.php", Access::Session,
                    [s](const Params &p) { return byCategory(*s, p, true); });
    service.command(server, "/kovaloapi/updatetransaction.php", Access::Session,
                    [s](const Params &p) { return updateTransaction(*s, p); });
    service.command(server, "/kovaloapi/deltransaction.php", Access::Session,
                    [s](const Params &p) { return deleteTransaction(*s, p); });
    service.command(server, "/kovaloapi/approveordissapprove.php", Access::Session,
                    [s](const Params &p) { return approve(*s, p); });
}
