import QtQuick
import QtQuick.Layouts
import Kovalo

// The header strip of the group home and the personal account: the optional "Admin" button,
// the user's picture (tap: profile) and one labelled amount, on the primary-to-accent
// gradient.
Rectangle {
    id: strip

    property url picture
    property string label
    property real amount
    property bool showsAdmin: false

    signal pictureTapped()
    signal adminTapped()

    implicitHeight: column.implicitHeight + 32
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.priColor }
        GradientStop { position: 1; color: Theme.priAccentColor }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 12

        AdminActionButton {
            objectName: "adminButton"
            visible: strip.showsAdmin
            onClicked: strip.adminTapped()
        }

        RowLayout {
            spacing: 16

            RoundPicture {
                objectName: "userPicture"
                Layout.leftMargin: 8
                diameter: 50
                source: strip.picture
                placeholder: "qrc:/assets/images/blank.png"
                surround: "white"
                fill: "white"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Profile")
                Accessible.onPressAction: strip.pictureTapped()
                Keys.onSpacePressed: strip.pictureTapped()
                Keys.onReturnPressed: strip.pictureTapped()
                Keys.onEnterPressed: strip.pictureTapped()

                FocusRing {
                    shown: parent.activeFocus
                    anchors.margins: 0
                    radius: width / 2
                    border.color: "white"
                }

                MouseArea {
                    objectName: "pictureArea"
                    anchors.fill: parent
                    onClicked: strip.pictureTapped()
                }
            }

            ColumnLayout {
                spacing: 2
                StyledText {
                    text: strip.label
                    textStyle: Theme.labelWhiteSmallerText
                }
                StyledText {
                    objectName: "stripAmount"
                    text: Format.forCurrency(strip.amount)
                    textStyle: Theme.labelWhiteText
                    font.pixelSize: 22
                }
            }
        }
    }
}
