import QtQuick
import QtQuick.Layouts
import Kovalo

// The administrators' view of the open group's members, the user left out: membership,
// manager role and name corrections.
MemberScreen {
    id: screen
    objectName: "MemberManagement"
    listState: managementState
    manage: true
    memberIdIcon: "badge"
    editorOpen: managementState.nameEditorOpen
    editorPosition: managementState.nameEditorPosition
    onEditClicked: row => managementState.toggleNameEditor(row)
    onStatusClicked: row => managementState.activateOrDeactivate(row)
    onRoleClicked: row => managementState.toFromAdmin(row)

    MemberManagementState {
        id: managementState
        objectName: "memberManagementState"
    }

    editorComponent: ColumnLayout {
        spacing: 8

        BuildTextField {
            objectName: "firstNameField"
            Layout.fillWidth: true
            iconName: "person"
            hint: "First Name"
            text: managementState.editFirst
            onTextEdited: managementState.editFirst = text
        }
        BuildTextField {
            objectName: "secondNameField"
            Layout.fillWidth: true
            iconName: "person"
            hint: "Second Name"
            text: managementState.editSecond
            onTextEdited: managementState.editSecond = text
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            ActionButton {
                objectName: "cancelNameButton"
                text: "Cancel"
                iconName: "cancel"
                onClicked: managementState.cancelNameEdit()
            }
            ActionButton {
                objectName: "updateNameButton"
                text: "Update"
                iconName: "check"
                onClicked: managementState.submitNameEdits()
            }
        }
    }
}
