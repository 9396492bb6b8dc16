import QtQuick
import QtQuick.Controls
import Kovalo

// The first screen. For now only its header: the upper half in priColor with rounded bottom
// corners, the application name and the motto.
Page {
    id: screen
    objectName: "LoginSignUpScreen"

    background: Rectangle {
        color: "white"
    }

    Item {
        id: header
        objectName: "loginHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: screen.height / 2

        // Only the bottom corners are round: a rounded rectangle whose top corners are covered.
        Rectangle {
            anchors.fill: parent
            radius: 70
            color: Theme.priColor
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height - 70
            color: Theme.priColor
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 90
            spacing: 6

            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: " Kovalo"
                textStyle: Theme.appNameText
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Transparent & Efficient"
                textStyle: Theme.labelWhiteSmallerText
            }
        }
    }
}
