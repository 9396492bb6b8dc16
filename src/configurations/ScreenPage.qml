import QtQuick
import QtQuick.Controls
import Kovalo

// The page every screen view is built on. It renders the feedback of its screenState with
// the shared controls: the loading dialog while busy, snackbars, the result dialog whose "Ok"
// is acknowledged to the state, and a failed load with a retry action (retryRequested, which
// the screen connects to its load).
Page {
    id: page

    property ScreenState screenState
    readonly property alias snackBar: snack
    readonly property alias dialogBuilder: dialogs
    readonly property alias resultDialog: result
    readonly property alias exitPopup: exit
    readonly property bool loadFailed: failed.visible

    signal retryRequested()

    function showSnackbar(message) {
        snack.show(message)
    }

    // The exit confirmation; its finished(result) tells whether to stay (false).
    function showExitPopup() {
        exit.showExitPopup()
    }

    background: Rectangle {
        color: "white"
    }

    Connections {
        target: page.screenState
        ignoreUnknownSignals: true

        function onBusyChanged() {
            page.syncLoading()
        }
        function onSnackbarRequested(message) {
            snack.show(message)
        }
        function onResultDialogRequested(kind, title, message) {
            result.showResult(kind, title, message)
        }
        function onLoadFailed(message) {
            failed.message = message
            failed.visible = true
        }
    }

    onScreenStateChanged: syncLoading()
    Component.onCompleted: syncLoading()

    function syncLoading() {
        if (screenState && screenState.busy)
            dialogs.showLoadingIndicator(screenState.busyMessage, screenState.busyHeading)
        else
            dialogs.hideOpenDialog()
    }

    LoadFailedView {
        id: failed
        objectName: "loadFailedView"
        anchors.fill: parent
        z: 100
        visible: false
        onRetry: {
            visible = false
            page.retryRequested()
        }
    }

    DialogBuilder {
        id: dialogs
    }

    MySnackBar {
        id: snack
        objectName: "snackBar"
    }

    ResultDialog {
        id: result
        objectName: "resultDialog"
        onAccepted: {
            if (page.screenState)
                page.screenState.acknowledgeResult()
        }
    }

    ExitPopup {
        id: exit
        objectName: "exitPopup"
    }
}
