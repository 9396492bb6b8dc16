import QtQuick
import Kovalo

// The "Admin" button of the group home, in the administrators' colour.
ActionButton {
    text: qsTr("Admin")
    iconName: "admin_panel_settings"
    fillColor: Theme.adminColor
    width: 125
}
