import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovalo

// The form that records one transaction in the open group. Layout only; the state decides
// what is offered, checks the form and sends it.
ScreenPage {
    id: page
    objectName: "AddTransaction"
    screenState: state

    AddTransactionState {
        id: state
        objectName: "addTransactionState"
    }

    onRetryRequested: state.reload()

    // A member load clears the search text; the field follows.
    Connections {
        target: state.members
        function onSearchTextChanged() {
            if (state.members.searchText === "")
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
                visible: state.canPostForOthers
                text: "Post for other"
                checked: state.postForOthers
                onToggled: state.postForOthers = checked
            }

            BuildTextField {
                id: searchField
                objectName: "memberSearchField"
                width: parent.width
                visible: state.postForOthers
                iconName: "search"
                hint: "Member ID or Phone"
                onTextEdited: state.filterAction(text)
            }

            ListView {
                objectName: "memberList"
                width: parent.width
                height: 200
                visible: state.postForOthers && !state.loadingMembers
                clip: true
                model: state.members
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
                    onClicked: state.selectMember(index)

                    readonly property color fill: index === state.memberPosition ? Theme.adminColor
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
                model: state.transactionTypes
                currentIndex: state.transactionTypes.indexOf(state.selectedType)
                displayText: state.selectedType === "" ? "Select Transaction Type"
                                                       : state.selectedType
                onActivated: index => state.selectedType = state.transactionTypes[index]
            }

            ComboBox {
                objectName: "loanIdBox"
                width: parent.width
                visible: state.showLoanIds
                model: state.loanIds
                currentIndex: state.loanIds.indexOf(state.selectedLoanId)
                displayText: currentIndex < 0 ? "Select LoanID" : state.selectedLoanId
                onActivated: index => state.selectedLoanId = state.loanIds[index]
            }

            ComboBox {
                objectName: "eventBox"
                width: parent.width
                visible: state.showEvents
                model: state.events
                currentIndex: state.events.indexOf(state.selectedEvent)
                displayText: state.selectedEvent === "" ? "Select Event" : state.selectedEvent
                onActivated: index => state.selectedEvent = state.events[index]
            }

            BuildTextField {
                objectName: "amountField"
                width: parent.width
                iconName: "attach_money"
                hint: "Amount"
                keyboardHints: Qt.ImhFormattedNumbersOnly
                text: state.amountText
                onTextEdited: state.amountText = text
            }

            BuildCodeTextField {
                objectName: "codeField"
                width: parent.width
                iconName: "receipt"
                hint: "Transaction Code"
                text: state.codeText
                onTextEdited: state.codeText = text
            }

            BuildTextField {
                objectName: "commentsField"
                width: parent.width
                iconName: "comment"
                hint: "Comments"
                lines: 3
                text: state.commentsText
                onTextEdited: state.commentsText = text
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
                onClicked: state.submitTransaction()
            }
        }
    }
}
