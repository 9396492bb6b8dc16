import QtQuick
import QtQuick.Controls
import Kovalo

// The sign-up fields of the login screen's card, bound two-way to its state; Enter in any of
// them submits the form. They scroll where the window is too short for them.
Flickable {
    id: signUpScroll

    // The login screen's state, whose fields the form shows.
    property LoginSignUpScreenState form

    clip: true
    contentWidth: width
    contentHeight: signUpForm.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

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
            text: form.firstName
            onTextChanged: form.firstName = text
            onSubmitted: form.submitSignUp()
        }
        BuildTextField {
            objectName: "secondNameField"
            width: parent.width
            iconName: "account_circle"
            hint: qsTr("Second Name")
            text: form.secondName
            onTextChanged: form.secondName = text
            onSubmitted: form.submitSignUp()
        }
        BuildTextField {
            objectName: "emailField"
            width: parent.width
            iconName: "email"
            hint: qsTr("Email")
            keyboardHints: Qt.ImhEmailCharactersOnly
            text: form.email
            onTextChanged: form.email = text
            onSubmitted: form.submitSignUp()
        }
        BuildTextField {
            objectName: "signUpPhoneField"
            width: parent.width
            iconName: "phone"
            hint: qsTr("Phone number")
            keyboardHints: Qt.ImhDialableCharactersOnly
            text: form.phoneNumber
            onTextChanged: form.phoneNumber = text
            onSubmitted: form.submitSignUp()
        }
        BuildTextField {
            objectName: "signUpPinField"
            width: parent.width
            iconName: "lock"
            hint: qsTr("PIN")
            obscured: true
            keyboardHints: Qt.ImhDigitsOnly
            text: form.pin
            onTextChanged: form.pin = text
            onSubmitted: form.submitSignUp()
        }
        BuildTextField {
            objectName: "confirmPinField"
            width: parent.width
            iconName: "lock"
            hint: qsTr("Confirm PIN")
            obscured: true
            keyboardHints: Qt.ImhDigitsOnly
            text: form.confirmPin
            onTextChanged: form.confirmPin = text
            onSubmitted: form.submitSignUp()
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
            text: form.memberId
            onTextChanged: form.memberId = text
            onSubmitted: form.submitSignUp()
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
