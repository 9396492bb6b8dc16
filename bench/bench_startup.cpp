// Time to the first frame of the application root (the login screen) against a bare Qt Quick
// window, both loaded and shown the same way in one run. Prints both times and their ratio.
#include "appfonts.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

const QByteArray bareWindow = QByteArrayLiteral(
    "import QtQuick\nimport QtQuick.Controls\nApplicationWindow { width: 411; height: 823; "
    "visible: true; Label { anchors.centerIn: parent; text: \"Kovalo\" } }\n");

// Milliseconds from creating the engine to the first frame the window has drawn; -1 when no
// frame came within ten seconds.
double firstFrameMs(bool kovaloRoot)
{
    QElapsedTimer clock;
    clock.start();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (kovaloRoot)
        engine.load(QUrl(QStringLiteral("qrc:/Kovalo/Main.qml")));
    else
        engine.loadData(bareWindow);
    auto *window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return -1;
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return drawn ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The two alternate, so that both see the same machine state; the machine is shared, so the
// medians (and their ratio) are the figures to read, the means only beside them.
void BM_FirstFrame(benchmark::State &state)
{
    std::vector<double> bare;
    std::vector<double> login;
    for (auto _ : state) {
        bare.push_back(firstFrameMs(false));
        login.push_back(firstFrameMs(true));
    }
    const double bareMedian = median(bare);
    const double loginMedian = median(login);
    state.counters["bare_ms"] = bareMedian;
    state.counters["login_ms"] = loginMedian;
    state.counters["ratio"] = bareMedian > 0 ? loginMedian / bareMedian : 0;
    const double bareSum = std::accumulate(bare.begin(), bare.end(), 0.0);
    const double loginSum = std::accumulate(login.begin(), login.end(), 0.0);
    state.counters["ratio_of_means"] = bareSum > 0 ? loginSum / bareSum : 0;
}
BENCHMARK(BM_FirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KovaloBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_startup"));
    QSettings().clear();
    AppFonts::registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
