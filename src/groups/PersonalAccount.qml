import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The member's own account in the open group: savings and one tile per category of the
// member's own money.
ScreenPage {
    id: page
    objectName: "PersonalAccount"
    screenState: account

    // Where this page pushes its screens; the workspace sets it.
    property StackView navigationStack: StackView.view

    PersonalAccountState {
        id: account
        objectName: "personalAccountState"
    }

    Component.onCompleted: account.initState()
    onRetryRequested: account.populateDashBoard()

    function push(component, properties) {
        if (page.navigationStack)
            page.navigationStack.push(component, properties || {})
    }

    Connections {
        target: account
        function onOpenSpecificTransactions(title, url, scope) {
            page.push(specificTransactions,
                      { transactionTitle: title, transactionUrl: url, scope: scope })
        }
        function onOpenPendingTransactions() {
            page.push(pendingTransactions)
        }
    }

    Component { id: addTransaction; AddTransaction {} }
    Component { id: specificTransactions; SpecificTransactions {} }
    Component { id: pendingTransactions; ManagePersonalPendingTransactions {} }
    Component { id: profile; Profile {} }

    header: AppHeader {
        title: account.title
        AppBarButton {
            objectName: "addButton"
            iconName: "add"
            onClicked: page.push(addTransaction)
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            onClicked: account.populateDashBoard()
        }
    }

    background: Rectangle {
        color: "#eeeeee"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TotalsStrip {
            objectName: "accountStrip"
            Layout.fillWidth: true
            picture: account.pictureUrl
            label: "Savings"
            amount: account.savings
            onPictureTapped: page.push(profile)
        }

        ListView {
            objectName: "tileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 8
            bottomMargin: 80
            spacing: 6
            model: account.tiles
            delegate: TileCard {
                x: 8
                width: ListView.view.width - 16
                onClicked: account.openTile(modelData.position)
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
