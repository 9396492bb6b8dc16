/*
 * Lists the transactions of one category, either for the whole group or, in personal scope, for
 * the user. An unpaid personal transaction can be settled by sending a payment code. Each row
 * pairs a transaction with its index in the answer, so the hidden "position" sort key can restore
 * the answer's order. m_listOrder and m_listOrderShown link ordering to searching: an order picked
 * while the whole list is shown is remembered and applied again at later searches, while an order
 * picked on a search result is dropped at the next search. openTransaction records a tid,
 * submitPressed checks the code, and submitCode sends it, then reloads the list.
 */
#include "categorytransactions.h"

#include "endpoints.h"
#include "formatting.h"
#include "navigator.h"
#include "pictures.h"
#include "session.h"
#include "transactionliststate.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Row = CategoryTransactionsState::Row;
using Model = ListModel<Row>;

// Sort keys shared by the schema and the order menu. byPosition is not in the menu; it only
// restores the answer's order.
const QString byAmount = QStringLiteral("amount");
const QString byName = QStringLiteral("name");
const QString byCreated = QStringLiteral("created");
const QString byType = QStringLiteral("type");
const QString byPosition = QStringLiteral("position");

// One menu line: the English text, the sort key it picks and the direction.
struct OrderEntry
{
    const char *text; // in English; shown translated
    QString key;
    bool descending;
};

const std::array<OrderEntry, 8> &orderEntries()
{
    // Built once. orderOptions lists these eight in this order, and orderByTransactions matches a
    // picked text against their translations.
    static const std::array<OrderEntry, 8> entries{{
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Amount"), byAmount, false},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Amount Desc"), byAmount, true},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Member Name"), byName, false},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Member Name Desc"), byName, true},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Date Created"), byCreated, false},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Date Created Desc"), byCreated, true},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Transaction Type"), byType, false},
        {QT_TRANSLATE_NOOP("CategoryTransactionsState", "Transaction Type Desc"), byType, true},
    }};
    return entries;
}

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// Only the text "0" counts as unpaid; any other value, including empty, does not.
bool unpaid(const Transaction &t)
{
    return t.isPaid == QStringLiteral("0");
}

// The state pointer is captured by the "payable" role, so that role reads the scope as it is when
// asked.
Model::Schema rowSchema(const CategoryTransactionsState *state)
{
    Model::Schema schema;
    schema.roles = {
        {"memberName", [](const Row &r) { return QVariant(r.transaction.name.toUpper()); }},
        {"tid",
         [](const Row &r) {
             return QVariant(CategoryTransactionsState::tr("TID: %1").arg(textOf(r.transaction.t_id)));
         }},
        {"type", [](const Row &r) { return QVariant(textOf(r.transaction.t_type)); }},
        {"amount",
         [](const Row &r) { return QVariant(Formatting::forCurrency(r.transaction.amount)); }},
        {"loanLine",
         [](const Row &r) { return QVariant(CategoryTransactionsState::loanLine(r.transaction)); }},
        {"payCode",
         [](const Row &r) {
             return QVariant(CategoryTransactionsState::tr("Pay. Code: %1").arg(r.transaction.receipt));
         }},
        {"created",
         [](const Row &r) {
             return QVariant(Formatting::verboseDate(textOf(r.transaction.created_date)));
         }},
        {"description",
         [](const Row &r) {
             return QVariant(CategoryTransactionsState::descriptionLine(r.transaction));
         }},
        // No address for a member without a picture: the view shows the placeholder at once.
        {"picture",
         [](const Row &r) {
             const QString image = textOf(r.transaction.image);
             return QVariant(image.isEmpty() ? QUrl() : Pictures::profilePicture(image));
         }},
        {"payable",
         [state](const Row &r) {
             // A row is payable only in personal scope, while unpaid, and with a tid to send.
             // openTransaction makes the same test.
             return QVariant(state->scope() == int(Navigator::Scope::Personal) &&
                             unpaid(r.transaction) && r.transaction.t_id.has_value());
         }},
    };
    // The search matches the member name, the amount as decimalText writes it, the tid, the
    // receipt and the loan ID.
    schema.searchFields = {
        [](const Row &r) { return r.transaction.name; },
        [](const Row &r) { return CategoryTransactionsState::searchAmount(r.transaction.amount); },
        [](const Row &r) { return textOf(r.transaction.t_id); },
        [](const Row &r) { return r.transaction.receipt; },
        [](const Row &r) { return textOf(r.transaction.loanID); },
    };
    // The amount and position keys sort as numbers, so position 10 comes after 9. The others sort
    // as text.
    schema.sortKeys = {
        Model::SortKey::byNumber(byAmount, [](const Row &r) { return r.transaction.amount; }),
        Model::SortKey::byText(byName, [](const Row &r) { return r.transaction.name; }),
        // The service's "yyyy-MM-dd HH:mm:ss" orders by time as plain text.
        Model::SortKey::byText(byCreated,
                               [](const Row &r) { return textOf(r.transaction.created_date); }),
        Model::SortKey::byText(byType, [](const Row &r) { return textOf(r.transaction.t_type); }),
        Model::SortKey::byNumber(byPosition, [](const Row &r) { return double(r.position); }),
    };
    return schema;
}

} // namespace

