import QtQuick
import Kovalo

// The fixed message a list screen shows when its shown list is empty, centred in the space
// it is given.
Item {
    property alias message: label.text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    StyledText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 30)
        textStyle: Theme.mainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
