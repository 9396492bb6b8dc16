import QtQuick
import QtQuick.Controls
import Kovalo

// The view of the Navigator: the application's page stack, whose first page is always the
// login screen. It is the only place that pushes or pops pages, and it takes the system back
// action (the phone's back key; Escape and Alt+Left on desktop) to the Navigator, which
// applies one rule for every page.
StackView {
    id: stack
    objectName: "navigator"

    // The exit question, one for the whole application, made the first time it is asked.
    property ExitPopup exitPopup: null

    function askToExit() {
        if (!exitPopup)
            exitPopup = exitComponent.createObject(stack)
        exitPopup.showExitPopup()
    }

    initialItem: LoginSignUpScreen {}
    Component.onCompleted: Navigator.reset()

    Component { id: groupsPage; MyGroups {} }
    Component { id: workspacePage; Workspace {} }
    Component { id: profilePage; Profile {} }
    Component { id: addTransactionPage; AddTransaction {} }
    Component { id: categoryTransactionsPage; CategoryTransactions {} }
    Component { id: pendingTransactionsPage; ManagePersonalPendingTransactions {} }
    Component { id: allMembersPage; AllMembers {} }
    Component { id: adminPanelPage; AdminPanel {} }
    Component { id: manageTransactionsPage; ManageTransactions {} }
    Component { id: groupSettingsPage; GroupSettings {} }
    Component { id: memberManagementPage; MemberManagement {} }
    Component { id: reportViewerPage; ReportViewer {} }

    function componentFor(page) {
        switch (page) {
        case Navigator.Groups: return groupsPage
        case Navigator.Workspace: return workspacePage
        case Navigator.Profile: return profilePage
        case Navigator.AddTransaction: return addTransactionPage
        case Navigator.CategoryTransactions: return categoryTransactionsPage
        case Navigator.PendingTransactions: return pendingTransactionsPage
        case Navigator.AllMembers: return allMembersPage
        case Navigator.AdminPanel: return adminPanelPage
        case Navigator.ManageTransactions: return manageTransactionsPage
        case Navigator.GroupSettings: return groupSettingsPage
        case Navigator.MemberManagement: return memberManagementPage
        case Navigator.ReportViewer: return reportViewerPage
        }
        return null
    }

    Connections {
        target: Navigator

        function onPushRequested(page, properties) {
            stack.push(stack.componentFor(page), properties)
        }
        function onPopRequested() {
            stack.pop()
        }
        function onExitRequested() {
            stack.askToExit()
        }
        function onSessionEnded() {
            if (stack.exitPopup)
                stack.exitPopup.close()
            if (stack.depth > 1)
                stack.pop(null)
        }
    }

    // Unaccepted on the login screen, so that the phone leaves the application as usual.
    Keys.onBackPressed: event => {
        event.accepted = Navigator.depth > 0
        Navigator.back()
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left"]
        onActivated: Navigator.back()
    }

    Component {
        id: exitComponent
        ExitPopup {
            objectName: "exitPopup"
        }
    }
}
