import QtQuick
import Kovalo

// A horizontal rule in priAccentColor, indented 15 pixels at both ends.
Item {
    property int thickness: 4

    implicitHeight: Math.max(16, thickness)
    implicitWidth: 30

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        height: parent.thickness
        color: Theme.priAccentColor
    }
}
