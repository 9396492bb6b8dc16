/*
 * Sends every GET, form POST and multipart upload through the shared network manager and turns
 * each reply into exactly one HttpAnswer or Failure. begin checks the address and creates a
 * Transfer parented to the caller's context; the public call then builds the request and hands the
 * reply to Transfer::start, which watches size, redirects, an idle timer and an overall deadline.
 * Transfer::finish runs once: it stops the timers, aborts and releases the reply, schedules its
 * own deletion and calls back unless the given context is gone, then ends the session on a refused
 * 401. Limits and the TLS configuration live in one static Settings shared by all requests.
 */
#include "webservice.h"

#include "myhttpoverrides.h"
#include "serviceaddress.h"
#include "session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr std::chrono::milliseconds kDefaultTimeout = 30s;
constexpr qint64 kDefaultMaxAnswer = 16 * kMiB;
constexpr qint64 kDefaultMaxDownload = 128 * kMiB;
constexpr std::chrono::milliseconds kDefaultDeadline = 60s;
constexpr qint64 kDefaultSlowestDownloadRate = 16 * 1024;

// Each Transfer reads timeout and deadline when it is constructed, the caps are read when begin is
// called and ssl when the request is built; the scaled deadline reads deadline and rate again when
// the headers arrive.
struct Settings
{
    std::chrono::milliseconds timeout = kDefaultTimeout;
    std::chrono::milliseconds deadline = kDefaultDeadline;
    qint64 slowestDownloadRate = kDefaultSlowestDownloadRate;
    qint64 maxAnswer = kDefaultMaxAnswer;
    qint64 maxDownload = kDefaultMaxDownload;
    // Empty means sslConfiguration() falls back to the system default.
    std::optional<QSslConfiguration> ssl;
};

Settings &settings()
{
    static Settings current;
    return current;
}

Failure failure(Failure::Kind kind, const QString &message)
{
    return Failure{kind, 0, message, {}};
}

QString timeoutMessage()
{
    return QStringLiteral("The service did not answer in time.");
}
QString tooSlowMessage()
{
    return QStringLiteral("The service answered too slowly.");
}
QString tooLargeMessage()
{
    return QStringLiteral("The service's answer is too large.");
}
QString cutShortMessage()
{
    return QStringLiteral("The connection was lost before the answer was complete.");
}

// An error Qt reports for an answer that did arrive (404, 500, ...): the status is the
// answer, the caller decides what it means.
bool isAnswerError(QNetworkReply::NetworkError error)
{
    // Compares the enum values as integers, relying on Qt numbering the content errors and the
    // server errors each as one contiguous range; every one of them comes with an HTTP status.
    const int code = error;
    return (code >= QNetworkReply::ContentAccessDenied &&
            code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError &&
            code <= QNetworkReply::UnknownServerError);
}

// Every error not listed, such as host not found or connection refused, becomes Network with one
// generic message.
Failure failureFor(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return failure(Failure::Kind::Tls,
                       QStringLiteral("The service's certificate could not be verified."));
    case QNetworkReply::InsecureRedirectError:
        return failure(Failure::Kind::InsecureRedirect,
                       QStringLiteral("The service redirected to an insecure address."));
    case QNetworkReply::TimeoutError:
        return failure(Failure::Kind::Timeout, timeoutMessage());
    case QNetworkReply::RemoteHostClosedError:
        return failure(Failure::Kind::Network, cutShortMessage());
    default:
        return failure(Failure::Kind::Network, QStringLiteral("The service could not be reached."));
    }
}

