// The report documents of the devserver, at the addresses the client's own address builder
// makes, fetched over a real socket in the administrator's session and read back with
// pdftotext.

#include "devserverclient.h"
#include "endpoints.h"
#include "serviceaddress.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <type_traits>

namespace {

// Group code sent with every report query and with the dashboard call; the demo seed started in
// initTestCase is expected to hold this group under the name that titleArrivesIntact looks for in
// the text.
const QString kUmoja = QStringLiteral("48213");
// Phone of the account logged in by initTestCase, also sent as the report's phone, so every report
// is asked for by the session's own user.
const QString kAdmin = QStringLiteral("0712345678");


// Writes the PDF bytes to a file in a temporary directory, runs pdftotext on it and returns the
// text pdftotext prints to standard output; an empty string comes back when the file cannot be
// written in full, and a run that fails or is still going after 30 seconds gives whatever output
// was read.
QString pdfText(const QByteArray &pdf)
{
    // The directory and the file in it are deleted when dir goes out of scope at the end of this
    // call, after pdftotext has been waited for.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    // A short write is treated like a failed open, so a half-written PDF is never handed to
    // pdftotext.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    // "-layout" keeps the cells of each printed row on one text line, and "-" as the output name
    // sends the text to standard output, where readAllStandardOutput picks it up.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Builds a report query for the group and administrator with the date filter off (useFilter
// "false") and a span from 2020 to now, over all events and the whole group; callers switch
// useFilter on and replace the dates when they want a period.
Endpoints::ReportQuery query(const QString &position, const QString &title,
                             const QString &description)
{
    Endpoints::ReportQuery q;
    q.position = position;
    q.groupCode = kUmoja;
    q.phone = kAdmin;
    q.title = title;
    q.description = description;
    q.useFilter = QStringLiteral("false");
    q.startDate = QStringLiteral("2020-01-01 00:00:00.000");
    // Uses the same "yyyy-MM-dd HH:mm:ss.zzz" form as startDate, milliseconds included, so both
    // ends of the span are in one format.
    q.endDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    q.allevents = QStringLiteral("true");
    q.group = QStringLiteral("true");
    return q;
}

} // namespace

// One seeded devserver and one administrator session serve every test function; initTestCase must
// run first, because fetch dereferences m_server and sends m_token.
class TestReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevServer> m_server;
    // Session token from the login in initTestCase; fetch sends it with every request.
    QString m_token;

    // A GET of a catalogue address in the administrator's session; answered 200 or empty.
    std::optional<QByteArray> fetch(const QUrl &url)
    {
        const auto answer = m_server->getUrlWith(m_token, url);
        // Any status other than 200 collapses to an empty optional, so a test only sees whether a
        // body came back, not why it did not.
        if (answer.status != 200)
            return std::nullopt;
        return answer.body;
    }

private slots:
    void initTestCase()
    {
        // Every test reads the report text through pdftotext, so without the tool the whole case
        // is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed to read the reports");
        m_server = std::make_unique<DevServer>(QStringList{QStringLiteral("--seed"),
                                                           QStringLiteral("demo")});
        // On a failed start the server's log is printed as the failure message.
        QVERIFY2(m_server->started(), m_server->log().constData());
        // Points the client's address builder at this server's origin; it has to happen before any
        // Endpoints call, since the test addresses come from that builder.
        QVERIFY(ServiceAddress::setOrigin(m_server->origin()));
        m_token = m_server->login(kAdmin);
        QVERIFY(!m_token.isEmpty());
    }

    // Every character of the title and description reaches the service as part of its value.
    void titleArrivesIntact_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << "Group Statement" << "Every approved transaction";
        QTest::newRow("reserved characters")
            << "Loans & Fines #2 = all\nsecond line" << "a+b=c & 50% more?";
    }

    // Sends each data row's title and description through the client's report address and checks
    // the PDF text: every line of the title must be a whole line of the output, the description
    // must appear anywhere, and the seeded group's name must be printed.
    void titleArrivesIntact()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        const auto answer = fetch(Endpoints::report(query("1", title, description)).url());
        QVERIFY(answer);
        // A body beginning "%PDF-" is taken as proof that a PDF came back rather than an error
        // page.
        QVERIFY(answer->startsWith("%PDF-"));
        const QString text = pdfText(*answer);
        QStringList shown;
        // Each output line is trimmed so that a title line matches whatever indentation the layout
        // gives it.
        for (const QString &line : text.split(QLatin1Char('\n')))
            shown << line.trimmed();
        // The title is split at its newline and each part must be a full output line; with the
        // reserved-characters row that is "Loans & Fines #2 = all" and "second line".
        for (const QString &line : title.split(QLatin1Char('\n')))
            QVERIFY2(shown.contains(line), qPrintable(text));
        QVERIFY2(text.contains(description), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Umoja Women Chama")));
    }

    // The statement's contributions total is the group home's; a period narrows the rows.
    void totalsMatchTheHome()
    {
        // The group home's totals come back as a JSON array whose first object holds
        // total_contribution as a string; a missing value reads as 0, which the check below
        // rejects.
        const auto home = fetch(Endpoints::dashboard(kUmoja).call.url());
        QVERIFY(home);
        const double homeTotal = QJsonDocument::fromJson(*home)
                                     .array()
                                     .first()
                                     .toObject()
                                     .value(QStringLiteral("total_contribution"))
                                     .toString()
                                     .toDouble();
        // The seeded group must already hold contributions, so that equal totals prove something.
        QVERIFY(homeTotal > 0);

        const auto all = fetch(Endpoints::report(query("1", "Group Statement", "")).url());
        QVERIFY(all);
        const QString text = pdfText(*all);
        QVERIFY(text.contains(QStringLiteral("Period: all dates")));
        // Captures the first run of digits, dots and minus signs after the label; the \s+ allows
        // the layout's padding between label and amount.
        const auto match =
            QRegularExpression(QStringLiteral("Total Contribution Payment\\s+([0-9.-]+)")).match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // The report's amount and the home's amount are both compared as doubles, so "1500.00" and
        // "1500" count as equal.
        QCOMPARE(match.captured(1).toDouble(), homeTotal);

        // A period before the group's first transaction holds none of them.
        auto before = query("1", "Group Statement", "");
        // The dates only count once useFilter is "true"; with it off the report prints "Period:
        // all dates", as checked above.
        before.useFilter = QStringLiteral("true");
        before.startDate = QStringLiteral("2001-01-01 00:00:00.000");
        before.endDate = QStringLiteral("2001-01-31 00:00:00.000");
        const auto empty = fetch(Endpoints::report(before).url());
        QVERIFY(empty);
        const QString emptyText = pdfText(*empty);
        QVERIFY2(emptyText.contains(QStringLiteral("Period: 2001-01-01 to 2001-01-31")),
                 qPrintable(emptyText));
        QVERIFY(emptyText.contains(QStringLiteral("No transactions match this report.")));
        // With no matching rows the report prints its empty notice and no contributions total line
        // at all.
        QVERIFY(!emptyText.contains(QStringLiteral("Total Contribution Payment")));
    }
};

// Runs the test case without a GUI application object.
QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
