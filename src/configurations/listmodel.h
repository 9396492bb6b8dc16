#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// The list-screen pattern, once: the full list of the last load, the shown rows as an index
// vector into it, a case-insensitive substring search over named fields, and an order by a
// named key that is carried into later searches. A load replaces everything and clears the
// search text and the order.
//
// Search compares against lower-cased texts prepared once per load, and sorting works on ranks
// computed once per key and load, so a keystroke or an order change over 100,000 rows stays
// well inside one frame. Records and their fields come from ListModel<T> (listmodeltyped.h).
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens provide their lists")

    // Rows shown now, for titles such as "Your Groups (12)".
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // The key of the chosen order, "" when the service's order is shown.
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY orderChanged)
    Q_PROPERTY(bool sortDescending READ sortDescending NOTIFY orderChanged)

public:
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_shown.size()); }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] QString sortKey() const { return m_sortKey; }
    [[nodiscard]] bool sortDescending() const { return m_sortDescending; }
    // Records of the last load, shown or not.
    [[nodiscard]] int totalCount() const { return m_recordCount; }

    // Shows the records, in the present order, of which some search field contains text,
    // ignoring case. The empty text shows every record.
    Q_INVOKABLE void search(const QString &text);
    // Orders the whole list by a key the screen named, by plain character code for texts
    // (upper case before lower case); records with equal keys keep their present order.
    // Returns false, changing nothing, for an unknown key.
    Q_INVOKABLE bool sortBy(const QString &key, bool descending = false);

    // Position in the last load of the record shown at row, or -1.
    [[nodiscard]] int recordIndexAt(int row) const;

signals:
    void countChanged();
    void searchTextChanged();
    void orderChanged();

protected:
    RecordListModel(QList<QByteArray> roleNames, QStringList sortKeyNames, QObject *parent);

    // Resets the model around store(), which replaces the typed records, then prepares the
    // search texts for recordCount records and clears search and order.
    void loadRecords(int recordCount, const std::function<void()> &store);

    // role is 0 for the first role the typed model declared.
    [[nodiscard]] virtual QVariant recordValue(int record, int role) const = 0;
    [[nodiscard]] virtual int searchFieldCount() const = 0;
    [[nodiscard]] virtual QString searchField(int record, int field) const = 0;
    // For each record, the rank of its key among all records: equal keys share a rank, a
    // smaller key has a smaller rank.
    [[nodiscard]] virtual std::vector<int> sortRanks(int key) const = 0;

    // For each key, its rank among all keys: equal keys share a rank. Texts are compared by
    // UTF-16 code unit; numbers that did not read (NaN) come first.
    [[nodiscard]] static std::vector<int> textRanks(const std::vector<QString> &keys);
    [[nodiscard]] static std::vector<int> numberRanks(const std::vector<double> &keys);

private:
    void rebuildShown(std::vector<int> &shown) const;
    void matchRecords(const QString &needle);

    QList<QByteArray> m_roleNames;
    QStringList m_sortKeyNames;

    int m_recordCount = 0;
    // The lower-cased search texts of every record, record after record, each field followed
    // by a separator, in one block: a keystroke is one scan of it. m_searchStart[r] is where
    // record r's texts begin (one more entry marks the end).
    QString m_searchTexts;
    std::vector<qsizetype> m_searchStart;
    // Every record, in the present order.
    std::vector<int> m_order;
    // Whether each record matches the present search.
    std::vector<char> m_matches;
    // The records shown, as positions in the last load.
    std::vector<int> m_shown;
    // Per sort key, ranks computed on first use after a load.
    std::vector<std::vector<int>> m_ranks;

    QString m_searchText;
    QString m_sortKey;
    bool m_sortDescending = false;
};
