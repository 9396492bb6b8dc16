// A category list of 10,000 transactions: from the answer's bytes to the screen's filled list
// model, and one search keystroke over it. Each is reported as a ratio against a baseline
// measured in the same run, interleaved with it so both see the same machine state:
//   - the fill against a bare QJsonDocument::fromJson of the same bytes;
//   - the keystroke (five search fields: name, amount, TID, payment code, loan) against the
//     shared list model's own search baseline (two fields, as in bench_listmodel).
// The machine is shared, so besides the mean the ratio of the fastest runs is reported:
// contention only ever adds time.

#include "categorytransactions.h"
#include "endpoints.h"
#include "listmodeltyped.h"
#include "memorypolicy.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <random>

#include <unistd.h>

namespace {

constexpr int transactionCount = 10000;
constexpr int members = 30; // a typical group

QByteArray quoted(const QString &text)
{
    QByteArray out = text.toUtf8();
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

// An answer like the service's: every value a JSON string, some names not ASCII.
QByteArray makeCategoryAnswer(int count)
{
    const QStringList first{QStringLiteral("Wanjikũ"),  QStringLiteral("Otieno"),
                            QStringLiteral("Achieng"),  QStringLiteral("Kamau"),
                            QStringLiteral("Nyambura"), QStringLiteral("Kiprotich"),
                            QStringLiteral("Zoë"),      QStringLiteral("Mũthoni")};
    const QStringList last{QStringLiteral("Mwangi"), QStringLiteral("Odhiambo"),
                           QStringLiteral("Wafula"), QStringLiteral("Njoroge"),
                           QStringLiteral("Chebet"), QStringLiteral("Kĩmani")};
    const QStringList types{QStringLiteral("Loan Payment"), QStringLiteral("Loan Interest"),
                            QStringLiteral("Contribution Payment")};
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        const QString amount = QString::number(100 + (i * 37) % 50000) +
                               (i % 2 ? QStringLiteral(".50") : QStringLiteral(".00"));
        out += "{\"t_id\":" + quoted(QString::number(100000 + i));
        out += ",\"t_type\":" + quoted(types[i % types.size()]);
        out += ",\"amount\":" + quoted(amount);
        out += ",\"loanID\":" + quoted(QStringLiteral("WM-%1").arg(i % 997));
        out += ",\"description\":" +
               quoted(i % 5 ? QStringLiteral(" ") : QStringLiteral("Paid through M-Pesa"));
        out += ",\"created_date\":" + quoted(QStringLiteral("2024-%1-%2 10:%3:00")
                                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                                 .arg(i % 60, 2, 10, QLatin1Char('0')));
        const int member = (i * 7) % members;
        out += ",\"fname\":" + quoted(first[member % first.size()]);
        out += ",\"lname\":" + quoted(last[member % last.size()]);
        out += ",\"status\":" + quoted(QStringLiteral("Approved"));
        out += ",\"isPaid\":" + quoted(i % 3 ? QStringLiteral("1") : QStringLiteral("0"));
        out += ",\"receipt\":" + quoted(QStringLiteral("QK%1XZ").arg(i * 7919 % 1000000, 6, 10,
                                                                     QLatin1Char('0')));
        out += ",\"image\":" + quoted(QStringLiteral("user_%1.jpg").arg(member));
        out += '}';
    }
    out += ']';
    return out;
}

const QByteArray &categoryAnswer()
{
    static const QByteArray bytes = makeCategoryAnswer(transactionCount);
    return bytes;
}

HttpAnswer answer(const QByteArray &body = categoryAnswer())
{
    HttpAnswer a;
    a.status = 200;
    a.contentType = "application/json; charset=utf-8";
    a.body = body;
    return a;
}

// The answer read by the list endpoint's own reader and shown by the screen's own fill.
void fill(CategoryTransactionsState &state, const Endpoints::Request<QList<Transaction>> &request,
          const HttpAnswer &a)
{
    Result<QList<Transaction>> result = request.read(a);
    if (result.ok())
        state.showTransactions(std::move(result).value());
}

// --- The list model's search baseline (as bench_listmodel measures it) ---

struct Entry
{
    QString name;
    QString code;
};

using EntryModel = ListModel<Entry>;

EntryModel::Schema entrySchema()
{
    EntryModel::Schema schema;
    schema.roles = {{"name", [](const Entry &e) { return QVariant(e.name); }},
                    {"code", [](const Entry &e) { return QVariant(e.code); }}};
    schema.searchFields = {[](const Entry &e) { return e.name; },
                           [](const Entry &e) { return e.code; }};
    return schema;
}

QList<Entry> makeEntries(int count)
{
    static const std::array<const char *, 16> syllables = {"ma", "ka", "wa", "di", "bi", "ri",
                                                           "mo", "ga", "sa", "ve", "ne", "to",
                                                           "ju", "ha", "ki", "lu"};
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> pick(0, syllables.size() - 1);
    std::uniform_int_distribution<int> wordLength(2, 4);
    std::uniform_int_distribution<int> wordCount(2, 3);
    std::uniform_int_distribution<int> code(10000, 99999);
    QList<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        const int words = wordCount(random);
        for (int w = 0; w < words; ++w) {
            if (w > 0)
                name += QLatin1Char(' ');
            QString word;
            const int length = wordLength(random);
            for (int s = 0; s < length; ++s)
                word += QLatin1String(syllables.at(pick(random)));
            name += (w == 0 ? word.toUpper() : word);
        }
        entries.append({name, QString::number(code(random))});
    }
    return entries;
}

