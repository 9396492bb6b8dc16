import QtQuick
import Kovalo

// The member's own account in the open group: savings and one tile per category of the
// member's own money.
TileScreen {
    objectName: "PersonalAccount"
    stripName: "accountStrip"
    tileState: TileScreenState {
        objectName: "personalAccountState"
        scope: Navigator.Personal
    }
}
