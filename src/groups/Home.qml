import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The group home: the group's available balance and one tile per category of its money.
ScreenPage {
    id: page
    objectName: "Home"
    screenState: home

    // Where this page pushes its screens; the workspace sets it.
    property StackView navigationStack: StackView.view

    HomeState {
        id: home
        objectName: "homeState"
    }

    Component.onCompleted: home.initState()
    onRetryRequested: home.populateDashBoard()

    function push(component, properties) {
        if (page.navigationStack)
            page.navigationStack.push(component, properties || {})
    }

    Connections {
        target: home
        function onOpenSpecificTransactions(title, url, scope) {
            page.push(specificTransactions,
                      { transactionTitle: title, transactionUrl: url, scope: scope })
        }
        function onOpenAllMembers() {
            page.push(allMembers)
        }
    }

    Component { id: addTransaction; AddTransaction {} }
    Component { id: specificTransactions; SpecificTransactions {} }
    Component { id: allMembers; AllMembers {} }
    Component { id: adminPanel; AdminPanel {} }
    Component { id: profile; Profile {} }

    header: AppHeader {
        title: home.groupName
        AppBarButton {
            objectName: "addButton"
            iconName: "add"
            onClicked: page.push(addTransaction)
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            onClicked: home.populateDashBoard()
        }
    }

    background: Rectangle {
        color: "#eeeeee"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TotalsStrip {
            objectName: "homeStrip"
            Layout.fillWidth: true
            picture: home.pictureUrl
            label: "Available"
            amount: home.available
            showsAdmin: home.showsAdmin
            onPictureTapped: page.push(profile)
            onAdminTapped: page.push(adminPanel)
        }

        ListView {
            objectName: "tileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 8
            bottomMargin: 80
            spacing: 6
            model: home.tiles
            delegate: TileCard {
                x: 8
                width: ListView.view.width - 16
                onClicked: home.openTile(modelData.position)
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
        contentItem: AppIcon {
            name: "add"
            color: "white"
            size: 28
        }
        onClicked: page.push(addTransaction)
    }
}
