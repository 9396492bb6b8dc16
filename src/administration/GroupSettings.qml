import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Kovalo

// The open group's settings: logo, interest, alerts, modules and reports. Every switch and
// choice is sent as it changes; the pen shows the logo and interest-rate buttons. Layout only.
ScreenPage {
    id: page
    objectName: "GroupSettings"
    screenState: settingsState

    GroupSettingsState {
        id: settingsState
        objectName: "groupSettingsState"
    }

    onRetryRequested: settingsState.reload()

    header: AppHeader {
        title: qsTr("Group Settings")
        showBack: true

        AppBarButton {
            objectName: "editButton"
            iconName: settingsState.editMode ? "edit_off" : "edit"
            Accessible.name: settingsState.editMode ? qsTr("Stop editing") : qsTr("Edit")
            onClicked: settingsState.toggleEditMode()
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
            Accessible.name: qsTr("Refresh")
        }
    }

    FileDialog {
        id: logoPicker
        title: qsTr("Choose a picture")
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"), qsTr("All files (*)")]
        onAccepted: settingsState.imagePicked(selectedFile)
    }

    component Heading: StyledText {
        width: parent.width
        leftPadding: 16
        topPadding: 6
        textStyle: Theme.widgetTitleText
    }

    component Note: StyledText {
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        textStyle: Theme.mainText
        wrapMode: Text.WordWrap
    }

    // A switch named by the setting it sends, with its text at the left.
    component SettingSwitch: Item {
        id: row
        property string setting
        property string label
        width: parent.width
        implicitHeight: Math.max(labelText.implicitHeight, toggle.implicitHeight) + 8

        Text {
            id: labelText
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Theme.mainText.family
            font.pixelSize: Theme.mainText.pixelSize
            color: Theme.mainText.color
        }
        Switch {
            id: toggle
            objectName: row.setting + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            checked: settingsState.switches[row.setting] === true
            Accessible.name: row.label
            // The state decides what shows (a failed change springs back): keep following it.
            onToggled: {
                settingsState.updateSettings(row.setting, checked)
                checked = Qt.binding(() => settingsState.switches[row.setting] === true)
            }
        }
    }

    component Choice: RadioButton {
        property string value
        property string current
        signal chosen(string value)
        objectName: value + "Choice"
        checked: current === value
        onClicked: {
            chosen(value)
            checked = Qt.binding(() => current === value)
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: parent.width
            topPadding: 12
            bottomPadding: 24
            spacing: 8

            StyledText {
                objectName: "editHint"
                width: parent.width
                visible: !settingsState.editMode
                text: qsTr("Click on the pen at the top right to edit values.")
                textStyle: Theme.mainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            // Clipped to its square: the ring that rounds the picture reaches past it.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                clip: true

                RoundPicture {
                    objectName: "logo"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Group logo")
                    anchors.fill: parent
                    diameter: 180
                    source: settingsState.logoUrl
                    placeholder: "qrc:/assets/images/logo.png"
                }
            }

            MyButton {
                objectName: "logoButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: settingsState.editMode
                text: settingsState.logoButtonLabel
                onClicked: logoPicker.open()
            }

            StyledText {
                objectName: "groupName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: settingsState.groupName
                textStyle: Theme.widgetTitleText
            }
            Note {
                objectName: "membershipLine"
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Current members %1. Your Group maximum size is %2")
                      .arg(settingsState.groupMembership).arg(settingsState.groupCapacity)
            }
            Note {
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Group maximum size and Name cannot be changed. Contact us to change")
            }

            MyDivider { width: parent.width }
            Heading { text: qsTr("Transaction Management:") }
            SettingSwitch {
                setting: "adminRecords"
                label: qsTr("Admins Can Record transactions on behalf of members")
            }
            SettingSwitch {
                setting: "adminSelfApprove"
                label: qsTr("Admins Cannot Approve their transactions or transactions they created. Use ONLY if you have more than 1 admins")
            }

            MyDivider { width: parent.width }
            Heading { text: qsTr("Group Interest") }
            Flow {
                x: 8
                width: parent.width - 16
                Choice {
                    text: qsTr("Compound Interest"); value: "compoundInterest"
                    current: settingsState.interestType
                    onChosen: v => settingsState.chooseInterestType(v)
                }
                Choice {
                    text: qsTr("Simple Interest"); value: "simpleInterest"
                    current: settingsState.interestType
                    onChosen: v => settingsState.chooseInterestType(v)
                }
            }
            Flow {
                x: 8
                width: parent.width - 16
                Choice {
                    text: qsTr("Monthly"); value: "monthly"
                    current: settingsState.interestFrequency
                    onChosen: v => settingsState.chooseInterestFrequency(v)
                }
                Choice {
                    text: qsTr("Yearly"); value: "yearly"
                    current: settingsState.interestFrequency
                    onChosen: v => settingsState.chooseInterestFrequency(v)
                }
            }
            Note { text: qsTr("Interest Rate value") }
            BuildTextField {
                objectName: "interestRateField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 32
                iconName: "percent"
                hint: qsTr("Interest Rate")
                Accessible.name: hint
                keyboardHints: Qt.ImhFormattedNumbersOnly
                text: settingsState.interestRateText
                onTextEdited: settingsState.interestRateText = text
                onAccepted: settingsState.updateInterestRate()
            }
            Note {
                text: qsTr("The value entered is a percentage e.g 10 means 10%. Do not enter the percentage symbol.\nUpdated interest rate will not affect Interest values that have already been generated.")
            }
            MyButton {
                objectName: "interestButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: settingsState.editMode
                text: settingsState.interestButtonLabel
                onClicked: settingsState.updateInterestRate()
            }
            Note {
                objectName: "currentSetting"
                text: settingsState.currentSetting
            }

            MyDivider { width: parent.width }
            Heading { text: qsTr("Group Alerts:") }
            SettingSwitch {
                setting: "alertall"
                label: qsTr("Send Alert to everyone in the group when a member transacts. When this option is off, alerts go to admins ONLY")
            }
            SettingSwitch {
                setting: "contributionReminders"
                label: qsTr("Remind members if Contributions are not in by day %1 of every Month. The default Date is 5th")
                       .arg(settingsState.reminderDay)
            }
            Column {
                objectName: "reminderDayBlock"
                width: parent.width
                spacing: 8
                visible: settingsState.switches["contributionReminders"] === true

                ListView {
                    id: dayPicker
                    objectName: "reminderDayPicker"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180
                    height: 44
                    // Left and Right pick the day from the keyboard.
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Reminder day")
                    orientation: ListView.Horizontal
                    model: 31
                    clip: true
                    snapMode: ListView.SnapToItem
                    highlightRangeMode: ListView.StrictlyEnforceRange
                    preferredHighlightBegin: width / 3
                    preferredHighlightEnd: 2 * width / 3
                    highlightMoveDuration: 150
                    Component.onCompleted: currentIndex = settingsState.reminderDay - 1
                    onCurrentIndexChanged: settingsState.reminderDay = currentIndex + 1
                    Connections {
                        target: settingsState
                        function onChoicesChanged() {
                            if (dayPicker.currentIndex !== settingsState.reminderDay - 1)
                                dayPicker.currentIndex = settingsState.reminderDay - 1
                        }
                    }
                    delegate: Item {
                        required property int index
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Day %1").arg(index + 1)
                        Accessible.onPressAction: settingsState.reminderDay = index + 1
                        width: dayPicker.width / 3
                        height: dayPicker.height
                        StyledText {
                            anchors.centerIn: parent
                            text: index + 1
                            textStyle: index === dayPicker.currentIndex ? Theme.largeAccentText : Theme.mainText
                        }
                        TapHandler {
                            onTapped: settingsState.reminderDay = index + 1
                        }
                    }
                }
                Note {
                    objectName: "reminderDayLine"
                    text: qsTr("Current day of the month: %1").arg(settingsState.reminderDay)
                }
                ActionButton {
                    objectName: "saveDateButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Save Date")
                    iconName: "calendar_today"
                    onClicked: settingsState.saveReminderDay()
                }
            }

            MyDivider { width: parent.width }
            Heading { text: qsTr("Group Modules:") }
            SettingSwitch {
                setting: "loans"
                label: qsTr("Activate or Deactivate Group Loan & Interest Modules")
            }
            SettingSwitch {
                setting: "membership"
                label: qsTr("Activate or Deactivate Group Membership Fee Module")
            }
            SettingSwitch {
                setting: "expenses"
                label: qsTr("Activate or Deactivate Group Expenses Module")
            }
            SettingSwitch {
                setting: "fines"
                label: qsTr("Activate or Deactivate Group Fines Module")
            }
            SettingSwitch {
                setting: "contributionEvents"
                label: qsTr("Activate or Deactivate Contributions association with Events")
            }

            MyDivider { width: parent.width }
            Heading { text: qsTr("Group Reports:") }
            SettingSwitch {
                setting: "accessreports"
                label: qsTr("Group members can only access their reports -not group reports")
            }
            SettingSwitch {
                setting: "downloadReport"
                label: qsTr("Group members can download reports they have access to")
            }
        }
    }
}
