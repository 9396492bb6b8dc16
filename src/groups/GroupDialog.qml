import QtQuick
import QtQuick.Controls
import Kovalo

// The Create Group and Join Group dialogs: fields, "Cancel" and one confirming button. Only
// "Cancel" and the screen close it: neither a tap outside nor the back action does, so what
// was typed is not lost by accident.
Dialog {
    id: dialog

    property string heading
    property string confirmText
    property string confirmName
    default property alias fields: fieldColumn.data

    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 20

    background: Rectangle {
        color: "white"
        radius: 4
    }

    header: StyledText {
        text: dialog.heading
        textStyle: Theme.largeAccentText
        padding: 20
        bottomPadding: 0
    }

    contentItem: Column {
        id: fieldColumn
        spacing: 12
    }

    footer: Row {
        spacing: 12
        padding: 20
        topPadding: 0
        layoutDirection: Qt.RightToLeft

        ActionButton {
            objectName: dialog.confirmName
            text: dialog.confirmText
            iconName: "check_circle"
            width: 110
            onClicked: dialog.confirmed()
        }
        ActionButton {
            objectName: dialog.confirmName + "Cancel"
            text: qsTr("Cancel")
            iconName: "cancel"
            width: 110
            onClicked: dialog.close()
        }
    }
}
