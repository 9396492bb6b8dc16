import QtQuick
import Kovalo

// A text drawn in one of the theme's named styles: StyledText { textStyle: Theme.mainText }.
// A screen may still mix in its own changes (font.bold, font.pixelSize) on top.
Text {
    property TextStyle textStyle: Theme.mainText

    font.family: textStyle.family
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
    color: textStyle.color
}
