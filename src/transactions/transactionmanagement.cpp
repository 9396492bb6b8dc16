#include "transactionmanagement.h"

#include "session.h"

ManageTransactionsState::ManageTransactionsState(QObject *parent)
    : TransactionListState({QStringLiteral("Transaction Management ("),
                            QStringLiteral("Pay. code, TID, Name or LoanID"),
                            QStringLiteral("No transactions added.."), true},
                           parent)
{
}

Endpoints::Request<QList<Transaction>> ManageTransactionsState::listRequest() const
{
    return Endpoints::groupTransactions(Session::instance().groupCode(),
                                        Session::instance().phone());
}
