import QtQuick
import QtQuick.Layouts
import Kovalo

// The administrators' view of the open group's members, the user left out: membership,
// manager role and name corrections.
MemberScreen {
    id: screen
    objectName: "MemberManagement"
    listState: state
    manage: true
    memberIdIcon: "badge"
    editorOpen: state.nameEditorOpen
    editorPosition: state.nameEditorPosition
    onEditClicked: row => state.toggleNameEditor(row)
    onStatusClicked: row => state.activateOrDeactivate(row)
    onRoleClicked: row => state.toFromAdmin(row)

    MemberManagementState {
        id: state
        objectName: "memberManagementState"
    }

    editorComponent: ColumnLayout {
        spacing: 8

        BuildTextField {
            objectName: "firstNameField"
            Layout.fillWidth: true
            iconName: "person"
            hint: "First Name"
            text: state.editFirst
            onTextEdited: state.editFirst = text
        }
        BuildTextField {
            objectName: "secondNameField"
            Layout.fillWidth: true
            iconName: "person"
            hint: "Second Name"
            text: state.editSecond
            onTextEdited: state.editSecond = text
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            ActionButton {
                objectName: "cancelNameButton"
                text: "Cancel"
                iconName: "cancel"
                onClicked: state.cancelNameEdit()
            }
            ActionButton {
                objectName: "updateNameButton"
                text: "Update"
                iconName: "check"
                onClicked: state.submitNameEdits()
            }
        }
    }
}
