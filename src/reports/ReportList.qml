import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// The Reports tab: the reports the service offers the user, a search, and the options a
// report is produced with. A tap on a report opens it in the viewer.
ScreenPage {
    id: page
    objectName: "ReportList"
    screenState: reports

    ReportListState {
        id: reports
        objectName: "reportListState"
    }

    onRetryRequested: reports.refresh()

    // A load clears the search text; the field follows.
    Connections {
        target: reports.reports
        function onSearchTextChanged() {
            if (reports.reports.searchText === "")
                searchField.text = ""
        }
    }

    header: AppHeader {
        title: qsTr("Reports")
        showBack: !Navigator.hasSystemBack
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: reports.refresh()
        }
    }

    DatePickerDialog {
        id: startPicker
        objectName: "startDatePicker"
        from: reports.earliestDay
        to: reports.upperDay
        selectedDay: reports.startDay
        onPicked: day => reports.pickStartDay(day)
    }
    DatePickerDialog {
        id: endPicker
        objectName: "endDatePicker"
        from: reports.startDay
        to: reports.upperDay
        selectedDay: reports.endDay
        onPicked: day => reports.pickEndDay(day)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        BuildTextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            iconName: "search"
            hint: qsTr("Report title, or description")
            Accessible.name: qsTr("Search")
            Accessible.description: hint
            onTextEdited: reports.filterAction(text)
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            CheckBox {
                objectName: "applyFiltersBox"
                checked: reports.applyFilters
                Accessible.name: qsTr("Apply Filters")
                onToggled: reports.applyFilters = checked
            }
            StyledText {
                text: qsTr("Apply Filters")
                textStyle: Theme.mainText
            }
        }

        Pane {
            objectName: "filterCard"
            Layout.fillWidth: true
            visible: reports.applyFilters
            Material.elevation: 2
            padding: 8
            background: Rectangle {
                color: "white"
                radius: 4
                border.width: 1
                border.color: "#e0e0e0"
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 4

                StyledText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Select desired options then click on the report to load")
                    textStyle: Theme.verysmallText
                }

                MyDivider { Layout.fillWidth: true }
                StyledText { text: qsTr("Specify Date Range"); textStyle: Theme.mainText }

                RowLayout {
                    Layout.fillWidth: true
                    StyledText { text: qsTr("Start Date:"); textStyle: Theme.verysmallText }
                    StyledText {
                        objectName: "startDateText"
                        Layout.fillWidth: true
                        text: reports.startDateText
                        textStyle: Theme.verysmallText
                    }
                    ActionButton {
                        objectName: "startDateButton"
                        text: qsTr("Set Date")
                        iconName: "calendar_today"
                        Accessible.name: qsTr("Set the start date")
                        onClicked: startPicker.open()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    StyledText { text: qsTr("End Date:"); textStyle: Theme.verysmallText }
                    StyledText {
                        objectName: "endDateText"
                        Layout.fillWidth: true
                        text: reports.endDateText
                        textStyle: Theme.verysmallText
                    }
                    ActionButton {
                        objectName: "endDateButton"
                        text: qsTr("Set Date")
                        iconName: "calendar_today"
                        Accessible.name: qsTr("Set the end date")
                        onClicked: endPicker.open()
                    }
                }

                MyDivider { Layout.fillWidth: true; visible: reports.showEventSection }
                StyledText {
                    visible: reports.showEventSection
                    text: qsTr("Specify Event")
                    textStyle: Theme.mainText
                }
                RowLayout {
                    objectName: "eventSection"
                    Layout.fillWidth: true
                    visible: reports.showEventSection
                    StyledText { text: qsTr("Event"); textStyle: Theme.verysmallText }
                    ComboBox {
                        objectName: "eventBox"
                        Layout.fillWidth: true
                        model: reports.eventTitles
                        currentIndex: reports.eventTitles.indexOf(reports.selectedEvent)
                        displayText: currentIndex < 0 ? qsTr("Select Event") : currentText
                        Accessible.name: qsTr("Event")
                        Accessible.description: displayText
                        onActivated: index => reports.selectedEvent = reports.eventTitles[index]
                    }
                    CheckBox {
                        objectName: "allEventsBox"
                        checked: reports.allEvents
                        Accessible.name: qsTr("All events")
                        onToggled: reports.allEvents = checked
                    }
                    StyledText { text: qsTr("ALL"); textStyle: Theme.verysmallText }
                }

                MyDivider { Layout.fillWidth: true; visible: reports.showMemberSection }
                StyledText {
                    visible: reports.showMemberSection
                    text: qsTr("Specify Member")
                    textStyle: Theme.mainText
                }
                RowLayout {
                    objectName: "memberSection"
                    Layout.fillWidth: true
                    visible: reports.showMemberSection
                    StyledText { text: qsTr("Member"); textStyle: Theme.verysmallText }
                    ComboBox {
                        id: memberBox
                        objectName: "memberBox"
                        Layout.fillWidth: true
                        implicitContentWidthPolicy: ComboBox.WidestText
                        model: reports.memberEntries
                        currentIndex: reports.memberEntries.indexOf(reports.selectedMember)
                        displayText: currentIndex < 0 ? qsTr("Select Member") : currentText.replace("\n", " ")
                        Accessible.name: qsTr("Member")
                        Accessible.description: displayText
                        onActivated: index => reports.selectedMember = reports.memberEntries[index]
                        delegate: ItemDelegate {
                            required property int index
                            required property string modelData
                            width: memberBox.width
                            contentItem: Text {
                                text: modelData
                                textFormat: Text.PlainText
                                font: memberBox.font
                            }
                        }
                    }
                    CheckBox {
                        objectName: "allMembersBox"
                        checked: reports.allMembers
                        Accessible.name: qsTr("All members")
                        onToggled: reports.allMembers = checked
                    }
                    StyledText { text: qsTr("ALL"); textStyle: Theme.verysmallText }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ProgressRing {
                anchors.centerIn: parent
                visible: reports.loading
            }

            EmptyListView {
                objectName: "emptyReports"
                anchors.fill: parent
                visible: !reports.loading && reports.reports.count === 0
                message: qsTr("No reports are available added yet..")
            }

            ListView {
                objectName: "reportList"
                anchors.fill: parent
                clip: true
                visible: !reports.loading && reports.reports.count > 0
                model: reports.reports
                spacing: 6
                delegate: Pane {
                    id: card
                    objectName: "reportCard_" + position
                    required property int index
                    required property string upperTitle
                    required property string description
                    required property string position
                    width: ListView.view.width
                    Material.elevation: 2
                    padding: 8
                    contentHeight: cardRow.implicitHeight
                    background: Rectangle {
                        color: "white"
                        radius: 4
                        border.width: cardArea.activeFocus ? 2 : 1
                        border.color: cardArea.activeFocus ? Theme.priColor : "#e0e0e0"
                    }
                    // The whole card is the button: by tap, by Space or Enter, or by a screen
                    // reader's press.
                    MouseArea {
                        id: cardArea
                        objectName: "cardArea"
                        anchors.fill: parent
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: card.upperTitle
                        Accessible.description: card.description
                        Accessible.onPressAction: reports.openReport(card.index)
                        Keys.onSpacePressed: reports.openReport(card.index)
                        Keys.onReturnPressed: reports.openReport(card.index)
                        Keys.onEnterPressed: reports.openReport(card.index)
                        onClicked: reports.openReport(card.index)
                    }
                    RowLayout {
                        id: cardRow
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 10
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 20
                            color: Theme.priColor
                            AppIcon {
                                anchors.centerIn: parent
                                Accessible.ignored: true
                                name: "insert_chart"
                                color: "white"
                                size: 22
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            StyledText {
                                Layout.fillWidth: true
                                text: card.upperTitle
                                textStyle: Theme.mainText
                                wrapMode: Text.WordWrap
                            }
                            StyledText {
                                Layout.fillWidth: true
                                text: card.description
                                textStyle: Theme.verysmallText
                                wrapMode: Text.WordWrap
                            }
                        }
                        AppIcon {
                            Accessible.ignored: true
                            name: "arrow_forward_ios"
                            color: Theme.priColor
                            size: 18
                        }
                    }
                }
            }
        }
    }
}
