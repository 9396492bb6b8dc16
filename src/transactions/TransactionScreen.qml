import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The view the transaction screens share: order, search, the cards, and the dialogs of the
// status change, the edit and the delete. A screen gives it its state.
ScreenPage {
    id: page

    required property TransactionListState listState

    screenState: listState
    onRetryRequested: listState.refresh()

    // The status the dialog sets, as the user reads it (the state holds the value sent).
    readonly property string statusShown: listState.transactionStatus === "Approved"
                                          ? qsTr("Approved") : qsTr("Waiting")

    Connections {
        target: page.listState
        function onStatusConfirmRequested() {
            statusDialog.open()
        }
        function onEditRequested() {
            editDialog.open()
        }
        function onDeleteConfirmRequested() {
            deleteDialog.open()
        }
        function onActionFinished() {
            statusDialog.close()
            editDialog.close()
            deleteDialog.close()
        }
    }

    // A load clears the search text; the field follows.
    Connections {
        target: page.listState.transactions
        function onSearchTextChanged() {
            if (page.listState.transactions.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: page.listState.title
        showBack: true
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: page.listState.refresh()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ComboBox {
            objectName: "orderBox"
            Layout.fillWidth: true
            model: page.listState.orderOptions
            currentIndex: page.listState.orderOptions.indexOf(page.listState.selectedOrder)
            displayText: page.listState.selectedOrder === "" ? qsTr("Specify Order Criteria")
                                                             : page.listState.selectedOrder
            Accessible.name: qsTr("Order")
            Accessible.description: displayText
            onActivated: index => page.listState.orderByTransactions(page.listState.orderOptions[index])
        }

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: page.listState.searchHint
            Accessible.name: qsTr("Search")
            Accessible.description: hint
            onTextEdited: page.listState.filterAction(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: page.listState.loading
            }

            EmptyListView {
                objectName: "emptyTransactions"
                anchors.fill: parent
                visible: !page.listState.loading && page.listState.transactions.count === 0
                message: page.listState.emptyText
            }

            ListView {
                objectName: "transactionList"
                anchors.fill: parent
                clip: true
                visible: !page.listState.loading && page.listState.transactions.count > 0
                model: page.listState.transactions
                reuseItems: true
                spacing: 6
                delegate: TransactionCard {
                    width: ListView.view.width
                    showStatus: page.listState.canChangeStatus
                    onStatusClicked: page.listState.askStatusChange(index)
                    onEditClicked: page.listState.editTransaction(index)
                    onDeleteClicked: page.listState.askDelete(index)
                }
            }
        }
    }

    TransactionDialog {
        id: statusDialog
        objectName: "statusDialog"
        iconName: page.listState.transactionStatus === "Approved" ? "done" : "timer"
        heading: qsTr("Set To %1").arg(page.statusShown)
        confirmText: qsTr("Set to %1").arg(page.statusShown)
        confirmIcon: iconName
        confirmName: "setStatusButton"
        onConfirmed: page.listState.confirmStatusChange()

        StyledText {
            width: parent.width
            text: qsTr("Are you sure you want to set the transaction to %1 ?").arg(page.statusShown)
            textStyle: Theme.mainText
            wrapMode: Text.WordWrap
        }
    }

    EditTransactionDialog {
        id: editDialog
        listState: page.listState
    }

    TransactionDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        iconName: "delete"
        heading: qsTr("Delete Transaction")
        confirmText: qsTr("Delete")
        confirmIcon: "delete"
        confirmName: "confirmDeleteButton"
        onConfirmed: page.listState.confirmDelete()

        StyledText {
            width: parent.width
            text: qsTr("Are you sure you want to delete the transaction?")
            textStyle: Theme.mainText
            wrapMode: Text.WordWrap
        }
    }
}
