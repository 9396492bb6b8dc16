// How long the demo service takes to become usable: from starting
// `kovalo-devserver --seed demo --port 0 --db <fresh file>` to its port line, and to the first
// group list the client reads from it. The run command and every end-to-end test pay this once;
// the goal is under a second. Each iteration starts from an empty database, so the time
// includes creating the schema and seeding the demo data.

#include "endpoints.h"
#include "group.h"
#include "serviceaddress.h"
#include "webservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <optional>

#ifndef KOVALO_DEVSERVER_BIN
#define KOVALO_DEVSERVER_BIN "kovalo-devserver" // from PATH when the build has no devserver
#endif

namespace {

constexpr int kLimitMs = 60000;
const QString kDemoPhone = QStringLiteral("0712345678");

// One devserver on a fresh database; stopped (outside the timing) when it goes away.
class DemoServer
{
public:
    DemoServer()
    {
        m_process.setProgram(QStringLiteral(KOVALO_DEVSERVER_BIN));
        m_process.setArguments({QStringLiteral("--seed"), QStringLiteral("demo"),
                                QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--db"),
                                m_dir.filePath(QStringLiteral("demo.sqlite"))});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    DemoServer(const DemoServer &) = delete;
    DemoServer &operator=(const DemoServer &) = delete;

    ~DemoServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Starts the process and blocks until it prints its port; 0 when it never does.
    int start()
    {
        m_process.start();
        static const QRegularExpression portLine(QStringLiteral("^([0-9]+)$"),
                                                 QRegularExpression::MultilineOption);
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kLimitMs) {
            if (!m_process.waitForReadyRead(50) && m_process.state() == QProcess::NotRunning)
                return 0;
            out += m_process.readAllStandardOutput();
            const auto match = portLine.match(QString::fromUtf8(out));
            if (match.hasMatch())
                return match.captured(1).toInt();
        }
        return 0;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// The demo user's groups through the client's own catalogue and record reader.
bool loadDemoGroups()
{
    QObject context;
    QEventLoop loop;
    std::optional<bool> loaded;
    Webservice::load(Group::all(Endpoints::getGroups(kDemoPhone).target()), &context,
                     [&](Result<QList<Group>> groups) {
                         loaded = groups.ok() && !groups.value().isEmpty();
                         loop.quit();
                     });
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    if (!loaded)
        loop.exec();
    return loaded.value_or(false);
}

void BM_StartToPortLine(benchmark::State &state)
{
    for (auto _ : state) {
        DemoServer server;
        QElapsedTimer timer;
        timer.start();
        const int port = server.start();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (port == 0) {
            state.SkipWithError("the devserver did not report its port");
            return;
        }
    }
}

void BM_StartToFirstGroupList(benchmark::State &state)
{
    for (auto _ : state) {
        DemoServer server;
        QElapsedTimer timer;
        timer.start();
        const int port = server.start();
        if (port == 0 ||
            !ServiceAddress::setOrigin(QStringLiteral("http://127.0.0.1:%1").arg(port))) {
            state.SkipWithError("the devserver did not report its port");
            return;
        }
        const bool loaded = loadDemoGroups();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!loaded) {
            state.SkipWithError("getgroups.php gave no groups for the demo user");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_StartToPortLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToFirstGroupList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the transport runs on Qt's event loop
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
