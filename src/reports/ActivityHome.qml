import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The Activity tab: the group's alerts as a timeline (the default) or as plain cards, with an
// order drop-down and a search, and the Member Broadcast dialog that posts to the group.
ScreenPage {
    id: page
    objectName: "ActivityHome"
    screenState: activityState

    ActivityHomeState {
        id: activityState
        objectName: "activityState"
    }

    onRetryRequested: activityState.refresh()

    Connections {
        target: activityState
        function onPostOpenChanged() {
            if (activityState.postOpen)
                postDialog.open()
            else
                postDialog.close()
        }
    }

    // A load clears the search text; the field follows.
    Connections {
        target: activityState.alerts
        function onSearchTextChanged() {
            if (activityState.alerts.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: qsTr("Activity")
        showBack: !Navigator.hasSystemBack
        AppBarButton {
            objectName: "addPostButton"
            iconName: "add"
            Accessible.name: qsTr("Add post")
            onClicked: activityState.openPost()
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: activityState.refresh()
        }
    }

    background: Rectangle {
        color: "#f2f2f2"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ComboBox {
            objectName: "orderBox"
            Layout.fillWidth: true
            model: activityState.orderOptions
            currentIndex: -1
            displayText: activityState.selectedOrder === "" ? qsTr("Specify Order Criteria") : activityState.selectedOrder
            Accessible.name: qsTr("Order")
            Accessible.description: displayText
            onActivated: index => activityState.orderAlerts(activityState.orderOptions[index])
        }

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: qsTr("Filter by Alert type, name or message")
            Accessible.name: qsTr("Search")
            Accessible.description: hint
            onTextEdited: activityState.filterAction(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: activityState.loading
            }

            EmptyListView {
                objectName: "emptyActivity"
                anchors.fill: parent
                visible: !activityState.loading && activityState.alerts.count === 0
                message: qsTr("No activity added yet..")
            }

            ListView {
                objectName: "activityList"
                anchors.fill: parent
                clip: true
                visible: !activityState.loading && activityState.alerts.count > 0
                model: activityState.alerts
                reuseItems: true
                bottomMargin: 80
                // Timeline tiles touch, so their connectors make one line.
                spacing: activityState.showList ? 6 : 0
                delegate: activityState.showList ? cardComponent : tileComponent
            }
        }
    }

    RoundButton {
        objectName: "chatButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        Material.background: Theme.priColor
        Accessible.name: qsTr("Post to the group")
        contentItem: AppIcon {
            name: "chat"
            color: "white"
            size: 26
        }
        onClicked: activityState.openPost()
    }

    // One tile of the vertical timeline: picture, time and category before the line; the
    // node on it; name, title and description after it.
    Component {
        id: tileComponent

        Item {
            id: tile
            objectName: "activityTile_" + index

            required property int index
            required property string name
            required property string title
            required property string description
            required property string time
            required property string category
            required property url picture

            width: ListView.view.width
            implicitHeight: Math.max(leading.implicitHeight, trailing.implicitHeight) + 28

            // Read as one line: who, what, when.
            Accessible.role: Accessible.ListItem
            Accessible.name: tile.name + ", " + tile.title + ", " + tile.time

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.bottomMargin: 3
                color: "white"
                radius: 4
                border.width: 1
                border.color: "#e0e0e0"
            }

            ColumnLayout {
                id: leading
                x: 8
                width: 92
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                RoundPicture {
                    Layout.alignment: Qt.AlignHCenter
                    Accessible.ignored: true
                    diameter: 48
                    source: tile.picture
                }
                StyledText {
                    objectName: "timeText"
                    Layout.fillWidth: true
                    text: tile.time
                    textStyle: Theme.verysmallText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                StyledText {
                    objectName: "categoryText"
                    Layout.fillWidth: true
                    text: tile.category
                    textStyle: Theme.verysmallText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            // The node and its connectors span the whole tile, across the gap between cards.
            Item {
                id: node
                x: leading.x + leading.width + 6
                width: 28
                height: parent.height

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.bottom: dot.top
                    width: 2
                    color: Theme.accent
                }
                Rectangle {
                    id: dot
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.priColor

                    AppIcon {
                        anchors.centerIn: parent
                        Accessible.ignored: true
                        name: "notifications"
                        color: "white"
                        size: 15
                    }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: dot.bottom
                    anchors.bottom: parent.bottom
                    width: 2
                    color: Theme.accent
                }
            }

            ColumnLayout {
                id: trailing
                anchors.left: node.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                StyledText {
                    objectName: "nameText"
                    Layout.fillWidth: true
                    text: tile.name
                    textStyle: Theme.mainText
                    font.bold: true
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: tile.title
                    textStyle: Theme.smallAccentText
                    wrapMode: Text.WordWrap
                }
                StyledText {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    text: tile.description
                    textStyle: Theme.mainText
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The plain card: the picture, then name, title, description, time and category.
    Component {
        id: cardComponent

        Pane {
            id: card
            objectName: "activityCard_" + index

            required property int index
            required property string name
            required property string title
            required property string description
            required property string time
            required property string category
            required property url picture

            width: ListView.view.width
            padding: 8
            contentHeight: row.implicitHeight

            Accessible.role: Accessible.ListItem
            Accessible.name: card.name + ", " + card.title + ", " + card.time

            background: Rectangle {
                color: "white"
                radius: 4
                border.width: 1
                border.color: "#e0e0e0"
            }

            RowLayout {
                id: row
                anchors.fill: parent
                spacing: 12

                RoundPicture {
                    Layout.alignment: Qt.AlignTop
                    Layout.margins: 6
                    Accessible.ignored: true
                    diameter: 56
                    source: card.picture
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3

                    StyledText {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        text: card.name
                        textStyle: Theme.mainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    StyledText {
                        objectName: "titleText"
                        Layout.fillWidth: true
                        text: card.title
                        textStyle: Theme.smallAccentText
                        wrapMode: Text.WordWrap
                    }
                    StyledText {
                        objectName: "descriptionText"
                        Layout.fillWidth: true
                        text: card.description
                        textStyle: Theme.mainText
                        wrapMode: Text.WordWrap
                    }
                    StyledText {
                        objectName: "timeText"
                        Layout.fillWidth: true
                        text: card.time
                        textStyle: Theme.verysmallText
                        horizontalAlignment: Text.AlignRight
                    }
                    StyledText {
                        objectName: "categoryText"
                        Layout.fillWidth: true
                        text: card.category
                        textStyle: Theme.verysmallText
                    }
                }
            }
        }
    }

    GroupDialog {
        id: postDialog
        objectName: "postDialog"
        heading: qsTr("Member Broadcast")
        confirmText: qsTr("Post")
        confirmName: "postButton"
        onConfirmed: activityState.postPressed()
        onClosed: activityState.closePost()

        BuildCodeTextField {
            objectName: "postSubjectField"
            width: parent.width
            iconName: "receipt"
            hint: qsTr("Post subject")
            Accessible.name: hint
            text: activityState.postSubject
            onTextEdited: activityState.postSubject = text
            onAccepted: activityState.postPressed()
        }
        BuildTextField {
            objectName: "postMessageField"
            width: parent.width
            iconName: "comment"
            hint: qsTr("Post message")
            Accessible.name: hint
            lines: 5
            text: activityState.postMessage
            onTextEdited: activityState.postMessage = text
            onAccepted: activityState.postPressed()
        }
    }
}
