import QtQuick
import QtQuick.Shapes
import Kovalo

// An indeterminate circular progress ring with a chosen stroke width; the style's busy
// indicator fixes its own stroke.
Item {
    id: ring

    property color color: Theme.priColor
    property real strokeWidth: 3
    property bool running: visible

    implicitWidth: 32
    implicitHeight: 32

    Shape {
        id: arc
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.strokeWidth) / 2
                radiusY: (ring.height - ring.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: ring.running
        }
    }
}
