import QtQuick
import QtQuick.Templates as T
import Kovalo

// The shared outlined text field: BuildTextField { iconName: "phone"; hint: "Phone number";
// inputMethodHints: Qt.ImhDialableCharacters }. The field's text is the controller: screens
// bind it to their state.
//
// Obscured (PINs) it shows "•" per character, asks the input method for no prediction or
// learning, and its edit menu offers only paste and select-all (the password echo mode itself
// refuses copy and cut from the keyboard).
//
// Built on the template rather than the style's TextField: every part the style would add
// (background, hint, colours) is drawn here, and its bindings cost each field at creation.
T.TextField {
    id: field

    property string iconName
    property string hint
    property bool obscured: false
    // Lines of height; text wraps when more than one.
    property int lines: 1
    property int cornerRadius: 5
    // The keyboard a screen asks for; obscured fields add their own privacy hints.
    property int keyboardHints: Qt.ImhNone

    // Made from its file the first time it is opened: most fields never show it, and even
    // naming the menu's types here would load them before every screen's first frame.
    property QtObject editMenu: null

    // The cursor: a bar in the accent colour that blinks while the field has focus and stays
    // lit while it moves.
    property int cursorWidth: 2
    property color cursorColor: Theme.accent

    // Enter or Return in a one-line field: the screen submits the form the field is in.
    signal submitted()

    Accessible.name: hint.trim()
    Keys.onReturnPressed: event => field.submitOrPass(event)
    Keys.onEnterPressed: event => field.submitOrPass(event)

    function submitOrPass(event) {
        if (lines > 1) {
            event.accepted = false
            return
        }
        submitted()
    }

    echoMode: obscured ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    passwordMaskDelay: 0
    inputMethodHints: obscured
                      ? (keyboardHints | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                         | Qt.ImhNoAutoUppercase)
                      : keyboardHints
    wrapMode: lines > 1 ? TextInput.Wrap : TextInput.NoWrap

    font.family: Theme.mainText.family
    font.pixelSize: Theme.mainText.pixelSize
    font.weight: Theme.mainText.weight
    color: Theme.mainText.color
    selectionColor: Theme.priAccentColor
    selectedTextColor: Theme.greyColor
    verticalAlignment: lines > 1 ? TextInput.AlignTop : TextInput.AlignVCenter

    leftPadding: iconName.length > 0 ? 44 : 12
    rightPadding: 12
    topPadding: lines > 1 ? 12 : 0
    bottomPadding: lines > 1 ? 12 : 0
    topInset: 0
    bottomInset: 0
    implicitWidth: 280
    implicitHeight: Math.max(48, lines * fontMetrics.lineSpacing + topPadding + bottomPadding)

    FontMetrics {
        id: fontMetrics
        font: field.font
    }

    // Made when the field first takes focus.
    cursorDelegate: Rectangle {
        id: cursor
        width: field.cursorWidth
        color: field.cursorColor
        visible: field.activeFocus && !field.readOnly && field.selectionStart === field.selectionEnd
                 && blink.lit

        Connections {
            target: field
            function onCursorPositionChanged() {
                blink.lit = true
                blink.restart()
            }
        }
        Timer {
            id: blink
            property bool lit: true
            interval: Qt.styleHints.cursorFlashTime / 2
            repeat: true
            running: field.activeFocus && !field.readOnly && interval > 0
            onRunningChanged: lit = true
            onTriggered: lit = !lit
        }
    }

    background: Rectangle {
        radius: field.cornerRadius
        color: "transparent"
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.priColor : Theme.inactiveColor

        AppIcon {
            x: 12
            y: field.lines > 1 ? 12 : (parent.height - height) / 2
            name: field.iconName
            size: 20
            color: Theme.priColor
            visible: field.iconName.length > 0
        }

        StyledText {
            x: field.leftPadding
            y: field.lines > 1 ? field.topPadding : (parent.height - height) / 2
            width: parent.width - field.leftPadding - field.rightPadding
            text: field.hint
            textStyle: Theme.hiText
            elide: Text.ElideRight
            visible: field.length === 0 && field.preeditText.length === 0
        }
    }

    function openEditMenu(x, y) {
        if (!editMenu)
            editMenu = Qt.createComponent("EditMenu.qml").createObject(field, {
                objectName: "editMenu", field: field })
        editMenu.popup(field, x === undefined ? 0 : x, y === undefined ? field.height : y)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => field.openEditMenu(eventPoint.position.x, eventPoint.position.y)
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: field.openEditMenu(point.position.x, point.position.y)
    }
}
