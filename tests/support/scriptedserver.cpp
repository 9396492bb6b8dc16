/*
 * A local HTTP or HTTPS server for tests, on a port the system picks. Listener takes each
 * connection, optionally with TLS, and hands the socket to a Connection. The Connection parses one
 * request head and its Content-Length body, appends it to the server's request list, and asks
 * replyFor() for a Reply. Replies are scripted beforehand as one-shot queues or standing routes. A
 * Reply built by the static factories carries the status, headers and body, plus how the
 * connection ends: an orderly close, no answer at all, a reset halfway through the body, a short
 * body, or one byte at a time. Each connection answers one request and then closes.
 */
#include "scriptedserver.h"

#include "serviceaddress.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace {

// Any other code gets the placeholder phrase "Status"; the number itself still goes on the status
// line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Closing with SO_LINGER 0 sends a reset instead of an orderly close.
void resetConnection(QTcpSocket *socket)
{
    // Linger on with a zero timeout; abort() then closes the descriptor.
    struct linger option = {1, 0};
    ::setsockopt(socket->socketDescriptor(), SOL_SOCKET, SO_LINGER,
                 reinterpret_cast<const char *>(&option), sizeof option);
    socket->abort();
}

} // namespace

// Case-insensitive linear search. With duplicate names the first one wins, and a missing header
// gives an empty array.
QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The last path segment, e.g. "/api/joinGroup" gives "joinGroup". A path with no slash is returned
// whole (lastIndexOf gives -1, plus 1 is 0), and a trailing slash gives an empty endpoint.
QByteArray RecordedRequest::endpoint() const
{
    return path.mid(path.lastIndexOf('/') + 1);
}

Reply Reply::json(int status, const QByteArray &body)
{
    return bytes(status, body, "application/json");
}

// An empty content type adds no Content-Type header, which statusOnly() relies on.
Reply Reply::bytes(int status, const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    if (!contentType.isEmpty())
        reply.headers.append({"Content-Type", contentType});
    return reply;
}

Reply Reply::statusOnly(int status)
{
    return bytes(status, {}, {});
}

// The request is still read and recorded, but nothing is ever written back, so the client sees no
// answer until it gives up.
Reply Reply::never()
{
    Reply reply;
    reply.ending = Ending::Never;
    return reply;
}

// The head announces the full length, but only half the body is sent before the reset.
Reply Reply::resetMidBody(const QByteArray &body)
{
    Reply reply = json(200, body);
    reply.ending = Ending::ResetMidBody;
    return reply;
}

// The declared length goes out as Content-Length while only the real body is written before an
// orderly close. Declaring 100 for a 40-byte body leaves the client 60 bytes short.
Reply Reply::truncated(const QByteArray &body, qint64 declaredLength)
{
    Reply reply = json(200, body);
    reply.ending = Ending::CloseShort;
    reply.declaredLength = declaredLength;
    return reply;
}

Reply Reply::redirect(const QByteArray &location, int status)
{
    Reply reply = statusOnly(status);
    reply.headers.append({"Location", location});
    return reply;
}

Reply &Reply::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

// Every reply also sends Connection: close, so without a length the client can only find the end
// of the body when the connection closes.
Reply &Reply::withoutLength()
{
    announceLength = false;
    return *this;
}

// send() writes one byte per interval. A 10-byte body at 100 ms closes about 1000 ms after the
// head: ten timer waits, the last one landing on the end check.
Reply Reply::drip(const QByteArray &body, int intervalMs)
{
    Reply reply = json(200, body);
    reply.ending = Ending::Drip;
    reply.dripMs = intervalMs;
    return reply;
}

// The wait runs from the moment the whole request has been read and delays the head as well as the
// body.
Reply &Reply::after(int milliseconds)
{
    delayMs = milliseconds;
    return *this;
}

class ScriptedServer::Listener : public QTcpServer
{
public:
    Listener(ScriptedServer *owner, std::optional<QSslConfiguration> tls)
        : QTcpServer(owner), m_owner(owner), m_tls(std::move(tls))
    {
    }

protected:
    // Sockets are children of the listener. For TLS the handshake is only started here, and the
    // socket is handed on without waiting for it to finish.
    void incomingConnection(qintptr descriptor) override
    {
        if (m_tls) {
            auto *socket = new QSslSocket(this);
            socket->setSslConfiguration(*m_tls);
            socket->setSocketDescriptor(descriptor);
            socket->startServerEncryption();
            m_owner->accept(socket);
        } else {
            auto *socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
            m_owner->accept(socket);
        }
    }

private:
    ScriptedServer *m_owner;
    std::optional<QSslConfiguration> m_tls;
};

// Reads requests off one socket (Content-Length bodies only) and plays the replies.
class ScriptedServer::Connection : public QObject
{
public:
    // Parented to the socket, so the Connection is deleted with it. An error frees the socket only
    // once it is already unconnected, which leaves a closing socket to the disconnected signal.
    Connection(ScriptedServer *server, QTcpSocket *socket)
        : QObject(socket), m_server(server), m_socket(socket)
    {
        connect(socket, &QIODevice::readyRead, this, &Connection::readRequests);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QAbstractSocket::errorOccurred, socket, [socket] {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                socket->deleteLater();
        });
    }