// One request in flight. It is a child of the context, so destroying the context destroys
// the transfer, which aborts its reply without calling back.
class Transfer : public QObject
{
public:
    // scaledDeadline: a download, whose deadline grows with the size it announces.
    Transfer(QObject *context, qint64 cap, bool scaledDeadline, Webservice::Progress sent,
             Webservice::Progress received, Webservice::Done<HttpAnswer> done)
        : QObject(context ? context : QCoreApplication::instance()), m_context(context), m_cap(cap),
          m_scaledDeadline(scaledDeadline), m_sent(std::move(sent)),
          m_received(std::move(received)), m_done(std::move(done))
    {
        m_timer.setSingleShot(true);
        // The idle timer is restarted by every progress signal and every readAvailable, so it
        // fires only after a whole timeout with no bytes moving.
        m_timer.setInterval(settings().timeout);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { fail(failure(Failure::Kind::Timeout, timeoutMessage())); });
        // The idle timer alone would wait forever for an answer that drips in a byte at a time.
        m_deadline.setSingleShot(true);
        // Started once in start(); only checkDeclaredSize moves it, and only for downloads.
        m_deadline.setInterval(settings().deadline);
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { fail(failure(Failure::Kind::TooSlow, tooSlowMessage())); });
    }

    // Runs when the context destroys this transfer: the reply is disconnected before it is
    // aborted, so its signals no longer reach this object.
    ~Transfer() override { detachReply(); }

    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // Must be called once, right after the reply is created; the timers and the elapsed clock
    // start here, so a transfer that only fails via failSoon never starts them.
    void start(QNetworkReply *reply)
    {
        m_reply = reply;
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::checkDeclaredSize);
        connect(reply, &QIODevice::readyRead, this, &Transfer::readAvailable);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 done, qint64 total) {
            // Any upload progress counts as movement and resets the idle timer.
            m_timer.start();
            // Qt ends an upload with (0, 0), which would read as "nothing of nothing sent".
            if (m_sent && !(done == 0 && total == 0))
                m_sent(done, total);
        });
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 done, qint64 total) {
            m_timer.start();
            if (m_received)
                m_received(done, total);
        });
        connect(reply, &QNetworkReply::redirected, this, &Transfer::checkRedirect);
        connect(reply, &QNetworkReply::finished, this, &Transfer::readFinished);
        m_timer.start();
        m_deadline.start();
        // m_started measures from here, for the remaining time of a scaled deadline.
        m_started.start();
    }

    // The session the request is sent in (0: none, or not to the service). The service's 401
    // to it ends that session, once the caller has had its answer.
    void setSession(quint64 session) { m_session = session; }

    // A request that could not even be made still answers asynchronously, like any other.
    void failSoon(const Failure &why)
    {
        // The zero-delay call is tied to this object, so it runs after the caller returns and
        // never runs if the context, and with it the transfer, is destroyed first.
        QTimer::singleShot(0, this, [this, why] { finish(why); });
    }

