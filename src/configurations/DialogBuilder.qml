import QtQuick
import Kovalo

// Opens and closes the loading dialog over the screen it is placed in. Unlike closing "the
// topmost route", hideOpenDialog only ever closes the loading dialog, so a second call or a
// call without an open dialog cannot close a screen or another dialog.
Item {
    id: builder

    readonly property alias dialog: loading
    readonly property bool showing: loading.visible

    width: 0
    height: 0

    LoadingDialog {
        id: loading
        objectName: "loadingDialog"
    }

    function showLoadingIndicator(message, heading) {
        loading.showLoadingIndicator(message, heading)
    }

    function hideOpenDialog() {
        loading.hideOpenDialog()
    }
}
