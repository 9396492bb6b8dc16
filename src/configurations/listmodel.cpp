#include "listmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// A text's first twelve UTF-16 code units as three integers, first unit most significant,
// missing units as zero. Comparing these orders texts as a code-unit comparison of the whole
// text would, except where the first twelve units are equal: only then are the texts themselves
// read. Sorting contiguous keys instead of chasing each text's own allocation makes the first
// order after a load of 100,000 rows about three times faster.
struct TextSortKey
{
    quint64 high = 0;
    quint64 middle = 0;
    quint64 low = 0;
    int record = 0;
};

TextSortKey textSortKey(const QString &text, int record)
{
    TextSortKey key;
    key.record = record;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < 12; ++i) {
        const quint64 unit = i < length ? text.at(i).unicode() : 0;
        quint64 &part = i < 4 ? key.high : (i < 8 ? key.middle : key.low);
        part = (part << 16) | unit;
    }
    return key;
}

// The same for texts whose first sixteen units are all below 256 (most names and codes): a
// byte per unit, so sixteen units fit in two integers and a smaller key that is less often
// tied, which sorts about a fifth faster.
struct NarrowSortKey
{
    quint64 high = 0;
    quint64 low = 0;
    int record = 0;
};

// False when a unit does not fit in a byte; key is then incomplete.
bool narrowSortKey(const QString &text, int record, NarrowSortKey &key)
{
    key.record = record;
    const qsizetype length = text.size();
    const QChar *units = text.constData();
    char16_t seen = 0;
    for (qsizetype i = 0; i < 16; ++i) {
        const char16_t unit = i < length ? units[i].unicode() : 0;
        seen |= unit;
        quint64 &part = i < 8 ? key.high : key.low;
        part = (part << 8) | unit;
    }
    return seen < 256;
}

template <typename Key>
bool prefixLess(const Key &a, const Key &b, const std::vector<QString> &texts)
{
    if (a.high != b.high)
        return a.high < b.high;
    if constexpr (requires { a.middle; }) {
        if (a.middle != b.middle)
            return a.middle < b.middle;
    }
    if (a.low != b.low)
        return a.low < b.low;
    return QString::compare(texts[static_cast<std::size_t>(a.record)],
                            texts[static_cast<std::size_t>(b.record)], Qt::CaseSensitive) < 0;
}

// Sorts narrow keys as prefixLess orders them: a stable radix sort on the first eight units
// (a byte each), skipping the bytes every key shares, then each run that ties on those by the
// rest of the key. Over 100,000 names this is about three times faster than a comparison sort,
// which made the first order after a load take longer than a frame.
void sortNarrowKeys(std::vector<NarrowSortKey> &keys, const std::vector<QString> &texts)
{
    std::vector<NarrowSortKey> buffer(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (const NarrowSortKey &key : keys)
            ++start[((key.high >> shift) & 0xff) + 1];
        if (std::find(start.cbegin() + 1, start.cend(), keys.size()) != start.cend())
            continue; // every key has the same byte here
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (const NarrowSortKey &key : keys)
            buffer[start[(key.high >> shift) & 0xff]++] = key;
        keys.swap(buffer);
    }
    const auto less = [&texts](const NarrowSortKey &a, const NarrowSortKey &b) {
        return prefixLess(a, b, texts);
    };
    for (auto run = keys.begin(); run != keys.end();) {
        auto end = run + 1;
        while (end != keys.end() && end->high == run->high)
            ++end;
        if (end - run > 1)
            std::sort(run, end, less);
        run = end;
    }
}

// Gives each record the rank of its key in sorted order; neighbours that are equivalent share one.
template <typename Key, typename Less>
std::vector<int> ranksFromSorted(const std::vector<Key> &sorted, std::size_t recordCount, Less less)
{
    std::vector<int> ranks(recordCount);
    int rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && less(sorted[i - 1], sorted[i]))
            ++rank;
        ranks[static_cast<std::size_t>(sorted[i].record)] = rank;
    }
    return ranks;
}

