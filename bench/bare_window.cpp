// The bare Qt Quick Controls (Material) window that bench/startup.sh starts beside the
// application: same window size, one label, QML compiled ahead of time like the app's. With
// --quit-after-first-frame it leaves, with exit code 0, once its first frame is on screen, and
// prints that frame's wall-clock time as the app does.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption quitOption(QStringLiteral("quit-after-first-frame"),
                                        QStringLiteral("Quit once the first frame is drawn."));
    parser.addOption(quitOption);
    parser.process(app);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    const bool quit = parser.isSet(quitOption);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [quit](QObject *root, const QUrl &) {
                         auto *window = qobject_cast<QQuickWindow *>(root);
                         if (!window) {
                             QCoreApplication::exit(1);
                             return;
                         }
                         if (quit)
                             QObject::connect(
                                 window, &QQuickWindow::frameSwapped, qApp,
                                 [] {
                                     const auto now =
                                         std::chrono::system_clock::now().time_since_epoch();
                                     std::printf(
                                         "first frame at %lld us\n",
                                         static_cast<long long>(
                                             std::chrono::duration_cast<
                                                 std::chrono::microseconds>(now)
                                                 .count()));
                                     std::fflush(stdout);
                                     QCoreApplication::exit(0);
                                 },
                                 Qt::QueuedConnection);
                     });
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/BareWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
