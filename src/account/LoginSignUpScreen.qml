import QtQuick
import QtQuick.Controls
import Kovalo

// The first screen: the coloured header, the card with the login and sign-up forms, the
// footer, and the PIN-reset dialog; the sign-up form (SignUpForm.qml) and the dialog
// (ResetPinDialog.qml) are made from their files the first time they are asked for. Layout
// only: every field is bound two-way to the state, and every button calls it.
ScreenPage {
    id: screen
    objectName: "LoginSignUpScreen"
    screenState: state

    LoginSignUpScreenState {
        id: state
    }

    property QtObject resetDialogItem: null

    // Most starts are logins: seven fields cost the first frame as much as the rest of the card.
    function makeSignUpForm() {
        if (state.signUpMode && !signUpLoader.item)
            signUpLoader.setSource("SignUpForm.qml", { form: state })
    }
    Component.onCompleted: makeSignUpForm()

    Connections {
        target: state

        function onSignUpModeChanged() {
            screen.makeSignUpForm()
        }

        function onResetDialogOpenChanged() {
            if (state.resetDialogOpen) {
                // Most starts never show it, and even naming its types here would load them
                // before the first frame.
                if (!screen.resetDialogItem)
                    screen.resetDialogItem = screen.make(Qt.resolvedUrl("ResetPinDialog.qml"),
                                                         { objectName: "resetDialog", form: state })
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
    // under the card and a little lower. Plain shapes, so the first frame needs no layer; each
    // is only a band as wide as what shows beside the card (its middle would be hidden under the
    // card anyway), so the band ends under the card and no large area is blended.
    component ShadowRing: Rectangle {
        property int spread
        x: card.x - spread
        y: card.y - spread + 4
        width: card.width + 2 * spread
        height: card.height + 2 * spread
        radius: card.radius + spread
        color: "transparent"
        border.width: spread + 8
        border.color: "#0b000000"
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
                ? Math.min(tabs.height + signUpLoader.formHeight + signupButton.height + 24,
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

        // The sign-up form, made on the first switch to its tab (makeSignUpForm). The button
        // stays whole at the card's foot.
        Loader {
            id: signUpLoader
            visible: state.signUpMode
            anchors.top: tabs.bottom
            anchors.bottom: signupButton.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottomMargin: 10

            // The height the fields want; the card grows to it where the window allows.
            readonly property real formHeight: item ? item.contentHeight : 0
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

}
