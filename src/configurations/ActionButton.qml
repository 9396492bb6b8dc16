import QtQuick
import QtQuick.Controls
import Kovalo

// A small filled box with an icon and a label: ActionButton { text: "No"; iconName: "cancel" }.
AbstractButton {
    id: control

    property string iconName
    property color fillColor: Theme.priColor

    implicitWidth: 125
    implicitHeight: 30

    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing {
        shown: control.visualFocus
    }

    background: Rectangle {
        radius: 5
        color: control.pressed ? Qt.darker(control.fillColor, 1.15) : control.fillColor
        border.width: 1
        border.color: control.fillColor
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 5

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: control.iconName
                color: "white"
                size: 20
                visible: control.iconName.length > 0
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                textStyle: Theme.labelWhiteSmallerText
            }
        }
    }
}
