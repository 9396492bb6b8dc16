import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// A month calendar that offers the days from `from` to `to` (all days as "yyyy-MM-dd");
// picking one emits picked(day) and closes it. "Cancel" closes it with nothing picked.
Dialog {
    id: dialog

    property string from
    property string to
    property string selectedDay
    property int shownYear: 2000
    property int shownMonth: 0 // 0-11, as MonthGrid counts

    signal picked(string day)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 32 : 340)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 12

    onAboutToShow: {
        const parts = (selectedDay || from).split("-")
        shownYear = Number(parts[0])
        shownMonth = Number(parts[1]) - 1
    }

    function pad(n) {
        return n < 10 ? "0" + n : "" + n
    }
    // month 0-11
    function dayText(year, month, day) {
        return year + "-" + pad(month + 1) + "-" + pad(day)
    }
    function step(months) {
        const next = new Date(shownYear, shownMonth + months, 1)
        shownMonth = next.getMonth()
        shownYear = next.getFullYear()
    }

    background: Rectangle {
        color: "white"
        radius: 4
    }

    contentItem: ColumnLayout {
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "previousMonth"
                text: "<"
                Accessible.name: qsTr("Previous month")
                enabled: dialog.dayText(dialog.shownYear, dialog.shownMonth, 1) > dialog.from
                onClicked: dialog.step(-1)
            }
            StyledText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale("en_US").standaloneMonthName(dialog.shownMonth) + " " + dialog.shownYear
                textStyle: Theme.widgetTitleText
            }
            ToolButton {
                objectName: "nextMonth"
                text: ">"
                Accessible.name: qsTr("Next month")
                enabled: dialog.dayText(dialog.shownYear, dialog.shownMonth, 31) < dialog.to
                onClicked: dialog.step(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale("en_US")
        }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: dialog.shownMonth
            year: dialog.shownYear
            locale: Qt.locale("en_US")
            delegate: Rectangle {
                id: cell
                required property int day
                required property int month
                required property int year
                readonly property string text: dialog.dayText(year, month, day)
                readonly property bool available: month === grid.month
                                                  && text >= dialog.from && text <= dialog.to
                readonly property bool chosen: available && text === dialog.selectedDay
                objectName: available ? "day-" + text : ""
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: tapped()
                activeFocusOnTab: available
                Keys.onReturnPressed: tapped()
                Keys.onEnterPressed: tapped()
                Keys.onSpacePressed: tapped()
                function tapped() {
                    dialog.picked(cell.text)
                    dialog.close()
                }
                FocusRing {
                    shown: cell.activeFocus
                    anchors.margins: 0
                    radius: cell.radius
                }
                implicitWidth: 40
                implicitHeight: 34
                radius: 17
                color: chosen ? Theme.priColor : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: cell.day
                    font.family: Theme.mainText.family
                    font.pixelSize: Theme.mainText.pixelSize
                    color: cell.chosen ? "white" : cell.available ? Theme.mainText.color : "#bdbdbd"
                }
                TapHandler {
                    enabled: cell.available
                    onTapped: cell.tapped()
                }
            }
        }
        ActionButton {
            Layout.alignment: Qt.AlignRight
            objectName: "datePickerCancel"
            text: qsTr("Cancel")
            iconName: "cancel"
            onClicked: dialog.close()
        }
    }
}
