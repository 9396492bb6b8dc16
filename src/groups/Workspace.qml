import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The workspace of the open group: the page of the selected tab above the bottom navigation.
// A page is built afresh each time its tab is selected.
Page {
    id: workspacePage
    objectName: "Workspace"
    focus: true

    // A loading dialog of the tab's page holds the back action.
    readonly property bool busy: pageLoader.item ? pageLoader.item.busy === true : false

    WorkspaceState {
        id: workspace
        objectName: "workspaceState"
    }

    StackView.onActivated: forceActiveFocus()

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
        sourceComponent: workspacePage.pageFor(workspace.selectedKey)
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
                    onClicked: workspace.selectTab(index)
                }
            }
        }
    }
}
