import QtQuick
import Kovalo

// A check box with its label, drawn from shapes and the icon font:
// TickBox { text: qsTr("Remember me"); checked: state.flag; onToggled: state.flag = !state.flag }.
// The style's own check box loads its tick as a picture, and with it the image-format plugins,
// before the first frame of the screen it is on. Tapping the box or its label, Space, or a
// screen reader's press or toggle action emit toggled(); checked follows what the screen binds.
Item {
    id: box

    property bool checked: false
    property string text

    signal toggled()

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: 48

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: toggled()
    Accessible.onToggleAction: toggled()
    Keys.onSpacePressed: toggled()

    Rectangle {
        id: square
        x: 11
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 2
        color: box.checked ? Theme.priColor : "transparent"
        border.width: box.checked ? 0 : 2
        border.color: Theme.inactiveColor

        AppIcon {
            anchors.centerIn: parent
            name: "check"
            size: 16
            color: "white"
            visible: box.checked
        }
        FocusRing {
            shown: box.activeFocus
        }
    }

    StyledText {
        id: label
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        text: box.text
        textStyle: Theme.mainText
    }

    TapHandler {
        onTapped: box.toggled()
    }
}