private:
    void checkDeclaredSize()
    {
        // A declared length over the cap fails before any body byte is kept; without a
        // Content-Length only the running body size is checked.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_cap) {
            fail(failure(Failure::Kind::TooLarge, tooLargeMessage()));
            return;
        }
        if (m_scaledDeadline && length.isValid() && settings().slowestDownloadRate > 0) {
            // With the default 16 KiB/s, a 32 MiB announcement gives 33554432 * 1000 / 16384 =
            // 2048000 ms; 512 KiB gives 32000 ms, so the 60 s deadline stays.
            const auto forSize = std::chrono::milliseconds(length.toLongLong() * 1000 /
                                                           settings().slowestDownloadRate);
            const auto total = std::max(settings().deadline, forSize);
            // Remaining time counts from start(); if it is already past, the deadline restarts at
            // zero and fires as soon as the event loop runs.
            const auto left = total - std::chrono::milliseconds(m_started.elapsed());
            // Only a deadline still running is rescheduled; once it has been stopped or has fired,
            // finish has already run.
            if (m_deadline.isActive())
                m_deadline.start(std::max(left, std::chrono::milliseconds(0)));
        }
    }

    // A redirect is followed only within the origin the request was sent to: another host
    // (or plain HTTP) must never receive a form that may hold a PIN.
    void checkRedirect(const QUrl &target)
    {
        // Compared with the URL of the request the reply holds; under the user-verified redirect
        // policy, emitting redirectAllowed is what lets Qt follow, and failing aborts the reply
        // instead.
        if (ServiceAddress::sameOrigin(m_reply->request().url(), target))
            emit m_reply->redirectAllowed();
        else
            fail(failure(Failure::Kind::InsecureRedirect,
                         QStringLiteral("The service redirected to another address.")));
    }

    void readAvailable()
    {
        // Each chunk resets the idle timer; the body is buffered whole and checked against the cap
        // as it grows.
        m_timer.start();
        m_body += m_reply->readAll();
        if (m_body.size() > m_cap)
            fail(failure(Failure::Kind::TooLarge, tooLargeMessage()));
    }

    void readFinished()
    {
        // Bytes may still be unread when finished arrives, so they are taken and checked against
        // the cap before the status is looked at.
        m_body += m_reply->readAll();
        if (m_body.size() > m_cap) {
            fail(failure(Failure::Kind::TooLarge, tooLargeMessage()));
            return;
        }
        const QNetworkReply::NetworkError error = m_reply->error();
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A transport error fails the request unless it is one Qt reports for an HTTP status that
        // did arrive; a 404, for example, passes on as an answer with status 404.
        if (error != QNetworkReply::NoError && !(status.isValid() && isAnswerError(error))) {
            fail(failureFor(error));
            return;
        }
        if (isCutShort()) {
            fail(failure(Failure::Kind::Network, cutShortMessage()));
            return;
        }
        HttpAnswer answer;
        answer.status = status.toInt();
        // Only a 401 to a request that carried a nonzero session id marks the session refused; a
        // 401 from any other address stays an ordinary answer.
        answer.sessionRefused = m_session != 0 && answer.status == 401;
        answer.contentType = m_reply->rawHeader("Content-Type");
        // Moved out: m_body is empty afterwards.
        answer.body = std::move(m_body);
        finish(std::move(answer));
    }

    // Fewer bytes than Content-Length announced: the connection closed early. A compressed
    // body is decoded by Qt, so its length says nothing about the bytes we hold.
    [[nodiscard]] bool isCutShort() const
    {
        const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
        // With "gzip", for example, Content-Length counts compressed bytes, so the check is
        // skipped; no encoding or "identity" compares directly.
        if (!encoding.isEmpty() && encoding != "identity")
            return false;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // Content-Length 1000 with 600 bytes held counts as cut short; more bytes than announced
        // is not flagged here.
        return length.isValid() && m_body.size() < length.toLongLong();
    }

    // Every failure path goes through finish, so its once-only guard covers timers, size,
    // redirects and errors alike.
    void fail(const Failure &why) { finish(why); }

    void finish(Result<HttpAnswer> result)
    {
        // A later second result, such as a timer firing after the reply finished, is dropped.
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        m_deadline.stop();
        // Done before the callback, so no signal of the reply re-enters this transfer during or
        // after it.
        detachReply();
        Webservice::Done<HttpAnswer> done = std::move(m_done);
        // Read here because result is moved into the callback next.
        const bool sessionRefused = result.ok() && result.value().sessionRefused;
        // The callback may destroy the context; this transfer must not go with it mid-call.
        setParent(nullptr);
        // Deleted on a later event-loop pass, so this object stays valid for the rest of finish.
        deleteLater();
        // Without a context the transfer is parented to the application and always calls back;
        // with one, only while the QPointer still tracks it.
        if (done && (m_context || !m_hadContext))
            done(std::move(result));
        // After the caller, so that its loading dialog is closed before the way back to login.
        if (sessionRefused)
            Session::instance().endSession(m_session);
    }

    void detachReply()
    {
        if (!m_reply)
            return;
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        // Disconnected before abort, so the abort's signals no longer reach this transfer.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        // deleteLater, since this may run inside one of the reply's own signals.
        reply->deleteLater();
    }

    // Becomes null when the context is destroyed, which is what suppresses the callback.
    QPointer<QObject> m_context;
    // Declared after m_context so its initializer sees the stored context; it tells "no context
    // given" apart from "context destroyed".
    bool m_hadContext = m_context != nullptr;
    qint64 m_cap;
    bool m_scaledDeadline;
    Webservice::Progress m_sent;
    Webservice::Progress m_received;
    Webservice::Done<HttpAnswer> m_done;
    // Null after detachReply, and also if the reply is destroyed elsewhere.
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QTimer m_deadline;
    QElapsedTimer m_started;
    QByteArray m_body;
    // Zero when the request went outside the service origin or no session was open.
    quint64 m_session = 0;
    bool m_finished = false;
};

