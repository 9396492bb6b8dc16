import QtQuick

// An empty vertical gap.
Item {
    property int space: 10

    implicitWidth: 0
    implicitHeight: space
}
