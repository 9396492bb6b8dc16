import QtQuick
import QtQuick.Controls
import Kovalo

// Not built yet: a titled page that can be left like any other.
Page {
    objectName: "MemberManagement"

    header: AppHeader {
        title: "Membership Management"
        showBack: true
    }
}
