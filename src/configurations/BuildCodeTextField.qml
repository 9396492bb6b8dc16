import QtQuick
import Kovalo

// The field for payment reference codes: one line, never obscured, rounder corners, a thin
// cursor, and whatever is typed or pasted shows in capitals.
BuildTextField {
    id: field

    obscured: false
    lines: 1
    cornerRadius: 10
    validator: UpperCaseTextFormatter {}

    cursorDelegate: Rectangle {
        width: 1
        color: Theme.priColor
        visible: field.activeFocus && field.cursorVisible && blink.shown

        Timer {
            id: blink
            property bool shown: true
            interval: 500
            repeat: true
            running: field.activeFocus && field.cursorVisible
            onRunningChanged: shown = true
            onTriggered: shown = !shown
        }
    }
}
