import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The administrators' entry: one card per module, and the panel's own Send Message and
// Add Event dialogs. Layout only; the state decides who may open what and what is sent.
ScreenPage {
    id: page
    objectName: "AdminPanel"
    screenState: adminState

    AdminPanelState {
        id: adminState
        objectName: "adminPanelState"
    }

    Connections {
        target: adminState
        function onMessageDialogRequested() {
            messageDialog.open()
        }
        function onEventDialogRequested() {
            eventDialog.open()
        }
        function onMessageDialogFinished() {
            messageDialog.close()
        }
        function onEventDialogFinished() {
            eventDialog.close()
        }
    }

    header: AppHeader {
        title: "Administration Panel"
        showBack: true
    }

    ListView {
        id: tileList
        objectName: "adminTiles"
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        clip: true
        model: adminState.tiles

        delegate: AbstractButton {
            id: tile
            required property var modelData
            objectName: "adminTile" + modelData.position
            width: ListView.view.width
            implicitHeight: tileRow.implicitHeight + 24
            onClicked: adminState.openTile(modelData.position)

            background: Rectangle {
                radius: 4
                color: tile.pressed ? Theme.secbgColor : "white"
                border.width: 1
                border.color: Theme.secbgColor
            }

            contentItem: RowLayout {
                id: tileRow
                spacing: 14

                AppIcon {
                    Layout.leftMargin: 12
                    name: tile.modelData.icon
                    size: 32
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    StyledText {
                        width: parent.width
                        text: tile.modelData.title.toUpperCase()
                        textStyle: Theme.widgetTitleText
                        wrapMode: Text.WordWrap
                    }
                    StyledText {
                        width: parent.width
                        text: tile.modelData.description
                        textStyle: Theme.mainText
                        wrapMode: Text.WordWrap
                    }
                }
                AppIcon {
                    Layout.rightMargin: 12
                    name: "arrow_forward_ios"
                    size: 20
                }
            }
        }
    }

    GroupDialog {
        id: messageDialog
        objectName: "messageDialog"
        heading: "Send Message"
        confirmText: "Send"
        confirmName: "sendButton"
        onConfirmed: adminState.sendMessage()

        Row {
            spacing: 8
            RadioButton {
                objectName: "pushChoice"
                text: "Push Notification"
                checked: adminState.messageKind === "push"
                onClicked: {
                    adminState.messageKind = "push"
                    checked = Qt.binding(() => adminState.messageKind === "push")
                }
            }
            RadioButton {
                objectName: "smsChoice"
                text: "SMS"
                checked: adminState.messageKind === "sms"
                onClicked: {
                    adminState.messageKind = "sms"
                    checked = Qt.binding(() => adminState.messageKind === "sms")
                }
            }
        }
        BuildCodeTextField {
            objectName: "subjectField"
            width: parent.width
            iconName: "title"
            hint: "Subject"
            text: adminState.subjectText
            onTextEdited: adminState.subjectText = text
        }
        BuildTextField {
            objectName: "messageField"
            width: parent.width
            iconName: "comment"
            hint: "Message"
            lines: 5
            text: adminState.messageText
            onTextEdited: adminState.messageText = text
        }
        StyledText {
            objectName: "messageCharacters"
            text: "Characters " + adminState.charLength
            textStyle: Theme.mainText
        }
    }

    GroupDialog {
        id: eventDialog
        objectName: "eventDialog"
        heading: "Add Event"
        confirmText: "Add"
        confirmName: "addEventButton"
        onConfirmed: adminState.addEvent()

        Row {
            spacing: 10
            ActionButton {
                objectName: "endDateButton"
                text: "End Date"
                iconName: "calendar_today"
                onClicked: datePicker.open()
            }
            StyledText {
                objectName: "endDateText"
                anchors.verticalCenter: parent.verticalCenter
                text: adminState.deactivateDateLabel
                textStyle: Theme.mainText
            }
        }
        Row {
            spacing: 6
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "group"
                size: 20
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Member"
                textStyle: Theme.mainText
            }
        }
        ComboBox {
            id: memberBox
            objectName: "memberBox"
            width: parent.width
            implicitHeight: 56
            model: adminState.members
            currentIndex: adminState.members.indexOf(adminState.selectedMember)
            displayText: currentIndex < 0 ? "Select Member" : adminState.selectedMember
            onActivated: index => adminState.selectedMember = adminState.members[index]
            contentItem: Text {
                leftPadding: 12
                text: memberBox.displayText
                textFormat: Text.PlainText
                font.family: Theme.mainText.family
                font.pixelSize: Theme.mainText.pixelSize
                color: memberBox.currentIndex < 0 ? Theme.hintColor : Theme.mainText.color
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                width: memberBox.width
                highlighted: memberBox.highlightedIndex === index
                contentItem: Text {
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: Theme.mainText.family
                    font.pixelSize: Theme.mainText.pixelSize
                    color: Theme.mainText.color
                }
            }
        }
        BuildCodeTextField {
            objectName: "eventTitleField"
            width: parent.width
            iconName: "event"
            hint: "Event"
            text: adminState.eventTitle
            onTextEdited: adminState.eventTitle = text
        }
        BuildTextField {
            objectName: "eventDescriptionField"
            width: parent.width
            iconName: "comment"
            hint: "Description"
            lines: 2
            text: adminState.eventDescription
            onTextEdited: adminState.eventDescription = text
        }
        StyledText {
            objectName: "eventCharacters"
            text: "Characters " + adminState.charLength
            textStyle: Theme.mainText
        }
    }

    DatePickerDialog {
        id: datePicker
        objectName: "endDatePicker"
        from: adminState.firstEndDay
        to: adminState.lastEndDay
        selectedDay: adminState.endDay
        onPicked: day => adminState.pickEndDay(day)
    }
}
