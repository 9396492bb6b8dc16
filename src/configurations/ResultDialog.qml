import QtQuick
import QtQuick.Controls
import Kovalo

// The answer of a command: an icon for its kind, the title, the service's message and one
// "Ok". Only "Ok" closes it, so the action behind "Ok" always runs.
Dialog {
    id: dialog

    property int kind: ScreenState.Info
    property string titleText
    property string message

    function showResult(newKind, newTitle, newMessage) {
        kind = newKind
        titleText = newTitle
        message = newMessage
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 48 : 340)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    topPadding: 16

    background: Rectangle {
        color: "white"
        radius: 4
    }

    header: Row {
        spacing: 8
        padding: 24
        bottomPadding: 0

        AppIcon {
            objectName: "resultIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: dialog.kind === ScreenState.Success ? "check_circle"
                  : dialog.kind === ScreenState.Error ? "error" : "info"
            color: Theme.priColor
            size: 28
        }
        StyledText {
            objectName: "resultTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.titleText
            textStyle: Theme.largeAccentText
        }
    }

    contentItem: StyledText {
        objectName: "resultMessage"
        text: dialog.message
        textStyle: Theme.mainText
        wrapMode: Text.WordWrap
    }

    footer: Item {
        implicitHeight: okButton.implicitHeight + 16

        Button {
            id: okButton
            objectName: "resultOk"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            flat: true
            text: qsTr("Ok")
            contentItem: StyledText {
                text: okButton.text
                textStyle: Theme.largeAccentText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: dialog.accept()
        }
    }
}
