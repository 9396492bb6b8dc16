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
            hint: qsTr("First Name")
            Accessible.name: hint
            text: managementState.editFirst
            onTextEdited: managementState.editFirst = text
            onAccepted: managementState.submitNameEdits()
        }
        BuildTextField {
            objectName: "secondNameField"
            Layout.fillWidth: true
            iconName: "person"
            hint: qsTr("Second Name")
            Accessible.name: hint
            text: managementState.editSecond
            onTextEdited: managementState.editSecond = text
            onAccepted: managementState.submitNameEdits()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            ActionButton {
                objectName: "cancelNameButton"
                text: qsTr("Cancel")
                iconName: "cancel"
                onClicked: managementState.cancelNameEdit()
            }
            ActionButton {
                objectName: "updateNameButton"
                text: qsTr("Update")
                iconName: "check"
                onClicked: managementState.submitNameEdits()
            }
        }
    }
}
