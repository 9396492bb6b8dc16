import QtQuick
import Kovalo

// A picture from the service in a circle, with a progress ring while it loads and a local
// placeholder when it cannot be loaded. The circle is cut by a ring in the colour of what
// lies around it (Qt 6.4 has no mask effect without the compatibility module).
Item {
    id: frame

    property url source
    property url placeholder: "qrc:/assets/images/blank.png"
    property real diameter: 60
    // The colour around the circle.
    property color surround: "white"
    property color fill: Theme.priAccentColor
    property int borderWidth: 0
    property color borderColor: "white"

    property bool failed: false

    onSourceChanged: frame.failed = false

    implicitWidth: diameter
    implicitHeight: diameter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: frame.fill
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: frame.failed || frame.source.toString().length === 0 ? frame.placeholder
                                                                      : frame.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        sourceSize.width: 2 * frame.diameter
        sourceSize.height: 2 * frame.diameter
        onStatusChanged: {
            if (status === Image.Error)
                frame.failed = true
        }
    }

    // The corners of the square picture disappear under this ring: its inner edge is the
    // circle, its outer edge reaches just past the corners ((sqrt(2) - 1) / 2 of the diameter).
    Rectangle {
        readonly property real cover: Math.ceil(frame.diameter * 0.22)
        anchors.centerIn: parent
        width: frame.diameter + 2 * cover
        height: width
        radius: width / 2
        color: "transparent"
        border.width: cover
        border.color: frame.surround
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: frame.borderWidth
        border.color: frame.borderColor
        visible: frame.borderWidth > 0
    }

    ProgressRing {
        anchors.centerIn: parent
        width: frame.diameter / 2
        height: width
        visible: picture.status === Image.Loading
    }
}
