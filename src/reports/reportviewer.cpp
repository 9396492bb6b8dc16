/*
 * Drives the report viewer screen. begin builds the address from the report values handed over
 * plus the session's group code and phone. reload then fetches the bytes, checks that they start
 * like a PDF and writes them to a temporary file whose local URL becomes the document. download
 * fetches the same address again, saves it whole under a name made from the group in the temporary
 * directory, and hands it to the opener. Both paths share m_progress and progressChanged, and each
 * flag drops a second request of its own kind while one runs.
 */
#include "reportviewer.h"

#include "session.h"
#include "webservice.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace {

// The opener is a function-local static, so one opener serves every viewer and setOpener replaces
// it for all of them, open ones included.
ReportViewerState::Opener &opener()
{
    static ReportViewerState::Opener open = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    return open;
}

bool looksLikePdf(const QByteArray &bytes)
{
    // Only the leading signature is checked; an HTML error page fails here, while anything the
    // view still cannot render comes back through documentUnreadable.
    return bytes.startsWith("%PDF-");
}

QString value(const QVariantMap &map, const char *key)
{
    return map.value(QString::fromLatin1(key)).toString();
}

} // namespace

ReportViewerState::ReportViewerState(QObject *parent) : ScreenState(parent) {}

ReportViewerState::~ReportViewerState() = default;

void ReportViewerState::setReport(const QVariantMap &report)
{
    // Equal maps emit nothing, so binding the same values again does not notify.
    if (report == m_report)
        return;
    m_report = report;
    emit reportChanged();
}

QString ReportViewerState::title() const
{
    return value(m_report, "title");
}

bool ReportViewerState::canDownload() const
{
    const Session &session = Session::instance();
    // The group's download option or administrator rights each suffice on their own.
    return session.groupOption(Session::GroupOption::DownloadReport) || session.isAdministrator();
}

void ReportViewerState::setOpener(Opener open)
{
    opener() = std::move(open);
}

Endpoints::ReportQuery ReportViewerState::queryFor(const QVariantMap &report,
                                                   const QString &groupCode, const QString &phone)
{
    // A key missing from the map becomes an empty string through value(), so the query always has
    // every field.
    Endpoints::ReportQuery query;
    query.position = value(report, "position");
    query.groupCode = groupCode;
    query.phone = phone;
    query.title = value(report, "title");
    query.description = value(report, "description");
    query.useFilter = value(report, "useFilter");
    query.startDate = value(report, "startDate");
    query.endDate = value(report, "endDate");
    query.selectedMember = value(report, "selectedMember");
    query.allevents = value(report, "allevents");
    query.group = value(report, "group");
    query.selEvent = value(report, "selEvent");
    return query;
}

QString ReportViewerState::safeFileName(const QString &groupName)
{
    QString name;
    name.reserve(groupName.size());
    // Each character outside letters, digits, blank, "-" and "_" becomes "_", e.g. "Club/A..B"
    // gives "Club_A__B", so no separator or ".." survives.
    for (const QChar c : groupName) {
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char(' ') ||
                          c == QLatin1Char('-') || c == QLatin1Char('_');
        name += keep ? c : QLatin1Char('_');
    }
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Report");
    // Long names are cut so that the file system accepts them.
    return name.left(100) + QStringLiteral(".pdf");
}

QString ReportViewerState::savePath(const QString &groupName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        return {};
    return QDir(dir).filePath(safeFileName(groupName));
}

QString ReportViewerState::percentText(qint64 done, qint64 total)
{
    if (total <= 0)
        return {};
    // Adding 0.5 before floor rounds a half up: 1 of 8 is 12.5, giving "13"; 1 of 3 is 33.33,
    // giving "33".
    return QString::number(static_cast<qint64>(std::floor(double(done) * 100.0 / double(total) + 0.5)));
}

void ReportViewerState::begin()
{
    // The session knows the group and the user before any screen opens: the first request
    // already carries the whole address.
    const Session &session = Session::instance();
    m_address = Endpoints::report(queryFor(m_report, session.groupCode(), session.phone())).url();
    emit addressChanged();
    reload();
}

