import QtQuick
import QtQuick.Controls
import Kovalo

// The Settings tab: the way to the profile and the three options of this device, each stored
// the moment it is switched.
ScreenPage {
    id: page
    objectName: "Settings"
    screenState: state

    SettingsState {
        id: state
    }

    header: AppHeader {
        objectName: "settingsHeader"
        title: qsTr("Application Settings")
        showBack: !Navigator.hasSystemBack
    }

    component SwitchRow: Item {
        id: row

        property string iconName
        property string title
        property string subtitle
        property bool checked
        signal toggled(bool on)

        width: parent ? parent.width : 360
        implicitHeight: Math.max(64, texts.implicitHeight + 20)

        AppIcon {
            objectName: row.objectName + "Icon"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: row.iconName
            size: 24
            color: row.checked ? Theme.priColor : Theme.priAccentColor
        }
        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: 56
            anchors.right: toggle.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            StyledText {
                width: parent.width
                text: row.title
                textStyle: Theme.mainText
                font.pixelSize: 16
            }
            StyledText {
                width: parent.width
                text: row.subtitle
                textStyle: Theme.verysmallText
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }
        }
        Switch {
            id: toggle
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            checked: row.checked
            onToggled: row.toggled(checked)
            Accessible.name: row.title
            Accessible.description: row.subtitle

            indicator: Item {
                implicitWidth: 48
                implicitHeight: 28
                x: toggle.leftPadding + (toggle.availableWidth - width) / 2
                y: toggle.topPadding + (toggle.availableHeight - height) / 2

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 8
                    x: 4
                    height: 14
                    radius: 7
                    color: toggle.checked ? Theme.priAccentColor : Qt.rgba(0, 0, 0, 0.25)
                }
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    anchors.verticalCenter: parent.verticalCenter
                    x: toggle.checked ? parent.width - width : 0
                    color: toggle.checked ? Theme.priColor : Theme.hintColor
                    Behavior on x {
                        NumberAnimation { duration: 120 }
                    }
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            topPadding: 16
            spacing: 0

            MyButton {
                objectName: "profileSettingsButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Profile Settings")
                onClicked: Navigator.openProfile()
            }
            MySpace {}
            MyDivider {
                width: parent.width
                thickness: 1
            }
            SwitchRow {
                objectName: "mpesaRow"
                iconName: "money"
                title: qsTr("MPESA")
                subtitle: qsTr("Automatically retrieve reference code from MPESA message")
                checked: state.isMpesaCode
                onToggled: on => state.isMpesaCode = on
            }
            MyDivider {
                width: parent.width
                thickness: 1
            }
            SwitchRow {
                objectName: "alertsRow"
                iconName: "notifications"
                title: qsTr("Alerts")
                subtitle: qsTr("Mute my Alerts")
                checked: state.isMuteAlerts
                onToggled: on => state.isMuteAlerts = on
            }
            MyDivider {
                width: parent.width
                thickness: 1
            }
            SwitchRow {
                objectName: "timelineRow"
                iconName: "timeline"
                title: qsTr("Activity view")
                subtitle: qsTr("Show Listview instead of Timeline")
                checked: state.isTimeLine
                onToggled: on => state.isTimeLine = on
            }
            MyDivider {
                width: parent.width
                thickness: 1
            }
        }
    }
}
