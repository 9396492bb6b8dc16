// kovalo-devserver: a local stand-in for the group-savings web service, answering every call of
// the client from a SQLite database. For development, demos and end-to-end tests on one machine.
#include "database.h"
#include "demodata.h"
#include "pinhash.h"
#include "service.h"

#include <httplib.h>
#include <sodium.h>

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

// Upload bodies carry up to 5 MiB of picture plus the multipart framing.
constexpr size_t maxBodyBytes = 5 * 1024 * 1024 + 64 * 1024;

// Uses Qt's generic data location, or ~/.local/share when Qt reports none, with a folder of the
// program's name appended. main creates the folder later with mkpath.
QString defaultDataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share");
    return dir + QStringLiteral("/kovalo-devserver");
}

// Installs three hooks on the HTTP server. One logs a line per request, one gives a JSON body to
// error statuses that have none yet, and one answers 500 in JSON when a handler throws.
void installLogging(httplib::Server &server)
{
    // Method, path and status only: query strings and bodies may carry PINs.
    server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        Service::log(
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromStdString(request.method), QString::fromStdString(request.path))
                .arg(response.status));
    });
    server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // A body a handler already wrote is kept. Only bare errors get the generic JSON answer,
        // such as 413 from the size limit or 404 for a path no route matches.
        if (!response.body.empty())
            return;
        const QString message = response.status == 413
                                    ? QStringLiteral("The request is too large.")
                                    : QStringLiteral("The request could not be served.");
        // The answer keeps the status that triggered the handler.
        const int status = response.status;
        Service::sendJson(response, Service::answer(0, message), status);
    });
    server.set_exception_handler(
        [](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
            Service::sendJson(response,
                              Service::answer(0, QStringLiteral("The service could not complete "
                                                                "the request.")),
                              500);
        });
}

} // namespace

