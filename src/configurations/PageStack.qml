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

    // The exit question, one for the whole application, made from its file the first time it
    // is asked (naming its type here would load it before the login screen's first frame).
    property QtObject exitPopup: null

    function askToExit() {
        if (!exitPopup)
            exitPopup = Qt.createComponent("ExitPopup.qml").createObject(stack,
                                                                         { objectName: "exitPopup" })
        exitPopup.showExitPopup()
    }

    initialItem: LoginSignUpScreen {}
    Component.onCompleted: Navigator.reset()

    // Pages by file, not by type: a page's QML (and whatever it imports, such as the PDF
    // viewer) is loaded the first time it is opened, not before the login screen is drawn.
    function urlFor(page) {
        switch (page) {
        case Navigator.Groups: return Qt.resolvedUrl("../groups/MyGroups.qml")
        case Navigator.Workspace: return Qt.resolvedUrl("../groups/Workspace.qml")
        case Navigator.Profile: return Qt.resolvedUrl("../account/Profile.qml")
        case Navigator.AddTransaction: return Qt.resolvedUrl("../transactions/AddTransaction.qml")
        case Navigator.CategoryTransactions:
            return Qt.resolvedUrl("../transactions/CategoryTransactions.qml")
        case Navigator.PendingTransactions:
            return Qt.resolvedUrl("../transactions/ManagePersonalPendingTransactions.qml")
        case Navigator.AllMembers: return Qt.resolvedUrl("../administration/AllMembers.qml")
        case Navigator.AdminPanel: return Qt.resolvedUrl("../administration/AdminPanel.qml")
        case Navigator.ManageTransactions:
            return Qt.resolvedUrl("../transactions/ManageTransactions.qml")
        case Navigator.GroupSettings: return Qt.resolvedUrl("../administration/GroupSettings.qml")
        case Navigator.MemberManagement:
            return Qt.resolvedUrl("../administration/MemberManagement.qml")
        case Navigator.ReportViewer: return Qt.resolvedUrl("../reports/ReportViewer.qml")
        }
        return ""
    }

    Connections {
        target: Navigator

        function onPushRequested(page, properties) {
            stack.push(stack.urlFor(page), properties)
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
}
