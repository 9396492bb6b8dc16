#pragma once

#include "transactionliststate.h"

#include <QtQml/qqmlregistration.h>

// The administrators' transaction screen: every transaction of the open group, to approve or
// set back to waiting, edit or delete. The client applies no approval rule of its own: the
// service decides, knowing the approver, and a refusal comes back as its answer.
class ManageTransactionsState : public TransactionListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ManageTransactionsState(QObject *parent = nullptr);

private:
    [[nodiscard]] Endpoints::Request<QList<Transaction>> listRequest() const override;
};
