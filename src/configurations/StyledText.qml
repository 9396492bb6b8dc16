import QtQuick
import Kovalo

// A text drawn in one of the theme's named styles: StyledText { textStyle: Theme.mainText }.
// A screen may still mix in its own changes (font.bold, font.pixelSize) on top.
// Always plain: names, messages and descriptions come from the service, and as rich text a
// group called "<img src=...>" would render markup and fetch a picture from anywhere.
Text {
    property TextStyle textStyle: Theme.mainText

    textFormat: Text.PlainText

    font.family: textStyle.family
    font.pixelSize: textStyle.pixelSize
    font.weight: textStyle.weight
    color: textStyle.color
}