CategoryTransactionsState::CategoryTransactionsState(QObject *parent)
    : ScreenState(parent), m_list(new ListModel<Row>(rowSchema(this), this))
{
    // The title includes the model's count, so every count change also signals a new title.
    connect(m_list, &RecordListModel::countChanged, this, &CategoryTransactionsState::titleChanged);
}

void CategoryTransactionsState::setCategory(int category)
{
    // This only signals. The list is loaded by begin, using the category and scope held at that
    // time.
    if (std::exchange(m_category, category) != category)
        emit requestChanged();
}

void CategoryTransactionsState::setScope(int scope)
{
    if (std::exchange(m_scope, scope) != scope)
        emit requestChanged();
}

void CategoryTransactionsState::setHeading(const QString &heading)
{
    if (std::exchange(m_heading, heading) != heading)
        emit titleChanged();
}

QString CategoryTransactionsState::title() const
{
    // Example: heading "Savings" with 4 rows in the model reads "Savings (4)".
    return QStringLiteral("%1 (%2)").arg(m_heading).arg(m_list->count());
}

QStringList CategoryTransactionsState::orderOptions()
{
    QStringList options;
    // The texts are translated at each call, in table order. orderByTransactions compares against
    // the same translations.
    for (const OrderEntry &entry : orderEntries())
        options.append(tr(entry.text));
    return options;
}

QString CategoryTransactionsState::codeText()
{
    // The code lives in the session's carried state, so a code typed earlier is still there when
    // the dialog opens again.
    return Session::instance().carried().mpesaCode;
}

void CategoryTransactionsState::setCodeText(const QString &text)
{
    if (std::exchange(Session::instance().carried().mpesaCode, text) != text)
        emit codeTextChanged();
}

QString CategoryTransactionsState::searchAmount(double amount)
{
    return TransactionListState::decimalText(amount);
}

QString CategoryTransactionsState::loanLine(const Transaction &transaction)
{
    // The same rule as the management cards.
    const QString type = textOf(transaction.t_type);
    if (!TransactionListState::hasLoanLine(type))
        return {};
    return tr("Loan ID: %1").arg(textOf(transaction.loanID));
}

QString CategoryTransactionsState::descriptionLine(const Transaction &transaction)
{
    // A description of one character or fewer is shown as no line at all.
    return transaction.description.size() > 1 ? transaction.description : QString();
}

bool CategoryTransactionsState::personal() const
{
    return m_scope == int(Navigator::Scope::Personal);
}

void CategoryTransactionsState::begin()
{
    populateTransactions();
}

void CategoryTransactionsState::populateTransactions()
{
    // The cards shown stay until the answer replaces them, as on every list screen.
    m_list->search({});
    // The shown order is cleared at once, even though the rows stay until the answer arrives.
    setSelectedOrder({});
    const Session &session = Session::instance();
    // The category goes to the service as its number in text, so 3 is sent as "3".
    const QString position = QString::number(m_category);
    const auto request = personal()
                             ? Endpoints::personalTransactionsByCategory(session.phone(), position,
                                                                         session.groupCode())
                             : Endpoints::transactionsByCategory(position, session.groupCode());
    Endpoints::send(request, this, [this](Result<QList<Transaction>> answer) {
        // Any answer starts from the answer order, with no remembered order.
        m_listOrder = {};
        m_listOrderShown = true;
        if (!answer.ok()) {
            // A failed load empties the list, so earlier cards do not stay behind the retry.
            m_list->setRecords({});
            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
            return;
        }
        showTransactions(std::move(answer).value());
    });
}