// Ends every field's text in the search block. A field may hold it too: a needle that holds
// it is then matched field by field.
constexpr QChar searchSeparator(u'\0');

} // namespace

RecordListModel::RecordListModel(QList<QByteArray> roleNames, QStringList sortKeyNames,
                                 QObject *parent)
    : QAbstractListModel(parent), m_roleNames(std::move(roleNames)),
      m_sortKeyNames(std::move(sortKeyNames))
{
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    const int record = recordIndexAt(index.isValid() ? index.row() : -1);
    const int roleIndex = role - Qt::UserRole;
    if (record < 0 || roleIndex < 0 || roleIndex >= m_roleNames.size())
        return {};
    return recordValue(record, roleIndex);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + i, m_roleNames.at(i));
    return names;
}

int RecordListModel::recordIndexAt(int row) const
{
    if (row < 0 || row >= count())
        return -1;
    return m_shown[static_cast<std::size_t>(row)];
}

void RecordListModel::loadRecords(int recordCount, const std::function<void()> &store)
{
    const int oldCount = count();
    const bool searchWasSet = !m_searchText.isEmpty();
    const bool orderWasSet = !m_sortKey.isEmpty();

    beginResetModel();
    store();
    m_recordCount = recordCount;

    const int fields = searchFieldCount();
    m_searchTexts.clear();
    m_searchTexts.squeeze();
    m_searchStart.clear();
    m_searchStart.reserve(static_cast<std::size_t>(recordCount) + 1);
    for (int record = 0; record < recordCount; ++record) {
        m_searchStart.push_back(m_searchTexts.size());
        for (int field = 0; field < fields; ++field) {
            m_searchTexts += searchField(record, field).toLower();
            m_searchTexts += searchSeparator;
        }
    }
    m_searchStart.push_back(m_searchTexts.size());
    m_searchTexts.squeeze();

    m_order.resize(static_cast<std::size_t>(recordCount));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_matches.assign(static_cast<std::size_t>(recordCount), 1);
    m_shown = m_order;
    m_ranks.assign(static_cast<std::size_t>(m_sortKeyNames.size()), {});
    m_searchText.clear();
    m_sortKey.clear();
    m_sortDescending = false;
    endResetModel();

    if (count() != oldCount)
        emit countChanged();
    if (searchWasSet)
        emit searchTextChanged();
    if (orderWasSet)
        emit orderChanged();
}

void RecordListModel::search(const QString &text)
{
    if (text == m_searchText)
        return;
    const int oldCount = count();

    matchRecords(text.toLower());

    beginResetModel();
    rebuildShown(m_shown);
    m_searchText = text;
    endResetModel();

    emit searchTextChanged();
    if (count() != oldCount)
        emit countChanged();
}

