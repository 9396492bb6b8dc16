// A search keystroke and an order change over 10,000 and 100,000 rows: the shared list model
// against QSortFilterProxyModel doing the same work over the same records. Prints the times and
// the ratio of each pair at the end.
#include "listmodeltyped.h"

#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

// Plain record type: one display name and one numeric code, both searched and shown as roles.
struct Entry
{
    QString name;
    QString code;
};

using EntryModel = ListModel<Entry>;

EntryModel::Schema entrySchema()
{
    EntryModel::Schema schema;
    // SearchProxy and proxySort read name as Qt::UserRole and code as Qt::UserRole + 1, so
    // swapping these two roles would change what the proxy benchmarks compare.
    schema.roles = {{"name", [](const Entry &e) { return QVariant(e.name); }},
                    {"code", [](const Entry &e) { return QVariant(e.code); }}};
    // Both fields are searched, matching the two contains() tests in
    // SearchProxy::filterAcceptsRow, so both sides do the same work.
    schema.searchFields = {[](const Entry &e) { return e.name; },
                           [](const Entry &e) { return e.code; }};
    // The only sort key; sortAfterLoad and sortAgain ask for it by the name "name".
    schema.sortKeys = {
        EntryModel::SortKey::byText(QStringLiteral("name"), [](const Entry &e) { return e.name; })};
    return schema;
}

// Group-like names: two or three words of syllables in mixed case, and five-character codes.
QList<Entry> makeEntries(int count)
{
    static const std::array<const char *, 16> syllables = {"ma", "ka", "wa", "di", "bi", "ri",
                                                           "mo", "ga", "sa", "ve", "ne", "to",
                                                           "ju", "ha", "ki", "lu"};
    // Fixed seed: every run, and every benchmark of a given size, sees the same records.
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
            // Only the first word is upper-cased, e.g. "MAKIDI wato", so a lower-case keystroke
            // has to match case-insensitively.
            name += (w == 0 ? word.toUpper() : word);
        }
        // Codes are five digits (10000 to 99999), so the letter keystrokes only ever match names.
        entries.append({name, QString::number(code(random))});
    }
    return entries;
}

// Builds each size once and hands out a reference to it; std::map never moves its nodes on insert,
// so the reference stays valid as other sizes are added.
const QList<Entry> &entries(int count)
{
    static std::map<int, QList<Entry>> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, makeEntries(count)).first;
    return found->second;
}

// Two keystrokes that alternate, so every search really runs: "mak" then "maki".
const std::array<QString, 2> &keystrokes()
{
    static const std::array<QString, 2> texts = {QStringLiteral("mak"), QStringLiteral("maki")};
    return texts;
}

// The straightforward alternative: a proxy whose filter lower-cases on every test.
class SearchProxy : public QSortFilterProxyModel
{
public:
    void setNeedle(const QString &needle)
    {
        m_needle = needle;
        // Makes the proxy test every source row again with the new needle; this is the cost being
        // timed.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QModelIndex source = sourceModel()->index(row, 0, parent);
        // An empty needle accepts every row; otherwise each test compares the stored text
        // case-insensitively, with no lower-cased copy kept between keystrokes.
        return m_needle.isEmpty() ||
               source.data(Qt::UserRole).toString().contains(m_needle, Qt::CaseInsensitive) ||
               source.data(Qt::UserRole + 1).toString().contains(m_needle, Qt::CaseInsensitive);
    }

private:
    QString m_needle;
};

void searchKeystroke(benchmark::State &state)
{
    EntryModel model(entrySchema());
    // Records are set before the loop, so only the search itself is timed.
    model.setRecords(entries(static_cast<int>(state.range(0))));
    std::size_t i = 0;
    for (auto _ : state) {
        model.search(keystrokes().at(i++ % 2));
        benchmark::DoNotOptimize(model.count());
    }
}

