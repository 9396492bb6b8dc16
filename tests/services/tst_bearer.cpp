// The session's token on the wire: sent with every kind of request to the service origin,
// never to another, and a 401 to a request of the open session ends that session once.

#include "capture.h"
#include "endpoints.h"
#include "fixtures.h"
#include "myhttpoverrides.h"
#include "navigator.h"
#include "pictures.h"
#include "scriptedserver.h"
#include "session.h"
#include "webservice.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Failure::Kind)

namespace {

// Mixes "+", "/", "~" and "=", so any encoding or trimming on the way makes the header differ from
// `kBearer` byte for byte.
const QString kToken = QStringLiteral("s3ss10n-T0ken_~+/9==");
// The exact Authorization value expected on the wire.
const QByteArray kBearer = "Bearer " + kToken.toLatin1();
const QByteArray kRefused = R"({"code":0,"message":"Log in first"})";

// One case for each way the app sends a request.
enum class Kind { ListGet, FormPost, Upload, Download, EnginePicture };

// The no-token rows pass an empty string, so the user is logged in without a token.
void logIn(const QString &token)
{
    Session::instance().logIn({QStringLiteral("Jane"), QStringLiteral("Doe"),
                               QStringLiteral("0712345678"), QStringLiteral("jane.png")},
                              token);
}

// A picture as the QML engine of the app loads it: through a manager of MyHttpOverrides.
class EnginePicture
{
public:
    explicit EnginePicture(const QUrl &source)
    {
        // The factory is set before the component is created, so the image's load goes through a
        // manager from `MyHttpOverrides`.
        m_engine.setNetworkAccessManagerFactory(&m_overrides);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nImage { source: \"" + source.toEncoded() + "\" }",
                          QUrl());
        // The image object is owned here and destroyed before the engine; `m_overrides` is
        // declared first, so it outlives the engine that refers to it.
        m_image.reset(component.create());
    }

    // Loaded or failed.
    bool settled() const
    {
        // Polls the image status for up to 10 seconds; a timeout returns false.
        return QTest::qWaitFor(
            [this] {
                const int status = m_image->property("status").toInt();
                return status == 1 /* Ready */ || status == 3 /* Error */;
            },
            10000);
    }
    [[nodiscard]] bool loaded() const { return m_image->property("status").toInt() == 1; }

private:
    MyHttpOverrides m_overrides;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_image;
};

// Every message logged while the tests run, passed on to Qt Test's own handler.
QStringList &logged()
{
    // A function-local static, so the list exists whenever the handler runs and `cleanupTestCase`
    // can read it.
    static QStringList messages;
    return messages;
}
QtMessageHandler previousHandler = nullptr;
// Each message is kept and then passed on, so Qt Test's own handling still sees it.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logged() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// A 1×1 PNG.
QByteArray png()
{
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8"
                                  "DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==");
}

} // namespace

