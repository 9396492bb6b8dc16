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

    cursorWidth: 1
    cursorColor: Theme.priColor
}
