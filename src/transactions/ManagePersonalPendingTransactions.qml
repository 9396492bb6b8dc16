import QtQuick
import Kovalo

// The member's own transactions that wait for approval, to edit or delete.
TransactionScreen {
    objectName: "ManagePersonalPendingTransactions"
    listState: state

    ManagePersonalPendingTransactionsState {
        id: state
        objectName: "pendingTransactionsState"
    }
}