class TestBearer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Fixtures::isolatePreferences();
        // Each test starts from fresh preferences and default service settings.
        Webservice::resetSettings();
    }
    // Installed once, before the first test, so messages from all tests are kept.
    void initTestCase() { previousHandler = qInstallMessageHandler(keepMessage); }

    // Whatever was logged on the way (warnings of the engine's picture loads included), the
    // token is not in it.
    void cleanupTestCase()
    {
        // The handler is restored before the list is read, so nothing is appended while the list
        // is iterated.
        qInstallMessageHandler(previousHandler);
        Webservice::resetSettings();
        // `std::as_const` iterates the static list without detaching it.
        for (const QString &message : std::as_const(logged()))
            QVERIFY2(!message.contains(kToken), qPrintable(message));
    }

    void everyKindOfRequestCarriesIt_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("header");
        const std::pair<const char *, Kind> kinds[] = {
            {"list GET", Kind::ListGet},
            {"form POST", Kind::FormPost},
            {"multipart upload", Kind::Upload},
            {"report download", Kind::Download},
            {"picture of the QML engine", Kind::EnginePicture},
        };
        // Two rows for each kind, ten in all; without a token the expected header is empty.
        for (const auto &[name, kind] : kinds) {
            QTest::addRow("%s, token given", name) << kind << kToken << kBearer;
            QTest::addRow("%s, no token given", name) << kind << QString() << QByteArray();
        }
    }

    void everyKindOfRequestCarriesIt()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, token);
        QFETCH(QByteArray, header);
        logIn(token);
        ScriptedServer server;
        server.useAsService();
        // The one queued reply: a PNG for the picture, an empty JSON list for the others.
        server.enqueue(kind == Kind::EnginePicture ? Reply::bytes(200, png(), "image/png")
                                                   : Reply::json(200, R"([])"));
        QObject context;
        QTemporaryDir dir;

        switch (kind) {
        case Kind::ListGet: {
            Capture<QList<Group>> list;
            Endpoints::send(Endpoints::getGroups(QStringLiteral("0712")), &context,
                            list.callback());
            QVERIFY(list.wait());
            QVERIFY(list.ok());
            break;
        }
        case Kind::FormPost: {
            Capture<HttpAnswer> answer;
            Endpoints::sendCall(
                Endpoints::joinGroup(QStringLiteral("0712"), QStringLiteral("1")).call, &context,
                answer.callback());
            QVERIFY(answer.wait());
            QVERIFY(answer.ok());
            break;
        }
        case Kind::Upload: {
            // The upload sends a real file, written into the temporary directory.
            const QString path = dir.filePath(QStringLiteral("me.png"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(png());
            file.close();
            Capture<StatusAnswer> answer;
            Endpoints::send(Endpoints::updateImage(QStringLiteral("0712"), path), &context,
                            answer.callback());
            QVERIFY(answer.wait());
            QVERIFY(answer.ok());
            break;
        }
        case Kind::Download: {
            Capture<QByteArray> document;
            // The report URL is downloaded with empty options.
            Webservice::download(Endpoints::report({}).url(), &context, {}, document.callback());
            QVERIFY(document.wait());
            QVERIFY(document.ok());
            break;
        }
        case Kind::EnginePicture: {
            // The profile picture goes through the QML engine rather than the transport.
            EnginePicture picture(Pictures::profilePicture(QStringLiteral("jane.png")));
            QVERIFY(picture.settled());
            QVERIFY(picture.loaded());
            break;
        }
        }
        // Exactly one request reached the server, and its Authorization header is compared byte
        // for byte.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().constFirst().header("Authorization"), header);
    }

    // Another origin never sees the token: neither a redirect's next hop nor a picture whose
    // address is absolute. A hop within the origin keeps it.
    void neverToAnotherOrigin_data()
    {
        QTest::addColumn<bool>("engine"); // the QML engine's picture, else the transport's list
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("sameOrigin");
        QTest::newRow("transport, redirect to another port") << false << true << false;
        QTest::newRow("transport, redirect within the origin") << false << true << true;
        QTest::newRow("picture, redirect to another port") << true << true << false;
        QTest::newRow("picture, redirect within the origin") << true << true << true;
        QTest::newRow("picture on another host") << true << false << false;
    }

    void neverToAnotherOrigin()
    {
        QFETCH(bool, engine);
        QFETCH(bool, redirect);
        QFETCH(bool, sameOrigin);
        logIn(kToken);
        ScriptedServer service;
        // A second local server; only `service` is set as the app's service, so `other` is the
        // other origin.
        ScriptedServer other;
        service.useAsService();
        const Reply answer =
            engine ? Reply::bytes(200, png(), "image/png") : Reply::json(200, R"([])");
        // The redirect target is the file name prefixed with "next-", for example
        // "/kovaloapi/next-a.png".
        const QByteArray file = engine ? "a.png" : "getgroups.php";
        const QByteArray nextPath = "/kovaloapi/next-" + file;
        // A same-origin row redirects to a bare path; the others put the other server's origin in
        // front of the path.
        const QByteArray location = sameOrigin ? nextPath : other.origin().toLatin1() + nextPath;
        service.route(file, redirect ? Reply::redirect(location) : answer);
        service.route("next-" + file, answer);
        // `other` answers both paths, so a refused hop shows only as a missing request there,
        // never as a failed reply.
        other.route(file, answer);
        other.route("next-" + file, answer);

        QUrl address = engine ? Pictures::profilePicture(QStringLiteral("a.png"))
                              : Endpoints::getGroups(QStringLiteral("0712")).call.url();
        // The row without a redirect points straight at the other server with an absolute picture
        // address.
        if (!redirect)
            address = QUrl(other.origin() + QStringLiteral("/kovaloapi/profilepics/a.png"));

        bool ok = false;
        if (engine) {
            EnginePicture picture(address);
            QVERIFY(picture.settled());
            ok = picture.loaded();
        } else {
            QObject context;
            Capture<HttpAnswer> list;
            Webservice::get(address, &context, list.callback());
            QVERIFY(list.wait());
            // Success here also needs a final status of 200.
            ok = list.ok() && list.value().status == 200;
            // A refused hop must fail as an insecure redirect, not as some other error.
            if (!ok)
                QCOMPARE(list.failure().kind, Failure::Kind::InsecureRedirect);
        }

        // The first request, made to the service, always carried the token.
        if (redirect)
            QCOMPARE(service.requests().constFirst().header("Authorization"), kBearer);
        if (sameOrigin) {
            QVERIFY(ok);
            QCOMPARE(service.requests().size(), 2);
            // The second request followed the Location path, still with the token.
            QCOMPARE(service.requests().at(1).path, nextPath);
            QCOMPARE(service.requests().at(1).header("Authorization"), kBearer);
        } else if (redirect) {
            // The refused hop is never made.
            QVERIFY(!ok);
            QVERIFY(other.requests().isEmpty());
        } else {
            QVERIFY(ok);
            QCOMPARE(other.requests().size(), 1);
            QVERIFY(other.requests().constFirst().header("Authorization").isEmpty());
            QVERIFY(service.requests().isEmpty());
        }
    }

    // However many requests of the open session come back 401 together, the session ends once:
    // each caller gets SessionEnded, the token is gone, and later requests carry none.
    void refusedSessionEndsOnce()
    {
        logIn(kToken);
        // Both the session's signal and the navigator's must fire exactly once.
        QSignalSpy sessionEnded(&Session::instance(), &Session::sessionEnded);
        QSignalSpy returned(&Navigator::instance(), &Navigator::sessionEnded);
        ScriptedServer server;
        server.useAsService();
        // All three endpoints refuse, each through a different transport path.
        server.route("getgroups.php", Reply::json(401, kRefused));
        // The challenge a bearer service sends: Qt must not take it as its own to answer.
        server.route("joingroup.php",
                     Reply::json(401, kRefused)
                         .withHeader("WWW-Authenticate", R"(Bearer error="invalid_token")"));
        server.route("report.php", Reply::json(401, kRefused));

        QObject context;
        Capture<QList<Group>> list;
        Capture<CommandAnswer> command;
        Capture<QByteArray> document;
        // -1 means the callback never ran.
        int endedBeforeAnswer = -1;
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712")), &context,
                        [&, callback = list.callback()](Result<QList<Group>> r) {
                            endedBeforeAnswer = int(sessionEnded.count());
                            callback(std::move(r));
                        });
        Endpoints::send(Endpoints::joinGroup(QStringLiteral("0712"), QStringLiteral("1")), &context,
                        command.callback());
        Webservice::download(Endpoints::report({}).url(), &context, {}, document.callback());
        QVERIFY(list.wait());
        QVERIFY(command.wait());
        QVERIFY(document.wait());

        // Every caller, not just the first, gets `SessionEnded` with status 401.
        for (const Failure &failure : {list.failure(), command.failure(), document.failure()}) {
            QCOMPARE(failure.kind, Failure::Kind::SessionEnded);
            QCOMPARE(failure.httpStatus, 401);
        }
        QCOMPARE(sessionEnded.count(), 1);
        QCOMPARE(returned.count(), 1);
        // The first caller to hear of it had its answer before the way back began.
        QCOMPARE(endedBeforeAnswer, 0);
        QVERIFY(Session::instance().token().isEmpty());
        QVERIFY(!Session::instance().loggedIn());
        // All three requests went out with the token before the refusals ended the session.
        QCOMPARE(server.requests().size(), 3);
        for (const RecordedRequest &request : server.requests())
            QCOMPARE(request.header("Authorization"), kBearer);

        // Without a session a 401 is a status like any other, and ends nothing.
        Capture<QList<Group>> later;
        // This request is sent after the session has ended and carries no token.
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712")), &context, later.callback());
        QVERIFY(later.wait());
        QCOMPARE(later.failure().kind, Failure::Kind::HttpStatus);
        QCOMPARE(later.failure().httpStatus, 401);
        QVERIFY(server.requests().constLast().header("Authorization").isEmpty());
        // The later 401 did not end the session a second time.
        QCOMPARE(sessionEnded.count(), 1);
    }

    // A refusal that arrives after a new login belongs to the session before it.
    void lateRefusalOfAnEarlierSessionEndsNothing()
    {
        logIn(QStringLiteral("first"));
        ScriptedServer server;
        server.useAsService();
        // The refusal is held back 300 ms, so the second login happens while the first request is
        // still open.
        server.enqueue(Reply::json(401, kRefused).after(300));
        QObject context;
        Capture<QList<Group>> list;
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712")), &context, list.callback());
        // Ensures the request was sent under the first token before logging in again.
        QVERIFY(server.waitForRequests(1));
        logIn(kToken);
        // The spy is created after the new login, so only a later ending would count.
        QSignalSpy sessionEnded(&Session::instance(), &Session::sessionEnded);
        QVERIFY(list.wait());
        // The old request's caller still learns that its session ended.
        QCOMPARE(list.failure().kind, Failure::Kind::SessionEnded);
        // The new session keeps its token and stays logged in.
        QCOMPARE(sessionEnded.count(), 0);
        QCOMPARE(Session::instance().token(), kToken);
        QVERIFY(Session::instance().loggedIn());
    }
};

QTEST_MAIN(TestBearer)
#include "tst_bearer.moc"
