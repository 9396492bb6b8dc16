import QtQuick
import QtQuick.Controls
import Kovalo

// Not built yet: the transactions of one category, for the group or for the member.
Page {
    id: page
    objectName: "CategoryTransactions"

    // The tile's position (0 for every category), whose transactions (Navigator.Scope) and
    // the tile's title.
    property int category
    property int scope: Navigator.Group
    property string heading

    header: AppHeader {
        title: page.heading
        showBack: true
    }
}
