import QtQuick
import Kovalo

// The administrators' transactions of the open group: approve or set back to waiting, edit,
// delete.
TransactionScreen {
    objectName: "ManageTransactions"
    listState: state

    ManageTransactionsState {
        id: state
        objectName: "manageTransactionsState"
    }
}
