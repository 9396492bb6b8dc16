import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kovalo

// One menu tile of the group home or the personal account: icon, title in capitals,
// description, the total (unless the tile stands for a list) and an arrow.
ItemDelegate {
    id: tile
    objectName: "tile_" + modelData.position

    required property var modelData

    padding: 12
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()
    // Read as its title and, where it has one, its total.
    Accessible.name: modelData.title + (modelData.showsValue
                                        ? ", " + Format.forCurrency(modelData.amount) : "")
    Accessible.description: modelData.description

    FocusRing {
        shown: tile.visualFocus
        anchors.margins: 0
        radius: 4
    }
    background: Rectangle {
        color: tile.pressed ? "#f0f0f0" : "white"
        radius: 4
    }

    contentItem: RowLayout {
        spacing: 12

        AppIcon {
            name: tile.modelData.icon
            size: 28
            color: Theme.priColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            StyledText {
                objectName: "tileTitle"
                Layout.fillWidth: true
                text: tile.modelData.title.toUpperCase()
                textStyle: Theme.labelPriSmallColorText
                // A longer language wraps before it cuts.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            StyledText {
                Layout.fillWidth: true
                text: tile.modelData.description
                textStyle: Theme.verysmallText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        StyledText {
            objectName: "tileValue"
            visible: tile.modelData.showsValue
            text: tile.modelData.showsValue ? Format.forCurrency(tile.modelData.amount) : ""
            textStyle: Theme.smallAccentText
        }
        AppIcon {
            name: "chevron_right"
            size: 24
            color: Theme.inactiveColor
        }
    }
}
