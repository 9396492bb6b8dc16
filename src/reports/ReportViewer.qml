import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Pdf
import Kovalo

// One report of the report list as a PDF document, with a download button for those allowed
// to keep it on the device.
ScreenPage {
    id: page
    objectName: "ReportViewer"
    screenState: viewer

    // The report list's values (Navigator.openReportViewer); "title" is the page's own.
    property string position
    property string description
    property string startDate
    property string endDate
    property string selectedMember
    property string useFilter
    property string allevents
    property string group
    property string selEvent

    ReportViewerState {
        id: viewer
        objectName: "reportViewerState"
        report: ({
            position: page.position, title: page.title, description: page.description,
            startDate: page.startDate, endDate: page.endDate,
            selectedMember: page.selectedMember, useFilter: page.useFilter,
            allevents: page.allevents, group: page.group, selEvent: page.selEvent
        })
    }

    onRetryRequested: viewer.reload()

    // A phone's screen is narrower than the page: the page's width fills the screen's.
    function fitWidth() {
        if (pdf.status !== PdfDocument.Ready || pdfView.width <= 0)
            return
        pdfView.scaleToWidth(pdfView.width, pdfView.height)
        pdfView.goToPage(0)
    }
    onWidthChanged: fitWidth()

    header: AppHeader {
        title: page.title
        showBack: true
        AppBarButton {
            objectName: "downloadButton"
            iconName: "download"
            Accessible.name: qsTr("Download")
            visible: viewer.canDownload
            enabled: !viewer.downloading
            onClicked: viewer.download()
        }
    }

    PdfDocument {
        id: pdf
        objectName: "pdfDocument"
        source: viewer.document
        onStatusChanged: {
            // Later: the state empties the document, which is this item's source.
            if (pdf.status === PdfDocument.Error && viewer.document.toString() !== "")
                Qt.callLater(viewer.documentUnreadable)
            else if (pdf.status === PdfDocument.Ready)
                Qt.callLater(page.fitWidth)
        }
    }

    PdfMultiPageView {
        id: pdfView
        objectName: "pdfView"
        anchors.fill: parent
        document: pdf
        visible: viewer.document.toString() !== ""
    }

    ProgressBar {
        objectName: "reportProgress"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 2
        visible: viewer.fetching
        from: 0
        to: 1
        indeterminate: viewer.progress < 0
        Accessible.name: qsTr("Loading the report")
        value: Math.max(0, viewer.progress)
        Material.accent: Theme.priColor
    }
}
