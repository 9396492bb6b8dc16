#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QSslConfiguration>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QTcpSocket;

// One request as it reached the socket.
struct RecordedRequest
{
    QByteArray method;
    QByteArray path;  // raw, without the query
    QByteArray query; // raw bytes after "?", exactly as sent
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or an empty array.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    // The last path component, e.g. "login.php".
    [[nodiscard]] QByteArray endpoint() const;
};

// What the server does with one request.
struct Reply
{
    enum class Ending {
        Complete,     // send everything, then close
        Never,        // read the request, answer nothing, keep the connection open
        ResetMidBody, // send the head and half the body, then reset the connection
        CloseShort,   // announce declaredLength, send the body, then close normally
        Drip,         // send the head, then the body one byte every dripMs, then close
    };

    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    Ending ending = Ending::Complete;
    qint64 declaredLength = -1; // Content-Length when it is not body.size()
    bool announceLength = true; // false: no Content-Length, the close ends the body
    int dripMs = 0;

    // application/json without a charset, as a typical PHP service sends it.
    static Reply json(int status, const QByteArray &body);
    static Reply bytes(int status, const QByteArray &body, const QByteArray &contentType);
    static Reply statusOnly(int status); // no body
    static Reply never();
    static Reply resetMidBody(const QByteArray &body);
    static Reply truncated(const QByteArray &body, qint64 declaredLength);
    static Reply redirect(const QByteArray &location, int status = 302);
    // 200 application/json, the body one byte every intervalMs.
    static Reply drip(const QByteArray &body, int intervalMs);

    Reply &withHeader(const QByteArray &name, const QByteArray &value);
    Reply &after(int milliseconds);
    Reply &withoutLength();
};

// A real HTTP/1.1 server on an ephemeral loopback port that answers from a script and records
// every request. Plain HTTP by default; HTTPS when given a server TLS configuration.
//
//   ScriptedServer server;
//   server.useAsService();                        // the app's base address now points here
//   server.enqueue(Reply::json(200, R"({"code":1,"message":"ok"})"));
//   ... send ...
//   QCOMPARE(server.requests().at(0).body, "phone=0712");
//
// Answers are chosen in this order: the queue for the request's endpoint, the route for its
// method and endpoint, the route for its endpoint, the general queue; with nothing scripted the
// answer is 404.
class ScriptedServer : public QObject
{
public:
    explicit ScriptedServer(QObject *parent = nullptr);
    explicit ScriptedServer(const QSslConfiguration &tls, QObject *parent = nullptr);
    ~ScriptedServer() override;

    ScriptedServer(const ScriptedServer &) = delete;
    ScriptedServer &operator=(const ScriptedServer &) = delete;

    [[nodiscard]] quint16 port() const;
    // "http://127.0.0.1:<port>" or "https://...".
    [[nodiscard]] QString origin() const;
    // ServiceAddress::setOrigin(origin()).
    void useAsService() const;

    void enqueue(const Reply &reply);
    // endpoint: the last path component ("login.php").
    void enqueue(const QByteArray &endpoint, const Reply &reply);
    // Answers every request for endpoint until replaced.
    void route(const QByteArray &endpoint, const Reply &reply);
    // Answers every request with that method ("GET", "POST") for endpoint until replaced; it
    // comes before the endpoint's route, for a file that answers each method differently.
    void route(const QByteArray &method, const QByteArray &endpoint, const Reply &reply);

    [[nodiscard]] QList<RecordedRequest> requests() const;
    // The requests received for one endpoint file (e.g. "getgroups.php"), in order.
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QByteArray &endpoint) const;
    // Waits (running the event loop) until at least count requests have arrived.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

private:
    class Listener;
    class Connection;
    friend class Connection;

    Reply replyFor(const RecordedRequest &request);
    void accept(QTcpSocket *socket);

    Listener *m_listener;
    bool m_tls;
    QList<RecordedRequest> m_requests;
    QQueue<Reply> m_queue;
    QHash<QByteArray, QQueue<Reply>> m_endpointQueues;
    QHash<QByteArray, Reply> m_routes;
    QHash<QByteArray, Reply> m_methodRoutes; // "POST reportlist.php"
};
