#pragma once

#include "listmodel.h"

#include <QVariant>

#include <utility>

// A list screen's records as a RecordListModel. The screen declares, once, what QML reads
// (roles by name), which texts the search looks in, and the keys its order drop-down sorts by:
//
//   ListModel<Group>::Schema schema;
//   schema.roles = {{"groupName", [](const Group &g) { return QVariant(g.groupName); }}, ...};
//   schema.searchFields = {[](const Group &g) { return g.groupName; },
//                          [](const Group &g) { return g.groupCode; }};
//   schema.sortKeys = {ListModel<Group>::SortKey::byText(u"groupName"_s, ...)};
//   m_groups = new ListModel<Group>(std::move(schema), this);
//   ...
//   m_groups->setRecords(answer);          // clears search text and order
//   m_groups->sortBy(u"groupName"_s, true); // "Group Name Desc"
template <typename T> class ListModel : public RecordListModel
{
public:
    using TextOf = std::function<QString(const T &)>;
    using NumberOf = std::function<double(const T &)>;

    struct Role
    {
        QByteArray name;
        std::function<QVariant(const T &)> value;
    };

    // Exactly one of text and number is set.
    struct SortKey
    {
        QString name;
        TextOf text;     // compared by character code
        NumberOf number; // compared as numbers

        static SortKey byText(QString name, TextOf text)
        {
            return {std::move(name), std::move(text), {}};
        }
        static SortKey byNumber(QString name, NumberOf number)
        {
            return {std::move(name), {}, std::move(number)};
        }
    };

    struct Schema
    {
        QList<Role> roles;
        QList<TextOf> searchFields;
        QList<SortKey> sortKeys;
    };

    explicit ListModel(Schema schema, QObject *parent = nullptr)
        : RecordListModel(namesOf(schema.roles), keyNamesOf(schema.sortKeys), parent),
          m_schema(std::move(schema))
    {
    }

    // Replaces the whole list; the search text and the order are cleared.
    void setRecords(QList<T> records)
    {
        const auto size = static_cast<int>(records.size());
        loadRecords(size, [this, &records] { m_records = std::move(records); });
    }

    // Every record of the last load, in the service's order.
    [[nodiscard]] const QList<T> &records() const { return m_records; }

    // The record shown at row, or nullptr outside the shown rows.
    [[nodiscard]] const T *recordAt(int row) const
    {
        const int record = recordIndexAt(row);
        return record < 0 ? nullptr : &m_records.at(record);
    }

protected:
    [[nodiscard]] QVariant recordValue(int record, int role) const override
    {
        return m_schema.roles.at(role).value(m_records.at(record));
    }

    [[nodiscard]] int searchFieldCount() const override
    {
        return static_cast<int>(m_schema.searchFields.size());
    }

    [[nodiscard]] QString searchField(int record, int field) const override
    {
        return m_schema.searchFields.at(field)(m_records.at(record));
    }

    [[nodiscard]] std::vector<int> sortRanks(int key) const override
    {
        const SortKey &sortKey = m_schema.sortKeys.at(key);
        if (sortKey.number) {
            std::vector<double> keys;
            keys.reserve(static_cast<std::size_t>(m_records.size()));
            for (const T &record : m_records)
                keys.push_back(sortKey.number(record));
            return numberRanks(keys);
        }
        std::vector<QString> keys;
        keys.reserve(static_cast<std::size_t>(m_records.size()));
        for (const T &record : m_records)
            keys.push_back(sortKey.text ? sortKey.text(record) : QString());
        return textRanks(keys);
    }

private:
    static QList<QByteArray> namesOf(const QList<Role> &roles)
    {
        QList<QByteArray> names;
        for (const Role &role : roles)
            names.append(role.name);
        return names;
    }

    static QStringList keyNamesOf(const QList<SortKey> &keys)
    {
        QStringList names;
        for (const SortKey &key : keys)
            names.append(key.name);
        return names;
    }

    Schema m_schema;
    QList<T> m_records;
};
