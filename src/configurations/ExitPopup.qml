import QtQuick
import QtQuick.Controls
import Kovalo

// The exit confirmation. "No", a tap outside or the back action end it with
// finished(false); "Yes" quits the application at once and gives no result.
Dialog {
    id: popup

    // Replaceable so that a test can see "Yes" without ending the process.
    property var quitAction: function () { Qt.quit() }
    property bool quitting: false

    signal finished(bool result)

    function showExitPopup() {
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 48 : 340)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 24
    topPadding: 20

    background: Rectangle {
        color: "white"
        radius: 4
    }

    header: StyledText {
        objectName: "exitTitle"
        text: qsTr("Exit Kovalo")
        textStyle: Theme.largeAccentText
        padding: 24
        bottomPadding: 0
    }

    contentItem: Column {
        spacing: 24

        StyledText {
            width: parent.width
            text: qsTr("Do you want to exit an Kovalo?")
            textStyle: Theme.mainText
            wrapMode: Text.WordWrap
        }

        Row {
            id: buttons
            width: parent.width
            spacing: Math.max(0, width - noButton.width - yesButton.width) / 3
            leftPadding: spacing

            ActionButton {
                id: noButton
                objectName: "exitNo"
                text: qsTr("No")
                iconName: "cancel"
                width: 110
                onClicked: popup.close()
            }
            ActionButton {
                id: yesButton
                objectName: "exitYes"
                text: qsTr("Yes")
                iconName: "check_circle"
                width: 110
                onClicked: {
                    popup.quitting = true
                    popup.quitAction()
                }
            }
        }
    }

    onAboutToShow: quitting = false
    onClosed: {
        if (!quitting)
            finished(false)
    }
}
