// How long the demo service takes to become usable: from starting
// `kovalo-devserver --seed demo --port 0 --db <fresh file>` to its port line, and to the first
// group list the client reads from it after logging in. The run command and every end-to-end test pay this once;
// the goal is under a second. Each iteration starts from an empty database, so the time
// includes creating the schema and seeding the demo data.

#include "devserverprocess.h"
#include "endpoints.h"
#include "group.h"
#include "serviceaddress.h"
#include "session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kLimitMs = 60000;
const QString kDemoPhone = QStringLiteral("0712345678");

// One devserver on a fresh database with real PIN hashing, as the run command starts it;
// stopped (outside the timing) when it goes away.
class DemoServer : public DevServerProcess
{
public:
    DemoServer() { setFastHash(false); }

    // Starts the process and blocks until it prints its port; 0 when it never does.
    int startDemo()
    {
        DevServerProcess::start({QStringLiteral("--seed"), QStringLiteral("demo")});
        return port();
    }
};

// Waits for one request of the client's catalogue; nothing when it took longer than the limit.
template <typename T> std::optional<Result<T>> sendAndWait(const Endpoints::Request<T> &request)
{
    QObject context;
    QEventLoop loop;
    std::optional<Result<T>> answer;
    Endpoints::send(request, &context, [&](Result<T> result) {
        answer.emplace(std::move(result));
        loop.quit();
    });
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    if (!answer)
        loop.exec();
    return answer;
}

// The demo user logs in and reads the groups, as the app does, through the client's own
// catalogue and record readers.
bool loadDemoGroups()
{
    const auto login = sendAndWait(Endpoints::login(kDemoPhone, QStringLiteral("1234"), {}));
    if (!login || !login->ok() || login->value().code != 1 || !login->value().user)
        return false;
    const UserDetails &details = *login->value().user;
    Session::instance().logIn({details.fname, details.lname, details.phone, details.image},
                              login->value().token);
    const auto groups = sendAndWait(Endpoints::getGroups(kDemoPhone));
    return groups && groups->ok() && !groups->value().isEmpty();
}

void BM_StartToPortLine(benchmark::State &state)
{
    for (auto _ : state) {
        DemoServer server;
        QElapsedTimer timer;
        timer.start();
        const int port = server.startDemo();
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
        const int port = server.startDemo();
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
    // The session writes the logged-in user through to preferences: keep them out of the user's.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
