import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The dialogs of the transaction screens: an icon and a heading, the content, "Cancel" and one
// confirming button. Only "Cancel" and the screen close it: neither a tap outside nor the back
// action does, so what was typed is not lost by accident.
Dialog {
    id: dialog

    property string iconName
    property string heading
    property string confirmText
    property string confirmIcon: "done"
    property string confirmName
    default property alias fields: fieldColumn.data

    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, parent ? parent.width - 32 : 380)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 20

    background: Rectangle {
        color: "white"
        radius: 4
    }

    header: RowLayout {
        spacing: 8
        AppIcon {
            Accessible.ignored: true
            Layout.leftMargin: 20
            Layout.topMargin: 20
            name: dialog.iconName
            size: 24
            color: Theme.priColor
            visible: dialog.iconName.length > 0
        }
        StyledText {
            objectName: "dialogHeading"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.rightMargin: 20
            text: dialog.heading
            textStyle: Theme.largeAccentText
            wrapMode: Text.WordWrap
        }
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
            iconName: dialog.confirmIcon
            width: 140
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
