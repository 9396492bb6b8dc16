import QtQuick
import QtQuick.Controls
import Kovalo

// One item of a bottom navigation bar: MenuIcon { iconName: "home"; text: "Home" } inside a
// TabBar. The icon is the same when active; only its colour follows the selection.
TabButton {
    id: control

    property string iconName

    implicitHeight: 56

    FocusRing {
        shown: control.visualFocus
        anchors.margins: 2
    }

    contentItem: Column {
        spacing: 2

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: control.iconName
            size: 24
            color: control.checked ? Theme.priColor : Theme.inactiveColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font.family: Theme.fontFamily
            font.pixelSize: control.checked ? 14 : 12
            color: control.checked ? Theme.priColor : Theme.inactiveColor
        }
    }

    background: Rectangle {
        color: "white"
    }
}
