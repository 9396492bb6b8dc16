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
        title: "Group Settings"
        showBack: true

        AppBarButton {
            objectName: "editButton"
            iconName: settingsState.editMode ? "edit_off" : "edit"
            onClicked: settingsState.toggleEditMode()
        }
        AppBarButton {
            objectName: "refreshButton"
            iconName: "refresh"
        }
    }

    FileDialog {
        id: logoPicker
        title: "Choose a picture"
        nameFilters: ["Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)", "All files (*)"]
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
                text: "Click on the pen at the top right to edit values."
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
                text: "Current members " + settingsState.groupMembership
                      + ". Your Group maximum size is " + settingsState.groupCapacity
            }
            Note {
                horizontalAlignment: Text.AlignHCenter
                text: "Group maximum size and Name cannot be changed. Contact us to change"
            }

            MyDivider { width: parent.width }
            Heading { text: "Transaction Management:" }
            SettingSwitch {
                setting: "adminRecords"
                label: "Admins Can Record transactions on behalf of members"
            }
            SettingSwitch {
                setting: "adminSelfApprove"
                label: "Admins Cannot Approve their transactions or transactions they created. Use ONLY if you have more than 1 admins"
            }

            MyDivider { width: parent.width }
            Heading { text: "Group Interest" }
            Flow {
                x: 8
                width: parent.width - 16
                Choice {
                    text: "Compound Interest"; value: "compoundInterest"
                    current: settingsState.interestType
                    onChosen: v => settingsState.chooseInterestType(v)
                }
                Choice {
                    text: "Simple Interest"; value: "simpleInterest"
                    current: settingsState.interestType
                    onChosen: v => settingsState.chooseInterestType(v)
                }
            }
            Flow {
                x: 8
                width: parent.width - 16
                Choice {
                    text: "Monthly"; value: "monthly"
                    current: settingsState.interestFrequency
                    onChosen: v => settingsState.chooseInterestFrequency(v)
                }
                Choice {
                    text: "Yearly"; value: "yearly"
                    current: settingsState.interestFrequency
                    onChosen: v => settingsState.chooseInterestFrequency(v)
                }
            }
            Note { text: "Interest Rate value" }
            BuildTextField {
                objectName: "interestRateField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 32
                iconName: "percent"
                hint: "Interest Rate"
                keyboardHints: Qt.ImhFormattedNumbersOnly
                text: settingsState.interestRateText
                onTextEdited: settingsState.interestRateText = text
            }
            Note {
                text: "The value entered is a percentage e.g 10 means 10%. Do not enter the percentage symbol.\nUpdated interest rate will not affect Interest values that have already been generated."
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
            Heading { text: "Group Alerts:" }
            SettingSwitch {
                setting: "alertall"
                label: "Send Alert to everyone in the group when a member transacts. When this option is off, alerts go to admins ONLY"
            }
            SettingSwitch {
                setting: "contributionReminders"
                label: "Remind members if Contributions are not in by day " + settingsState.reminderDay
                       + " of every Month. The default Date is 5th"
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
                    text: "Current day of the month: " + settingsState.reminderDay
                }
                ActionButton {
                    objectName: "saveDateButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Save Date"
                    iconName: "calendar_today"
                    onClicked: settingsState.saveReminderDay()
                }
            }

            MyDivider { width: parent.width }
            Heading { text: "Group Modules:" }
            SettingSwitch {
                setting: "loans"
                label: "Activate or Deactivate Group Loan & Interest Modules"
            }
            SettingSwitch {
                setting: "membership"
                label: "Activate or Deactivate Group Membership Fee Module"
            }
            SettingSwitch {
                setting: "expenses"
                label: "Activate or Deactivate Group Expenses Module"
            }
            SettingSwitch {
                setting: "fines"
                label: "Activate or Deactivate Group Fines Module"
            }
            SettingSwitch {
                setting: "contributionEvents"
                label: "Activate or Deactivate Contributions association with Events"
            }

            MyDivider { width: parent.width }
            Heading { text: "Group Reports:" }
            SettingSwitch {
                setting: "accessreports"
                label: "Group members can only access their reports -not group reports"
            }
            SettingSwitch {
                setting: "downloadReport"
                label: "Group members can download reports they have access to"
            }
        }
    }
}
