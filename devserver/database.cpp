/*
 * Wraps one SQLite connection for the development server. open restricts the file to its owner,
 * enables foreign keys and WAL, and creates the schema. Statement prepares, binds and steps a
 * single SQL statement and turns each result row into a Database::Row keyed by column name. query,
 * one, scalar and exec are short loops over Statement, and every SQLite failure becomes a
 * DatabaseError carrying SQLite's message. Transaction takes the write lock at BEGIN IMMEDIATE and
 * rolls back from its destructor unless commit succeeded.
 */
#include "database.h"

#include <sqlite3.h>

#include <QFile>

#include <sys/stat.h>

namespace {

// Every statement uses IF NOT EXISTS, so running the schema on an existing file leaves its tables
// and data as they are. Money is kept in integer cents in amount_cents. Group settings are TEXT
// such as '0', '1' or 'monthly', the values storedValue writes.
const char *const schemaSql = R"sql(
CREATE TABLE IF NOT EXISTS users (
    phone TEXT PRIMARY KEY,
    fname TEXT NOT NULL,
    lname TEXT NOT NULL,
    email TEXT NOT NULL DEFAULT '',
    pin_hash TEXT NOT NULL,
    member_id TEXT NOT NULL DEFAULT '',
    title TEXT NOT NULL DEFAULT 'Member',
    image TEXT NOT NULL DEFAULT '',
    device_key TEXT NOT NULL DEFAULT '',
    created TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS users_email ON users(email);

CREATE TABLE IF NOT EXISTS groups (
    code TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    image TEXT NOT NULL DEFAULT '',
    created TEXT NOT NULL,
    size INTEGER NOT NULL,
    creator TEXT NOT NULL REFERENCES users(phone),
    interest_rate TEXT NOT NULL DEFAULT '10',
    loansModule TEXT NOT NULL DEFAULT '1',
    membeshipFee TEXT NOT NULL DEFAULT '0',
    groupExpenses TEXT NOT NULL DEFAULT '0',
    groupFines TEXT NOT NULL DEFAULT '0',
    alertToAll TEXT NOT NULL DEFAULT '1',
    contributionReminders TEXT NOT NULL DEFAULT '0',
    downloadReport TEXT NOT NULL DEFAULT '1',
    accessAllReports TEXT NOT NULL DEFAULT '0',
    adminRecords TEXT NOT NULL DEFAULT '1',
    InterestRateType TEXT NOT NULL DEFAULT 'simple',
    InterestRateFrequency TEXT NOT NULL DEFAULT 'monthly',
    contributionReminderDate TEXT NOT NULL DEFAULT '5',
    contributionEvents TEXT NOT NULL DEFAULT '0',
    adminSelfApprove TEXT NOT NULL DEFAULT '0'
);

CREATE TABLE IF NOT EXISTS members (
    group_code TEXT NOT NULL REFERENCES groups(code),
    phone TEXT NOT NULL REFERENCES users(phone),
    role TEXT NOT NULL,
    active TEXT NOT NULL DEFAULT '1',
    join_date TEXT NOT NULL,
    PRIMARY KEY (group_code, phone)
);

CREATE TABLE IF NOT EXISTS transactions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_code TEXT NOT NULL REFERENCES groups(code),
    phone TEXT NOT NULL REFERENCES users(phone),
    created_by TEXT NOT NULL,
    type TEXT NOT NULL,
    amount_cents INTEGER NOT NULL,
    event TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    receipt TEXT NOT NULL DEFAULT '',
    loan_id TEXT NOT NULL DEFAULT '',
    settles_id INTEGER,
    status TEXT NOT NULL DEFAULT 'Waiting',
    created TEXT NOT NULL,
    approved_by TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS transactions_group ON transactions(group_code, created);

CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_code TEXT NOT NULL REFERENCES groups(code),
    title TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    creator TEXT NOT NULL,
    member_linked TEXT NOT NULL DEFAULT '',
    deactivate_date TEXT NOT NULL DEFAULT '',
    created TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS activity (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_code TEXT NOT NULL,
    phone TEXT NOT NULL,
    affected_phone TEXT NOT NULL DEFAULT '',
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    category TEXT NOT NULL,
    time TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS activity_group ON activity(group_code, time);

CREATE TABLE IF NOT EXISTS reset_codes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    code_hash TEXT NOT NULL,
    issued INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    used INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS usage (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_code TEXT NOT NULL,
    phone TEXT NOT NULL,
    time TEXT NOT NULL
);
)sql";

// Owns one prepared statement and finalizes it on destruction. Copying is deleted so the statement
// is finalized exactly once.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql, const QVariantList &params) : m_db(db)
    {
        // A length of -1 makes SQLite read sql up to its terminating NUL.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            fail();
        // SQLite parameters are numbered from 1, so params[0] binds to the first ?.
        for (int i = 0; i < params.size(); ++i)
            bind(i + 1, params.at(i));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Returns true for each result row and false once the statement is done. Any other code, such
    // as SQLITE_BUSY after the busy timeout or a constraint violation, throws.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }

    Database::Row row() const
    {
        Database::Row result;
        // Keys are the result column names, or their AS aliases, which is how callers read values
        // like "n" and "first".
        const int count = sqlite3_column_count(m_stmt);
        for (int i = 0; i < count; ++i)
            result.insert(QString::fromUtf8(sqlite3_column_name(m_stmt, i)), column(i));
        return result;
    }

    // INTEGER becomes qint64, FLOAT a double, NULL an invalid QVariant, and TEXT or BLOB a QString
    // decoded as UTF-8. The text is fetched before the byte count, so that count is the length of
    // the UTF-8 text.
    QVariant column(int i) const
    {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue<qint64>(sqlite3_column_int64(m_stmt, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_stmt, i);
        case SQLITE_NULL:
            return {};
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
            return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i));
        }
        }
    }

