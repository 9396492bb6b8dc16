import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// One transaction of a transaction screen: the member's picture, what was paid and how, and
// the actions. Service texts are plain text.
Pane {
    id: card
    objectName: "transactionCard_" + tid

    required property int index
    required property string name
    required property string type
    required property string amountText
    required property string loanLine
    required property string payCode
    required property string created
    required property string tid
    required property string description
    required property bool approved
    required property url picture
    required property bool actionable

    // The status button is only on the administrators' screen.
    property bool showStatus: false

    signal statusClicked()
    signal editClicked()
    signal deleteClicked()

    Material.elevation: 2
    padding: 8

    // Read as one line: who, what and how much.
    Accessible.role: Accessible.ListItem
    Accessible.name: card.name + ", " + card.type + ", " + card.amountText

    background: Rectangle {
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#e0e0e0"
    }

    RowLayout {
        anchors.fill: parent
        spacing: 10

        RoundPicture {
            Layout.alignment: Qt.AlignTop
            Layout.margins: 4
            Accessible.ignored: true
            diameter: 60
            source: card.picture
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            StyledText {
                objectName: "nameText"
                Layout.fillWidth: true
                text: card.name
                textStyle: Theme.largeAccentText
                elide: Text.ElideRight
            }
            StyledText {
                objectName: "typeText"
                Layout.fillWidth: true
                text: card.type
                textStyle: Theme.mainText
                elide: Text.ElideRight
            }
            StyledText {
                objectName: "amountText"
                text: card.amountText
                textStyle: Theme.labelPriSmallColorText
            }
            StyledText {
                objectName: "loanText"
                Layout.fillWidth: true
                text: card.loanLine
                textStyle: Theme.verysmallText
                visible: card.loanLine.length > 0
                elide: Text.ElideRight
            }
            StyledText {
                objectName: "payCodeText"
                Layout.fillWidth: true
                text: qsTr("Pay. Code: %1").arg(card.payCode)
                textStyle: Theme.verysmallText
                elide: Text.ElideRight
            }
            StyledText {
                objectName: "createdText"
                Layout.fillWidth: true
                text: card.created
                textStyle: Theme.verysmallText
            }
            StyledText {
                objectName: "tidText"
                Layout.fillWidth: true
                text: qsTr("TID: %1").arg(card.tid)
                textStyle: Theme.verysmallText
            }
            RowLayout {
                objectName: "descriptionRow"
                Layout.fillWidth: true
                visible: card.description.length > 0
                spacing: 4
                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    Accessible.ignored: true
                    name: "chat"
                    size: 16
                    color: Theme.priColor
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

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 6

            ActionButton {
                objectName: "statusButton"
                visible: card.showStatus
                enabled: card.actionable
                implicitWidth: 100
                text: card.approved ? qsTr("Waiting") : qsTr("Approve")
                iconName: card.approved ? "timer" : "done"
                onClicked: card.statusClicked()
            }
            ActionButton {
                objectName: "editButton"
                enabled: card.actionable
                implicitWidth: 100
                text: qsTr("Edit")
                iconName: "edit"
                onClicked: card.editClicked()
            }
            ActionButton {
                objectName: "deleteButton"
                enabled: card.actionable
                implicitWidth: 100
                text: qsTr("Delete")
                iconName: "delete"
                onClicked: card.deleteClicked()
            }
        }
    }
}
