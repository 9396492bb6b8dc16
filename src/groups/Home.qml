import QtQuick
import Kovalo

// The group home: the group's available balance and one tile per category of its money.
TileScreen {
    objectName: "Home"
    stripName: "homeStrip"
    tileState: TileScreenState {
        objectName: "homeState"
        scope: Navigator.Group
    }
}
