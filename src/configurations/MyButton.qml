import QtQuick
import QtQuick.Templates as T
import Kovalo

// The raised primary button. verticalSpacing goes above and below the label,
// horizontalSpacing left and right of it. Hidden (visible: false) it takes no space in a
// Row, Column or layout. Built on the template: the label and the raised shape are drawn here,
// so none of the style's button parts are made.
T.Button {
    id: control

    property int verticalSpacing: 10
    property int horizontalSpacing: 20

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    topPadding: verticalSpacing
    bottomPadding: verticalSpacing
    leftPadding: horizontalSpacing
    rightPadding: horizontalSpacing
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.name: text
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing {
        shown: control.visualFocus
    }

    contentItem: StyledText {
        text: control.text
        textStyle: Theme.labelWhiteSmallerText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // Raised by two translucent shapes just under it rather than an elevation layer: a layer
    // costs each button an offscreen texture and the screen's first frame its set-up.
    background: Item {
        Rectangle {
            x: -1
            y: control.pressed ? 3 : 1
            width: parent.width + 2
            height: parent.height + 1
            radius: 11
            color: "#14000000"
            visible: control.enabled
        }
        Rectangle {
            y: control.pressed ? 4 : 2
            width: parent.width
            height: parent.height
            radius: 10
            color: "#1f000000"
            visible: control.enabled
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: control.pressed ? Qt.darker(Theme.priColor, 1.15) : Theme.priColor
            opacity: control.enabled ? 1 : 0.5
        }
    }
}
