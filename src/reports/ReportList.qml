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
        title: "Reports"
        showBack: !Navigator.hasSystemBack
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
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
            hint: "Report title, or description"
            onTextEdited: reports.filterAction(text)
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            CheckBox {
                objectName: "applyFiltersBox"
                checked: reports.applyFilters
                onToggled: reports.applyFilters = checked
            }
            StyledText {
                text: "Apply Filters"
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
                    text: "Select desired options then click on the report to load"
                    textStyle: Theme.verysmallText
                }

                MyDivider { Layout.fillWidth: true }
                StyledText { text: "Specify Date Range"; textStyle: Theme.mainText }

                RowLayout {
                    Layout.fillWidth: true
                    StyledText { text: "Start Date:"; textStyle: Theme.verysmallText }
                    StyledText {
                        objectName: "startDateText"
                        Layout.fillWidth: true
                        text: reports.startDateText
                        textStyle: Theme.verysmallText
                    }
                    ActionButton {
                        objectName: "startDateButton"
                        text: "Set Date"
                        iconName: "calendar_today"
                        onClicked: startPicker.open()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    StyledText { text: "End Date:"; textStyle: Theme.verysmallText }
                    StyledText {
                        objectName: "endDateText"
                        Layout.fillWidth: true
                        text: reports.endDateText
                        textStyle: Theme.verysmallText
                    }
                    ActionButton {
                        objectName: "endDateButton"
                        text: "Set Date"
                        iconName: "calendar_today"
                        onClicked: endPicker.open()
                    }
                }

                MyDivider { Layout.fillWidth: true; visible: reports.showEventSection }
                StyledText {
                    visible: reports.showEventSection
                    text: "Specify Event"
                    textStyle: Theme.mainText
                }
                RowLayout {
                    objectName: "eventSection"
                    Layout.fillWidth: true
                    visible: reports.showEventSection
                    StyledText { text: "Event"; textStyle: Theme.verysmallText }
                    ComboBox {
                        objectName: "eventBox"
                        Layout.fillWidth: true
                        model: reports.eventTitles
                        currentIndex: reports.eventTitles.indexOf(reports.selectedEvent)
                        displayText: currentIndex < 0 ? "Select Event" : currentText
                        onActivated: index => reports.selectedEvent = reports.eventTitles[index]
                    }
                    CheckBox {
                        objectName: "allEventsBox"
                        checked: reports.allEvents
                        onToggled: reports.allEvents = checked
                    }
                    StyledText { text: "ALL"; textStyle: Theme.verysmallText }
                }

                MyDivider { Layout.fillWidth: true; visible: reports.showMemberSection }
                StyledText {
                    visible: reports.showMemberSection
                    text: "Specify Member"
                    textStyle: Theme.mainText
                }
                RowLayout {
                    objectName: "memberSection"
                    Layout.fillWidth: true
                    visible: reports.showMemberSection
                    StyledText { text: "Member"; textStyle: Theme.verysmallText }
                    ComboBox {
                        id: memberBox
                        objectName: "memberBox"
                        Layout.fillWidth: true
                        implicitContentWidthPolicy: ComboBox.WidestText
                        model: reports.memberEntries
                        currentIndex: reports.memberEntries.indexOf(reports.selectedMember)
                        displayText: currentIndex < 0 ? "Select Member" : currentText.replace("\n", " ")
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
                        onToggled: reports.allMembers = checked
                    }
                    StyledText { text: "ALL"; textStyle: Theme.verysmallText }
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
                message: "No reports are available added yet.."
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
                        border.width: 1
                        border.color: "#e0e0e0"
                    }
                    MouseArea {
                        anchors.fill: parent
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
