import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovalo

// The form that records one transaction in the open group. Layout only; the state decides
// what is offered, checks the form and sends it.
ScreenPage {
    id: page
    objectName: "AddTransaction"
    screenState: addTx

    AddTransactionState {
        id: addTx
        objectName: "addTransactionState"
    }

    onRetryRequested: addTx.reload()

    // A member load clears the search text; the field follows.
    Connections {
        target: addTx.members
        function onSearchTextChanged() {
            if (addTx.members.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: "Add Transaction"
        showBack: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: form
            width: Math.min(parent.width - 24, 500)
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 12
            bottomPadding: 20
            spacing: 10

            CheckBox {
                objectName: "postForOthersBox"
                visible: addTx.canPostForOthers
                text: "Post for other"
                checked: addTx.postForOthers
                onToggled: addTx.postForOthers = checked
            }

            BuildTextField {
                id: searchField
                objectName: "memberSearchField"
                width: parent.width
                visible: addTx.postForOthers
                iconName: "search"
                hint: "Member ID or Phone"
                onTextEdited: addTx.filterAction(text)
            }

            ListView {
                objectName: "memberList"
                width: parent.width
                height: 200
                visible: addTx.postForOthers && !addTx.loadingMembers
                clip: true
                model: addTx.members
                reuseItems: true
                spacing: 4
                delegate: ItemDelegate {
                    id: card
                    required property int index
                    required property string name
                    required property string memberIdLabel
                    required property string phone
                    required property url picture

                    objectName: "memberCard" + index
                    width: ListView.view.width
                    height: 64
                    onClicked: addTx.selectMember(index)

                    readonly property color fill: index === addTx.memberPosition ? Theme.adminColor
                                                                                 : "white"

                    background: Rectangle {
                        color: card.fill
                        radius: 4
                        border.width: 1
                        border.color: Theme.inactiveColor
                    }

                    contentItem: Row {
                        spacing: 10

                        RoundPicture {
                            anchors.verticalCenter: parent.verticalCenter
                            diameter: 40
                            surround: card.fill
                            source: card.picture
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            StyledText {
                                text: card.name
                                textStyle: Theme.mainText
                            }
                            StyledText {
                                visible: card.memberIdLabel.length > 0
                                text: card.memberIdLabel
                                textStyle: Theme.verysmallText
                            }
                            StyledText {
                                text: card.phone
                                textStyle: Theme.verysmallText
                            }
                        }
                    }
                }
            }

            ComboBox {
                objectName: "typeBox"
                width: parent.width
                model: addTx.transactionTypes
                currentIndex: addTx.transactionTypes.indexOf(addTx.selectedType)
                displayText: addTx.selectedType === "" ? "Select Transaction Type"
                                                       : addTx.selectedType
                onActivated: index => addTx.selectedType = addTx.transactionTypes[index]
            }

            ComboBox {
                objectName: "loanIdBox"
                width: parent.width
                visible: addTx.showLoanIds
                model: addTx.loanIds
                currentIndex: addTx.loanIds.indexOf(addTx.selectedLoanId)
                displayText: currentIndex < 0 ? "Select LoanID" : addTx.selectedLoanId
                onActivated: index => addTx.selectedLoanId = addTx.loanIds[index]
            }

            ComboBox {
                objectName: "eventBox"
                width: parent.width
                visible: addTx.showEvents
                model: addTx.events
                currentIndex: addTx.events.indexOf(addTx.selectedEvent)
                displayText: addTx.selectedEvent === "" ? "Select Event" : addTx.selectedEvent
                onActivated: index => addTx.selectedEvent = addTx.events[index]
            }

            BuildTextField {
                objectName: "amountField"
                width: parent.width
                iconName: "attach_money"
                hint: "Amount"
                keyboardHints: Qt.ImhFormattedNumbersOnly
                text: addTx.amountText
                onTextEdited: addTx.amountText = text
            }

            BuildCodeTextField {
                objectName: "codeField"
                width: parent.width
                iconName: "receipt"
                hint: "Transaction Code"
                text: addTx.codeText
                onTextEdited: addTx.codeText = text
            }

            BuildTextField {
                objectName: "commentsField"
                width: parent.width
                iconName: "comment"
                hint: "Comments"
                lines: 3
                text: addTx.commentsText
                onTextEdited: addTx.commentsText = text
            }

            StyledText {
                width: parent.width
                text: "Avoid comments as information provided is mostly enough"
                textStyle: Theme.verysmallText
                wrapMode: Text.WordWrap
            }

            ActionButton {
                objectName: "submitButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Submit"
                iconName: "save"
                onClicked: addTx.submitTransaction()
            }
        }
    }
}
