import QtQuick
import QtQuick.Controls
import Kovalo

// The page every screen view is built on. It starts its screenState once the view is
// complete, and renders the state's feedback with the shared controls: the loading dialog
// while busy, snackbars, the result dialog whose "Ok" is acknowledged to the state, and a
// failed load with a retry action (retryRequested, which the screen connects to its load).
// Each of them is made from its file the first time it is needed, once per page: most screens
// never show most of them, and even naming their types here would load them (and what they
// import) before the screen's first frame.
Page {
    id: page

    property ScreenState screenState
    // A loading dialog holds the back action.
    readonly property bool busy: screenState ? screenState.busy : false
    readonly property bool loadFailed: failedView !== null && failedView.visible

    // Made on first use.
    property QtObject loadingDialog: null
    property QtObject snackBar: null
    property QtObject resultDialog: null
    property Item failedView: null

    signal retryRequested()

    // An object of a QML file, made into parent (the page by default): a name is a control file
    // beside this one; a screen passes its own files as Qt.resolvedUrl("File.qml").
    function make(file, properties, parent) {
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        return component.createObject(parent === undefined ? page : parent, properties)
    }

    function showSnackbar(message) {
        if (!snackBar)
            snackBar = make("MySnackBar.qml", { objectName: "snackBar" })
        snackBar.show(message)
    }

    function showResult(kind, title, message) {
        if (!resultDialog) {
            resultDialog = make("ResultDialog.qml", { objectName: "resultDialog" })
            resultDialog.accepted.connect(() => {
                if (page.screenState)
                    page.screenState.acknowledgeResult()
            })
        }
        resultDialog.showResult(kind, title, message)
    }

    function syncLoading() {
        if (screenState && screenState.busy) {
            if (!loadingDialog)
                loadingDialog = make("LoadingDialog.qml", { objectName: "loadingDialog" })
            loadingDialog.showLoadingIndicator(screenState.busyMessage, screenState.busyHeading)
        } else if (loadingDialog) {
            loadingDialog.hideOpenDialog()
        }
    }

    function showLoadFailed(message) {
        if (!failedView) {
            failedView = make("LoadFailedView.qml", { objectName: "loadFailedView", z: 100 },
                              page.contentItem)
            failedView.anchors.fill = page.contentItem
            failedView.retry.connect(() => {
                failedView.visible = false
                page.retryRequested()
            })
        }
        failedView.message = message
        failedView.visible = true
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
}
