import QtQuick
import QtQuick.Controls

// The floor the application's start-up is measured against: a Material window of the same size
// with one label, nothing else.
ApplicationWindow {
    width: 411
    height: 823
    visible: true
    title: "Kovalo"

    Label {
        anchors.centerIn: parent
        text: "Kovalo"
    }
}
