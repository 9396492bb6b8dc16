#pragma once

#include "database.h"
#include "sessions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
struct MultipartFormData;
} // namespace httplib

// A refusal of a request: a command answers it as code 0 with the message, a list or a raw
// endpoint as the HTTP status with the message.
class Refusal : public std::exception
{
public:
    explicit Refusal(QString message, int httpStatus = 400)
        : m_message(std::move(message)), m_status(httpStatus)
    {
    }
    const QString &message() const { return m_message; }
    int httpStatus() const { return m_status; }
    const char *what() const noexcept override { return "refused"; }

private:
    QString m_message;
    int m_status;
};

// The named values of a request: query parameters, form fields and the text parts of a
// multipart body, all alike; and who sent it.
class Params
{
public:
    explicit Params(const httplib::Request &request, QString caller = {})
        : m_request(request), m_caller(std::move(caller))
    {
    }

    const httplib::Request &request() const { return m_request; }
    // The phone of the logged-in user who sent the request; empty on a public route.
    const QString &caller() const { return m_caller; }
    // A field that names the acting user: required, and refused unless it names the caller.
    QString self(const char *name) const;
    // The same for a field the client may leave out: refused only when sent with another phone.
    void sameUserIfSent(const char *name) const;

    bool has(const char *name) const;
    // The value, trimmed; refused when absent or empty.
    QString required(const char *name) const;
    // The value as sent (untrimmed), or fallback when absent.
    QString optional(const char *name, const QString &fallback = {}) const;
    // The uploaded file part, or nullptr.
    const httplib::MultipartFormData *file(const char *name) const;

private:
    const httplib::Request &m_request;
    QString m_caller;
};

struct ServiceConfig
{
    QString filesDir;
    int resetCodeValiditySeconds = 600;
    qint64 sessionLifetimeSeconds = 12 * 3600;
    qint64 sessionIdleSeconds = 30 * 60;
    // Logins and PIN-reset calls from one client address in one minute.
    int attemptsPerMinute = 30;
    // PIN-reset codes issued for one account in one hour.
    int resetCodesPerHour = 3;
    // Seconds since the epoch; the system clock when empty.
    Clock clock;
    // How many five-digit group codes may be handed out, from 10000 up (90000 is all of them);
    // a test makes it small to see what happens when none is left.
    int groupCodeSpace = 90000;
};

// Who may call a route: anyone (log in, sign up, PIN reset, pictures), or only a logged-in user,
// whose phone the handler gets as Params::caller().
enum class Access { Public, Session };

// The shared context of every route: the one database, the lock that serialises all work on
// it, and helpers that several groups of endpoints need.
class Service
{
public:
    using Handler = std::function<QJsonObject(const Params &)>;
    using ListHandler = std::function<QJsonArray(const Params &)>;
    using RawHandler = std::function<void(const Params &, httplib::Response &)>;

    Service(Database &db, ServiceConfig config);

    Database &db() { return m_db; }
    const ServiceConfig &config() const { return m_config; }
    Sessions &sessions() { return m_sessions; }
    Throttle &throttle() { return m_throttle; }
    // Seconds since the epoch by the service's clock.
    qint64 clockSeconds() const { return m_config.clock(); }

    // Every route names who may call it. A Session route without a live token in
    // "Authorization: Bearer <token>" is answered HTTP 401 before its handler runs.

    // A POST answered with {"code", "message"}.
    void command(httplib::Server &server, const std::string &path, Access access,
                 Handler handler);
    // The same for a command whose url-encoded body may be longer than the library's own
    // limit (8 KiB in the shared build, where a compile definition cannot change it): the
    // body is read here, up to CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH as CMakeLists.txt
    // sets it; a longer one is answered 413.
    void longFormCommand(httplib::Server &server, const std::string &path, Access access,
                         Handler handler);
    // A GET or POST answered with a JSON array (or any JSON object the handler builds).
    void listGet(httplib::Server &server, const std::string &path, Access access,
                 ListHandler handler);
    void listPost(httplib::Server &server, const std::string &path, Access access,
                  ListHandler handler);
    void objectPost(httplib::Server &server, const std::string &path, Access access,
                    Handler handler);
    // Full control of the answer (uploads, pictures, documents); still serialised.
    void rawGet(httplib::Server &server, const std::string &pattern, Access access,
                RawHandler handler);
    void rawPost(httplib::Server &server, const std::string &pattern, Access access,
                 RawHandler handler);

