import QtQuick
import Kovalo

// The read-only directory of the open group's members, the user included.
MemberScreen {
    objectName: "AllMembers"
    listState: directoryState

    AllMembersState {
        id: directoryState
        objectName: "allMembersState"
    }
}
