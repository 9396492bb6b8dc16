import QtQuick
import QtQuick.Controls
import Kovalo

// Not built yet: a titled page that can be left like any other.
Page {
    objectName: "GroupSettings"

    header: AppHeader {
        title: "Group Settings"
        showBack: true
    }
}
