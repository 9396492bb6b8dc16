import QtQuick
import Kovalo

// The keyboard focus mark of the shared controls: a 2-pixel ring in the theme's colour just
// around the control it is put in, while `shown` (the control's visualFocus or activeFocus).
Rectangle {
    property bool shown: false

    anchors.fill: parent
    anchors.margins: -2
    radius: 6
    color: "transparent"
    border.width: 2
    border.color: Theme.priColor
    visible: shown
    z: 10
}
