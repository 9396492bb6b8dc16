/*
 * Builds the screen state that the administrators' transaction screen and the member's pending
 * screen share, around one typed list model whose roles, search fields and sort keys come from
 * transactionSchema. populateTransactions loads that model from the subclass's listRequest and
 * resets search and order first. A tap on a card goes through target, which copies the record into
 * m_target. The status, edit and delete commands are then sent for that copy, and every command
 * answer ends in answered, whose "Ok" reloads the list and emits actionFinished. The order table
 * supplies both the offered order names and the sort applied to the list, matched by their
 * translated text.
 */
#include "transactionliststate.h"

#include "formatting.h"
#include "pictures.h"
#include "session.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <utility>

namespace {

// The two status values the service uses. askStatusChange proposes whichever one the transaction
// does not have now.
const QString approved = QStringLiteral("Approved");
const QString waiting = QStringLiteral("Waiting");

// Sort key names used both by the order table and by the schema's sortKeys. The two must name a
// key the same way for an order choice to match a sort key.
const QString byStatus = QStringLiteral("status");
const QString byAmount = QStringLiteral("amount");
const QString byName = QStringLiteral("name");
const QString byCreated = QStringLiteral("created");
const QString byType = QStringLiteral("type");

// One order choice: its label, the sort key, the direction, and whether it belongs only to screens
// that can change the status.
struct Order
{
    const char *choice; // in English; shown translated

    QString key;
    bool descending;
    bool statusOnly; // offered only where the status can be changed
};

// Ten choices in the order they are offered. The two statusOnly rows are dropped by orderOptions
// when the variant has no status change, which leaves eight.
const std::array<Order, 10> &orders()
{
    static const std::array<Order, 10> table{{
        {QT_TRANSLATE_NOOP("TransactionListState", "Approved First"), byStatus, false, true},
        {QT_TRANSLATE_NOOP("TransactionListState", "Waiting First"), byStatus, true, true},
        {QT_TRANSLATE_NOOP("TransactionListState", "Amount"), byAmount, false, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Amount Desc"), byAmount, true, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Member Name"), byName, false, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Member Name Desc"), byName, true, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Date Created"), byCreated, false, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Date Created Desc"), byCreated, true, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Transaction Type"), byType, false, false},
        {QT_TRANSLATE_NOOP("TransactionListState", "Transaction Type Desc"), byType, true, false},
    }};
    return table;
}

// An absent optional field reads as an empty string, so roles, search and sort all treat a missing
// value like an empty one.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

bool isApproved(const Transaction &t)
{
    // Exact comparison. Any other status text, and an absent status, counts as not approved.
    return t.status == approved;
}

// searchTid adds the transaction ID as a fifth search field. The constructor passes statusChange
// here, so only the screen that can change status searches by ID.
ListModel<Transaction>::Schema transactionSchema(bool searchTid)
{
    using Model = ListModel<Transaction>;
    Model::Schema schema;
    schema.roles = {
        {"name", [](const Transaction &t) { return QVariant(t.name.toUpper()); }},
        {"type", [](const Transaction &t) { return QVariant(text(t.t_type)); }},
        {"amountText",
         [](const Transaction &t) { return QVariant(Formatting::forCurrency(t.amount)); }},
        {"loanLine",
         [](const Transaction &t) {
             // An absent type reads as "" and is not in hasLoanLine's list, so it still gets a
             // line, "Loan ID: " followed by the loan or by nothing.
             return QVariant(TransactionListState::hasLoanLine(text(t.t_type))
                                 ? QCoreApplication::translate("TransactionListState", "Loan ID: %1")
                                       .arg(text(t.loanID))
                                 : QString());
         }},
        {"payCode", [](const Transaction &t) { return QVariant(t.receipt); }},
        {"created",
         [](const Transaction &t) {
             // An absent creation date reaches verboseDate as an empty string.
             return QVariant(Formatting::verboseDate(text(t.created_date)));
         }},
        {"tid", [](const Transaction &t) { return QVariant(text(t.t_id)); }},
        // A single blank stands for no description.
        {"description",
         [](const Transaction &t) {
             // Any text of one character or less is hidden, not only the single blank.
             return QVariant(t.description.size() > 1 ? t.description : QString());
         }},
        {"approved", [](const Transaction &t) { return QVariant(isApproved(t)); }},
        {"picture",
         [](const Transaction &t) {
             const QString image = text(t.image);
             // No image name gives an empty URL rather than a picture URL built from an empty
             // name.
             return QVariant(image.isEmpty() ? QUrl() : Pictures::profilePicture(image));
         }},
        {"actionable", [](const Transaction &t) { return QVariant(!text(t.t_id).isEmpty()); }},
    };
    // The amount is searched as decimalText writes it, so typing "250.0" finds an amount of 250,
    // and so does "250", which is part of that text.
    schema.searchFields = {
        [](const Transaction &t) { return t.name; },
        [](const Transaction &t) { return TransactionListState::decimalText(t.amount); },
        [](const Transaction &t) { return t.receipt; },
        [](const Transaction &t) { return text(t.loanID); },
    };
    if (searchTid)
        schema.searchFields.append([](const Transaction &t) { return text(t.t_id); });
    // The date orders compare created_date as text, not as a parsed date.
    schema.sortKeys = {
        Model::SortKey::byText(byStatus, [](const Transaction &t) { return text(t.status); }),
        Model::SortKey::byNumber(byAmount, [](const Transaction &t) { return t.amount; }),
        Model::SortKey::byText(byName, [](const Transaction &t) { return t.name; }),
        Model::SortKey::byText(byCreated,
                               [](const Transaction &t) { return text(t.created_date); }),
        Model::SortKey::byText(byType, [](const Transaction &t) { return text(t.t_type); }),
    };
    return schema;
}

} // namespace

