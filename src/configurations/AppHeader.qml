import QtQuick
import QtQuick.Controls
import Kovalo

// The app bar every screen has: the title centred in priColor, the back arrow of pushed
// pages, the screen's own actions, and the log-out icon that asks whether to leave.
//   header: AppHeader { title: "Members"; showBack: true }
ToolBar {
    id: bar

    property string title
    property bool showBack: false
    property bool showLogout: true
    // Extra buttons (AppBarButton) placed before the log-out icon.
    default property alias actions: actionRow.data

    implicitHeight: 56

    background: Rectangle {
        color: Theme.priColor
    }

    AppBarButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        accessibleName: qsTr("Back")
        visible: bar.showBack
        onClicked: Navigator.back()
    }

    // Centred on the bar when it fits; otherwise it uses the room between the buttons and
    // stays as near the centre as that room allows, so long group names are not cut early.
    StyledText {
        id: titleText
        objectName: "headerTitle"
        readonly property real leftEdge: (bar.showBack ? backButton.width : 0) + 8
        readonly property real rightEdge: parent.width - trailing.width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, rightEdge - leftEdge))
        x: Math.max(leftEdge, Math.min((parent.width - width) / 2, rightEdge - width))
        text: bar.title
        textStyle: Theme.labelWhiteText
        // A long title gets a smaller font before it loses its end (a count, say).
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 13
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Row {
            id: actionRow
        }
        AppBarButton {
            objectName: "logoutButton"
            iconName: "logout"
        accessibleName: qsTr("Log out")
            visible: bar.showLogout
            onClicked: Navigator.askToExit()
        }
    }
}