private:
    // Integer types and bool bind as 64-bit integers, so true binds as 1. A default-constructed
    // QVariant and nullptr bind NULL, and any other type binds as its toString() text.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is destroyed at the end of the
    // block.
    void bind(int index, const QVariant &value)
    {
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(m_stmt, index);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK)
            fail();
    }

    // Uses the connection's most recent error message.
    [[noreturn]] void fail() const { throw DatabaseError(sqlite3_errmsg(m_db)); }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace

// sqlite3_close on a null handle does nothing, so destroying a Database that was never opened
// closes nothing.
Database::~Database()
{
    sqlite3_close(m_db);
}

void Database::open(const QString &path)
{
    // Owner only: the file holds PIN hashes and reset codes. SQLite gives its -wal, -shm and
    // -journal files the database file's mode, so a file written by an older devserver with a
    // wider mode is narrowed before SQLite opens it, and a new one right after.
    const QByteArray nativePath = QFile::encodeName(path);
    // chmod fails on files that do not exist yet; those failures are ignored.
    const auto ownerOnly = [&] {
        for (const char *suffix : {"", "-wal", "-shm", "-journal"})
            ::chmod((nativePath + suffix).constData(), S_IRUSR | S_IWUSR);
    };
    ownerOnly();
    // SQLITE_OPEN_FULLMUTEX makes SQLite serialize all use of this one connection across threads.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "cannot open database";
        throw DatabaseError(message);
    }
    // While another connection holds a lock, a call retries for up to 5000 ms before SQLITE_BUSY,
    // which step turns into DatabaseError.
    sqlite3_busy_timeout(m_db, 5000);
    // foreign_keys is a per-connection setting. With it on, the REFERENCES clauses are enforced;
    // for example, a members row naming an unknown phone is rejected.
    execPlain("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;");
    createSchema();
    // Run again so that a file SQLite has just created, and its WAL companions, get owner-only
    // permissions too.
    ownerOnly();
}

// Creates the whole schema in one transaction, so a failure leaves none of it half made.
void Database::createSchema()
{
    Transaction transaction(*this);
    execPlain(schemaSql);
    transaction.commit();
}

// Runs one or more statements with no parameters and no result rows, so it is used only for fixed
// SQL text.
void Database::execPlain(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "statement failed";
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

// Returns every row in the order SQLite yields them; an empty vector means no rows.
std::vector<Database::Row> Database::query(const char *sql, const QVariantList &params)
{
    Statement statement(m_db, sql, params);
    std::vector<Row> rows;
    while (statement.step())
        rows.push_back(statement.row());
    return rows;
}

// Only the first row is read. With no rows the result is an empty Row, which callers test with
// isEmpty().
Database::Row Database::one(const char *sql, const QVariantList &params)
{
    Statement statement(m_db, sql, params);
    return statement.step() ? statement.row() : Row{};
}

// Returns the first column of the first row. No row and a NULL value both give an invalid
// QVariant.
QVariant Database::scalar(const char *sql, const QVariantList &params)
{
    Statement statement(m_db, sql, params);
    return statement.step() ? statement.column(0) : QVariant{};
}

// Steps through any result rows and discards them. sqlite3_changes counts the rows changed by the
// most recent INSERT, UPDATE or DELETE on this connection.
int Database::exec(const char *sql, const QVariantList &params)
{
    Statement statement(m_db, sql, params);
    while (statement.step()) {
    }
    return sqlite3_changes(m_db);
}

// Row id of the most recent successful INSERT on this connection.
qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

// IMMEDIATE takes the write lock at BEGIN, waiting up to the busy timeout, rather than at the
// first write. Two such transactions therefore cannot both read and then collide when they write.
Database::Transaction::Transaction(Database &db) : m_db(db)
{
    m_db.execPlain("BEGIN IMMEDIATE");
}

// A Transaction left without commit, for example when a Refusal or DatabaseError is thrown, undoes
// its writes here.
Database::Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.execPlain("ROLLBACK");
        } catch (const DatabaseError &) {
            // Nothing more can be done here; SQLite rolls back on its own when the
            // connection closes.
        }
    }
}

// m_done is set only after COMMIT succeeds, so if COMMIT throws, the destructor still rolls back.
void Database::Transaction::commit()
{
    m_db.execPlain("COMMIT");
    m_done = true;
}