// m_variant is declared before m_transactions, so it is already moved in when transactionSchema
// reads statusChange. The model is parented to this state.
TransactionListState::TransactionListState(Variant variant, QObject *parent)
    : ScreenState(parent), m_variant(std::move(variant)),
      m_transactions(new ListModel<Transaction>(transactionSchema(m_variant.statusChange), this))
{
    // The title embeds the count, so every change of the count must re-announce the title.
    connect(m_transactions, &RecordListModel::countChanged, this,
            &TransactionListState::titleChanged);
}

QString TransactionListState::title() const
{
    // For example, "Transaction Management (%1)" with 12 records reads "Transaction Management
    // (12)".
    return m_variant.titleFormat.arg(m_transactions->count());
}

QStringList TransactionListState::orderOptions() const
{
    QStringList options;
    // Translating here keeps the offered strings equal to what orderByTransactions compares with
    // tr(order.choice).
    for (const Order &order : orders()) {
        if (m_variant.statusChange || !order.statusOnly)
            options.append(tr(order.choice));
    }
    return options;
}

QString TransactionListState::decimalText(double amount)
{
    // The shortest text that reads back as the same number, as the service's users see amounts
    // elsewhere; a whole number still shows that it is a decimal.
    QString written = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    // QString::number with FloatingPointShortest gives "250" for 250, which becomes "250.0". 99.5
    // already has its point and stays "99.5".
    if (!written.contains(QLatin1Char('.')))
        written += QStringLiteral(".0");
    return written;
}

bool TransactionListState::hasLoanLine(const QString &type)
{
    // The types are compared exactly and case-sensitively. Any other text, including an empty one,
    // keeps the loan line.
    static const QStringList withoutLoan{
        QStringLiteral("Contribution Payment"), QStringLiteral("Lateness Fine"),
        QStringLiteral("Group Expense"), QStringLiteral("Membership Fee")};
    return !withoutLoan.contains(type);
}

void TransactionListState::setEditType(const QString &type)
{
    // The flag is set even when the same type is chosen again, so type names arriving afterwards
    // still leave the choice alone.
    m_typeChosen = true;
    if (std::exchange(m_editType, type) != type)
        emit editChanged();
}

void TransactionListState::setEditAmount(const QString &text)
{
    if (std::exchange(m_editAmount, text) != text)
        emit editChanged();
}

void TransactionListState::setEditCode(const QString &text)
{
    if (std::exchange(m_editCode, text) != text)
        emit editChanged();
}

void TransactionListState::setEditComments(const QString &text)
{
    if (std::exchange(m_editComments, text) != text)
        emit editChanged();
}

void TransactionListState::begin()
{
    populateTransactions();
}

void TransactionListState::populateTransactions()
{
    // The cards shown stay until the answer replaces them, so a reload does not flash the
    // empty-list text at a user who has transactions.
    m_transactions->search({});
    // The order is reset together with the search, so the view shows no order while the list
    // reloads.
    setSelectedOrder({});
    Endpoints::send(listRequest(), this, [this](Result<QList<Transaction>> answer) {
        if (!answer.ok()) {
            // On failure the list is emptied and the retry policy offers a reload. m_loading is
            // left as it was.
            m_transactions->setRecords({});
            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
            return;
        }
        m_transactions->setRecords(std::move(answer).value());
        // The records arrive in the service's order. This clears any order chosen while the
        // request was out, so the selection shown matches the records.
        setSelectedOrder({});
        // std::exchange returns the old value, so loadingChanged fires only on the first
        // successful answer.
        if (std::exchange(m_loading, false))
            emit loadingChanged();
    });
}

void TransactionListState::filterAction(const QString &text)
{
    m_transactions->search(text);
}

void TransactionListState::orderByTransactions(const QString &choice)
{
    // This rejects anything not offered on this screen, for example "Approved First" where the
    // status cannot change, even though that choice is in the table.
    if (!orderOptions().contains(choice))
        return;
    for (const Order &order : orders()) {
        // The match is made against the translated label, the same text orderOptions offered.
        if (tr(order.choice) == choice) {
            m_transactions->sortBy(order.key, order.descending);
            setSelectedOrder(choice);
            return;
        }
    }
}

void TransactionListState::setSelectedOrder(const QString &order)
{
    if (std::exchange(m_selectedOrder, order) != order)
        emit selectedOrderChanged();
}

