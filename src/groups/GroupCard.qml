import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// One group of the group list. The logo takes its own taps; the rest of the card opens the
// group.
Pane {
    id: card
    objectName: "groupCard_" + groupCode

    required property int index
    required property string groupName
    required property string groupCode
    required property url logo
    required property string membersLabel
    required property string since

    signal opened()

    // The card is one button for the keyboard and screen readers: its main line is its name.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.groupName
    Accessible.description: qsTr("GROUP CODE: ") + card.groupCode
    Accessible.onPressAction: card.opened()
    Keys.onSpacePressed: card.opened()
    Keys.onReturnPressed: card.opened()
    Keys.onEnterPressed: card.opened()

    FocusRing {
        shown: card.activeFocus
        anchors.margins: -6
        radius: 4
    }

    Material.elevation: 2
    padding: 8
    // Two children (the tap area and the row): the pane cannot take its size from one.
    contentHeight: row.implicitHeight

    background: Rectangle {
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#e0e0e0"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.opened()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 12

        RoundPicture {
            objectName: "groupLogo"
            // The ring that rounds the picture reaches past it; keep it off the card's edge.
            Layout.margins: 6
            diameter: 60
            source: card.logo
            placeholder: "qrc:/assets/images/logo.png"
            fill: Theme.priAccentColor
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Logo of %1").arg(card.groupName)

            // Taps on the logo do not open the group.
            MouseArea {
                anchors.fill: parent
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            StyledText {
                objectName: "groupNameText"
                Layout.fillWidth: true
                text: card.groupName.toUpperCase()
                textStyle: Theme.largeAccentText
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                StyledText {
                    objectName: "groupCodeText"
                    Layout.fillWidth: true
                    text: qsTr("GROUP CODE: ") + card.groupCode
                    textStyle: Theme.verysmallText
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "membersText"
                    text: card.membersLabel
                    textStyle: Theme.labelPriSmallColorText
                }
            }
            StyledText {
                objectName: "sinceText"
                Layout.fillWidth: true
                text: qsTr("Since: ") + card.since
                textStyle: Theme.verysmallText
                elide: Text.ElideRight
            }
        }
    }
}
