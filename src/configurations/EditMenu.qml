import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// The edit menu of a BuildTextField (right click, or a long press on a touch screen): copy,
// cut, paste and select all on that field, and only paste and select all on an obscured one.
Menu {
    id: menu

    // The field it edits.
    property T.TextField field

    readonly property bool obscured: field && field.echoMode === TextInput.Password
    readonly property var actions: obscured ? ["paste", "selectAll"]
                                            : ["copy", "cut", "paste", "selectAll"]
    readonly property var titles: ({ copy: qsTr("Copy"), cut: qsTr("Cut"),
                                     paste: qsTr("Paste"), selectAll: qsTr("Select all") })

    Instantiator {
        model: menu.actions
        delegate: MenuItem {
            required property string modelData
            objectName: modelData
            text: menu.titles[modelData]
            enabled: {
                if (modelData === "copy" || modelData === "cut")
                    return menu.field.selectedText.length > 0
                if (modelData === "paste")
                    return menu.field.canPaste
                return menu.field.length > 0
            }
            onTriggered: {
                if (modelData === "copy")
                    menu.field.copy()
                else if (modelData === "cut")
                    menu.field.cut()
                else if (modelData === "paste")
                    menu.field.paste()
                else
                    menu.field.selectAll()
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.takeItem(index)
    }
}
