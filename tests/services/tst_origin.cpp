/*
 * Checks that requests only go to an acceptable origin: a 307 redirect of the login POST, a
 * plain-HTTP form post made straight through the transport, and an origin given to the app binary
 * at start. Each check uses a ScriptedServer or a child process and expects a typed Failure::Kind
 * or an exit message. `Webservice::resetSettings()` runs in init, so each test and each data row
 * starts from the same settings. It runs again in cleanupTestCase, so no setting outlives the run.
 */
#include "capture.h"
#include "endpoints.h"
#include "scriptedserver.h"
#include "serviceaddress.h"
#include "testtls.h"
#include "webservice.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace std::chrono_literals;

// Registered so that `Failure::Kind` can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Failure::Kind)

class TestOrigin : public QObject
{
    Q_OBJECT

private slots:
    void init() { Webservice::resetSettings(); }
    void cleanupTestCase() { Webservice::resetSettings(); }

    // A login form is posted to the service, which redirects it (307 keeps the POST): only a
    // target on the same origin may receive it.
    void loginRedirect_data()
    {
        // The placeholders are filled in `loginRedirect()`, because the second servers' ports are
        // known only once those servers exist.
        QTest::addColumn<QByteArray>("target"); // {tls}/{plain}: the second servers' ports
        QTest::addColumn<bool>("followed");
        // A relative Location resolves against the service itself, so scheme, host and port all
        // match.
        QTest::newRow("same origin, other path") << QByteArray("/kovaloapi/login2.php") << true;
        QTest::newRow("another HTTPS host")
            << QByteArray("https://localhost:{tls}/kovaloapi/login.php") << false;
        // The second TLS server holds its own port, which cannot be the service's, so only the
        // port differs here.
        QTest::newRow("another HTTPS port")
            << QByteArray("https://127.0.0.1:{tls}/kovaloapi/login.php") << false;
        QTest::newRow("plain HTTP") << QByteArray("http://127.0.0.1:{plain}/kovaloapi/login.php")
                                    << false;
    }

    void loginRedirect()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, followed);
        // Trust is set before the TLS servers are made, so the handshake with them succeeds and
        // only the redirect rule decides the outcome.
        TestTls::trustTestCa();
        ScriptedServer service(TestTls::serverConfiguration());
        ScriptedServer otherTls(TestTls::serverConfiguration());
        ScriptedServer otherPlain;
        // Every possible target serves this same parseable body, so `login.ok()` is true exactly
        // when the redirect was followed.
        const QByteArray ok = "{\"code\":0,\"message\":\"Wrong PIN\"}";
        otherTls.route("login.php", Reply::json(200, ok));
        otherPlain.route("login.php", Reply::json(200, ok));
        service.route("login2.php", Reply::json(200, ok));
        // `replace` returns the array itself, so both placeholders are filled in one chain once
        // the ports exist.
        target.replace("{tls}", QByteArray::number(otherTls.port()))
            .replace("{plain}", QByteArray::number(otherPlain.port()));
        // The redirect is routed only after the target holds real ports.
        service.route("login.php", Reply::redirect(target, 307));
        service.useAsService();

        QObject context;
        Capture<LoginAnswer> login;
        // The PIN "1234" goes in the form body, which is how the followed case finds
        // `password=1234` at the new path.
        Endpoints::send(Endpoints::login(QStringLiteral("0712345678"), QStringLiteral("1234"),
                                         QStringLiteral("key")),
                        &context, login.callback());
        QVERIFY(login.wait(10000));
        QCOMPARE(login.calls(), 1);
        QCOMPARE(login.ok(), followed);
        if (followed) {
            // A followed 307 must re-post the same form, body included.
            QCOMPARE(service.requestsTo("login2.php").size(), 1);
            QVERIFY(service.requestsTo("login2.php").at(0).body.contains("password=1234"));
        } else {
            // A refused redirect must not reach the other servers at all: both record no request.
            QCOMPARE(login.failure().kind, Failure::Kind::InsecureRedirect);
            QVERIFY(otherTls.requests().isEmpty());
            QVERIFY(otherPlain.requests().isEmpty());
        }
    }

    // The transport itself will not send in the clear beyond this device, whatever the address.
    void transportRefusesPlainHttp_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Failure::Kind>("kind");
        // A non-loopback literal address is refused before any connection is tried.
        QTest::newRow("plain HTTP to a public address")
            << QStringLiteral("http://192.0.2.10/kovaloapi/login.php")
            << Failure::Kind::UnsafeAddress;
        QTest::newRow("plain HTTP to a host name")
            << QStringLiteral("http://service.example/kovaloapi/login.php")
            << Failure::Kind::UnsafeAddress;
        // Allowed, and nothing listens there: the failure is the network's.
        QTest::newRow("plain HTTP on loopback")
            << QStringLiteral("http://127.0.0.1:1/kovaloapi/login.php") << Failure::Kind::Network;
    }

    void transportRefusesPlainHttp()
    {
        QFETCH(QString, url);
        QFETCH(Failure::Kind, kind);
        QObject context;
        Capture<HttpAnswer> answer;
        // Posting straight through Webservice bypasses Endpoints, so the refusal has to come from
        // the transport itself.
        Webservice::postForm(QUrl(url), {{QStringLiteral("password"), QStringLiteral("1234")}},
                             &context, answer.callback());
        // Even a request refused before sending must answer through the callback.
        QVERIFY(answer.wait(10000));
        QVERIFY(!answer.ok());
        QCOMPARE(answer.failure().kind, kind);
    }

    // The app will not start with an origin the rule refuses, from the command line or the
    // environment, and says why.
    void appRefusesOriginAtStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::newRow("command line")
            << QStringList{QStringLiteral("--service-origin"), QStringLiteral("http://service.example")}
            << QString();
        QTest::newRow("environment") << QStringList() << QStringLiteral("http://192.0.2.10:8765");
    }

    void appRefusesOriginAtStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the app start its GUI without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The variable is set only for the environment row, so the command-line row tests the
        // argument alone.
        if (!environment.isEmpty())
            env.insert(QStringLiteral("KOVALO_SERVICE_ORIGIN"), environment);
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(KOVALO_APP_BIN), arguments);
        // Fails here if the app does not exit within 60 s, for example if it started normally.
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 2 separates a deliberate refusal from a crash.
        QCOMPARE(app.exitCode(), 2);
        const QString error = QString::fromLocal8Bit(app.readAllStandardError());
        // The standard-error text is printed as the failure message, so a mismatch shows what the
        // app said.
        QVERIFY2(error.contains(QStringLiteral("plain HTTP is only allowed on loopback")),
                 qPrintable(error));
    }
};

// Runs on a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestOrigin)
#include "tst_origin.moc"
