/*
 * Sets up the administrators' screen: status changes allowed, with every transaction of the
 * session's group listed.
 */
#include "transactionmanagement.h"

#include "session.h"

// The final true is statusChange: it adds the status orders and search by transaction ID.
ManageTransactionsState::ManageTransactionsState(QObject *parent)
    : TransactionListState({tr("Transaction Management (%1)"),
                            tr("Pay. code, TID, Name or LoanID"), tr("No transactions added.."),
                            true},
                           parent)
{
}

Endpoints::Request<QList<Transaction>> ManageTransactionsState::listRequest() const
{
    return Endpoints::groupTransactions(Session::instance().groupCode(),
                                        Session::instance().phone());
}
