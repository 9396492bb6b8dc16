#pragma once

#include "endpoints.h"
#include "listmodeltyped.h"
#include "screenstate.h"
#include "transaction.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the administrators' transaction management and the member's pending transactions share:
// the list with its search and orders, the card's texts, the status change, the edit dialog and
// the delete, and one way of handling every action's answer.
//
// Each screen keeps its own dialog values (chosen type, the three texts, the type names): the
// two screens never share what was typed.
//
// Actions work on a copy of the transaction taken when its dialog opened, so a reload between
// the tap and the answer cannot make them act on another transaction.
class TransactionListState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Transaction screens provide their own state")

    // Roles: name (capitals), type, amountText, loanLine ("" when the type has no loan),
    // payCode, created (verbose date), tid, description ("" when there is nothing to show),
    // approved, picture (URL), actionable (the transaction has an ID to act on).
    Q_PROPERTY(RecordListModel *transactions READ transactions CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString selectedOrder READ selectedOrder NOTIFY selectedOrderChanged)
    Q_PROPERTY(QStringList orderOptions READ orderOptions CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool canChangeStatus READ canChangeStatus CONSTANT)
    // "Approved" or "Waiting": what the status change being confirmed will set.
    Q_PROPERTY(QString transactionStatus READ transactionStatus NOTIFY transactionStatusChanged)
    Q_PROPERTY(QStringList typeNames READ typeNames NOTIFY typeNamesChanged)
    Q_PROPERTY(QString editType READ editType WRITE setEditType NOTIFY editChanged)
    Q_PROPERTY(QString editAmount READ editAmount WRITE setEditAmount NOTIFY editChanged)
    Q_PROPERTY(QString editCode READ editCode WRITE setEditCode NOTIFY editChanged)
    Q_PROPERTY(QString editComments READ editComments WRITE setEditComments NOTIFY editChanged)

public:
    // What sets the two screens apart.
    struct Variant
    {
        QString titleFormat; // "Transaction Management (%1)": %1 the count
        QString searchHint;
        QString emptyText;
        // The status button, the "Approved First" and "Waiting First" orders, and search in
        // the transaction ID go together.
        bool statusChange = false;
    };

    [[nodiscard]] RecordListModel *transactions() const { return m_transactions; }
    [[nodiscard]] const ListModel<Transaction> &transactionList() const { return *m_transactions; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString selectedOrder() const { return m_selectedOrder; }
    [[nodiscard]] QStringList orderOptions() const;
    [[nodiscard]] QString searchHint() const { return m_variant.searchHint; }
    [[nodiscard]] QString emptyText() const { return m_variant.emptyText; }
    [[nodiscard]] bool canChangeStatus() const { return m_variant.statusChange; }
    [[nodiscard]] QString transactionStatus() const { return m_transactionStatus; }
    [[nodiscard]] QStringList typeNames() const { return m_typeNames; }
    [[nodiscard]] QString editType() const { return m_editType; }
    [[nodiscard]] QString editAmount() const { return m_editAmount; }
    [[nodiscard]] QString editCode() const { return m_editCode; }
    [[nodiscard]] QString editComments() const { return m_editComments; }
    void setEditType(const QString &type);
    void setEditAmount(const QString &text);
    void setEditCode(const QString &text);
    void setEditComments(const QString &text);

    // The amount as a decimal number; a whole amount ends in ".0" ("250.0", "99.5").
    static QString decimalText(double amount);
    // The card's "Loan ID: " line belongs to every type but these.
    static bool hasLoanLine(const QString &type);

    // The refresh button and the retry of a failed load.
    Q_INVOKABLE void refresh() { populateTransactions(); }
    Q_INVOKABLE void filterAction(const QString &text);
    // An entry of orderOptions; anything else changes nothing.
    Q_INVOKABLE void orderByTransactions(const QString &choice);

    // The status button of the card at row: asks to confirm (statusConfirmRequested).
    Q_INVOKABLE void askStatusChange(int row);
    Q_INVOKABLE void confirmStatusChange();
    // The "Edit" button of the card at row: fills the dialog (editRequested) and loads the
    // type names.
    Q_INVOKABLE void editTransaction(int row);
    Q_INVOKABLE void updateTransaction();
    // The "Delete" button of the card at row: asks to confirm (deleteConfirmRequested).
    Q_INVOKABLE void askDelete(int row);
    Q_INVOKABLE void confirmDelete();

signals:
    void loadingChanged();
    void titleChanged();
    void selectedOrderChanged();
    void transactionStatusChanged();
    void typeNamesChanged();
    void editChanged();
    void statusConfirmRequested();
    void editRequested();
    void deleteConfirmRequested();
    // An action's answer was acknowledged with "Ok": the view closes the dialog beneath.
    void actionFinished();

protected:
    TransactionListState(Variant variant, QObject *parent);
    // The list this screen shows.
    [[nodiscard]] virtual Endpoints::Request<QList<Transaction>> listRequest() const = 0;

private:
    void begin() override;
    void populateTransactions();
    void getTransactionTypes(quint64 opening);
    // Takes a copy of the transaction at row; false when there is none or it has no ID.
    bool target(int row);
    void answered(const Result<CommandAnswer> &result, const QString &title);
    void setSelectedOrder(const QString &order);

    Variant m_variant;
    ListModel<Transaction> *m_transactions;
    QString m_selectedOrder;
    bool m_loading = true;

    std::optional<Transaction> m_target;
    QString m_transactionStatus;
    QStringList m_typeNames;
    QString m_editType;
    QString m_editAmount;
    QString m_editCode;
    QString m_editComments;
    // Counts the edit dialog's openings, so type names asked for by an earlier opening do not
    // choose a type for a later one.
    quint64 m_editOpening = 0;
    // The user chose a type in the present opening: arriving names do not override it.
    bool m_typeChosen = false;
};
