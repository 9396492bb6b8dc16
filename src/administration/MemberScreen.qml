import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// The view the member screens share: order, search and the member cards. A screen gives it
// its state; member management adds the cards' actions and the name editor.
ScreenPage {
    id: page

    required property MemberListState listState
    property bool manage: false
    property bool editorOpen: false
    property int editorPosition: -1
    property Component editorComponent: null
    property string memberIdIcon: "vpn_key"

    signal editClicked(int row)
    signal statusClicked(int row)
    signal roleClicked(int row)

    screenState: listState
    onRetryRequested: listState.refresh()

    // A load clears the search text; the field follows.
    Connections {
        target: page.listState.members
        function onSearchTextChanged() {
            if (page.listState.members.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: page.listState.title
        showBack: true
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: page.listState.refresh()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ComboBox {
            objectName: "orderBox"
            Layout.fillWidth: true
            model: page.listState.orderOptions
            currentIndex: page.listState.orderOptions.indexOf(page.listState.selectedOrder)
            displayText: page.listState.selectedOrder === "" ? qsTr("Specify Order Criteria")
                                                             : page.listState.selectedOrder
            Accessible.name: qsTr("Order")
            Accessible.description: displayText
            onActivated: index => page.listState.orderByMembers(page.listState.orderOptions[index])
        }

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: page.listState.searchHint
            Accessible.name: qsTr("Search")
            Accessible.description: hint
            onTextEdited: page.listState.filterAction(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: page.listState.loading
            }

            EmptyListView {
                objectName: "emptyMembers"
                anchors.fill: parent
                visible: !page.listState.loading && page.listState.members.count === 0
                message: page.listState.emptyText
            }

            ListView {
                objectName: "memberList"
                anchors.fill: parent
                clip: true
                visible: !page.listState.loading && page.listState.members.count > 0
                model: page.listState.members
                reuseItems: true
                spacing: 8
                delegate: MemberCard {
                    width: ListView.view.width
                    manage: page.manage
                    memberIdIcon: page.memberIdIcon
                    editorOpen: page.editorOpen
                    editorHere: page.editorPosition === index
                    editorComponent: page.editorComponent
                    onEditClicked: page.editClicked(index)
                    onStatusClicked: page.statusClicked(index)
                    onRoleClicked: page.roleClicked(index)
                }
            }
        }
    }
}
