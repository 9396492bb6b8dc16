import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The application root: the window, the theme, the navigation stack whose first screen is
// always the login screen, and the overlay host for push banners.
ApplicationWindow {
    id: root
    width: 411
    height: 823
    visible: true
    title: "Kovalo"

    Material.theme: Material.Light
    Material.primary: "#0D98BA"
    Material.accent: "#0D98BA"
    font.family: "VarelaRound-Regular"

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: LoginSignUpScreen {}
    }
}
