import QtQuick
import QtQuick.Controls
import Kovalo

// A snackbar at the bottom of the window: the message centred in snackText on priColor.
// It neither blocks the screen nor takes focus; a new message replaces the shown one.
Popup {
    id: bar

    property string message
    property int duration: 4000

    function show(newMessage) {
        message = newMessage
        hideTimer.restart()
        open()
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 360
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 14
    leftPadding: 16
    rightPadding: 16

    background: Rectangle {
        color: Theme.priColor
    }

    contentItem: StyledText {
        objectName: "snackMessage"
        text: bar.message
        textStyle: Theme.snackText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    Timer {
        id: hideTimer
        interval: bar.duration
        onTriggered: bar.close()
    }
}
