import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import Kovalo

// The raised primary button. verticalSpacing goes above and below the label,
// horizontalSpacing left and right of it. Hidden (visible: false) it takes no space in a
// Row, Column or layout.
Button {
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

    background: Rectangle {
        radius: 10
        color: control.pressed ? Qt.darker(Theme.priColor, 1.15) : Theme.priColor
        opacity: control.enabled ? 1 : 0.5
        layer.enabled: control.enabled
        layer.effect: ElevationEffect {
            elevation: control.pressed ? 8 : 2
        }
    }
}
