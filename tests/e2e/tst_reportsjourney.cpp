// An administrator of a demo group reads the group statement: the Reports tab, the filter card,
// the viewer with the devserver's PDF, whose contributions total is the group home's.

#include "journey.h"

#include <QProcess>

// Four-argument form, without a test; reading it would leave the total at 2 + 3 = 5.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

namespace {

// The text of a PDF as pdftotext reads it, line layout kept.
QString pdfText(const QString &path)
{
    // pdftotext writes to "-", its standard output, so the text is read from the process and no
    // file is left behind. The -layout option keeps a label and its amount on one line, which the
    // total's pattern below relies on.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If pdftotext has not finished within 30 seconds, an empty string comes back. The checks on
    // the text then fail and print that empty text.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "KES 12,345.00" or "12345.00" as a number.
double amountIn(QString text)
{
    text.remove(QStringLiteral("KES")).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    return text.toDouble();
}

} // namespace

class TestReportsJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourneys("tst_reportsjourney"); }
    void init() { startJourney(); }
    void cleanupTestCase() { QSettings().clear(); }

    void administratorReadsTheGroupStatement()
    {
        // Reading the PDF needs pdftotext on the PATH; without it the case is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed to read the report");
        DevServer server(demoData());
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());

        logIn(app, QStringLiteral("0712345678"), QStringLiteral("1234"));
        // logIn signals trouble only through the test's failed state, so the case checks that
        // state and stops here if the login went wrong.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));

        // The home's contributions tile, once its figures arrived.
        QVERIFY(app.waitFor(QStringLiteral("tile_1")));
        // Filled inside the wait below and kept afterwards as the home's contributions figure,
        // which the PDF's total must equal.
        QString tileValue;
        QVERIFY(QTest::qWaitFor(
            [&] {
                tileValue = app.text(
                    app.itemIn(app.item(QStringLiteral("tile_1")), QStringLiteral("tileValue")));
                // A nonzero digit means the figures have arrived: "KES 0.00" keeps the wait going,
                // while "KES 1,200.00" ends it.
                return tileValue.contains(QRegularExpression(QStringLiteral("[1-9]")));
            },
            10000));

        QVERIFY(app.click(QStringLiteral("tab_reports")));
        QVERIFY(app.waitFor(QStringLiteral("reportCard_1")));
        // applyFiltersBox toggles the filter card: this click opens it, and the click below closes
        // it again.
        QVERIFY(app.click(QStringLiteral("applyFiltersBox")));
        QVERIFY(app.waitFor(QStringLiteral("filterCard")));
        // An administrator chooses a member; the demo group has no events.
        QVERIFY(app.find(QStringLiteral("memberSection")));
        // The member box's count rises above zero only once the group's members have loaded into
        // it.
        QVERIFY(QTest::qWaitFor(
            [&] { return app.item(QStringLiteral("memberBox"))->property("count").toInt() > 0; },
            10000));
        app.screenshot(QStringLiteral("reports-01-list-filters"));

        // The statement of the whole group: no filters, as the home counts.
        QVERIFY(app.click(QStringLiteral("applyFiltersBox")));
        // The card must be gone before the report is opened, so that the statement is requested
        // with no filters, the way the home counts its total.
        QTRY_VERIFY(app.find(QStringLiteral("filterCard")) == nullptr);
        QVERIFY(app.click(QStringLiteral("reportCard_1")));
        QVERIFY(app.waitForScreen(QStringLiteral("ReportViewer")));
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("Group Statement"));
        QVERIFY(app.find(QStringLiteral("downloadButton")));

        QObject *viewer = app.find(QStringLiteral("reportViewerState"));
        QVERIFY(viewer);
        // The viewer's document URL stays empty until the PDF is available to it.
        QVERIFY(QTest::qWaitFor(
            [&] { return !viewer->property("document").toUrl().isEmpty(); }, 30000));
        QObject *pdf = findNamed(app.window(), QStringLiteral("pdfDocument"), false);
        QVERIFY(pdf);
        // A page count above zero shows that the PDF was actually read, not just downloaded.
        QTRY_VERIFY_WITH_TIMEOUT(pdf->property("pageCount").toInt() > 0, 10000);
        QVERIFY(app.find(QStringLiteral("pdfView")));
        QVERIFY(app.find(QStringLiteral("loadFailedView")) == nullptr);
        QTest::qWait(500); // the pages render
        app.screenshot(QStringLiteral("reports-02-viewer"));

        // The viewer's document is a local file URL; toLocalFile turns it into the path that
        // pdftotext opens.
        const QString text = pdfText(viewer->property("document").toUrl().toLocalFile());
        QVERIFY2(text.contains(QStringLiteral("Umoja Women Chama")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Group Statement")));
        QVERIFY(text.contains(QStringLiteral("Period: all dates")));
        const QRegularExpression total(
            QStringLiteral("Total Contribution Payment\\s+([0-9.,-]+)"));
        const auto match = total.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // Both sides go through amountIn, so "12,345.00" in the PDF and "KES 12,345.00" on the
        // tile compare as 12345.0.
        QCOMPARE(amountIn(match.captured(1)), amountIn(tileValue));
        // A third source for the same total: total_contribution of the first element in the
        // devserver's dashboard answer for group 48213, a string read as a number.
        QCOMPARE(amountIn(match.captured(1)),
                 server.getJson(QStringLiteral("dashboard.php?groupCode=48213"))
                     .array()
                     .first()
                     .toObject()
                     .value(QStringLiteral("total_contribution"))
                     .toString()
                     .toDouble());
    }
};

QTEST_MAIN(TestReportsJourney)
#include "tst_reportsjourney.moc"
