import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The workspace of one open group: the page of the selected tab above the bottom navigation.
// A page is built afresh each time its tab is selected. Back returns to the group list.
Page {
    id: dashboard
    objectName: "DashBoard"
    focus: true

    DashBoardState {
        id: workspace
        objectName: "dashBoardState"
    }

    Component.onCompleted: workspace.initState()
    StackView.onActivated: forceActiveFocus()
    Keys.onBackPressed: event => {
        event.accepted = true
        if (dashboard.StackView.view)
            dashboard.StackView.view.pop()
    }

    background: Rectangle {
        color: "white"
    }

    Component {
        id: homePage
        Home {}
    }
    Component {
        id: activityPage
        ActivityHome {}
    }
    Component {
        id: accountPage
        PersonalAccount {}
    }
    Component {
        id: reportsPage
        ReportList {}
    }
    Component {
        id: settingsPage
        Settings {}
    }

    function pageFor(key) {
        switch (key) {
        case "home": return homePage
        case "activity": return activityPage
        case "account": return accountPage
        case "reports": return reportsPage
        case "settings": return settingsPage
        }
        return null
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: dashboard.pageFor(workspace.selectedKey)
        // Pages push their screens on the application's stack, which they cannot reach
        // through StackView.view from inside the workspace.
        onLoaded: {
            if (item && "navigationStack" in item)
                item.navigationStack = Qt.binding(() => dashboard.StackView.view)
        }
    }

    footer: Rectangle {
        implicitHeight: 56
        color: "white"

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: "#e0e0e0"
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                objectName: "tabRepeater"
                model: workspace.tabs
                delegate: MenuIcon {
                    required property var modelData
                    required property int index
                    objectName: "tab_" + modelData.key
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: modelData.label
                    iconName: modelData.icon
                    checkable: false
                    checked: index === workspace.selectedTab
                    onClicked: workspace.onItemTapped(index)
                }
            }
        }
    }
}
