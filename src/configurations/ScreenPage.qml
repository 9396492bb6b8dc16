import QtQuick
import QtQuick.Controls
import Kovalo

// The page every screen view is built on. It starts its screenState once the view is
// complete, and renders the state's feedback with the shared controls: the loading dialog
// while busy, snackbars, the result dialog whose "Ok" is acknowledged to the state, and a
// failed load with a retry action (retryRequested, which the screen connects to its load).
// Each of them is made the first time it is needed, once per page: most screens never show
// most of them, and building them all costs every screen its first frame.
Page {
    id: page

    property ScreenState screenState
    // A loading dialog holds the back action.
    readonly property bool busy: screenState ? screenState.busy : false
    readonly property bool loadFailed: failedLoader.item !== null && failedLoader.item.visible

    // Made on first use.
    property LoadingDialog loadingDialog: null
    property MySnackBar snackBar: null
    property ResultDialog resultDialog: null

    signal retryRequested()

    function showSnackbar(message) {
        if (!snackBar)
            snackBar = snackComponent.createObject(page)
        snackBar.show(message)
    }

    function showResult(kind, title, message) {
        if (!resultDialog)
            resultDialog = resultComponent.createObject(page)
        resultDialog.showResult(kind, title, message)
    }

    function syncLoading() {
        if (screenState && screenState.busy) {
            if (!loadingDialog)
                loadingDialog = loadingComponent.createObject(page)
            loadingDialog.showLoadingIndicator(screenState.busyMessage, screenState.busyHeading)
        } else if (loadingDialog) {
            loadingDialog.hideOpenDialog()
        }
    }

    function showLoadFailed(message) {
        failedLoader.active = true
        failedLoader.item.message = message
        failedLoader.item.visible = true
    }

    background: Rectangle {
        color: "white"
    }

    focus: true
    StackView.onActivated: forceActiveFocus()

    Connections {
        target: page.screenState
        ignoreUnknownSignals: true

        function onBusyChanged() {
            page.syncLoading()
        }
        function onSnackbarRequested(message) {
            page.showSnackbar(message)
        }
        function onResultDialogRequested(kind, title, message) {
            page.showResult(kind, title, message)
        }
        function onLoadFailed(message) {
            page.showLoadFailed(message)
        }
    }

    onScreenStateChanged: syncLoading()
    Component.onCompleted: {
        syncLoading()
        if (screenState)
            screenState.start()
    }

    Loader {
        id: failedLoader
        anchors.fill: parent
        z: 100
        active: false
        sourceComponent: LoadFailedView {
            objectName: "loadFailedView"
            onRetry: {
                visible = false
                page.retryRequested()
            }
        }
    }

    Component {
        id: loadingComponent
        LoadingDialog {
            objectName: "loadingDialog"
        }
    }

    Component {
        id: snackComponent
        MySnackBar {
            objectName: "snackBar"
        }
    }

    Component {
        id: resultComponent
        ResultDialog {
            objectName: "resultDialog"
            onAccepted: {
                if (page.screenState)
                    page.screenState.acknowledgeResult()
            }
        }
    }
}