// Keystrokes that alternate, so every search really runs.
const std::array<QString, 2> baselineKeys = {QStringLiteral("mak"), QStringLiteral("maki")};
const std::array<QString, 2> categoryKeys = {QStringLiteral("wan"), QStringLiteral("wanj")};

// Processor time of this process, so that other programs sharing the machine do not tilt the
// ratio.
double secondsOf(const auto &work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Pair
{
    double ours = 0;
    double base = 0;
    double fastestOurs = 1e9;
    double fastestBase = 1e9;

    void add(double o, double b)
    {
        ours += o;
        base += b;
        fastestOurs = std::min(fastestOurs, o);
        fastestBase = std::min(fastestBase, b);
    }

    void report(benchmark::State &state, const char *oursName, const char *baseName) const
    {
        const auto n = static_cast<double>(state.iterations());
        state.counters[oursName] = 1000 * ours / n;
        state.counters[baseName] = 1000 * base / n;
        state.counters["ratio"] = base > 0 ? ours / base : 0;
        state.counters["ratio_fastest"] = fastestBase > 0 ? fastestOurs / fastestBase : 0;
    }
};

void BM_QJsonDocumentFromJson(benchmark::State &state)
{
    const QByteArray &bytes = categoryAnswer();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
}

void BM_AnswerToFilledList(benchmark::State &state)
{
    const auto request =
        Endpoints::transactionsByCategory(QStringLiteral("2"), QStringLiteral("48213"));
    const HttpAnswer a = answer();
    CategoryTransactionsState screen;
    for (auto _ : state) {
        fill(screen, request, a);
        if (screen.transactions()->count() != transactionCount)
            state.SkipWithError("the list did not fill");
    }
}

// The fill and the bare parse interleaved.
void BM_FillVersusQJsonDocument(benchmark::State &state)
{
    const auto request =
        Endpoints::transactionsByCategory(QStringLiteral("2"), QStringLiteral("48213"));
    const HttpAnswer a = answer();
    CategoryTransactionsState screen;
    Pair pair;
    for (auto _ : state) {
        const double b = secondsOf([&] {
            QJsonDocument document = QJsonDocument::fromJson(a.body);
            benchmark::DoNotOptimize(document);
        });
        const double o = secondsOf([&] { fill(screen, request, a); });
        pair.add(o, b);
    }
    pair.report(state, "fill_ms", "qjson_ms");
}

void BM_CategorySearchKeystroke(benchmark::State &state)
{
    const auto request =
        Endpoints::transactionsByCategory(QStringLiteral("2"), QStringLiteral("48213"));
    CategoryTransactionsState screen;
    fill(screen, request, answer());
    std::size_t i = 0;
    for (auto _ : state) {
        screen.filterAction(categoryKeys.at(i++ % 2));
        benchmark::DoNotOptimize(screen.transactions()->count());
    }
}

// A keystroke of this screen and one of the list model's baseline, interleaved.
void BM_KeystrokeVersusListModelBaseline(benchmark::State &state)
{
    const auto request =
        Endpoints::transactionsByCategory(QStringLiteral("2"), QStringLiteral("48213"));
    CategoryTransactionsState screen;
    fill(screen, request, answer());
    EntryModel baseline(entrySchema());
    baseline.setRecords(makeEntries(transactionCount));
    Pair pair;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t key = i++ % 2;
        const double b = secondsOf([&] {
            baseline.search(baselineKeys.at(key));
            benchmark::DoNotOptimize(baseline.count());
        });
        const double o = secondsOf([&] {
            screen.filterAction(categoryKeys.at(key));
            benchmark::DoNotOptimize(screen.transactions()->count());
        });
        pair.add(o, b);
    }
    pair.report(state, "category_ms", "baseline_ms");
}

BENCHMARK(BM_QJsonDocumentFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerToFilledList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillVersusQJsonDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CategorySearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeVersusListModelBaseline)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Resident memory of this process, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// What an open list of count transactions keeps above the idle figure: the screen state is
// made and idle is read once the answer's bytes have arrived; then the answer is read and
// shown, and its bytes are let go as the transport lets them go. Run in a process of its own
// per size, so that no earlier list has left memory behind.
int residentAboveIdle(int count)
{
    const auto request =
        Endpoints::transactionsByCategory(QStringLiteral("2"), QStringLiteral("48213"));
    CategoryTransactionsState screen;
    auto a = std::make_unique<HttpAnswer>(answer(makeCategoryAnswer(count)));
    const double answerBytes = double(a->body.size());
    const double idle = residentBytes();
    fill(screen, request, *a);
    a.reset();
    const double open = residentBytes();
    if (screen.transactions()->count() != count)
        return 1;
    std::printf("%6d transactions: answer %6.2f MiB, above idle %6.2f MiB, ratio %.2f\n", count,
                answerBytes / 1048576, (open - idle) / 1048576, (open - idle) / answerBytes);
    return 0;
}

} // namespace

// --resident=N measures the memory of one open list of N transactions (see above); without
// it, the benchmarks run and then the memory of 1,000, 10,000 and 50,000 is measured, each in
// a fresh process.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray residentFlag = "--resident=";
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith(residentFlag)) {
            MemoryPolicy::returnLargeBlocks(); // as the app does at start
            return residentAboveIdle(arg.mid(residentFlag.size()).toInt());
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nResident memory above idle with the list open (ratio to the answer's size):\n");
    std::fflush(stdout);
    for (const int count : {1000, 10000, 50000}) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--resident=%1").arg(count)});
        one.waitForFinished(120000);
    }
    return 0;
}
