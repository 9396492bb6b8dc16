import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The transactions of one category, for the group or for the member. In the member's own
// lists an unpaid transaction opens the Submit MPESA dialog.
ScreenPage {
    id: page
    objectName: "CategoryTransactions"
    screenState: categoryState

    // The tile's position (0 for every category), whose transactions (Navigator.Scope) and
    // the tile's title.
    property int category
    property int scope: Navigator.Group
    property string heading

    CategoryTransactionsState {
        id: categoryState
        objectName: "categoryTransactionsState"
        category: page.category
        scope: page.scope
        heading: page.heading
    }

    onRetryRequested: categoryState.refresh()

    Connections {
        target: categoryState
        function onPaymentOpenChanged() {
            if (categoryState.paymentOpen)
                paymentDialog.open()
            else
                paymentDialog.close()
        }
    }

    // A load clears the search text; the field follows.
    Connections {
        target: categoryState.transactions
        function onSearchTextChanged() {
            if (categoryState.transactions.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: categoryState.title
        showBack: true
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: categoryState.refresh()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ComboBox {
            objectName: "orderBox"
            Layout.fillWidth: true
            model: categoryState.orderOptions
            currentIndex: -1
            displayText: categoryState.selectedOrder === "" ? qsTr("Specify Order Criteria") : categoryState.selectedOrder
            Accessible.name: qsTr("Order")
            Accessible.description: displayText
            onActivated: index => categoryState.orderByTransactions(categoryState.orderOptions[index])
        }

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: qsTr("Pay. code, TID, Name, or LoanID")
            Accessible.name: qsTr("Search")
            Accessible.description: hint
            onTextEdited: categoryState.filterAction(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: categoryState.loading
            }

            EmptyListView {
                objectName: "emptyTransactions"
                anchors.fill: parent
                visible: !categoryState.loading && categoryState.transactions.count === 0
                message: qsTr("No transactions added yet..")
            }

            ListView {
                objectName: "transactionList"
                anchors.fill: parent
                clip: true
                visible: !categoryState.loading && categoryState.transactions.count > 0
                model: categoryState.transactions
                reuseItems: true
                spacing: 6
                delegate: Pane {
                    id: card
                    objectName: "transactionCard_" + index

                    required property int index
                    required property string memberName
                    required property string tid
                    required property string type
                    required property string amount
                    required property string loanLine
                    required property string payCode
                    required property string created
                    required property string description
                    required property url picture

                    width: ListView.view.width
                    Material.elevation: 2
                    padding: 8
                    contentHeight: row.implicitHeight

                    background: Rectangle {
                        color: "white"
                        radius: 4
                        border.width: cardArea.activeFocus ? 2 : 1
                        border.color: cardArea.activeFocus ? Theme.priColor : "#e0e0e0"
                    }

                    // The whole card is the button: by tap, by Space or Enter, or by a screen
                    // reader's press.
                    MouseArea {
                        id: cardArea
                        objectName: "cardArea"
                        anchors.fill: parent
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: card.memberName + ", " + card.type + ", " + card.amount
                        Accessible.description: card.tid
                        Accessible.onPressAction: categoryState.openTransaction(card.index)
                        Keys.onSpacePressed: categoryState.openTransaction(card.index)
                        Keys.onReturnPressed: categoryState.openTransaction(card.index)
                        Keys.onEnterPressed: categoryState.openTransaction(card.index)
                        onClicked: categoryState.openTransaction(card.index)
                    }

                    RowLayout {
                        id: row
                        anchors.fill: parent
                        spacing: 12

                        RoundPicture {
                            Layout.alignment: Qt.AlignTop
                            Layout.margins: 6
                            Accessible.ignored: true
                            diameter: 60
                            source: card.picture
                            fill: Theme.priAccentColor
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3

                            RowLayout {
                                Layout.fillWidth: true
                                StyledText {
                                    objectName: "memberNameText"
                                    Layout.fillWidth: true
                                    text: card.memberName
                                    textStyle: Theme.largeAccentText
                                    elide: Text.ElideRight
                                }
                                StyledText {
                                    objectName: "tidText"
                                    text: card.tid
                                    textStyle: Theme.labelPriSmallColorText
                                }
                            }
                            StyledText {
                                objectName: "typeText"
                                Layout.fillWidth: true
                                text: card.type
                                textStyle: Theme.mainText
                            }
                            StyledText {
                                objectName: "amountText"
                                Layout.fillWidth: true
                                text: card.amount
                                textStyle: Theme.mainText
                            }
                            StyledText {
                                objectName: "loanText"
                                Layout.fillWidth: true
                                visible: card.loanLine !== ""
                                text: card.loanLine
                                textStyle: Theme.verysmallText
                            }
                            StyledText {
                                objectName: "payCodeText"
                                Layout.fillWidth: true
                                text: card.payCode
                                textStyle: Theme.verysmallText
                            }
                            StyledText {
                                objectName: "createdText"
                                Layout.fillWidth: true
                                text: card.created
                                textStyle: Theme.verysmallText
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                visible: card.description !== ""
                                AppIcon {
                                    Accessible.ignored: true
                                    name: "chat"
                                    color: Theme.priColor
                                    size: 14
                                }
                                StyledText {
                                    objectName: "descriptionText"
                                    Layout.fillWidth: true
                                    text: card.description
                                    textStyle: Theme.verysmallText
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    GroupDialog {
        id: paymentDialog
        objectName: "paymentDialog"
        heading: qsTr("Submit MPESA")
        confirmText: qsTr("Submit")
        confirmName: "submitCodeButton"
        onConfirmed: categoryState.submitPressed()
        onClosed: categoryState.closePayment()

        StyledText {
            width: parent.width
            text: qsTr("Enter the MPESA CODE that was received upon payment.")
            textStyle: Theme.mainText
            wrapMode: Text.WordWrap
        }
        BuildCodeTextField {
            objectName: "mpesaCodeField"
            width: parent.width
            iconName: "receipt"
            hint: qsTr("Transaction Code")
            Accessible.name: hint
            text: categoryState.codeText
            onTextEdited: categoryState.codeText = text
            onAccepted: categoryState.submitPressed()
        }
    }
}
