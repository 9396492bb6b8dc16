#pragma once

#include "httpanswer.h"
#include "result.h"
#include "wire.h"

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QUrl>

#include <chrono>
#include <functional>

// The transport: the only code that sends requests (through MyHttpOverrides::shared()).
//
// Every request is started with a context object, normally the screen state. The callback
// runs exactly once, on the UI thread, with an answer or a typed Failure; when the context
// is destroyed first, the request is aborted and the callback (and any progress callback)
// never runs. Failures cover the HTTP status (for the checked calls), the network, TLS, the
// transfer time limit, the overall deadline, an answer larger than the size cap, a redirect that
// leaves the request's origin and an answer cut short: no request can leave a screen waiting.
// Nothing is sent over plain HTTP except to this device (the local stand-in service).
//
// The session's token goes with every request to the service origin (the network manager adds
// it, see MyHttpOverrides) and with no other. A 401 from the service to a request sent in the
// open session ends that session (Session::endSession), after the caller has had its answer.
//
// Screens send lists and commands through the endpoint catalogue (Endpoints::send in
// endpoints.h), which builds on get/postForm/upload; only the report document is fetched here
// directly, with download().
namespace Webservice {

template <typename T> using Done = std::function<void(Result<T>)>;
// Bytes moved so far and in total (total is -1 or 0 while unknown).
using Progress = std::function<void(qint64 done, qint64 total)>;

// A multipart/form-data upload: one file, then text fields in order.
struct Upload
{
    QString fileField;  // the part name of the file, e.g. "image"
    QString filePath;   // local path; the part's file name is its last component
    Wire::Fields texts; // the owner of the file first, e.g. "phone" or "groupCode"
};

// --- Settings shared by every request. Tests shorten them; the app keeps the defaults. ---

// Longest time a request may go without any bytes moving (default 30 s).
void setTransferTimeout(std::chrono::milliseconds limit);
std::chrono::milliseconds transferTimeout();
// Longest time a list or a command may take from start to end, however steadily bytes move
// (default 60 s). Downloads get at least this, more when their size asks for it.
void setRequestDeadline(std::chrono::milliseconds limit);
std::chrono::milliseconds requestDeadline();
// The slowest rate at which a download of a known size is still awaited (default 16 KiB/s):
// its deadline is its size at this rate, and never less than the request deadline.
void setSlowestDownloadRate(qint64 bytesPerSecond);
qint64 slowestDownloadRate();
// Largest answer body accepted for lists and commands (default 16 MiB).
void setMaxAnswerSize(qint64 bytes);
qint64 maxAnswerSize();
// Largest document accepted by download() (default 128 MiB).
void setMaxDownloadSize(qint64 bytes);
qint64 maxDownloadSize();
// The TLS configuration applied to every request (default: the system's, with its CA
// certificates and full verification). Tests add their own CA here; there is no way to
// ignore certificate errors.
void setSslConfiguration(const QSslConfiguration &configuration);
QSslConfiguration sslConfiguration();
// Back to the defaults above.
void resetSettings();

// The text of a failed list load.
QString failedToLoadMessage();
// The text of a request the service refused because it no longer knows the session.
QString sessionEndedMessage();

// --- Raw requests: any HTTP status is an answer here. ---

// GET without extra headers.
void get(const QUrl &url, QObject *context, Done<HttpAnswer> done);
// POST application/x-www-form-urlencoded (UTF-8), fields in order; no fields still sends
// the form content type with an empty body.
void postForm(const QUrl &url, const Wire::Fields &fields, QObject *context, Done<HttpAnswer> done);
// POST multipart/form-data (RFC 7578): the file as application/octet-stream, then the text
// fields in order. sent reports the bytes of the body sent so far.
void upload(const QUrl &url, const Upload &upload, QObject *context, Progress sent,
            Done<HttpAnswer> done);

// --- Checked requests: only status 200 counts. ---

// Status 200 passes the answer on; a 401 to a request sent in the open session becomes
// Failure{SessionEnded, 401, ...} (that session has then ended, see Session::endSession); any
// other status becomes Failure{HttpStatus, status, "Failed to load data!"}.
Result<HttpAnswer> requireOk(Result<HttpAnswer> answer);

// GET a whole document (the report PDF) with the download size cap; received reports the
// bytes received so far.
void download(const QUrl &url, QObject *context, Progress received, Done<QByteArray> done);

} // namespace Webservice
