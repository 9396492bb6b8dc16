import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The groups of the logged-in user. It is the bottom of what the user can go back to: the
// back action asks to leave the application.
ScreenPage {
    id: page
    objectName: "MyGroups"
    screenState: myGroups

    MyGroupsState {
        id: myGroups
        objectName: "myGroupsState"
    }

    onRetryRequested: myGroups.refresh()

    Connections {
        target: myGroups
        function onCreateGroupFinished() {
            createDialog.close()
        }
        function onJoinGroupFinished() {
            joinDialog.close()
        }
    }

    // A load clears the search text; the field follows.
    Connections {
        target: myGroups.groups
        function onSearchTextChanged() {
            if (myGroups.groups.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: myGroups.title
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            accessibleName: qsTr("Refresh")
            onClicked: myGroups.refresh()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ComboBox {
            id: orderBox
            objectName: "orderBox"
            Layout.fillWidth: true
            model: myGroups.orderOptions
            currentIndex: -1
            displayText: myGroups.selectedOrder === "" ? qsTr("Specify Order Criteria") : myGroups.selectedOrder
            Accessible.name: qsTr("Order of the groups")
            Accessible.description: displayText
            onActivated: index => myGroups.orderByGroups(myGroups.orderOptions[index])
        }

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: qsTr(" Group code or Group Name")
            onTextEdited: myGroups.filterAction(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: myGroups.loading
            }

            EmptyListView {
                objectName: "emptyGroups"
                anchors.fill: parent
                visible: !myGroups.loading && myGroups.groups.count === 0
                message: qsTr("You have not created or joined any group yet..")
            }

            ListView {
                id: list
                objectName: "groupList"
                anchors.fill: parent
                clip: true
                visible: !myGroups.loading && myGroups.groups.count > 0
                model: myGroups.groups
                reuseItems: true
                spacing: 6
                delegate: GroupCard {
                    width: ListView.view.width
                    onOpened: myGroups.openGroup(index)
                }
            }
        }

        Pane {
            Layout.fillWidth: true
            Material.elevation: 2
            padding: 10

            ColumnLayout {
                anchors.fill: parent
                spacing: 6
                StyledText {
                    Layout.fillWidth: true
                    text: qsTr("Join An Existing Chama Group using the Group Code you received from your Group Leader - the person who invited you.")
                    textStyle: Theme.verysmallText
                    wrapMode: Text.WordWrap
                }
                ActionButton {
                    objectName: "joinGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Join A Group")
                    iconName: "group_add"
                    onClicked: joinDialog.open()
                }
            }
        }

        Pane {
            Layout.fillWidth: true
            Material.elevation: 2
            padding: 10

            ColumnLayout {
                anchors.fill: parent
                spacing: 6
                StyledText {
                    Layout.fillWidth: true
                    text: qsTr("Create a new Chama Group and invite members to join using the Group Code that will be generated.")
                    textStyle: Theme.verysmallText
                    wrapMode: Text.WordWrap
                }
                ActionButton {
                    objectName: "createGroupButton"
                    Layout.fillWidth: true
                    text: qsTr("Create New Group")
                    iconName: "add"
                    onClicked: createDialog.open()
                }
            }
        }
    }

    GroupDialog {
        id: createDialog
        objectName: "createGroupDialog"
        heading: qsTr("Create Group")
        confirmText: qsTr("Create")
        confirmName: "createButton"
        onConfirmed: myGroups.createPressed()

        BuildCodeTextField {
            objectName: "groupNameField"
            width: parent.width
            iconName: "group"
            hint: qsTr("Group Name")
            text: myGroups.nameText
            onTextEdited: myGroups.nameText = text
            onSubmitted: myGroups.createPressed()
        }
        BuildTextField {
            objectName: "groupSizeField"
            width: parent.width
            iconName: "group"
            hint: qsTr("Number of members")
            keyboardHints: Qt.ImhDigitsOnly
            text: myGroups.numberText
            onTextEdited: myGroups.numberText = text
            onSubmitted: myGroups.createPressed()
        }
    }

    GroupDialog {
        id: joinDialog
        objectName: "joinGroupDialog"
        heading: qsTr("Join Group")
        confirmText: qsTr("Join")
        confirmName: "joinButton"
        onConfirmed: myGroups.joinPressed()

        BuildCodeTextField {
            objectName: "groupCodeField"
            width: parent.width
            iconName: "receipt"
            hint: qsTr("Group Code")
            keyboardHints: Qt.ImhDigitsOnly
            text: myGroups.codeText
            onTextEdited: myGroups.codeText = text
            onSubmitted: myGroups.joinPressed()
        }
    }
}
