import QtQuick
import QtQuick.Controls
import Kovalo

// The first screen: the coloured header, the card with the login and sign-up forms, the
// footer, and the PIN-reset dialog. Layout only: every field is bound two-way to the state,
// and every button calls it.
ScreenPage {
    id: screen
    objectName: "LoginSignUpScreen"
    screenState: state

    // The forms made later (sign-up, PIN reset) reach the state through this: inside them, an
    // item's own "state" property would hide the screen's state id.
    readonly property LoginSignUpScreenState form: state

    LoginSignUpScreenState {
        id: state
    }

    Connections {
        target: state

        function onResetDialogOpenChanged() {
            if (state.resetDialogOpen) {
                if (!screen.resetDialogItem)
                    screen.resetDialogItem = resetDialogComponent.createObject(screen)
                screen.resetDialogItem.open()
            } else if (screen.resetDialogItem) {
                screen.resetDialogItem.close()
            }
        }
    }

    // A tab of the card: its label, and the bar under it while its mode is shown.
    component Tab: Item {
        id: tab

        property string label
        property bool active
        signal chosen()

        width: Math.max(70, tabLabel.implicitWidth + 16)

        activeFocusOnTab: true
        Accessible.role: Accessible.PageTab
        Accessible.name: tab.label
        Accessible.selected: tab.active
        Accessible.onPressAction: tab.chosen()
        Keys.onSpacePressed: tab.chosen()
        Keys.onReturnPressed: tab.chosen()
        Keys.onEnterPressed: tab.chosen()

        FocusRing {
            shown: tab.activeFocus
            anchors.margins: 4
        }

        StyledText {
            id: tabLabel
            anchors.centerIn: parent
            text: tab.label
            textStyle: Theme.mainText
        }
        Rectangle {
            anchors.top: tabLabel.bottom
            anchors.topMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            width: 55
            height: 2
            color: Theme.priColor
            visible: tab.active
        }
        TapHandler {
            onTapped: tab.chosen()
        }
    }

    Item {
        id: header
        objectName: "loginHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: screen.height / 2

        // Only the bottom corners are round: a rounded rectangle whose top corners are covered.
        Rectangle {
            anchors.fill: parent
            radius: 70
            color: Theme.priColor
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height - 70
            color: Theme.priColor
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 90
            spacing: 6

            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: " Kovalo"
                textStyle: Theme.appNameText
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Transparent & Efficient")
                textStyle: Theme.labelWhiteSmallerText
            }
        }
    }

    StyledText {
        objectName: "loginFooter"
        y: 720
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Safeguarding members' interest..")
        textStyle: Theme.hiText
    }

    // The card's shadow: translucent rounded rectangles, each a little wider than the last,
    // under the card and a little lower. Plain shapes, so the first frame needs no layer.
    component ShadowRing: Rectangle {
        property int spread
        x: card.x - spread
        y: card.y - spread + 4
        width: card.width + 2 * spread
        height: card.height + 2 * spread
        radius: card.radius + spread
        color: "#0b000000"
    }
    ShadowRing { spread: 1 }
    ShadowRing { spread: 3 }
    ShadowRing { spread: 5 }
    ShadowRing { spread: 8 }

    Rectangle {
        id: card
        objectName: "loginCard"
        x: 20
        y: state.signUpMode ? 120 : 250
        width: screen.width - 40
        height: state.signUpMode
                ? Math.min(tabs.height + signUpLoader.implicitHeight + signupButton.height + 24,
                           Math.max(200, screen.height - y - 110))
                : tabs.height + loginForm.implicitHeight + 20
        radius: 15
        color: Theme.secbgColor

        Row {
            id: tabs
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            height: 52
            spacing: 40

            Tab {
                objectName: "loginTab"
                height: tabs.height
                label: qsTr("LOGIN")
                active: !state.signUpMode
                onChosen: state.signUpMode = false
            }
            Tab {
                objectName: "signupTab"
                height: tabs.height
                label: qsTr("SIGNUP")
                active: state.signUpMode
                onChosen: state.signUpMode = true
            }
        }

        Column {
            id: loginForm
            objectName: "loginForm"
            visible: !state.signUpMode
            anchors.top: tabs.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            anchors.topMargin: 8
            spacing: 12

            BuildTextField {
                objectName: "phoneField"
                width: parent.width
                iconName: "phone"
                hint: qsTr("Phone number")
                keyboardHints: Qt.ImhDialableCharactersOnly
                text: state.phoneNumber
                onTextChanged: state.phoneNumber = text
                onSubmitted: state.login()
            }
            BuildTextField {
                objectName: "pinField"
                width: parent.width
                iconName: "lock"
                hint: qsTr("PIN")
                obscured: true
                keyboardHints: Qt.ImhDigitsOnly
                text: state.pin
                onTextChanged: state.pin = text
                onSubmitted: state.login()
            }
            TickBox {
                objectName: "rememberCheck"
                text: qsTr("Remember Phone number")
                checked: state.rememberPhone
                onToggled: state.rememberPhone = !state.rememberPhone
            }
            MyButton {
                objectName: "loginButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Login")
                horizontalSpacing: 40
                onClicked: state.login()
            }
            Item {
                width: 1
                height: 8 // with the column's spacing: the 20-pixel gap
            }
            Text {
                objectName: "resetPinLink"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Reset PIN")
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: state.resetPasswordPop()
                Keys.onSpacePressed: state.resetPasswordPop()
                Keys.onReturnPressed: state.resetPasswordPop()
                Keys.onEnterPressed: state.resetPasswordPop()
                FocusRing {
                    shown: parent.activeFocus
                }
                font.family: Theme.mainText.family
                font.pixelSize: 15
                font.underline: true
                color: Theme.priColor
                TapHandler {
                    onTapped: state.resetPasswordPop()
                }
            }
        }

        // The fields scroll where the window is too short for them; the button stays whole at
        // the card's foot.
        Flickable {
            id: signUpScroll
            visible: state.signUpMode
            anchors.top: tabs.bottom
            anchors.bottom: signupButton.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottomMargin: 10
            clip: true
            contentWidth: width
            contentHeight: signUpLoader.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            // Made on the first switch to the sign-up tab: most starts are logins, and seven
            // fields cost the login screen's first frame as much as the rest of the card.
            Loader {
                id: signUpLoader
                active: state.signUpMode
                // Once made it stays, so a switch back to login keeps nothing to rebuild.
                onLoaded: active = true
                sourceComponent: Component {
                    Column {
                        id: signUpForm
                        objectName: "signUpForm"
                        x: 20
                        width: signUpScroll.width - 40
                        topPadding: 8
                        spacing: 8

                        BuildTextField {
                            objectName: "firstNameField"
                            width: parent.width
                            iconName: "account_circle"
                            hint: qsTr("First Name")
                            text: screen.form.firstName
                            onTextChanged: screen.form.firstName = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        BuildTextField {
                            objectName: "secondNameField"
                            width: parent.width
                            iconName: "account_circle"
                            hint: qsTr("Second Name")
                            text: screen.form.secondName
                            onTextChanged: screen.form.secondName = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        BuildTextField {
                            objectName: "emailField"
                            width: parent.width
                            iconName: "email"
                            hint: qsTr("Email")
                            keyboardHints: Qt.ImhEmailCharactersOnly
                            text: screen.form.email
                            onTextChanged: screen.form.email = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        BuildTextField {
                            objectName: "signUpPhoneField"
                            width: parent.width
                            iconName: "phone"
                            hint: qsTr("Phone number")
                            keyboardHints: Qt.ImhDialableCharactersOnly
                            text: screen.form.phoneNumber
                            onTextChanged: screen.form.phoneNumber = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        BuildTextField {
                            objectName: "signUpPinField"
                            width: parent.width
                            iconName: "lock"
                            hint: qsTr("PIN")
                            obscured: true
                            keyboardHints: Qt.ImhDigitsOnly
                            text: screen.form.pin
                            onTextChanged: screen.form.pin = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        BuildTextField {
                            objectName: "confirmPinField"
                            width: parent.width
                            iconName: "lock"
                            hint: qsTr("Confirm PIN")
                            obscured: true
                            keyboardHints: Qt.ImhDigitsOnly
                            text: screen.form.confirmPin
                            onTextChanged: screen.form.confirmPin = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        StyledText {
                            width: parent.width
                            text: qsTr("If your chama/welfare group has Membership numbers, Please enter yours below. You can leave it blank")
                            textStyle: Theme.verysmallText
                            wrapMode: Text.WordWrap
                        }
                        BuildTextField {
                            objectName: "memberIdField"
                            width: parent.width
                            iconName: "badge"
                            hint: qsTr("Member ID")
                            text: screen.form.memberId
                            onTextChanged: screen.form.memberId = text
                            onSubmitted: screen.form.submitSignUp()
                        }
                        StyledText {
                            width: parent.width
                            text: qsTr("By proceeding you agree to our terms & conditions")
                            textStyle: Theme.hiText
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }

        MyButton {
            id: signupButton
            objectName: "signupButton"
            visible: state.signUpMode
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            text: qsTr("Signup")
            horizontalSpacing: 40
            onClicked: state.submitSignUp()
        }
    }

    // Made the first time it is asked for: most starts never show it, and a dialog with its
    // fields costs the first frame of the login screen as much as the rest of the card.
    property Dialog resetDialogItem: null

    Component {
        id: resetDialogComponent

        Dialog {
            id: resetDialog
            objectName: "resetDialog"

            readonly property LoginSignUpScreenState form: screen.form

            readonly property bool resetMode:
                form.resetOption === LoginSignUpScreenState.Reset

            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(380, parent ? parent.width - 32 : 380)
            modal: true
            focus: true
            // Only its buttons close it: not a tap outside, not the back action.
            closePolicy: Popup.NoAutoClose
            padding: 20
            topPadding: 12

            background: Rectangle {
                color: "white"
                radius: 4
            }

            header: StyledText {
                text: qsTr("Password Reset")
                textStyle: Theme.largeAccentText
                padding: 20
                bottomPadding: 0
            }

            contentItem: Column {
                spacing: 10

                StyledText {
                    width: resetDialog.availableWidth
                    text: qsTr("First request OTP by entering your account Email address OR Phone number. The OTP will be send to your email. Once you have it, come back here and select \"Already have OTP\" enter the OTP and new PIN to reset ")
                    textStyle: Theme.verysmallText
                    wrapMode: Text.WordWrap
                }
                RadioButton {
                    objectName: "otpRequestRadio"
                    text: qsTr("OTP Request")
                    checked: !resetDialog.resetMode
                    onToggled: resetDialog.form.resetOption = LoginSignUpScreenState.Otp
                }
                RadioButton {
                    objectName: "haveOtpRadio"
                    text: qsTr("Already have OTP")
                    checked: resetDialog.resetMode
                    onToggled: resetDialog.form.resetOption = LoginSignUpScreenState.Reset
                }
                BuildTextField {
                    objectName: "resetAccountField"
                    width: resetDialog.availableWidth
                    visible: !resetDialog.resetMode
                    iconName: "lock"
                    hint: qsTr("Account Email or Phone")
                    text: resetDialog.form.resetAccount
                    onTextChanged: resetDialog.form.resetAccount = text
                    onSubmitted: resetDialog.form.resetPasswordSubmit()
                }
                BuildTextField {
                    objectName: "otpField"
                    width: resetDialog.availableWidth
                    visible: resetDialog.resetMode
                    iconName: "lock"
                    hint: qsTr("OTP")
                    text: resetDialog.form.otp
                    onTextChanged: resetDialog.form.otp = text
                    onSubmitted: resetDialog.form.resetPasswordSubmit()
                }
                BuildTextField {
                    objectName: "newPinField"
                    width: resetDialog.availableWidth
                    visible: resetDialog.resetMode
                    iconName: "lock"
                    hint: qsTr("New PIN")
                    obscured: true
                    text: resetDialog.form.newPin
                    onTextChanged: resetDialog.form.newPin = text
                    onSubmitted: resetDialog.form.resetPasswordSubmit()
                }
                BuildTextField {
                    objectName: "confirmNewPinField"
                    width: resetDialog.availableWidth
                    visible: resetDialog.resetMode
                    iconName: "lock"
                    hint: qsTr("Confirm PIN")
                    obscured: true
                    text: resetDialog.form.confirmNewPin
                    onTextChanged: resetDialog.form.confirmNewPin = text
                    onSubmitted: resetDialog.form.resetPasswordSubmit()
                }
                Item {
                    width: resetDialog.availableWidth
                    height: 40

                    ActionButton {
                        objectName: "resetCancel"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        text: qsTr("Cancel")
                        iconName: "cancel"
                        onClicked: resetDialog.form.cancelResetPassword()
                    }
                    ActionButton {
                        objectName: "resetSubmit"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        text: resetDialog.resetMode ? qsTr("Reset") : qsTr("Request")
                        iconName: "check_circle"
                        onClicked: resetDialog.form.resetPasswordSubmit()
                    }
                }
            }
        }
    }
}