void proxySearchKeystroke(benchmark::State &state)
{
    EntryModel source(entrySchema());
    source.setRecords(entries(static_cast<int>(state.range(0))));
    SearchProxy proxy;
    // The proxy does not own the source; source is declared first, so it is destroyed after the
    // proxy.
    proxy.setSourceModel(&source);
    std::size_t i = 0;
    for (auto _ : state) {
        proxy.setNeedle(keystrokes().at(i++ % 2));
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

// The first order after a load, which also ranks the key.
void sortAfterLoad(benchmark::State &state)
{
    EntryModel model(entrySchema());
    bool descending = false;
    for (auto _ : state) {
        // Reloading is excluded from the time but is needed so that every timed sort is the first
        // one after a load.
        state.PauseTiming();
        model.setRecords(entries(static_cast<int>(state.range(0))));
        state.ResumeTiming();
        model.sortBy(QStringLiteral("name"), descending);
        // Alternating the direction makes each sort actually change the order.
        descending = !descending;
    }
}

// Switching between "Group Name" and "Group Name Desc" once the key is ranked.
void sortAgain(benchmark::State &state)
{
    EntryModel model(entrySchema());
    model.setRecords(entries(static_cast<int>(state.range(0))));
    // The untimed first sort ranks the key; the loop then starts with descending, so every timed
    // call changes the order.
    model.sortBy(QStringLiteral("name"));
    bool descending = true;
    for (auto _ : state) {
        model.sortBy(QStringLiteral("name"), descending);
        descending = !descending;
    }
}

void proxySort(benchmark::State &state)
{
    EntryModel source(entrySchema());
    source.setRecords(entries(static_cast<int>(state.range(0))));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    // Sorts on the name role with plain case-sensitive comparison, without the locale.
    proxy.setSortRole(Qt::UserRole);
    proxy.setSortCaseSensitivity(Qt::CaseSensitive);
    proxy.setSortLocaleAware(false);
    bool descending = false;
    for (auto _ : state) {
        proxy.sort(0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        descending = !descending;
    }
}

// What a load adds: preparing the lower-cased search texts.
void load(benchmark::State &state)
{
    EntryModel model(entrySchema());
    for (auto _ : state)
        model.setRecords(entries(static_cast<int>(state.range(0))));
}

void rows(benchmark::internal::Benchmark *b)
{
    // Each benchmark runs once per row count, reaching the code as state.range(0) and appearing as
    // the "/10000" or "/100000" suffix that main looks up.
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(searchKeystroke)->Apply(rows);
BENCHMARK(proxySearchKeystroke)->Apply(rows);
BENCHMARK(sortAfterLoad)->Apply(rows);
BENCHMARK(sortAgain)->Apply(rows);
BENCHMARK(proxySort)->Apply(rows);
BENCHMARK(load)->Apply(rows);

// Keeps each run's CPU time per iteration (in the run's unit, ms) so that the ratios can be
// printed after the table; CPU time, because the build machines share their cores.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Runs with no iterations are left out, so printRatio finds nothing for them and
            // prints no line.
            if (run.iterations > 0)
                m_msPerIteration[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        // Still prints the normal table; the ratios only add to it.
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const std::string &ours, const std::string &theirs) const
    {
        const auto a = m_msPerIteration.find(ours);
        const auto b = m_msPerIteration.find(theirs);
        // Prints nothing when either name is missing or the denominator is not positive, which
        // avoids dividing by zero.
        if (a == m_msPerIteration.end() || b == m_msPerIteration.end() || b->second <= 0)
            return;
        // For example, 2.000 ms against 8.000 ms prints ratio 0.250: below 1 means the shared
        // model was faster.
        std::printf("%-28s %8.3f ms  vs %-32s %8.3f ms  ratio %.3f\n", ours.c_str(), a->second,
                    theirs.c_str(), b->second, a->second / b->second);
    }

private:
    // Keyed by the full run name, e.g. "sortAgain/100000"; a later run with the same name
    // overwrites the earlier one.
    std::map<std::string, double> m_msPerIteration;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nCPU time per operation, shared list model / QSortFilterProxyModel "
                "(one frame is 16 ms):\n");
    // Both shared-model sorts are measured against the same proxySort run, since the proxy has no
    // separate ranking step.
    for (const char *size : {"10000", "100000"}) {
        reporter.printRatio(std::string("searchKeystroke/") + size,
                            std::string("proxySearchKeystroke/") + size);
        reporter.printRatio(std::string("sortAfterLoad/") + size, std::string("proxySort/") + size);
        reporter.printRatio(std::string("sortAgain/") + size, std::string("proxySort/") + size);
    }
    // Called only after the ratios, because the reporter must live until the ratios are printed.
    benchmark::Shutdown();
    return 0;
}
