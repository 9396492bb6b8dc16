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
        title: qsTr("Administration Panel")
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
            Accessible.name: modelData.title
            Accessible.description: modelData.description
            Keys.onReturnPressed: adminState.openTile(modelData.position)
            Keys.onEnterPressed: adminState.openTile(modelData.position)

            background: Rectangle {
                radius: 4
                color: tile.pressed ? Theme.secbgColor : "white"
                border.width: tile.visualFocus ? 2 : 1
                border.color: tile.visualFocus ? Theme.priColor : Theme.secbgColor
            }

            contentItem: RowLayout {
                id: tileRow
                spacing: 14

                AppIcon {
                    Accessible.ignored: true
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
                    Accessible.ignored: true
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
        heading: qsTr("Send Message")
        confirmText: qsTr("Send")
        confirmName: "sendButton"
        onConfirmed: adminState.sendMessage()

        Row {
            spacing: 8
            RadioButton {
                objectName: "pushChoice"
                text: qsTr("Push Notification")
                checked: adminState.messageKind === "push"
                onClicked: {
                    adminState.messageKind = "push"
                    checked = Qt.binding(() => adminState.messageKind === "push")
                }
            }
            RadioButton {
                objectName: "smsChoice"
                text: qsTr("SMS")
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
            hint: qsTr("Subject")
            Accessible.name: hint
            text: adminState.subjectText
            onTextEdited: adminState.subjectText = text
            onAccepted: adminState.sendMessage()
        }
        BuildTextField {
            objectName: "messageField"
            width: parent.width
            iconName: "comment"
            hint: qsTr("Message")
            Accessible.name: hint
            lines: 5
            text: adminState.messageText
            onTextEdited: adminState.messageText = text
            onAccepted: adminState.sendMessage()
        }
        StyledText {
            objectName: "messageCharacters"
            text: qsTr("Characters %1").arg(adminState.charLength)
            textStyle: Theme.mainText
        }
    }

    GroupDialog {
        id: eventDialog
        objectName: "eventDialog"
        heading: qsTr("Add Event")
        confirmText: qsTr("Add")
        confirmName: "addEventButton"
        onConfirmed: adminState.addEvent()

        Row {
            spacing: 10
            ActionButton {
                objectName: "endDateButton"
                text: qsTr("End Date")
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
                Accessible.ignored: true
                name: "group"
                size: 20
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Member")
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
            displayText: currentIndex < 0 ? qsTr("Select Member") : adminState.selectedMember
            Accessible.name: qsTr("Member")
            Accessible.description: displayText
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
            hint: qsTr("Event")
            Accessible.name: hint
            text: adminState.eventTitle
            onTextEdited: adminState.eventTitle = text
            onAccepted: adminState.addEvent()
        }
        BuildTextField {
            objectName: "eventDescriptionField"
            width: parent.width
            iconName: "comment"
            hint: qsTr("Description")
            Accessible.name: hint
            lines: 2
            text: adminState.eventDescription
            onTextEdited: adminState.eventDescription = text
            onAccepted: adminState.addEvent()
        }
        StyledText {
            objectName: "eventCharacters"
            text: qsTr("Characters %1").arg(adminState.charLength)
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
