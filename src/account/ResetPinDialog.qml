import QtQuick
import QtQuick.Controls
import Kovalo

// The login screen's PIN reset: first an OTP request by e-mail or phone, then the OTP with the
// new PIN. Its fields are bound two-way to the login screen's state, and its buttons call it;
// only they close it.
Dialog {
    id: resetDialog

    // The login screen's state, whose fields and calls the dialog shows.
    property LoginSignUpScreenState form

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
