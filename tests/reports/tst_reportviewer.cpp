/*
 * Tests the report viewer state. It covers the report.php address built from the list's values,
 * the fetched PDF shown as a local file, failures when a document cannot be shown, whether
 * download is offered, and where downloads are saved and how their progress reads. initTestCase
 * points TMPDIR at a private temporary directory and swaps the file opener for one that records
 * URLs. Downloads are therefore saved and "opened" inside the test, and init clears saved reports
 * between tests. A viewer needs setReport before start, which sends one GET.
 */
#include "fixtures.h"
#include "reportviewer.h"
#include "scriptedserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString phone = QStringLiteral("0712345678");
// Smallest body starting with a PDF header and ending with its end marker.
const QByteArray pdfBytes = "%PDF-1.4\n% a report\n%%EOF\n";

// The map the list hands to the viewer. Only title, description and event vary between tests.
QVariantMap report(const QString &title = QStringLiteral("Group Statement"),
                   const QString &description = QStringLiteral("Every approved transaction"),
                   const QString &selEvent = QString())
{
    return {
        {"position", "1"},
        {"title", title},
        {"description", description},
        {"startDate", "2023-01-05 00:00:00.000"},
        {"endDate", "2024-03-09 14:25:07.120"},
        {"selectedMember", "0711000002"},
        {"useFilter", "true"},
        {"allevents", "false"},
        {"group", "true"},
        {"selEvent", selEvent},
    };
}

// The saved reports in dir: everything but the viewer's own working files.
QStringList savedReports(const QString &dir)
{
    QStringList names = QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Files with this prefix are the viewer's working copies, so only downloads are counted.
    names.removeIf([](const QString &n) { return n.startsWith(QStringLiteral("kovalo-report-")); });
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Reply)

class TestReportViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    std::unique_ptr<ScriptedServer> m_server;
    std::unique_ptr<ReportViewerState> m_state;
    // URLs the replaced opener was asked to open, in call order.
    QList<QUrl> m_opened;

    void openGroup(const QString &name, const QString &role = QStringLiteral("1"),
                   bool downloadReport = false)
    {
        Group g = Fixtures::group(QStringLiteral("48213"), role);
        g.groupName = name;
        // The download option as the group's "1"/"0" string.
        g.downloadReport = downloadReport ? QStringLiteral("1") : QStringLiteral("0");
        Session::instance().openGroup(g);
    }

    // Starts a viewer of the report and waits for its document or its failure.
    void startViewer(const QVariantMap &values = report())
    {
        m_state = std::make_unique<ReportViewerState>();
        m_state->setReport(values);
        m_state->start();
        // One GET to report.php is sent per start.
        QVERIFY(m_server->waitForRequests(1));
        QTRY_VERIFY(!m_state->fetching());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // Saved reports go to the temporary directory: the test's own.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // Returning true reports that opening succeeded, without starting any program.
        ReportViewerState::setOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
    }

    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        openGroup(QStringLiteral("Umoja Women Chama"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("report.php", Reply::bytes(200, pdfBytes, "application/pdf"));
        m_opened.clear();
        // Removes downloads left by the previous test, so the file counts start from none.
        for (const QString &name : savedReports(m_temp.path()))
            QFile::remove(QDir(m_temp.path()).filePath(name));
    }

    void cleanup()
    {
        m_state.reset();
        m_server.reset();
    }

    // Every parameter in order, each value intact after decoding, in one request.
    void address_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("selEvent");

        QTest::newRow("plain") << "Group Statement" << "Every approved transaction" << "";
        // Ampersands, hashes, equals signs, plus signs, percent signs, semicolons and a newline
        // must all survive the round trip, so each must be percent-encoded.
        QTest::newRow("reserved characters")
            << "Loans & Fines #2 = total\nsecond line" << "a+b=c; 50% & more?" << "Harambee #1 & 2";
        QTest::newRow("non-ASCII") << "Taarifa ya Wanjikũ" << "Ripoti — 2024" << "Sherehe ñ";
    }

    // Thirteen parameters are expected in a fixed order. groupCode and phone come from the
    // session, and type "report" is added. The address the state exposes must match the server's
    // origin, path and query byte for byte.
    void address()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, selEvent);

        startViewer(report(title, description, selEvent));
        QVERIFY(!m_state->document().isEmpty());
        const auto requests = m_server->requestsTo("report.php");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));

        const QUrlQuery query(QString::fromLatin1(requests.at(0).query));
        QStringList names;
        QStringList values;
        for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
            names << name;
            values << value;
        }
        QCOMPARE(names, (QStringList{"position", "groupCode", "phone", "title", "description",
                                     "useFilter", "type", "startDate", "endDate", "selectedMember",
                                     "allevents", "group", "selEvent"}));
        QCOMPARE(values, (QStringList{"1", "48213", phone, title, description, "true", "report",
                                      "2023-01-05 00:00:00.000", "2024-03-09 14:25:07.120",
                                      "0711000002", "false", "true", selEvent}));
        QCOMPARE(m_state->address().toString(QUrl::FullyEncoded).toLatin1(),
                 m_server->origin().toLatin1() + requests.at(0).path + '?' + requests.at(0).query);
    }

    // What cannot be shown is said, with a retry, never an empty viewer.
    void unusableDocument_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("status 500") << Reply::bytes(500, "error", "text/html");
        QTest::newRow("not a PDF") << Reply::bytes(200, "<html>Report</html>", "text/html");
        QTest::newRow("connection reset") << Reply::resetMidBody(pdfBytes);
        // The declared length is 100 bytes more than the body sent.
        QTest::newRow("cut short") << Reply::truncated(pdfBytes, pdfBytes.size() + 100);
    }

    // Each bad answer gives one load failure with an empty document and fetching false. A reload
    // with a good answer gives a local file holding exactly the PDF bytes. documentUnreadable, as
    // the view would call it, adds a second failure and clears the document at once, with no
    // waiting.
    void unusableDocument()
    {
        QFETCH(Reply, reply);
        m_server->route("report.php", reply);
        m_state = std::make_unique<ReportViewerState>();
        Fixtures::Feedback feedback(m_state.get());
        m_state->setReport(report());
        m_state->start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QVERIFY(m_state->document().isEmpty());
        QVERIFY(!m_state->fetching());

        m_server->route("report.php", Reply::bytes(200, pdfBytes, "application/pdf"));
        m_state->reload();
        QTRY_VERIFY(!m_state->document().isEmpty());
        QFile shown(m_state->document().toLocalFile());
        QVERIFY(shown.open(QIODevice::ReadOnly));
        QCOMPARE(shown.readAll(), pdfBytes);

        // A document the view cannot read is said the same way.
        m_state->documentUnreadable();
        QCOMPARE(feedback.loadFailures(), 2);
        QVERIFY(m_state->document().isEmpty());
    }

    void downloadButton_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("shown");
        // A plain member gets the button only with the group option. Administrators and managers
        // always get it.
        QTest::newRow("member") << "0" << false << false;
        QTest::newRow("member with the option") << "0" << true << true;
        QTest::newRow("administrator") << "1" << false << true;
        QTest::newRow("manager") << "2" << false << true;
    }

    void downloadButton()
    {
        QFETCH(QString, role);
        QFETCH(bool, option);
        QFETCH(bool, shown);
        openGroup(QStringLiteral("Umoja Women Chama"), role, option);
        // No report is set or started: the answer depends only on the open group.
        ReportViewerState state;
        QCOMPARE(state.canDownload(), shown);
    }

    // Slashes, backslashes and dots become underscores, so "../../x" has six replaced characters
    // and becomes "______x.pdf". An empty or blank name falls back to "Report.pdf", and non-ASCII
    // letters stay.
    void safeFileName_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Umoja Women Chama" << "Umoja Women Chama.pdf";
        QTest::newRow("climbs up") << "../../x" << "______x.pdf";
        QTest::newRow("backslash") << "a\\b" << "a_b.pdf";
        QTest::newRow("dots only") << ".." << "__.pdf";
        QTest::newRow("empty") << "" << "Report.pdf";
        QTest::newRow("blanks only") << "   " << "Report.pdf";
        QTest::newRow("non-ASCII") << "Wanjikũ Group" << "Wanjikũ Group.pdf";
    }

    void safeFileName()
    {
        QFETCH(QString, group);
        QFETCH(QString, file);
        QCOMPARE(ReportViewerState::safeFileName(group), file);
        const QFileInfo path(ReportViewerState::savePath(group));
        // Even a name that climbs up must land directly in the temporary directory.
        QCOMPARE(path.dir().canonicalPath(), QDir(m_temp.path()).canonicalPath());
        QCOMPARE(path.fileName(), file);
    }

    void percentText_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        // Rounded to the nearest whole percent: 1 of 3 is 33.3 and gives "33", and 1 of 200 is 0.5
        // and gives "1". An unknown (-1) or zero total gives empty text.
        QTest::newRow("half") << qint64(50) << qint64(100) << "50";
        QTest::newRow("a third") << qint64(1) << qint64(3) << "33";
        QTest::newRow("half a percent rounds up") << qint64(1) << qint64(200) << "1";
        QTest::newRow("all") << qint64(7) << qint64(7) << "100";
        QTest::newRow("unknown length") << qint64(5) << qint64(-1) << "";
        QTest::newRow("zero length") << qint64(0) << qint64(0) << "";
    }

    void percentText()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QCOMPARE(ReportViewerState::percentText(done, total), text);
    }

    // Two downloads of one group leave one file, the second; an answer without a length is
    // saved and opened all the same.
    void downloadTwice_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("announceLength");
        QTest::newRow("with length") << "Umoja Women Chama" << true;
        QTest::newRow("without length") << "Umoja Women Chama" << false;
        QTest::newRow("name that climbs up") << "../../x" << true;
    }

    // Each pass re-routes report.php before downloading. Download starts at once with progress "0"
    // and ends when saved is emitted. Both passes write the same path, so one file holds the
    // second body. The opener gets that file's URL twice, and progress reads "100" even when no
    // length was sent.
    void downloadTwice()
    {
        QFETCH(QString, group);
        QFETCH(bool, announceLength);
        openGroup(group);
        startViewer();

        const QByteArray first = pdfBytes + "first";
        const QByteArray second = pdfBytes + "second";
        for (const QByteArray &body : {first, second}) {
            Reply reply = Reply::bytes(200, body, "application/pdf");
            // Drops the announced length, so the total is unknown while bytes arrive.
            if (!announceLength)
                reply.withoutLength();
            m_server->route("report.php", reply);
            QSignalSpy saved(m_state.get(), &ReportViewerState::saved);
            m_state->download();
            QVERIFY(m_state->downloading());
            QCOMPARE(m_state->downloadProgress(), QStringLiteral("0"));
            QVERIFY(saved.wait());
            QVERIFY(!m_state->downloading());
        }
        const QString path = ReportViewerState::savePath(group);
        QCOMPARE(savedReports(m_temp.path()), QStringList{QFileInfo(path).fileName()});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), second);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QCOMPARE(m_state->downloadProgress(), QStringLiteral("100"));
    }

    // A failed download leaves nothing behind and says so; nothing is opened.
    void failedDownload_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("status 404") << Reply::bytes(404, "missing", "text/html");
        QTest::newRow("connection reset") << Reply::resetMidBody(pdfBytes + "more");
        QTest::newRow("cut short") << Reply::truncated(pdfBytes, pdfBytes.size() + 100);
    }

    void failedDownload()
    {
        QFETCH(Reply, reply);
        startViewer();
        // An older file is written first at the path the failed download would use.
        const QString path = ReportViewerState::savePath(QStringLiteral("Umoja Women Chama"));
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write(pdfBytes + "an older report");
        }
        m_server->route("report.php", reply);
        Fixtures::Feedback feedback(m_state.get());
        m_state->download();
        QTRY_VERIFY(!m_state->downloading());
        QCOMPARE(feedback.snackbars(), 1);
        QVERIFY(!feedback.lastSnackbar().isEmpty());
        // The failure must also remove the older file already at that path.
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_opened.isEmpty());
    }
};

// Builds the application and runs each private slot, with init and cleanup around every test
// function.
QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
