import QtQuick
import QtQuick.Controls
import Kovalo

// An icon button of the app bar, drawn in white on priColor.
ToolButton {
    id: button

    property string iconName
    // What the button does, for screen readers and the tooltip: "Refresh", "Log out".
    property string accessibleName

    Accessible.name: accessibleName
    Accessible.role: Accessible.Button
    ToolTip.text: accessibleName
    ToolTip.visible: accessibleName.length > 0 && (hovered || visualFocus)
    ToolTip.delay: 800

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

    FocusRing {
        shown: button.visualFocus
        anchors.margins: 2
        border.color: "white"
    }
}
