import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kovalo

// A calendar to pick one day between two bounds: month arrows, the days of the shown month,
// days outside the bounds greyed out. picked(day) on a tap; closing it changes nothing.
Dialog {
    id: dialog

    property date firstDay
    property date lastDay
    property date openOn
    property int shownYear: openOn.getFullYear()
    property int shownMonth: openOn.getMonth()

    signal picked(date day)

    function openAt(first, last, initial) {
        firstDay = first
        lastDay = last
        openOn = initial
        shownYear = initial.getFullYear()
        shownMonth = initial.getMonth()
        open()
    }

    function dayNumber(d) {
        return d.getFullYear() * 10000 + d.getMonth() * 100 + d.getDate()
    }

    function selectable(d) {
        const n = dayNumber(d)
        return n >= dayNumber(firstDay) && n <= dayNumber(lastDay)
    }

    function step(months) {
        let m = shownMonth + months
        let y = shownYear
        if (m < 0) { m = 11; y -= 1 }
        if (m > 11) { m = 0; y += 1 }
        shownMonth = m
        shownYear = y
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    standardButtons: Dialog.Cancel
    width: Math.min(340, parent ? parent.width - 20 : 340)

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "previousMonth"
                text: "\u2039"
                enabled: dialog.shownYear * 12 + dialog.shownMonth >
                         dialog.firstDay.getFullYear() * 12 + dialog.firstDay.getMonth()
                onClicked: dialog.step(-1)
            }
            StyledText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale("en_US").standaloneMonthName(dialog.shownMonth) + " " + dialog.shownYear
                textStyle: Theme.mainText
            }
            ToolButton {
                objectName: "nextMonth"
                text: "\u203a"
                enabled: dialog.shownYear * 12 + dialog.shownMonth <
                         dialog.lastDay.getFullYear() * 12 + dialog.lastDay.getMonth()
                onClicked: dialog.step(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale("en_US")
        }

        MonthGrid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            month: dialog.shownMonth
            year: dialog.shownYear
            locale: Qt.locale("en_US")
            delegate: Label {
                required property var model
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: model.month === grid.month && dialog.selectable(model.date) ? 1 : 0.3
                text: model.day
            }
            onClicked: date => {
                if (date.getMonth() !== grid.month || !dialog.selectable(date))
                    return
                dialog.picked(new Date(date.getFullYear(), date.getMonth(), date.getDate()))
                dialog.close()
            }
        }
    }
}
