#pragma once

#include "listmodeltyped.h"
#include "screenstate.h"
#include "transaction.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The transactions of one category: the group's (from a tile of the group home) or the
// logged-in member's own (from a tile of the personal account). Search, eight orders, and in
// the member's own lists the Submit MPESA dialog that settles an unpaid transaction.
//
// The dialog's code is carried by the session: it keeps its text from one opening to the next,
// for any transaction and any list, and is never emptied.
class CategoryTransactionsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Set by the view from what the tile passed: its position (0 for every category), the scope
    // (Navigator::Scope as int) and its title.
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY requestChanged)
    Q_PROPERTY(int scope READ scope WRITE setScope NOTIFY requestChanged)
    Q_PROPERTY(QString heading READ heading WRITE setHeading NOTIFY titleChanged)

    // Roles: memberName, tid, type, amount, loanLine ("" when not shown), payCode, created,
    // description ("" when not shown), picture (URL), payable.
    Q_PROPERTY(RecordListModel *transactions READ transactions CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // "" while the service's order is shown, else an entry of orderOptions.
    Q_PROPERTY(QString selectedOrder READ selectedOrder NOTIFY selectedOrderChanged)
    Q_PROPERTY(QStringList orderOptions READ orderOptions CONSTANT)
    // The Submit MPESA dialog: whether it is open, and its code field.
    Q_PROPERTY(bool paymentOpen READ paymentOpen NOTIFY paymentOpenChanged)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY codeTextChanged)

public:
    // One row of the list: the record and its place in the service's answer, which restores
    // the service's order when a search must show it again.
    struct Row
    {
        Transaction transaction;
        int position = 0;
    };

    explicit CategoryTransactionsState(QObject *parent = nullptr);

    [[nodiscard]] int category() const { return m_category; }
    [[nodiscard]] int scope() const { return m_scope; }
    [[nodiscard]] QString heading() const { return m_heading; }
    void setCategory(int category);
    void setScope(int scope);
    void setHeading(const QString &heading);

    [[nodiscard]] RecordListModel *transactions() const { return m_list; }
    [[nodiscard]] const ListModel<Row> &transactionList() const { return *m_list; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString selectedOrder() const { return m_selectedOrder; }
    [[nodiscard]] static QStringList orderOptions();
    [[nodiscard]] bool paymentOpen() const { return m_paymentTid.has_value(); }
    // The transaction the open dialog settles.
    [[nodiscard]] std::optional<QString> paymentTid() const { return m_paymentTid; }
    [[nodiscard]] static QString codeText();
    void setCodeText(const QString &text);

    // The amount as the search reads it: shortest decimal form with at least one decimal
    // place, so 250 is "250.0" and 1234.5 is "1234.5".
    static QString searchAmount(double amount);
    // "Loan ID: " + the loan, or "" for the types that have no loan.
    static QString loanLine(const Transaction &transaction);
    // The description, or "" when it is the one-space stand-in for none (one character or
    // less).
    static QString descriptionLine(const Transaction &transaction);

    // What a list answer does: the records in the service's order, no search, no order.
    void showTransactions(QList<Transaction> transactions);

    // The refresh button and the retry of a failed load.
    Q_INVOKABLE void refresh() { populateTransactions(); }
    Q_INVOKABLE void filterAction(const QString &text);
    // An entry of orderOptions; anything else changes nothing.
    Q_INVOKABLE void orderByTransactions(const QString &order);
    // A tap on the card shown at row: an unpaid transaction of the member's own list opens
    // the Submit MPESA dialog; anything else does nothing.
    Q_INVOKABLE void openTransaction(int row);
    // The dialog's "Submit" and "Cancel".
    Q_INVOKABLE void submitPressed();
    Q_INVOKABLE void closePayment();

signals:
    void requestChanged();
    void loadingChanged();
    void titleChanged();
    void selectedOrderChanged();
    void paymentOpenChanged();
    void codeTextChanged();

private:
    struct Order
    {
        QString key; // empty: the service's order
        bool descending = false;
    };

    void begin() override;
    // Also what follows an acknowledged payment-code answer.
    void populateTransactions();
    void submitCode(const QString &tid, const QString &code);
    void setSelectedOrder(const QString &order);
    [[nodiscard]] bool personal() const;

    ListModel<Row> *m_list;
    int m_category = 0;
    int m_scope = 0;
    QString m_heading;
    QString m_selectedOrder;
    // The order of the whole list, which every search selects from. An order chosen while a
    // search shows a part of the list orders that part only.
    Order m_listOrder;
    bool m_listOrderShown = true;
    std::optional<QString> m_paymentTid;
    bool m_loading = true;
};
