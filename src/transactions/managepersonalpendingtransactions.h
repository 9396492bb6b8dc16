#pragma once

#include "transactionliststate.h"

#include <QtQml/qqmlregistration.h>

// The member's own transactions in the open group that wait for approval, to edit or delete
// while they still can. Which ones are listed is the service's choice.
class ManagePersonalPendingTransactionsState : public TransactionListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ManagePersonalPendingTransactionsState(QObject *parent = nullptr);

private:
    [[nodiscard]] Endpoints::Request<QList<Transaction>> listRequest() const override;
};
