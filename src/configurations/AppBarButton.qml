import QtQuick
import QtQuick.Controls
import Kovalo

// An icon button of the app bar, drawn in white on priColor.
ToolButton {
    id: button

    property string iconName

    implicitWidth: 48
    implicitHeight: 48

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            name: button.iconName
            color: "white"
            size: 24
        }
    }
}