void CategoryTransactionsState::showTransactions(QList<Transaction> transactions)
{
    // The new rows come in answer order, so no remembered order applies to them.
    m_listOrder = {};
    m_listOrderShown = true;
    QList<Row> rows;
    rows.reserve(transactions.size());
    int position = 0;
    // Each row keeps its index in the answer, which the position key sorts on: the first
    // transaction gets 0, the next 1, and so on.
    for (Transaction &transaction : transactions)
        rows.append({std::move(transaction), position++});
    m_list->setRecords(std::move(rows));
    setSelectedOrder({});
    // loadingChanged is emitted only when m_loading was still true.
    if (std::exchange(m_loading, false))
        emit loadingChanged();
}

void CategoryTransactionsState::filterAction(const QString &text)
{
    // A search selects from the whole list in its own order: an order chosen for an earlier
    // search's result does not carry over.
    if (!m_listOrderShown) {
        // First the answer order, then the remembered order on top. Example: with "Amount Desc"
        // remembered, the list is put back in answer order and then sorted by amount, descending.
        // With nothing remembered it stays in answer order.
        m_list->sortBy(byPosition);
        if (!m_listOrder.key.isEmpty())
            m_list->sortBy(m_listOrder.key, m_listOrder.descending);
        m_listOrderShown = true;
    }
    m_list->search(text);
}

void CategoryTransactionsState::orderByTransactions(const QString &order)
{
    const auto &entries = orderEntries();
    // The pick is matched by its translated text, as orderOptions shows it. An unknown text
    // changes nothing.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                    [&order](const OrderEntry &e) { return tr(e.text) == order; });
    if (entry == entries.cend())
        return;
    m_list->sortBy(entry->key, entry->descending);
    // With a search active, the order applies only to the result. Setting m_listOrderShown to
    // false makes the next search restore the answer order and the remembered order first.
    if (m_list->searchText().isEmpty()) {
        // The whole list is shown: it is the list that is ordered, for later searches too.
        m_listOrder = {entry->key, entry->descending};
        m_listOrderShown = true;
    } else {
        m_listOrderShown = false;
    }
    setSelectedOrder(order);
}

void CategoryTransactionsState::setSelectedOrder(const QString &order)
{
    if (std::exchange(m_selectedOrder, order) != order)
        emit selectedOrderChanged();
}

void CategoryTransactionsState::openTransaction(int row)
{
    // The row is looked up in the list as shown, so after a search it refers to the filtered
    // result.
    const Row *shown = m_list->recordAt(row);
    // Group lists never settle anything; without an id there is nothing to settle.
    if (!shown || !personal() || !unpaid(shown->transaction) || !shown->transaction.t_id)
        return;
    m_paymentTid = shown->transaction.t_id;
    emit paymentOpenChanged();
}

void CategoryTransactionsState::closePayment()
{
    // With no payment open this returns without signalling.
    if (!m_paymentTid)
        return;
    m_paymentTid.reset();
    emit paymentOpenChanged();
}

void CategoryTransactionsState::submitPressed()
{
    if (!m_paymentTid)
        return;
    const QString code = codeText().trimmed();
    // A trimmed code of 8 characters or fewer is refused with a snackbar, before any loading
    // dialog or request.
    if (code.size() <= 8) {
        showSnackbar(tr("Enter a valid MPESA code, 10 characters long"));
        return;
    }
    showLoading(tr("Submitting MPESA code..."), tr("Payment.."));
    submitCode(*m_paymentTid, code);
}

void CategoryTransactionsState::submitCode(const QString &tid, const QString &code)
{
    Endpoints::send(
        Endpoints::submitCodeTransaction(tid, code), this, [this](Result<CommandAnswer> answer) {
            // The loading dialog is hidden first, whatever the outcome.
            hideLoading();
            // The dialog stays open with its code for another try.
            if (!answer.ok()) {
                reportFailure(answer.failure(), FailurePolicy::Snackbar);
                return;
            }
            const std::optional<int> code = answer.value().code;
            // A missing code is unequal to both 0 and 1, so it is reported with the text
            // "missing".
            if (code != 0 && code != 1) {
                reportFailure(Failure::badBody(
                                  QStringLiteral("payment code answer"),
                                  QStringLiteral("code %1").arg(code ? QString::number(*code)
                                                                     : QStringLiteral("missing"))),
                              FailurePolicy::Snackbar);
                return;
            }
            // After the result, the list is loaded again and the payment dialog is closed.
            showResult(code == 1 ? ResultKind::Success : ResultKind::Info,
                       tr("MPESA Payment"), answer.value().message, [this] {
                           populateTransactions();
                           closePayment();
                       });
        });
}
