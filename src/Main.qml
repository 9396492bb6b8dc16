import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kovalo

// The application root: the window, the theme, the page stack whose first page is always the
// login screen, and the overlay host for push banners.
ApplicationWindow {
    id: root
    width: 411
    height: 823
    visible: true
    title: "Kovalo"
    locale: Qt.locale("en_US")

    Material.theme: Theme.light ? Material.Light : Material.Dark
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    font.family: Theme.fontFamily

    PageStack {
        anchors.fill: parent
        focus: true
    }

    // Made from its file when the first message arrives.
    property QtObject pushBanner: null

    // Only platforms with push messaging subscribe; a notification that was tapped brings the
    // app forward on whatever screen it showed, so only foreground messages are handled.
    Connections {
        target: PushMessaging.available ? PushMessaging : null

        function onForegroundMessage(title, body) {
            if (!root.pushBanner)
                root.pushBanner = Qt.createComponent("configurations/PushBanner.qml")
                                      .createObject(root.contentItem, { objectName: "pushBanner" })
            root.pushBanner.showMessage(title, body)
        }
    }
}
