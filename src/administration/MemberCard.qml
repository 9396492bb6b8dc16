import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// One member of a member screen: the picture, the names, the membership number, title,
// phone, e-mail and joining date. On member management (manage) it has the name editor's
// button and the status and role buttons. Service texts are plain text.
Pane {
    id: card
    objectName: "memberCard_" + index

    required property int index
    required property string name
    required property string phone
    required property string email
    required property string title
    required property string memberIdLine
    required property string since
    required property url picture
    required property string statusText
    required property string statusIcon
    required property string roleText
    required property string roleIcon

    property bool manage: false
    // Member management's editor: whether one is open (on any card), and whether it is on
    // this card.
    property bool editorOpen: false
    property bool editorHere: false
    // The icon beside the membership number.
    property string memberIdIcon: "vpn_key"
    // The editor, made under the name row while it is on this card.
    property Component editorComponent: null

    signal editClicked()
    signal statusClicked()
    signal roleClicked()

    component InfoLine: RowLayout {
        property alias iconName: lineIcon.name
        property alias text: lineText.text
        property alias textStyle: lineText.textStyle
        Layout.fillWidth: true
        spacing: 4
        AppIcon {
            id: lineIcon
            Accessible.ignored: true
            size: 18
            color: Theme.priColor
        }
        StyledText {
            id: lineText
            Layout.fillWidth: true
            textStyle: Theme.mainText
            elide: Text.ElideRight
        }
    }

    Material.elevation: 2
    padding: 10

    // Read as one line: the member's name and phone.
    Accessible.role: Accessible.ListItem
    Accessible.name: card.name.trim() + ", " + card.phone.trim()

    background: Rectangle {
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#e0e0e0"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RoundPicture {
            Layout.alignment: Qt.AlignHCenter
            // The picture's outer ring must not cover the card's border.
            Layout.topMargin: 18
            Layout.bottomMargin: 4
            Accessible.ignored: true
            diameter: 110
            source: card.picture
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            AppIcon {
                Accessible.ignored: true
                name: "person"
                size: 20
                color: Theme.priColor
            }
            StyledText {
                objectName: "nameText"
                Layout.fillWidth: true
                text: card.name
                textStyle: Theme.labelPriSmallColorText
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "editNameButton"
                visible: card.manage
                implicitWidth: 40
                implicitHeight: 40
                onClicked: card.editClicked()
                Accessible.name: card.editorOpen && card.editorHere ? qsTr("Close the name editor")
                                                                    : qsTr("Edit name")
                Accessible.description: card.name.trim()
                contentItem: Item {
                    AppIcon {
                        anchors.centerIn: parent
                        name: card.editorOpen ? "edit_off" : "edit"
                        size: 22
                        color: Theme.priColor
                    }
                }
            }
        }

        Loader {
            objectName: "editorLoader"
            Layout.fillWidth: true
            active: card.manage && card.editorOpen && card.editorHere
            visible: active
            sourceComponent: card.editorComponent
        }

        InfoLine {
            objectName: "memberIdLine"
            visible: card.memberIdLine.length > 0
            iconName: card.memberIdIcon
            text: card.memberIdLine
        }
        InfoLine {
            objectName: "titleLine"
            iconName: "card_membership"
            text: card.title
        }
        InfoLine {
            objectName: "phoneLine"
            iconName: "phone"
            text: card.phone
        }
        InfoLine {
            objectName: "emailLine"
            iconName: "email"
            text: card.email
            textStyle: Theme.smallAccentText
        }
        InfoLine {
            objectName: "sinceLine"
            iconName: "calendar_today"
            text: card.since
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            visible: card.manage
            spacing: 12

            ActionButton {
                objectName: "statusButton"
                text: card.statusText
                Accessible.description: card.name.trim()
                iconName: card.statusIcon
                onClicked: card.statusClicked()
            }
            ActionButton {
                objectName: "roleButton"
                text: card.roleText
                Accessible.description: card.name.trim()
                iconName: card.roleIcon
                onClicked: card.roleClicked()
            }
        }
    }
}
