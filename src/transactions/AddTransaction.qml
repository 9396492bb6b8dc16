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
        title: qsTr("Add Transaction")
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
                text: qsTr("Post for other")
                checked: addTx.postForOthers
                onToggled: addTx.postForOthers = checked
            }

            BuildTextField {
                id: searchField
                objectName: "memberSearchField"
                width: parent.width
                visible: addTx.postForOthers
                iconName: "search"
                hint: qsTr("Member ID or Phone")
                Accessible.name: hint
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
                    Accessible.name: card.memberIdLabel.length > 0
                                     ? card.name + ", " + card.memberIdLabel + ", " + card.phone
                                     : card.name + ", " + card.phone
                    Accessible.description: index === addTx.memberPosition ? qsTr("Selected") : ""
                    height: 64
                    onClicked: addTx.selectMember(index)

                    readonly property color fill: index === addTx.memberPosition ? Theme.adminColor
                                                                                 : "white"

                    background: Rectangle {
                        color: card.fill
                        radius: 4
                        border.width: card.visualFocus ? 2 : 1
                        border.color: card.visualFocus ? Theme.priColor : Theme.inactiveColor
                    }

                    contentItem: Row {
                        spacing: 10

                        RoundPicture {
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.ignored: true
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
                displayText: addTx.selectedType === "" ? qsTr("Select Transaction Type")
                                                       : addTx.selectedType
                Accessible.name: qsTr("Transaction type")
                Accessible.description: displayText
                onActivated: index => addTx.selectedType = addTx.transactionTypes[index]
            }

            ComboBox {
                objectName: "loanIdBox"
                width: parent.width
                visible: addTx.showLoanIds
                model: addTx.loanIds
                currentIndex: addTx.loanIds.indexOf(addTx.selectedLoanId)
                displayText: currentIndex < 0 ? qsTr("Select LoanID") : addTx.selectedLoanId
                Accessible.name: qsTr("Loan ID")
                Accessible.description: displayText
                onActivated: index => addTx.selectedLoanId = addTx.loanIds[index]
            }

            ComboBox {
                objectName: "eventBox"
                width: parent.width
                visible: addTx.showEvents
                model: addTx.events
                currentIndex: addTx.events.indexOf(addTx.selectedEvent)
                displayText: addTx.selectedEvent === "" ? qsTr("Select Event") : addTx.selectedEvent
                Accessible.name: qsTr("Event")
                Accessible.description: displayText
                onActivated: index => addTx.selectedEvent = addTx.events[index]
            }

            BuildTextField {
                objectName: "amountField"
                width: parent.width
                iconName: "attach_money"
                hint: qsTr("Amount")
                Accessible.name: hint
                keyboardHints: Qt.ImhFormattedNumbersOnly
                text: addTx.amountText
                onTextEdited: addTx.amountText = text
                onAccepted: addTx.submitTransaction()
            }

            BuildCodeTextField {
                objectName: "codeField"
                width: parent.width
                iconName: "receipt"
                hint: qsTr("Transaction Code")
                Accessible.name: hint
                text: addTx.codeText
                onTextEdited: addTx.codeText = text
                onAccepted: addTx.submitTransaction()
            }

            BuildTextField {
                objectName: "commentsField"
                width: parent.width
                iconName: "comment"
                hint: qsTr("Comments")
                Accessible.name: hint
                lines: 3
                text: addTx.commentsText
                onTextEdited: addTx.commentsText = text
                // Enter sends the form, as the button does.
                onAccepted: addTx.submitTransaction()
            }

            StyledText {
                width: parent.width
                text: qsTr("Avoid comments as information provided is mostly enough")
                textStyle: Theme.verysmallText
                wrapMode: Text.WordWrap
            }

            ActionButton {
                objectName: "submitButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Submit")
                iconName: "save"
                onClicked: addTx.submitTransaction()
            }
        }
    }
}