private:
    void readRequests()
    {
        m_buffer += m_socket->readAll();
        while (!m_answering) {
            // An incomplete head waits for the next readyRead.
            const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            RecordedRequest request;
            // Splitting on '\n' and then trimming drops the '\r' of each CRLF line ending.
            const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            const QByteArray target = requestLine.value(1);
            const qsizetype question = target.indexOf('?');
            request.path = question < 0 ? target : target.left(question);
            request.query = question < 0 ? QByteArray() : target.mid(question + 1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon > 0)
                    request.headers.append(
                        {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            // A missing or non-numeric Content-Length reads as 0, i.e. no body. With the head
            // ending at 100 and a length of 20, the buffer needs 124 bytes before the request
            // counts as complete.
            const qsizetype length = request.header("Content-Length").toLongLong();
            if (m_buffer.size() < headEnd + 4 + length)
                return;
            request.body = m_buffer.mid(headEnd + 4, length);
            m_buffer.remove(0, headEnd + 4 + length);
            // Recorded before a reply is chosen, so waitForRequests() also counts requests that
            // get a Never reply.
            m_server->m_requests.append(request);
            play(m_server->replyFor(request));
        }
    }

    void play(const Reply &reply)
    {
        m_answering = true; // every reply ends the connection, so no second request follows
        if (reply.ending == Reply::Ending::Never)
            return;
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, [this, reply] { send(reply); });
        else
            send(reply);
    }

    void send(const Reply &reply)
    {
        // A negative declaredLength means the real body size; only truncated() sets it.
        const qint64 length = reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                          reasonPhrase(reply.status) + "\r\n";
        for (const auto &[name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        if (reply.announceLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        if (reply.ending == Reply::Ending::ResetMidBody) {
            // For a 10-byte body, 5 bytes are sent. The flush and the 50 ms wait give them time to
            // leave before the reset.
            m_socket->write(reply.body.left(reply.body.size() / 2));
            m_socket->flush();
            QTimer::singleShot(50, this, [this] { resetConnection(m_socket); });
            return;
        }
        if (reply.ending == Reply::Ending::Drip) {
            dripFrom(reply, 0);
            return;
        }
        m_socket->write(reply.body);
        // disconnectFromHost() closes only after pending writes are sent, so the body is delivered
        // in full.
        m_socket->disconnectFromHost();
    }

    void dripFrom(const Reply &reply, qsizetype at)
    {
        if (at >= reply.body.size()) {
            m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(reply.body.mid(at, 1));
        m_socket->flush();
        QTimer::singleShot(reply.dripMs, this, [this, reply, at] { dripFrom(reply, at + 1); });
    }

    ScriptedServer *m_server;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    bool m_answering = false;
};

ScriptedServer::ScriptedServer(QObject *parent)
    : QObject(parent), m_listener(new Listener(this, std::nullopt)), m_tls(false)
{
    // Port 0 lets the system pick a free port, which port() then reads back.
    m_listener->listen(QHostAddress::LocalHost, 0);
}

ScriptedServer::ScriptedServer(const QSslConfiguration &tls, QObject *parent)
    : QObject(parent), m_listener(new Listener(this, tls)), m_tls(true)
{
    m_listener->listen(QHostAddress::LocalHost, 0);
}

ScriptedServer::~ScriptedServer() = default;

quint16 ScriptedServer::port() const
{
    return m_listener->serverPort();
}

QString ScriptedServer::origin() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void ScriptedServer::useAsService() const
{
    QString error;
    // A rejected origin stops the whole test run, since no later request would reach this server.
    if (!ServiceAddress::setOrigin(origin(), &error))
        qFatal("cannot point the service address at the scripted server: %s", qPrintable(error));
}

void ScriptedServer::enqueue(const Reply &reply)
{
    m_queue.enqueue(reply);
}

// Per-endpoint queues are used up one reply per request. Routes keep answering every request that
// reaches them.
void ScriptedServer::enqueue(const QByteArray &endpoint, const Reply &reply)
{
    m_endpointQueues[endpoint].enqueue(reply);
}

void ScriptedServer::route(const QByteArray &endpoint, const Reply &reply)
{
    m_routes.insert(endpoint, reply);
}

void ScriptedServer::route(const QByteArray &method, const QByteArray &endpoint, const Reply &reply)
{
    m_methodRoutes.insert(method + ' ' + endpoint, reply);
}

QList<RecordedRequest> ScriptedServer::requests() const
{
    return m_requests;
}

bool ScriptedServer::waitForRequests(int count, int timeoutMs) const
{
    return QTest::qWaitFor([this, count] { return m_requests.size() >= count; }, timeoutMs);
}

// The order of precedence is the endpoint's queue, then the method and endpoint route, then the
// endpoint route, then the general queue. With route("x", A) and enqueue("x", B), the first
// request to x gets B and every later one gets A. Anything unmatched gets a 404 naming the path.
Reply ScriptedServer::replyFor(const RecordedRequest &request)
{
    const QByteArray endpoint = request.endpoint();
    if (auto queue = m_endpointQueues.find(endpoint);
        queue != m_endpointQueues.end() && !queue->isEmpty())
        return queue->dequeue();
    if (auto route = m_methodRoutes.constFind(request.method + ' ' + endpoint);
        route != m_methodRoutes.constEnd())
        return *route;
    if (auto route = m_routes.constFind(endpoint); route != m_routes.constEnd())
        return *route;
    if (!m_queue.isEmpty())
        return m_queue.dequeue();
    return Reply::bytes(404, "no scripted reply for " + request.path, "text/plain");
}

void ScriptedServer::accept(QTcpSocket *socket)
{
    // The Connection is owned by the socket, so no pointer to it is kept here.
    new Connection(this, socket);
}

// Requests to that endpoint in the order they arrived.
QList<RecordedRequest> ScriptedServer::requestsTo(const QByteArray &endpoint) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : requests()) {
        if (request.endpoint() == endpoint)
            found.append(request);
    }
    return found;
}
