import QtQuick
import QtQuick.Controls
import Kovalo

// The in-app banner for a push message that arrives while the app is open: an alert icon,
// the title and the body on priColor. It slides in at the bottom, stays four seconds and
// slides out; it cannot be swiped or tapped away. A newer message replaces the shown one.
Popup {
    id: banner

    property string title
    property string body
    property int duration: 4000

    function showMessage(newTitle, newBody) {
        title = newTitle
        body = newBody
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
    padding: 16

    background: Rectangle {
        color: Theme.priColor
    }

    contentItem: Row {
        spacing: 16

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "add_alert"
            color: "white"
            size: 24
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40
            spacing: 2

            // An empty title or body still takes its line.
            StyledText {
                objectName: "pushBannerTitle"
                width: parent.width
                height: Math.max(implicitHeight, titleMetrics.height)
                text: banner.title
                textStyle: Theme.labelWhiteText
                elide: Text.ElideRight
                FontMetrics {
                    id: titleMetrics
                    font: Theme.labelWhiteText.font
                }
            }
            Text {
                objectName: "pushBannerBody"
                width: parent.width
                height: Math.max(implicitHeight, bodyMetrics.height)
                text: banner.body
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                FontMetrics {
                    id: bodyMetrics
                }
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: banner.parent ? banner.parent.height : 0
            to: banner.parent ? banner.parent.height - banner.height : 0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "y"
            to: banner.parent ? banner.parent.height : 0
            duration: 250
            easing.type: Easing.InCubic
        }
    }

    Timer {
        id: hideTimer
        interval: banner.duration
        onTriggered: banner.close()
    }
}
