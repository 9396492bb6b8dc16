import QtQuick
import QtQuick.Controls
import Kovalo

// The modal dialog shown while a command is with the service. Taps outside it and the
// system back action do nothing; only hideOpenDialog (or close) ends it. Being modal and
// focused, it takes the back key, so the key reaches neither the screen beneath nor the
// platform (which would leave the app).
Popup {
    id: dialog

    property string message
    property string heading

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 16

    background: Rectangle {
        color: "white"
        radius: 8
    }

    contentItem: Column {
        objectName: "loadingIndicator"
        spacing: 0

        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            strokeWidth: 3
            color: Theme.priColor
            running: dialog.visible
        }
        Item {
            width: 1
            height: 16
        }
        StyledText {
            objectName: "loadingHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.heading
            textStyle: Theme.widgetTitleText
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            width: 1
            height: 4
        }
        StyledText {
            objectName: "loadingMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, (dialog.parent ? dialog.parent.width : 360) - 80)
            text: dialog.message
            textStyle: Theme.mainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    function showLoadingIndicator(newMessage, newHeading) {
        message = newMessage
        heading = newHeading
        open()
    }

    function hideOpenDialog() {
        close()
    }
}