bool TransactionListState::target(int row)
{
    // A row with no record, or a record without an ID, returns false and leaves m_target as it
    // was.
    const Transaction *transaction = m_transactions->recordAt(row);
    // Without an ID there is nothing the service could act on.
    if (!transaction || text(transaction->t_id).isEmpty())
        return false;
    m_target = *transaction;
    return true;
}

void TransactionListState::askStatusChange(int row)
{
    if (!m_variant.statusChange || !target(row))
        return;
    // The status toggles: "Approved" proposes "Waiting", and any other status proposes "Approved".
    const QString status = isApproved(*m_target) ? waiting : approved;
    if (std::exchange(m_transactionStatus, status) != status)
        emit transactionStatusChanged();
    // The confirmation is requested even when the proposed status equals the previous one and no
    // change signal fired.
    emit statusConfirmRequested();
}

void TransactionListState::confirmStatusChange()
{
    // askStatusChange must have run first. m_transactionStatus starts empty, so a confirm with no
    // earlier ask does nothing.
    if (!m_target || m_transactionStatus.isEmpty())
        return;
    const QString shown = m_transactionStatus == approved ? tr("Approved") : tr("Waiting");
    showLoading(tr("Please wait as we %1 the transaction..").arg(shown),
                tr("%1 Transaction").arg(shown));
    Endpoints::send(Endpoints::approveOrDisapprove(text(m_target->t_id), m_transactionStatus,
                                                   Session::instance().phone()),
                    this, [this](const Result<CommandAnswer> &result) {
                        answered(result, tr("Transaction"));
                    });
}

void TransactionListState::editTransaction(int row)
{
    if (!target(row))
        return;
    // The counter is raised before the request goes out, so getTransactionTypes captures this
    // opening's number.
    ++m_editOpening;
    m_typeChosen = false;
    // The dialog starts from the record's values. An amount of 250 appears as "250.0".
    m_editAmount = decimalText(m_target->amount);
    m_editCode = m_target->receipt;
    m_editComments = m_target->description;
    // The transaction's own type from the start: should the names not arrive, "Update" keeps
    // the type instead of sending the one chosen for another transaction.
    m_editType = text(m_target->t_type);
    emit editChanged();
    emit editRequested();
    getTransactionTypes(m_editOpening);
}

void TransactionListState::getTransactionTypes(quint64 opening)
{
    Endpoints::send(Endpoints::getTransactionCategories(), this,
                    [this, opening](Result<QStringList> names) {
                        if (!names.ok()) {
                            // The dialog keeps the names it has and the transaction's type.
                            reportFailure(names.failure(), FailurePolicy::Snackbar);
                            return;
                        }
                        // The names are stored whatever opening they answer, so the latest list is
                        // always offered.
                        m_typeNames = std::move(names).value();
                        emit typeNamesChanged();
                        // The type is only reset for the newest opening, when the user has chosen
                        // none and a target exists. This keeps a slow answer from overriding a
                        // later dialog.
                        if (opening != m_editOpening || m_typeChosen || !m_target)
                            return;
                        m_editType = text(m_target->t_type);
                        emit editChanged();
                    });
}

void TransactionListState::updateTransaction()
{
    if (!m_target)
        return;
    showLoading(tr("Please wait as we update the transaction.."), tr("Transaction"));
    // The amount, comments and code go out trimmed. The type is sent as chosen, and the ID is
    // taken from the copy made when the dialog opened.
    Endpoints::send(Endpoints::updateTransaction(m_editAmount.trimmed(), m_editType,
                                                 m_editComments.trimmed(), m_editCode.trimmed(),
                                                 text(m_target->t_id)),
                    this, [this](const Result<CommandAnswer> &result) {
                        answered(result, tr("Update Transaction"));
                    });
}

void TransactionListState::askDelete(int row)
{
    if (target(row))
        emit deleteConfirmRequested();
}

void TransactionListState::confirmDelete()
{
    if (!m_target)
        return;
    showLoading(tr("Please wait as we delete the transaction.."), tr("Delete Transaction"));
    Endpoints::send(Endpoints::deleteTransaction(text(m_target->t_id)),
                    this, [this](const Result<CommandAnswer> &result) {
                        answered(result, tr("Transaction"));
                    });
}

void TransactionListState::answered(const Result<CommandAnswer> &result, const QString &title)
{
    // The loading dialog closes before any outcome is shown.
    hideLoading();
    // Without a usable answer the dialog stays open as it was filled in, for another try.
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::Snackbar, title);
        return;
    }
    const CommandAnswer &answer = result.value();
    // Only 1 and 0 are answers. Any other code is reported as an unreadable body in a snackbar,
    // and no dialog is shown.
    if (answer.code != 1 && answer.code != 0) {
        reportFailure(Failure::badBody(title, QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Snackbar, title);
        return;
    }
    // Code 1 shows a success dialog and 0 an error dialog. Both reload the list and close the
    // dialog beneath only on "Ok".
    showResult(answer.code == 1 ? ResultKind::Success : ResultKind::Error, title, answer.message,
               [this] {
                   populateTransactions();
                   emit actionFinished();
               });
}