bool RecordListModel::sortBy(const QString &key, bool descending)
{
    const auto keyIndex = m_sortKeyNames.indexOf(key);
    if (keyIndex < 0)
        return false;

    auto &ranks = m_ranks[static_cast<std::size_t>(keyIndex)];
    if (ranks.empty() && m_recordCount > 0)
        ranks = sortRanks(static_cast<int>(keyIndex));

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // A stable counting sort of the present order by rank: linear, whatever the key's type.
    const int rankCount =
        m_recordCount == 0 ? 0 : *std::max_element(ranks.cbegin(), ranks.cend()) + 1;
    std::vector<int> start(static_cast<std::size_t>(rankCount) + 1, 0);
    for (const int record : m_order) {
        const int rank = ranks[static_cast<std::size_t>(record)];
        ++start[static_cast<std::size_t>(descending ? rankCount - 1 - rank : rank) + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(m_order.size());
    for (const int record : m_order) {
        const int rank = ranks[static_cast<std::size_t>(record)];
        order[static_cast<std::size_t>(
            start[static_cast<std::size_t>(descending ? rankCount - 1 - rank : rank)]++)] = record;
    }
    m_order = std::move(order);

    std::vector<int> shown;
    rebuildShown(shown);

    const QModelIndexList persistent = persistentIndexList();
    if (!persistent.isEmpty()) {
        std::vector<int> newRow(static_cast<std::size_t>(m_recordCount), -1);
        for (std::size_t row = 0; row < shown.size(); ++row)
            newRow[static_cast<std::size_t>(shown[row])] = static_cast<int>(row);
        QModelIndexList moved;
        moved.reserve(persistent.size());
        for (const QModelIndex &old : persistent) {
            const int record = m_shown[static_cast<std::size_t>(old.row())];
            moved.append(index(newRow[static_cast<std::size_t>(record)], old.column()));
        }
        changePersistentIndexList(persistent, moved);
    }
    m_shown = std::move(shown);

    const bool orderChangedNow = m_sortKey != key || m_sortDescending != descending;
    m_sortKey = key;
    m_sortDescending = descending;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    if (orderChangedNow)
        emit orderChanged();
    return true;
}

void RecordListModel::matchRecords(const QString &needle)
{
    if (needle.isEmpty()) {
        std::fill(m_matches.begin(), m_matches.end(), 1);
        return;
    }
    std::fill(m_matches.begin(), m_matches.end(), 0);
    const QStringView texts(m_searchTexts);
    if (needle.contains(searchSeparator)) {
        // Rare enough to be read field by field again: a hit must not run from one field into
        // the next.
        const int fields = searchFieldCount();
        for (int record = 0; record < m_recordCount; ++record) {
            for (int field = 0; field < fields && !m_matches[std::size_t(record)]; ++field)
                m_matches[std::size_t(record)] = searchField(record, field).toLower().contains(needle);
        }
        return;
    }
    // A hit of a needle without the separator lies within one field. The records are walked
    // along with the hits, and the rest of a record that matched is skipped.
    std::size_t record = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = texts.indexOf(needle, from);
        if (hit < 0)
            break;
        while (m_searchStart[record + 1] <= hit)
            ++record;
        m_matches[record] = 1;
        from = m_searchStart[record + 1];
    }
}

void RecordListModel::rebuildShown(std::vector<int> &shown) const
{
    shown.clear();
    shown.reserve(m_order.size());
    for (const int record : m_order) {
        if (m_matches[static_cast<std::size_t>(record)] != 0)
            shown.push_back(record);
    }
}

std::vector<int> RecordListModel::textRanks(const std::vector<QString> &keys)
{
    const auto less = [&keys](const auto &a, const auto &b) { return prefixLess(a, b, keys); };
    {
        std::vector<NarrowSortKey> sorted(keys.size());
        bool narrow = true;
        for (std::size_t i = 0; i < keys.size() && narrow; ++i)
            narrow = narrowSortKey(keys[i], static_cast<int>(i), sorted[i]);
        if (narrow) {
            sortNarrowKeys(sorted, keys);
            return ranksFromSorted(sorted, keys.size(), less);
        }
    }
    std::vector<TextSortKey> sorted;
    sorted.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        sorted.push_back(textSortKey(keys[i], static_cast<int>(i)));
    std::sort(sorted.begin(), sorted.end(), less);
    return ranksFromSorted(sorted, keys.size(), less);
}

std::vector<int> RecordListModel::numberRanks(const std::vector<double> &keys)
{
    struct NumberSortKey
    {
        double value;
        int record;
    };
    std::vector<NumberSortKey> sorted;
    sorted.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        sorted.push_back({keys[i], static_cast<int>(i)});
    const auto less = [](const NumberSortKey &a, const NumberSortKey &b) {
        return std::isnan(a.value) ? !std::isnan(b.value) : a.value < b.value;
    };
    std::sort(sorted.begin(), sorted.end(), less);
    return ranksFromSorted(sorted, keys.size(), less);
}
