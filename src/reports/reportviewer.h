#pragma once

#include "endpoints.h"
#include "screenstate.h"

#include <QString>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// One report as a PDF document the service renders on request. The report list hands over the
// report and its options; the open group's code and the user's phone complete the address.
// The document is fetched through the transport (its size cap, TLS and time limit apply) into a
// private temporary file the view shows. Users allowed to download save it, named after the
// group, in the temporary directory and it opens in the device's own PDF application.
class ReportViewerState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // The report list's values: position, title, description, startDate, endDate,
    // selectedMember, useFilter, allevents, group, selEvent. Set once, before the screen starts.
    Q_PROPERTY(QVariantMap report READ report WRITE setReport NOTIFY reportChanged)
    Q_PROPERTY(QString title READ title NOTIFY reportChanged)
    Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)
    // The fetched document (a local file), empty until it arrived whole and reads as a PDF.
    Q_PROPERTY(QUrl document READ document NOTIFY documentChanged)
    // Fetching the document to show, or saving it for the device.
    Q_PROPERTY(bool fetching READ fetching NOTIFY progressChanged)
    // 0..1, or -1 while the size is not known.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)
    Q_PROPERTY(bool downloading READ downloading NOTIFY progressChanged)
    // The last whole percentage of a download, "" before the first one.
    Q_PROPERTY(QString downloadProgress READ downloadProgress NOTIFY progressChanged)

public:
    explicit ReportViewerState(QObject *parent = nullptr);
    ~ReportViewerState() override;

    [[nodiscard]] QVariantMap report() const { return m_report; }
    void setReport(const QVariantMap &report);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QUrl address() const { return m_address; }
    [[nodiscard]] QUrl document() const { return m_document; }
    [[nodiscard]] bool fetching() const { return m_fetching || m_downloading; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] bool canDownload() const;
    [[nodiscard]] bool downloading() const { return m_downloading; }
    [[nodiscard]] QString downloadProgress() const { return m_downloadProgress; }

    // The report's values with the group code and phone, in the order of the address.
    static Endpoints::ReportQuery queryFor(const QVariantMap &report, const QString &groupCode,
                                           const QString &phone);
    // A file name made of the group's name alone: the same name for the same group, never a
    // path ("/", "\\" and ".." cannot survive), never empty.
    static QString safeFileName(const QString &groupName);
    // Where a downloaded report of the group is saved; "" when there is no temporary directory.
    static QString savePath(const QString &groupName);
    // The whole percentage of done out of total, a half rounding up; "" when total is unknown.
    static QString percentText(qint64 done, qint64 total);

    // How a saved file is opened; the device's default application unless a test replaces it.
    using Opener = std::function<bool(const QUrl &)>;
    static void setOpener(Opener opener);

    // Fetch the document again: the retry of a failed load.
    Q_INVOKABLE void reload();
    // The view could not show what arrived.
    Q_INVOKABLE void documentUnreadable();
    // The download button.
    Q_INVOKABLE void download();

signals:
    void reportChanged();
    void addressChanged();
    void documentChanged();
    void progressChanged();
    // A downloaded report was saved at path and handed to the device to open.
    void saved(const QString &path);

private:
    void begin() override;
    void setProgress(qint64 done, qint64 total);
    void documentFailed(const Failure &failure);

    QVariantMap m_report;
    QUrl m_address;
    QUrl m_document;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_fetching = false;
    bool m_downloading = false;
    double m_progress = -1;
    QString m_downloadProgress;
};
