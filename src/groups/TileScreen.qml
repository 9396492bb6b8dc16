import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The group home and the personal account: a headline figure under the user's picture, and
// one tile per category with its total. What differs between the two is their state's tables.
ScreenPage {
    id: page

    // The state, as its own type (screenState is the shared base).
    property TileScreenState tileState
    // The header strip's name, for tests and the screen reader.
    property string stripName

    screenState: tileState
    onRetryRequested: tileState.refresh()

    header: AppHeader {
        title: page.tileState.title
        showBack: !Navigator.hasSystemBack
        AppBarButton {
            objectName: "addButton"
            iconName: "add"
            accessibleName: qsTr("Add transaction")
            onClicked: Navigator.openAddTransaction()
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            accessibleName: qsTr("Refresh")
            onClicked: page.tileState.refresh()
        }
    }

    background: Rectangle {
        color: "#eeeeee"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TotalsStrip {
            objectName: page.stripName
            Layout.fillWidth: true
            picture: page.tileState.pictureUrl
            label: page.tileState.headlineLabel
            amount: page.tileState.headline
            showsAdmin: page.tileState.showsAdmin
            onPictureTapped: Navigator.openProfile()
            onAdminTapped: Navigator.openAdminPanel()
        }

        ListView {
            objectName: "tileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 8
            bottomMargin: 80
            spacing: 6
            model: page.tileState.tiles
            delegate: TileCard {
                x: 8
                width: ListView.view.width - 16
                onClicked: page.tileState.openTile(modelData.position)
            }
        }
    }

    RoundButton {
        objectName: "fabAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        Material.background: Theme.priColor
        Accessible.name: qsTr("Add transaction")
        contentItem: AppIcon {
            name: "add"
            color: "white"
            size: 28
        }
        onClicked: Navigator.openAddTransaction()
    }
}
