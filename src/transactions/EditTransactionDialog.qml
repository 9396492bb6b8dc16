import QtQuick
import QtQuick.Controls
import Kovalo

// The edit dialog of the transaction screens, bound to the screen's edit values: the type
// names arrive while it is open and fill the drop-down then.
TransactionDialog {
    id: dialog
    objectName: "editTransactionDialog"

    required property TransactionListState listState

    iconName: "edit"
    heading: qsTr("Edit Transactions")
    confirmText: qsTr("Update")
    confirmName: "updateButton"
    onConfirmed: listState.updateTransaction()

    ComboBox {
        id: typeBox
        objectName: "typeBox"
        width: parent.width
        model: dialog.listState.typeNames
        currentIndex: dialog.listState.typeNames.indexOf(dialog.listState.editType)
        displayText: dialog.listState.editType === "" ? qsTr("Select Transaction Type")
                                                      : dialog.listState.editType
        Accessible.name: qsTr("Transaction type")
        Accessible.description: displayText
        onActivated: index => dialog.listState.editType = dialog.listState.typeNames[index]
    }
    BuildTextField {
        objectName: "amountField"
        width: parent.width
        iconName: "attach_money"
        hint: qsTr("Amount")
        Accessible.name: hint
        keyboardHints: Qt.ImhFormattedNumbersOnly
        text: dialog.listState.editAmount
        onTextEdited: dialog.listState.editAmount = text
        onAccepted: dialog.confirmed()
    }
    BuildCodeTextField {
        objectName: "codeField"
        width: parent.width
        hint: qsTr("Transaction Code")
        Accessible.name: hint
        text: dialog.listState.editCode
        onTextEdited: dialog.listState.editCode = text
        onAccepted: dialog.confirmed()
    }
    BuildTextField {
        objectName: "commentsField"
        width: parent.width
        iconName: "comment"
        hint: qsTr("Comments")
        Accessible.name: hint
        lines: 5
        text: dialog.listState.editComments
        onTextEdited: dialog.listState.editComments = text
        onAccepted: dialog.confirmed()
    }
}