QNetworkRequest makeRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Read for each request, so setSslConfiguration affects only requests made afterwards.
    request.setSslConfiguration(Webservice::sslConfiguration());
    // Every redirect waits for checkRedirect to allow it or fail the transfer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

bool isSendable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Relative URLs, empty hosts and schemes such as ftp or file are refused before anything is
    // sent.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// Plain HTTP reaches only this device; anything else would carry PINs in the clear.
bool isSafe(const QUrl &url)
{
    return url.scheme().toLower() == QLatin1String("https") ||
           ServiceAddress::isLoopbackHost(url.host());
}

// A new transfer, or nullptr when the address is unusable (the failure is then on its way).
Transfer *begin(const QUrl &url, QObject *context, qint64 cap, Webservice::Progress sent,
                Webservice::Progress received, Webservice::Done<HttpAnswer> done,
                bool scaledDeadline = false)
{
    // Created even for a refused address, so the callback still arrives asynchronously through
    // failSoon, after which the transfer deletes itself in finish.
    auto *transfer = new Transfer(context, cap, scaledDeadline, std::move(sent),
                                  std::move(received), std::move(done));
    if (!isSendable(url)) {
        transfer->failSoon(
            failure(Failure::Kind::Network, QStringLiteral("The service address is not valid.")));
        return nullptr;
    }
    if (!isSafe(url)) {
        transfer->failSoon(failure(
            Failure::Kind::UnsafeAddress,
            QStringLiteral("Plain HTTP is only used on this device: %1").arg(url.host())));
        return nullptr;
    }
    // Only requests to the service origin carry a session id, so no other address can end the
    // session with a 401.
    if (ServiceAddress::isServiceUrl(url))
        transfer->setSession(Session::instance().sessionId());
    return transfer;
}

// RFC 7578 leaves the file name as UTF-8 but it must not end the quoted string early.
QByteArray quotedFileName(const QString &path)
{
    // Only the last path component is sent; a quote, CR or LF is escaped so the quoted header
    // string cannot be closed or split, e.g. a"b.png becomes a%22b.png.
    QByteArray name = QFileInfo(path).fileName().toUtf8();
    name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return name;
}

// The same escaping for part names, which go inside the name="..." quotes.
QByteArray quotedName(const QString &name)
{
    QByteArray out = name.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return out;
}

} // namespace

