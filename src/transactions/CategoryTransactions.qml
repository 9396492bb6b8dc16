import QtQuick
import QtQuick.Controls

Page {
    objectName: "SpecificTransactions"

    // The category's TransactionType: its heading and the endpoint path with its query.
    property string transactionTitle
    property string transactionUrl
    // "group" or "personal".
    property string scope
}
