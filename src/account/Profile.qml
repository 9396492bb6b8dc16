import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Shapes
import Kovalo

// The user's own account: picture, name, title, phone and e-mail, with the picture, e-mail
// and PIN changes behind the pen button's edit mode. Layout only; the state does the work.
ScreenPage {
    id: page
    objectName: "Profile"
    screenState: state

    ProfileState {
        id: state
    }

    onRetryRequested: state.reload()

    header: AppHeader {
        title: qsTr("Profile")
        showBack: true
        showLogout: false

        AppBarButton {
            objectName: "editButton"
            iconName: state.editMode ? "edit_off" : "edit"
            accessibleName: state.editMode ? qsTr("Stop editing") : qsTr("Edit")
            onClicked: state.toggleEditMode()
        }
    }

    FileDialog {
        id: imagePicker
        title: qsTr("Choose a picture")
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"), qsTr("All files (*)")]
        onAccepted: state.imagePicked(selectedFile)
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: parent.width
            topPadding: 12
            bottomPadding: 20
            spacing: 10

            StyledText {
                objectName: "editHint"
                width: parent.width
                visible: !state.editMode
                text: qsTr("Click on the pen at the top right to edit values.")
                textStyle: Theme.mainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Item {
                id: avatar
                objectName: "avatar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.priAccentColor
                }

                Image {
                    id: picture
                    objectName: "picture"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Profile picture")
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                    source: state.pictureUrl
                    onStatusChanged: {
                        if (status === Image.Error)
                            source = "qrc:/assets/images/blank.png"
                    }

                    Connections {
                        target: state
                        function onProfileChanged() {
                            picture.source = state.pictureUrl
                        }
                    }
                }

                // Paints the corners white so the picture shows as a circle.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        fillColor: "white"
                        strokeColor: "transparent"
                        fillRule: ShapePath.OddEvenFill
                        startX: 0
                        startY: 0
                        PathLine { x: avatar.width; y: 0 }
                        PathLine { x: avatar.width; y: avatar.height }
                        PathLine { x: 0; y: avatar.height }
                        PathLine { x: 0; y: 0 }
                        PathMove { x: 0; y: avatar.height / 2 }
                        PathArc {
                            x: avatar.width
                            y: avatar.height / 2
                            radiusX: avatar.width / 2
                            radiusY: avatar.height / 2
                        }
                        PathArc {
                            x: 0
                            y: avatar.height / 2
                            radiusX: avatar.width / 2
                            radiusY: avatar.height / 2
                        }
                    }
                }

                // While the picture loads: the fraction received, or a spinning ring while the
                // size is unknown.
                Shape {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    visible: picture.status === Image.Loading && picture.progress > 0
                    ShapePath {
                        strokeColor: Theme.priColor
                        strokeWidth: 2
                        fillColor: "transparent"
                        PathAngleArc {
                            centerX: 20
                            centerY: 20
                            radiusX: 19
                            radiusY: 19
                            startAngle: -90
                            sweepAngle: 360 * picture.progress
                        }
                    }
                }
                ProgressRing {
                    anchors.centerIn: parent
                    strokeWidth: 2
                    visible: picture.status === Image.Loading && picture.progress === 0
                }
            }

            MyButton {
                objectName: "imageButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: state.editMode
                text: state.imageButtonLabel
                onClicked: imagePicker.open()
            }

            MyDivider {
                width: parent.width
            }

            StyledText {
                objectName: "profileName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: state.fname + " " + state.lname
                textStyle: Theme.widgetTitleText
            }
            StyledText {
                objectName: "profileTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: state.title
                textStyle: Theme.widgetTitleText
            }
            StyledText {
                objectName: "profilePhone"
                anchors.horizontalCenter: parent.horizontalCenter
                text: state.phone
                textStyle: Theme.widgetTitleText
            }
            StyledText {
                width: parent.width
                text: qsTr("Phone number and Name cannot be changed.")
                textStyle: Theme.mainText
                horizontalAlignment: Text.AlignHCenter
            }

            MyDivider {
                width: parent.width
            }

            BuildTextField {
                objectName: "emailField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                iconName: "email"
                hint: qsTr("Email")
                keyboardHints: Qt.ImhEmailCharactersOnly
                text: state.emailText
                onTextChanged: state.emailText = text
                onSubmitted: if (state.editMode) state.updateEmail()
            }
            MyButton {
                objectName: "emailButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: state.editMode
                text: state.emailButtonLabel
                onClicked: state.updateEmail()
            }

            MyDivider {
                width: parent.width
            }

            BuildTextField {
                objectName: "pinField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                iconName: "lock"
                hint: qsTr("PIN")
                obscured: true
                keyboardHints: Qt.ImhDigitsOnly
                text: state.pinText
                onTextChanged: state.pinText = text
                onSubmitted: if (state.editMode) state.updatePin()
            }
            BuildTextField {
                objectName: "confirmPinField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                iconName: "lock"
                hint: qsTr("Confirm PIN")
                obscured: true
                keyboardHints: Qt.ImhDigitsOnly
                text: state.confirmPinText
                onTextChanged: state.confirmPinText = text
                onSubmitted: if (state.editMode) state.updatePin()
            }
            MyButton {
                objectName: "pinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: state.editMode
                text: state.pinButtonLabel
                onClicked: state.updatePin()
            }

            MyDivider {
                width: parent.width
            }
        }
    }
}