    static QJsonObject answer(int code, const QString &message);
    static void sendJson(httplib::Response &response, const QJsonObject &object, int status = 200);
    static void sendJson(httplib::Response &response, const QJsonArray &array);

    // Lookups shared by the endpoints; each refuses with a clear message when nothing is found.
    Database::Row user(const QString &phone);
    Database::Row group(const QString &code);
    // The member row of phone in the group (role, active), refused when not a member.
    Database::Row membership(const QString &groupCode, const QString &phone);
    // The caller's member row in an existing group, refused (403) when not a member. Reads need
    // this; a deactivated member still reads their group.
    Database::Row requireMember(const QString &groupCode, const QString &caller);
    // Refuses unless phone is an active member holding one of roles in the group.
    void requireRole(const QString &groupCode, const QString &phone, const QStringList &roles,
                     const QString &refusal);

    void addActivity(const QString &groupCode, const QString &phone, const QString &title,
                     const QString &description, const QString &category,
                     const QString &affectedPhone = {});

    // Runs work with the lock of the current request released, for slow work that needs no
    // database: PIN hashes, report rendering, picture decoding. The lock is taken again before
    // this returns, also when work throws. Read what the work needs before and write after;
    // anything another request may have changed meanwhile must be checked again. Never call it
    // inside an open Database::Transaction. Outside a request it simply runs work.
    void unlocked(const std::function<void()> &work);

    // Refuses, before any route sees it, a request whose query string carries a PIN or a
    // one-time code: such a URL ends up in logs and proxies. Answered 400 with a code-0 answer.
    static void refuseSecretsInQuery(httplib::Server &server);
    static bool queryCarriesSecret(const std::string &target);

    static QString now();
    static void log(const QString &line);

private:
    // The caller of a request to a route with access: "" for a public route, the phone of a
    // live session, or nothing after answering 401.
    std::optional<QString> caller(const httplib::Request &request, httplib::Response &response,
                                  Access access);
    void serialised(const httplib::Request &request, httplib::Response &response,
                    const std::function<void()> &work, bool commandAnswer);
    using RequestHandler = std::function<void(const httplib::Request &, httplib::Response &)>;
    // The one door of every route: the session check for access, then work under the lock.
    RequestHandler guarded(Access access, RawHandler work, bool commandAnswer);

    Database &m_db;
    ServiceConfig m_config;
    Sessions m_sessions;
    Throttle m_throttle;
    std::mutex m_mutex;
};

// Category names as they travel in "type" and come back as "t_type". The client's screens
// react to these exact names (the event choice, the "Loan ID" line), so they are not free text.
namespace Category {
inline const QString contribution = QStringLiteral("Contribution Payment");
inline const QString loanRequest = QStringLiteral("Loan Request");
inline const QString loanPayment = QStringLiteral("Loan Payment");
inline const QString interestPayment = QStringLiteral("Interest Payment");
inline const QString fine = QStringLiteral("Lateness Fine"); // a charge; see finePayment
inline const QString finePayment = QStringLiteral("Fine Payment");
inline const QString groupExpense = QStringLiteral("Group Expense");
inline const QString membershipFee = QStringLiteral("Membership Fee");
// Every category, in the order the category list answers them.
QStringList all();
// The categories a group's enabled modules allow.
QStringList enabledFor(const Database::Row &group);
// Renames the categories of databases written before the names above were settled
// ("Contribution", "Fine"); running it again changes nothing.
void migrateNames(Database &db);
} // namespace Category

namespace Role {
inline const QString member = QStringLiteral("0");
inline const QString admin = QStringLiteral("1");
inline const QString manager = QStringLiteral("2");
} // namespace Role

void registerAccountRoutes(Service &service, httplib::Server &server);
void registerGroupRoutes(Service &service, httplib::Server &server);
void registerMemberRoutes(Service &service, httplib::Server &server);
void registerTransactionRoutes(Service &service, httplib::Server &server);
void registerAdminRoutes(Service &service, httplib::Server &server);
void registerReportRoutes(Service &service, httplib::Server &server);
void registerPictureRoutes(Service &service, httplib::Server &server);
