import QtQuick
import QtQuick.Controls
import Kovalo

// Not built yet: a tab of the workspace, titled like the others.
Page {
    objectName: "ActivityHome"

    header: AppHeader {
        showBack: !Navigator.hasSystemBack
        title: "Activity"
    }
}
