#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <stdexcept>
#include <vector>

struct sqlite3;

// Thrown for any SQLite failure; the request that hit it is answered as a server fault.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A thin owner of one SQLite connection. Every statement takes its values as bound parameters;
// SQL text is never assembled from request values. Not thread-safe: callers serialise access.
class Database
{
public:
    using Row = QVariantMap;

    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens (creating when absent) the file and makes sure the schema exists.
    void open(const QString &path);

    std::vector<Row> query(const char *sql, const QVariantList &params = {});
    // The first row, or an empty map when there is none.
    Row one(const char *sql, const QVariantList &params = {});
    QVariant scalar(const char *sql, const QVariantList &params = {});
    // Runs a statement and answers the number of changed rows.
    int exec(const char *sql, const QVariantList &params = {});
    qint64 lastInsertId() const;

    // BEGIN IMMEDIATE .. COMMIT; rolled back unless commit() ran, so a refusal or a fault half
    // way through a multi-row write leaves nothing behind.
    class Transaction
    {
    public:
        explicit Transaction(Database &db);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        Database &m_db;
        bool m_done = false;
    };

private:
    void createSchema();
    void execPlain(const char *sql);

    sqlite3 *m_db = nullptr;
};
