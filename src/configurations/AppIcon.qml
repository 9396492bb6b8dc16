import QtQuick
import Kovalo

// A Material icon by its ligature name ("cancel", "check_circle", "admin_panel_settings" …).
// Without the icon font it draws nothing rather than the name as a word.
Text {
    property string name
    property int size: 24

    text: Theme.iconsAvailable ? name : ""
    font.family: "Kovalo Icons"
    font.pixelSize: size
    color: Theme.priColor
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    // Decorative: the control it sits in carries the name.
    Accessible.ignored: true
}
