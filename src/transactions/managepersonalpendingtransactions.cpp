#include "managepersonalpendingtransactions.h"

#include "session.h"

// The hint names the transaction ID, but the search does not look in it: members find their
// own transactions by code, name, amount or loan.
ManagePersonalPendingTransactionsState::ManagePersonalPendingTransactionsState(QObject *parent)
    : TransactionListState({tr("Pending Transactions (%1)"),
                            tr("Pay. code, TID, Name, or LoanID"),
                            tr("You have no pending transactions.."), false},
                           parent)
{
}

Endpoints::Request<QList<Transaction>> ManagePersonalPendingTransactionsState::listRequest() const
{
    return Endpoints::personalPendingTransactions(Session::instance().groupCode(),
                                                  Session::instance().phone());
}
