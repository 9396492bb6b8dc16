/*
 * Starts the application. The command line and the environment are read first, in a short-lived
 * core application. The service origin is checked before any window exists, and a refused origin
 * ends the process with code 2. Then come the GUI application, translations with a fixed number
 * and date locale, fonts, the style, and the push messaging instance. The QML engine gets the
 * shared network factory and loads the main view. Optional switches quit after the first frame or
 * save a screenshot. After the event loop ends, the push instance is cleared before its owner is
 * destroyed.
 */
#include "appfonts.h"
#include "memorypolicy.h"
#include "myhttpoverrides.h"
#include "pushmessaging.h"
#include "serviceaddress.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <chrono>
#include <cstdio>

// Links the statically built QML module's plugin in, so its types are registered when the engine
// imports the module.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// Saves a picture of the window after delayMs; used by scripts/screenshot.sh under Xvfb.
void scheduleScreenshot(QQmlApplicationEngine &engine, const QString &path, int delayMs, bool quit)
{
    // The engine is the timer's context, so the shot is dropped if the engine is gone first. The
    // path and the quit flag are copied into the lambda.
    QTimer::singleShot(delayMs, &engine, [&engine, path, quit] {
        const auto roots = engine.rootObjects();
        // A root that is not a QQuickWindow gives a null window, which counts as a failed save.
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        const bool saved = window && window->grabWindow().save(path);
        std::fprintf(saved ? stdout : stderr, "%s %s\n",
                     saved ? "screenshot saved:" : "screenshot failed:", qPrintable(path));
        std::fflush(stdout);
        // Exit code 0 or 1 tells the calling script whether the file was written.
        if (quit)
            QCoreApplication::exit(saved ? 0 : 1);
    });
}

struct Options
{
    QString origin;
    QString screenshot;
    int screenshotDelayMs = 3000;
    bool quitAfterScreenshot = false;
    bool quitAfterFirstFrame = false;
};

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("kovalo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kovalo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOVALO_VERSION));
}

// Parsed before the GUI exists, so --help, --version and a bad origin answer without a display.
Options parseOptions(int argc, char *argv[])
{
    // parseApp is destroyed when this function returns. process() ends the program itself for
    // --help, --version and unknown options.
    QCoreApplication parseApp(argc, argv);
    setApplicationNames();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kovalo: group savings for chamas and welfare groups"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption originOption(
        QStringLiteral("service-origin"),
        QStringLiteral("Origin of the web service (https://host[:port]; http only on loopback). "
                       "Also read from KOVALO_SERVICE_ORIGIN."),
        QStringLiteral("URL"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Save a PNG of the window to FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption delayOption(
        QStringLiteral("screenshot-delay"),
        QStringLiteral("Milliseconds to wait before the screenshot (default 3000)."),
        QStringLiteral("MS"), QStringLiteral("3000"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after-screenshot"),
                                        QStringLiteral("Quit once the screenshot is saved."));
    const QCommandLineOption firstFrameOption(
        QStringLiteral("quit-after-first-frame"),
        QStringLiteral("Quit with exit code 0 once the first frame is drawn, printing its "
                       "wall-clock time (start-up measurements, bench/startup.sh)."));
    parser.addOptions({originOption, screenshotOption, delayOption, quitOption, firstFrameOption});
    parser.process(parseApp);

    Options options;
    // The command line wins over the environment. With the variable set to A and --service-origin
    // B, the origin is B.
    options.origin = qEnvironmentVariable("KOVALO_SERVICE_ORIGIN");
    if (parser.isSet(originOption))
        options.origin = parser.value(originOption);
    options.screenshot = parser.value(screenshotOption);
    // A value that is not a number becomes 0, so the shot is taken as soon as the event loop runs.
    options.screenshotDelayMs = parser.value(delayOption).toInt();
    options.quitAfterScreenshot = parser.isSet(quitOption);
    options.quitAfterFirstFrame = parser.isSet(firstFrameOption);
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryPolicy::returnLargeBlocks();
    const Options options = parseOptions(argc, argv);
    {
        // The built-in origin passes the same rule as one given at start.
        const QString origin = options.origin.isEmpty() ? ServiceAddress::origin() : options.origin;
        QString error;
        if (!ServiceAddress::setOrigin(origin, &error)) {
            std::fprintf(stderr, "kovalo: the service origin is refused: %s\n", qPrintable(error));
            return 2;
        }
    }

    QGuiApplication app(argc, argv);
    setApplicationNames();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kovalo"));
    // Desktops match the window to the installed desktop entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("ke.kovalo.Kovalo"));

    // The words follow the system's language; amounts and dates keep their fixed format.
    Translations::install(app, QLocale::system());
    // The system locale has already been handed to Translations::install, so changing the default
    // here does not change the language chosen.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppFonts::registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    auto push = PushMessaging::createForPlatform();
    // push owns the object. The global only points at it, which is why it is reset to null after
    // the loop.
    PushMessaging::setInstance(push.get());

    // Picture loads of the QML engine go through the same factory as every service request.
    MyHttpOverrides httpOverrides;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&httpOverrides);
    // Lets the engine find modules compiled into the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Queued, so the exit request reaches the event loop instead of running inside the creation
    // code.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Kovalo/Main.qml")));
    // Main.qml produced no root object.
    if (engine.rootObjects().isEmpty())
        return 1;

    if (options.quitAfterFirstFrame) {
        // frameSwapped may come from the render thread; leave from the event loop.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // The first-frame measurement needs a window root; any other root fails with code 1.
        if (!window)
            return 1;
        // The application is the context, so the lambda runs on the main thread whichever thread
        // emits the signal.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                // The wall clock of the first frame, so that a benchmark can tell start-up
                // apart from the exit that follows.
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first frame at %lld us\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::microseconds>(now)
                                    .count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    if (!options.screenshot.isEmpty())
        scheduleScreenshot(engine, options.screenshot, options.screenshotDelayMs,
                           options.quitAfterScreenshot);

    const int code = QGuiApplication::exec();
    // From here on, instance() falls back to the static absent object instead of pointing at push,
    // which is destroyed on return.
    PushMessaging::setInstance(nullptr);
    return code;
}