void ReportViewerState::setProgress(qint64 done, qint64 total)
{
    // -1 marks an unknown size, as the progress property documents.
    m_progress = total > 0 ? double(done) / double(total) : -1;
    emit progressChanged();
}

void ReportViewerState::reload()
{
    // A call during a fetch is dropped, not queued.
    if (m_fetching)
        return;
    m_fetching = true;
    // The bar is indeterminate until the first known size arrives.
    m_progress = -1;
    emit progressChanged();
    Webservice::download(
        m_address, this, [this](qint64 done, qint64 total) { setProgress(done, total); },
        [this](Result<QByteArray> answer) {
            // The flag is cleared before any outcome is handled, so a failure can be retried with
            // reload.
            m_fetching = false;
            emit progressChanged();
            if (!answer.ok()) {
                documentFailed(answer.failure());
                return;
            }
            if (!looksLikePdf(answer.value())) {
                documentFailed(Failure::badBody(QStringLiteral("report"),
                                                QStringLiteral("not a PDF document")));
                return;
            }
            // Keeping the file in m_file holds it for the screen's lifetime; replacing it destroys
            // the previous temporary file.
            auto file = std::make_unique<QTemporaryFile>(
                QDir(QDir::tempPath()).filePath(QStringLiteral("kovalo-report-XXXXXX.pdf")));
            if (!file->open() || file->write(answer.value()) != answer.value().size() ||
                !file->flush()) {
                // A save failure leaves any document already shown in place, unlike
                // documentFailed.
                emit loadFailed(tr("The report could not be saved on this device."));
                return;
            }
            file->close();
            m_file = std::move(file);
            m_document = QUrl::fromLocalFile(m_file->fileName());
            emit documentChanged();
        });
}

void ReportViewerState::documentUnreadable()
{
    documentFailed(
        Failure::badBody(QStringLiteral("report"), QStringLiteral("the PDF could not be loaded")));
}

void ReportViewerState::documentFailed(const Failure &failure)
{
    // documentChanged is emitted only when there was a document to clear.
    if (!m_document.isEmpty()) {
        m_document.clear();
        emit documentChanged();
    }
    reportFailure(failure, FailurePolicy::LoadRetry);
}

void ReportViewerState::download()
{
    if (m_downloading)
        return;
    const QString path = savePath(Session::instance().groupName());
    if (path.isEmpty()) {
        showSnackbar(tr("The report could not be saved on this device."));
        return;
    }
    m_downloading = true;
    // Starting at "0" makes the label show a percentage from the beginning even before any size is
    // known.
    m_downloadProgress = QStringLiteral("0");
    m_progress = -1;
    emit progressChanged();
    Webservice::download(
        m_address, this,
        [this](qint64 done, qint64 total) {
            const QString percent = percentText(done, total);
            // A progress report with an unknown total keeps the last percentage rather than
            // blanking it.
            if (!percent.isEmpty())
                m_downloadProgress = percent;
            setProgress(done, total);
        },
        [this, path](Result<QByteArray> answer) {
            m_downloading = false;
            emit progressChanged();
            if (!answer.ok()) {
                // Nothing of a failed download stays behind, not even an older report that
                // would pass for this one.
                QFile::remove(path);
                reportFailure(answer.failure(), FailurePolicy::Snackbar);
                return;
            }
            // Written whole or not at all; the previous report of the group is replaced.
            QSaveFile file(path);
            // commit replaces the file at path only after every byte was written.
            if (!file.open(QIODevice::WriteOnly) || file.write(answer.value()) != answer.value().size() ||
                !file.commit()) {
                QFile::remove(path);
                showSnackbar(tr("The report could not be saved on this device."));
                return;
            }
            // Set only after a successful commit, so "100" means the file is on the device.
            m_downloadProgress = QStringLiteral("100");
            emit progressChanged();
            emit saved(path);
            opener()(QUrl::fromLocalFile(path));
        });
}