namespace Webservice {

void setTransferTimeout(std::chrono::milliseconds limit)
{
    settings().timeout = limit;
}
std::chrono::milliseconds transferTimeout()
{
    return settings().timeout;
}
void setRequestDeadline(std::chrono::milliseconds limit)
{
    settings().deadline = limit;
}
std::chrono::milliseconds requestDeadline()
{
    return settings().deadline;
}
void setSlowestDownloadRate(qint64 bytesPerSecond)
{
    settings().slowestDownloadRate = bytesPerSecond;
}
qint64 slowestDownloadRate()
{
    return settings().slowestDownloadRate;
}
void setMaxAnswerSize(qint64 bytes)
{
    settings().maxAnswer = bytes;
}
qint64 maxAnswerSize()
{
    return settings().maxAnswer;
}
void setMaxDownloadSize(qint64 bytes)
{
    settings().maxDownload = bytes;
}
qint64 maxDownloadSize()
{
    return settings().maxDownload;
}
void setSslConfiguration(const QSslConfiguration &configuration)
{
    settings().ssl = configuration;
}
QSslConfiguration sslConfiguration()
{
    return settings().ssl.value_or(QSslConfiguration::defaultConfiguration());
}
void resetSettings()
{
    // Restores every default, including clearing the custom TLS configuration.
    settings() = Settings{};
}

QString failedToLoadMessage()
{
    return QStringLiteral("Failed to load data!");
}

QString sessionEndedMessage()
{
    return QStringLiteral("Your session has ended. Please log in again.");
}

void get(const QUrl &url, QObject *context, Done<HttpAnswer> done)
{
    // No progress callbacks: plain GETs report only their end.
    Transfer *transfer = begin(url, context, maxAnswerSize(), {}, {}, std::move(done));
    if (transfer)
        transfer->start(MyHttpOverrides::shared()->get(makeRequest(url)));
}

void postForm(const QUrl &url, const Wire::Fields &fields, QObject *context, Done<HttpAnswer> done)
{
    Transfer *transfer = begin(url, context, maxAnswerSize(), {}, {}, std::move(done));
    if (!transfer)
        return;
    QNetworkRequest request = makeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    // An empty field list encodes to an empty body.
    transfer->start(MyHttpOverrides::shared()->post(request, Wire::encodeFields(fields)));
}

void upload(const QUrl &url, const Upload &upload, QObject *context, Progress sent,
            Done<HttpAnswer> done)
{
    Transfer *transfer = begin(url, context, maxAnswerSize(), std::move(sent), {}, std::move(done));
    if (!transfer)
        return;
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The file is a child of multiPart, so deleting multiPart also closes and frees it.
    auto *file = new QFile(upload.filePath, multiPart);
    if (!file->open(QIODevice::ReadOnly)) {
        // Nothing has been sent; the failure still arrives asynchronously.
        delete multiPart;
        transfer->failSoon(
            failure(Failure::Kind::LocalFile, QStringLiteral("The picture could not be read.")));
        return;
    }

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"" + quotedName(upload.fileField) +
                                  "\"; filename=\"" + quotedFileName(upload.filePath) + '"'));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QByteArrayLiteral("application/octet-stream"));
    // The file is read from the open device as the body is sent, not copied into the part first.
    filePart.setBodyDevice(file);
    multiPart->append(filePart);

    // Text parts follow the file part in the order given.
    for (const Wire::Field &text : upload.texts) {
        QHttpPart textPart;
        textPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArray("form-data; name=\"" + quotedName(text.name) + '"'));
        textPart.setBody(text.value.toUtf8());
        multiPart->append(textPart);
    }

    QNetworkReply *reply = MyHttpOverrides::shared()->post(makeRequest(url), multiPart);
    multiPart->setParent(reply); // the body must live as long as the reply sends it
    transfer->start(reply);
}

Result<HttpAnswer> requireOk(Result<HttpAnswer> answer)
{
    // Checked first, since a refused session also has status 401 that would otherwise become
    // HttpStatus.
    if (answer.ok() && answer.value().sessionRefused)
        return Failure{Failure::Kind::SessionEnded, 401, sessionEndedMessage(), {}};
    // Failures pass through unchanged; a 204 or a 500, for example, becomes HttpStatus carrying
    // that status.
    if (answer.ok() && answer.value().status != 200)
        return Failure{Failure::Kind::HttpStatus, answer.value().status, failedToLoadMessage(), {}};
    return answer;
}

void download(const QUrl &url, QObject *context, Progress received, Done<QByteArray> done)
{
    // Downloads use the larger cap, report received bytes and pass true last for the size-scaled
    // deadline.
    Transfer *transfer = begin(url, context, maxDownloadSize(), {}, std::move(received),
                               [done = std::move(done)](Result<HttpAnswer> answer) {
                                   // Only the body of a 200 reaches the caller; every other
                                   // outcome arrives as a Failure.
                                   Result<HttpAnswer> checked = requireOk(std::move(answer));
                                   if (checked.ok())
                                       done(std::move(checked).value().body);
                                   else
                                       done(checked.failure());
                               },
                               true);
    if (transfer)
        transfer->start(MyHttpOverrides::shared()->get(makeRequest(url)));
}

} // namespace Webservice
