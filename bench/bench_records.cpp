// Parsing a list answer of 10,000 transactions into records, against a bare
// QJsonDocument::fromJson of the same bytes. Both run in one process so the ratio is fair. The
// records are read by the list endpoint's own reader, the path every answer takes in the app.

#include "endpoints.h"
#include "transaction.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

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
const QByteArray &transactionsAnswer()
{
    static const QByteArray bytes = [] {
        const QStringList first{QStringLiteral("Wanjikũ"),  QStringLiteral("Otieno"),
                                QStringLiteral("Achieng"),  QStringLiteral("Kamau"),
                                QStringLiteral("Nyambura"), QStringLiteral("Kiprotich"),
                                QStringLiteral("Zoë"),      QStringLiteral("Mũthoni")};
        const QStringList last{QStringLiteral("Mwangi"), QStringLiteral("Odhiambo"),
                               QStringLiteral("Wafula"), QStringLiteral("Njoroge"),
                               QStringLiteral("Chebet"), QStringLiteral("Kĩmani")};
        const QStringList types{QStringLiteral("Contribution"),   QStringLiteral("Loan"),
                                QStringLiteral("Loan Repayment"), QStringLiteral("Fine"),
                                QStringLiteral("Membership Fee"), QStringLiteral("Group Expense")};
        QByteArray out = "[";
        for (int i = 0; i < transactionCount; ++i) {
            if (i)
                out += ',';
            const QString amount = QString::number(100 + (i * 37) % 50000) + QStringLiteral(".50");
            out += "{\"t_id\":" + quoted(QString::number(100000 + i));
            out += ",\"t_type\":" + quoted(types[i % types.size()]);
            out += ",\"amount\":" + quoted(amount);
            out += ",\"loanID\":" + quoted(i % 3 ? QString() : QString::number(i / 3));
            out += ",\"description\":" +
                   quoted(QStringLiteral("Paid through M-Pesa for month %1").arg(i % 12 + 1));
            out += ",\"created_date\":" + quoted(QStringLiteral("2024-%1-%2 10:%3:00")
                                                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                                     .arg(i % 60, 2, 10, QLatin1Char('0')));
            const int member = (i * 7) % members;
            out += ",\"fname\":" + quoted(first[member % first.size()]);
            out += ",\"lname\":" + quoted(last[member % last.size()]);
            out += ",\"status\":" +
                   quoted(i % 4 ? QStringLiteral("Approved") : QStringLiteral("Pending"));
            out += ",\"isPaid\":" + quoted(i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
            out += ",\"receipt\":" + quoted(QStringLiteral("QK%1XZ").arg(i * 7919 % 1000000, 6, 10,
                                                                         QLatin1Char('0')));
            out += ",\"image\":" + quoted(QStringLiteral("user_%1.jpg").arg(member));
            out += ",\"phone\":" +
                   quoted(QStringLiteral("0712%1").arg(member, 6, 10, QLatin1Char('0')));
            out += '}';
        }
        out += ']';
        return out;
    }();
    return bytes;
}

HttpAnswer answer()
{
    HttpAnswer a;
    a.status = 200;
    a.contentType = "application/json; charset=utf-8";
    a.body = transactionsAnswer();
    return a;
}

// Processor time of this process, so that other programs sharing the machine do not tilt the
// ratio.
double secondsOf(const auto &work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_QJsonDocumentFromJson(benchmark::State &state)
{
    const QByteArray &bytes = transactionsAnswer();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_TransactionListParse(benchmark::State &state)
{
    const Endpoints::Request<QList<Transaction>> request =
        Endpoints::groupTransactions(QStringLiteral("12345"), QStringLiteral("0712000000"));
    const HttpAnswer a = answer();
    for (auto _ : state) {
        Result<QList<Transaction>> result = request.read(a);
        if (!result.ok() || result.value().size() != transactionCount)
            state.SkipWithError("the list did not parse");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * a.body.size());
}

// Both parses interleaved in one benchmark, so that both see the same machine state; the
// ratio (records / bare QJsonDocument) is the number the goal is stated in. The machine this
// runs on is shared, so besides the mean the ratio of the fastest runs is reported: contention
// only ever adds time.
void BM_RecordsVersusQJsonDocument(benchmark::State &state)
{
    const Endpoints::Request<QList<Transaction>> request =
        Endpoints::groupTransactions(QStringLiteral("12345"), QStringLiteral("0712000000"));
    const HttpAnswer a = answer();
    double bare = 0;
    double records = 0;
    double fastestBare = 1e9;
    double fastestRecords = 1e9;
    for (auto _ : state) {
        const double b = secondsOf([&] {
            QJsonDocument document = QJsonDocument::fromJson(a.body);
            benchmark::DoNotOptimize(document);
        });
        const double r = secondsOf([&] {
            Result<QList<Transaction>> result = request.read(a);
            benchmark::DoNotOptimize(result);
        });
        bare += b;
        records += r;
        fastestBare = std::min(fastestBare, b);
        fastestRecords = std::min(fastestRecords, r);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["qjson_ms"] = 1000 * bare / n;
    state.counters["records_ms"] = 1000 * records / n;
    state.counters["ratio"] = records / bare;
    state.counters["ratio_fastest"] = fastestRecords / fastestBare;
}

} // namespace

BENCHMARK(BM_QJsonDocumentFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransactionListParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsVersusQJsonDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