int main(int argc, char *argv[])
{
    // Everything this writes is for its owner only: the database, its journal, the pictures.
    ::umask(S_IRWXG | S_IRWXO);
    // The Qt application below needs a platform plugin. offscreen lets it start without a display,
    // while a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kovalo-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Local stand-in for the Kovalo group-savings web service. Prints the port it listens on "
        "alone on one line of standard output once it is ready."));
    parser.addHelpOption();
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port (default 8765; 0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("SQLite database file."),
                                      QStringLiteral("path"));
    const QCommandLineOption filesOption(QStringLiteral("files"),
                                         QStringLiteral("Directory for pictures (default: next "
                                                        "to the database)."),
                                         QStringLiteral("dir"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("\"demo\": fill an empty database with "
                                                       "demo groups."),
                                        QStringLiteral("set"));
    const QCommandLineOption certOption(QStringLiteral("tls-cert"),
                                        QStringLiteral("PEM certificate: serve HTTPS."),
                                        QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("tls-key"),
                                       QStringLiteral("PEM private key for --tls-cert."),
                                       QStringLiteral("file"));
    const QCommandLineOption fastHashOption(
        QStringLiteral("fast-hash"),
        QStringLiteral("Hash new PINs with the minimum cost (throw-away test databases only)."));
    const QCommandLineOption otpOption(QStringLiteral("otp-validity"),
                                       QStringLiteral("Seconds a PIN-reset code stays valid "
                                                      "(default 600)."),
                                       QStringLiteral("seconds"), QStringLiteral("600"));
    const QCommandLineOption attemptsOption(
        QStringLiteral("attempts-per-minute"),
        QStringLiteral("Logins and PIN-reset calls one client address may make in a minute "
                       "(default 30)."),
        QStringLiteral("count"), QStringLiteral("30"));
    const QCommandLineOption clockFileOption(
        QStringLiteral("test-clock-file"),
        QStringLiteral("Tests only: a file holding a number of seconds added to the clock for "
                       "sessions, login holds and reset codes."),
        QStringLiteral("file"));
    // Not const, because setFlags hides it from --help.
    QCommandLineOption codeSpaceOption(QStringLiteral("group-code-space"),
                                       QStringLiteral("How many group codes may be handed out, "
                                                      "from 10000 up (tests only)."),
                                       QStringLiteral("count"), QStringLiteral("90000"));
    codeSpaceOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({hostOption, portOption, dbOption, filesOption, seedOption, certOption,
                       keyOption, fastHashOption, otpOption, attemptsOption, clockFileOption,
                       codeSpaceOption});
    // process prints help, or an error for unknown options, and exits by itself.
    parser.process(app);

    // Every startup error goes to standard error and ends the program with exit status 2 before
    // anything listens.
    const auto fail = [](const QString &message) {
        std::fprintf(stderr, "kovalo-devserver: %s\n", message.toLocal8Bit().constData());
        return 2;
    };

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    // 0 is allowed here and later means "pick any free port".
    if (!ok || port < 0 || port > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));
    const int otpValidity = parser.value(otpOption).toInt(&ok);
    // 0 is accepted as a reset code validity.
    if (!ok || otpValidity < 0)
        return fail(QStringLiteral("--otp-validity must be a whole number of seconds"));
    const int attemptsPerMinute = parser.value(attemptsOption).toInt(&ok);
    if (!ok || attemptsPerMinute < 1)
        return fail(QStringLiteral("--attempts-per-minute must be a whole number from 1"));
    const int codeSpace = parser.value(codeSpaceOption).toInt(&ok);
    // At most 90000 codes, the count of numbers from 10000 through 99999.
    if (!ok || codeSpace < 1 || codeSpace > 90000)
        return fail(QStringLiteral("--group-code-space must be a number from 1 to 90000"));
    if (parser.isSet(seedOption) && parser.value(seedOption) != QLatin1String("demo"))
        return fail(QStringLiteral("--seed knows only \"demo\""));
    // Both TLS files or neither. One without the other is refused.
    if (parser.isSet(certOption) != parser.isSet(keyOption))
        return fail(QStringLiteral("--tls-cert and --tls-key go together"));
    // libsodium must be initialised before any PIN hashing; a negative result means it cannot be
    // used.
    if (sodium_init() < 0)
        return fail(QStringLiteral("libsodium could not start"));
    // Set before the database is opened or seeded, so every PIN hashed in this run uses the same
    // cost.
    PinHash::setFast(parser.isSet(fastHashOption));

    const QString dbPath = parser.isSet(dbOption)
                               ? parser.value(dbOption)
                               : defaultDataDir() + QStringLiteral("/kovalo.sqlite");
    const QString filesDir = parser.isSet(filesOption)
                                 ? parser.value(filesOption)
                                 : QFileInfo(dbPath).absolutePath() + QStringLiteral("/files");
    // mkpath also succeeds when the directory already exists, so reruns on the same data pass.
    if (!QDir().mkpath(QFileInfo(dbPath).absolutePath()) || !QDir().mkpath(filesDir))
        return fail(QStringLiteral("cannot create the data directories"));
    // The picture folders of an older run may be readable by everyone (the files directory
    // itself may be one the user named and keeps other things in: it is left as it is).
    for (const char *folder : {"/profilepics", "/chamaimages"})
        ::chmod(QFile::encodeName(filesDir + QLatin1String(folder)).constData(), S_IRWXU);

    Database db;
    try {
        // Opening, the name migration and seeding may throw. Any std::exception is reported with
        // the database path and ends the program with status 2.
        db.open(dbPath);
        Category::migrateNames(db);
        // The log line appears only when seedDemoData returns true.
        if (parser.isSet(seedOption) && seedDemoData(db, filesDir))
            Service::log(QStringLiteral("demo data written to %1").arg(dbPath));
    } catch (const std::exception &error) {
        return fail(QStringLiteral("database %1: %2").arg(dbPath, QString::fromUtf8(error.what())));
    }

    std::unique_ptr<httplib::Server> server;
    if (parser.isSet(certOption)) {
        // SSLServer loads the PEM files when constructed, and is_valid reports whether its TLS
        // context could be set up.
        auto tls =
            std::make_unique<httplib::SSLServer>(parser.value(certOption).toLocal8Bit().constData(),
                                                 parser.value(keyOption).toLocal8Bit().constData());
        if (!tls->is_valid())
            return fail(QStringLiteral("cannot load the TLS certificate or key"));
        server = std::move(tls);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // httplib refuses larger bodies with 413 before any handler runs, and the error handler above
    // gives that refusal a JSON body.
    server->set_payload_max_length(maxBodyBytes);
    installLogging(*server);
    Service::refuseSecretsInQuery(*server);

    ServiceConfig config;
    config.filesDir = filesDir;
    config.resetCodeValiditySeconds = otpValidity;
    config.attemptsPerMinute = attemptsPerMinute;
    config.groupCodeSpace = codeSpace;
    if (parser.isSet(clockFileOption)) {
        // Read at every look at the clock, so a test moves time by rewriting the file.
        config.clock = [path = parser.value(clockFileOption)] {
            QFile file(path);
            // A missing or unreadable file, or text that is not a number, gives an offset of 0,
            // which is the real clock.
            const qint64 offset = file.open(QIODevice::ReadOnly)
                                      ? file.readAll().trimmed().toLongLong()
                                      : 0;
            return QDateTime::currentSecsSinceEpoch() + offset;
        };
        Service::log(QStringLiteral("test clock: offsets read from %1")
                         .arg(parser.value(clockFileOption)));
    }
    // Routes are registered on the same server only after the service exists, since every
    // registration takes it.
    Service service(db, config);
    registerAccountRoutes(service, *server);
    registerGroupRoutes(service, *server);
    registerMemberRoutes(service, *server);
    registerTransactionRoutes(service, *server);
    registerAdminRoutes(service, *server);
    registerReportRoutes(service, *server);
    registerPictureRoutes(service, *server);

    const std::string host = parser.value(hostOption).toStdString();
    int boundPort = port;
    // bind_to_any_port returns the chosen port, or a negative value on failure. bind_to_port only
    // reports success, so the requested port is kept or replaced by -1.
    if (port == 0) {
        boundPort = server->bind_to_any_port(host);
    } else if (!server->bind_to_port(host, port)) {
        boundPort = -1;
    }
    if (boundPort <= 0)
        return fail(QStringLiteral("cannot listen on %1:%2")
                        .arg(parser.value(hostOption), parser.value(portOption)));

    // The port alone on one line is the readiness signal the help text promises. The flush sends
    // it through a pipe at once instead of leaving it in the stdout buffer.
    std::printf("%d\n", boundPort);
    std::fflush(stdout);
    Service::log(
        QStringLiteral("listening on %1://%2:%3 (database %4)")
            .arg(parser.isSet(certOption) ? QStringLiteral("https") : QStringLiteral("http"),
                 parser.value(hostOption))
            .arg(boundPort)
            .arg(dbPath));

    // The HTTP thread pool serves requests; this thread stays free for the report rendering
    // that Qt's text layout wants on the GUI thread.
    std::thread listener([&] {
        // listen_after_bind blocks until the server stops. When it returns, quit is queued onto
        // the main thread's event loop so app.exec ends too.
        server->listen_after_bind();
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = app.exec();
    // However the event loop ended, stop makes listen_after_bind return, so the join below does
    // not wait forever.
    server->stop();
    listener.join();
    return result;
}
