import QtQuick
import Kovalo

// Shown in place of a list when its load got no usable answer: the reason and a way to try
// again, instead of a spinner that never ends.
Rectangle {
    id: view

    property string message

    signal retry()

    color: "white"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 320)
        spacing: 16

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "cloud_off"
            size: 40
            color: Theme.inactiveColor
        }
        StyledText {
            objectName: "loadFailedMessage"
            width: parent.width
            text: view.message
            textStyle: Theme.mainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        MyButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Retry")
            onClicked: view.retry()
        }
    }
}
