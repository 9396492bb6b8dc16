/*
 * Routes every HTTP endpoint through one path. Each registration helper wraps its handler with
 * guarded, which first finds the caller from a bearer token (answering 401 when no session is
 * live) and then runs the handler through serialised under the service's single mutex. A Refusal
 * thrown by a handler becomes a code-0 JSON answer, carrying its HTTP status on non-command
 * routes; any other exception is logged and answered 500. Params reads the request's fields, and
 * the lookup helpers throw Refusal so that handlers can stop early. unlocked lets slow work
 * release the lock, and lockHolder tracks, per thread, which service holds it.
 */
#include "service.h"

#include <httplib.h>

#include <QDateTime>
#include <QJsonDocument>

#include <cstdio>
#include <utility>

namespace {

// Used only by log, so that one line is written and flushed before another thread starts its own.
std::mutex logMutex;

// The service whose lock this thread holds while it serves a request, if any.
thread_local const Service *lockHolder = nullptr;

// Form fields that carry a PIN or a one-time code, compared without regard to case.
const char *const secretFields[] = {"password", "newpassword", "oldpassword", "pin",
                                    "newpin",   "confirmpin",  "otp"};

const std::string jsonType = "application/json; charset=utf-8";

// A handler that builds a JSON value, as one that sends it.
template <typename Handler> Service::RawHandler asJson(Handler handler)
{
    // The handler is moved into the lambda, so each registered route owns its copy. Its result, a
    // QJsonObject or a QJsonArray, picks the matching sendJson overload; both answer status 200.
    return [handler = std::move(handler)](const Params &params, httplib::Response &response) {
        Service::sendJson(response, handler(params));
    };
}

} // namespace

bool Params::has(const char *name) const
{
    // Counts a multipart part of any kind, an uploaded file included, although optional returns
    // the fallback for a part that has a filename.
    return m_request.has_param(name) || m_request.has_file(name);
}

QString Params::optional(const char *name, const QString &fallback) const
{
    // Query and url-encoded form fields come first. A multipart part is read as text only when it
    // has no filename, so an uploaded file never becomes a field value.
    if (m_request.has_param(name))
        return QString::fromUtf8(m_request.get_param_value(name));
    if (m_request.has_file(name)) {
        const auto part = m_request.get_file_value(name);
        if (part.filename.empty())
            return QString::fromUtf8(part.content);
    }
    return fallback;
}

QString Params::required(const char *name) const
{
    // A whitespace-only value counts as missing: "  " trims to empty and is refused with status
    // 400, the Refusal default.
    const QString value = optional(name).trimmed();
    if (value.isEmpty())
        throw Refusal(
            QStringLiteral("The field \"%1\" is missing or empty.").arg(QString::fromLatin1(name)));
    return value;
}

QString Params::self(const char *name) const
{
    const QString value = required(name);
    // On a public route m_caller is empty and required never returns empty, so there self always
    // refuses with 403.
    if (value != m_caller)
        throw Refusal(QStringLiteral("You can act only for yourself: \"%1\" names another user.")
                          .arg(QString::fromLatin1(name)),
                      403);
    return value;
}

void Params::sameUserIfSent(const char *name) const
{
    // An absent or blank field passes. Anything else goes through self, which trims it and
    // compares it with the caller.
    if (!optional(name).trimmed().isEmpty())
        self(name);
}

const httplib::MultipartFormData *Params::file(const char *name) const
{
    const auto it = m_request.files.find(name);
    // A part without a filename is a text field, which optional reads, so it is not reported as a
    // file.
    if (it == m_request.files.end() || it->second.filename.empty())
        return nullptr;
    return &it->second;
}

Service::Service(Database &db, ServiceConfig config)
    : m_db(db),
      m_config([&] {
          // The clock is set here before m_sessions and m_throttle copy it. This depends on
          // m_config being declared before them, since members are initialised in declaration
          // order.
          if (!config.clock)
              config.clock = [] { return QDateTime::currentSecsSinceEpoch(); };
          return std::move(config);
      }()),
      m_sessions(m_config.clock, m_config.sessionLifetimeSeconds, m_config.sessionIdleSeconds),
      m_throttle(m_config.clock, [&] {
          // Only attemptsPerMinute comes from the config; every other limit keeps what
          // Throttle::Limits sets by default.
          Throttle::Limits limits;
          limits.attemptsPerMinute = m_config.attemptsPerMinute;
          return limits;
      }())
{
}

std::optional<QString> Service::caller(const httplib::Request &request,
                                       httplib::Response &response, Access access)
{
    // A public route gets an empty caller, which guarded tells apart from nullopt; nullopt means
    // the 401 has already been sent.
    if (access == Access::Public)
        return QString();
    static const std::string scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The size check needs at least one character after "Bearer ", and the scheme match is
    // case-sensitive. A token made only of spaces trims to empty, which phoneFor rejects.
    if (header.size() > scheme.size() && header.compare(0, scheme.size(), scheme) == 0) {
        const auto phone =
            m_sessions.phoneFor(QString::fromStdString(header.substr(scheme.size())).trimmed());
        if (phone)
            return phone;
    }
    // The message depends only on whether any Authorization header was sent. With none, the client
    // gets "Log in first."; a malformed, unknown or expired token gets the session-ended text.
    // Both are answered 401.
    sendJson(response,
             answer(0, header.empty() ? QStringLiteral("Log in first.")
                                      : QStringLiteral("Your session has ended. Log in again.")),
             401);
    return std::nullopt;
}

QJsonObject Service::answer(int code, const QString &message)
{
    return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

void Service::sendJson(httplib::Response &response, const QJsonObject &object, int status)
{
    response.status = status;
    response.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(),
                         jsonType);
}

void Service::sendJson(httplib::Response &response, const QJsonArray &array)
{
    response.status = 200;
    response.set_content(QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString(),
                         jsonType);
}

void Service::serialised(const httplib::Request &request, httplib::Response &response,
                         const std::function<void()> &work, bool commandAnswer)
{
    // All routes run their work under this one mutex, so two requests never work on the database
    // at once unless one of them calls unlocked.
    std::lock_guard lock(m_mutex);
    // Marks this thread as holding the lock, so that unlocked may release it. The previous value
    // is kept and restored by Restore's destructor, whether work returns or throws.
    const Service *outer = std::exchange(lockHolder, this);
    struct Restore
    {
        const Service *outer;
        ~Restore() { lockHolder = outer; }
    } restore{outer};
    try {
        work();
    } catch (const Refusal &refusal) {
        // A command answers a refusal with status 200 and code 0, with the message in the body.
        // Other routes carry the Refusal's status: 400 by default, or 403 or 404 where the helpers
        // below set it.
        if (commandAnswer)
            sendJson(response, answer(0, refusal.message()));
        else
            sendJson(response, answer(0, refusal.message()), refusal.httpStatus());
    } catch (const std::exception &error) {
        // Any other exception is logged with the request path and answered 500 with a fixed
        // message; the exception text is not sent to the client.
        log(QStringLiteral("fault in %1: %2")
                .arg(QString::fromStdString(request.path), QString::fromUtf8(error.what())));
        sendJson(response, answer(0, QStringLiteral("The service could not complete the request.")),
                 500);
    }
}

Service::RequestHandler Service::guarded(Access access, RawHandler work, bool commandAnswer)
{
    return [this, access, work = std::move(work), commandAnswer](const httplib::Request &request,
                                                                 httplib::Response &response) {
        // The session check runs before the lock is taken, so a request without a live token never
        // waits on the mutex.
        const auto who = caller(request, response, access);
        if (!who)
            return;
        // Params keeps a reference to request, which outlives the work because serialised runs it
        // before returning.
        serialised(
            request, response, [&] { work(Params(request, *who), response); }, commandAnswer);
    };
}

void Service::command(httplib::Server &server, const std::string &path, Access access,
                      Handler handler)
{
    server.Post(path, guarded(access, asJson(std::move(handler)), true));
}

void Service::longFormCommand(httplib::Server &server, const std::string &path, Access access,
                              Handler handler)
{
    // door is the same guarded handler that command would register. It is wrapped in a
    // content-reader route so that the body is read, and its length capped, here.
    auto door = guarded(access, asJson(std::move(handler)), true);
    server.Post(path, [door](const httplib::Request &request, httplib::Response &response,
                             const httplib::ContentReader &reader) {
        std::string body;
        bool tooLong = false;
        const bool read = reader([&body, &tooLong](const char *data, size_t length) {
            // The check comes before appending, so body never exceeds the cap. Returning false
            // stops the reading.
            if (body.size() + length > CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH) {
                tooLong = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        // Past this cap, or past the server's payload limit, which the reader checks itself.
        if (tooLong || !read) {
            // The rest of the body is still on the connection: it cannot carry another request.
            response.set_header("Connection", "close");
            sendJson(response, answer(0, QStringLiteral("The request is too large.")), 413);
            return;
        }
        // The request is const, so fields go into a copy. Only url-encoded bodies are parsed into
        // params; a body of any other type reaches the handler with just its query parameters.
        httplib::Request withForm = request;
        // rfind with position 0 is a prefix test, so "application/x-www-form-urlencoded;
        // charset=UTF-8" matches as well.
        if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded",
                                                            0) == 0)
            httplib::detail::parse_query_text(body, withForm.params);
        door(withForm, response);
    });
}

void Service::objectPost(httplib::Server &server, const std::string &path, Access access,
                         Handler handler)
{
    // Differs from command only in passing false, so a refusal keeps its HTTP status.
    server.Post(path, guarded(access, asJson(std::move(handler)), false));
}

void Service::listGet(httplib::Server &server, const std::string &path, Access access,
                      ListHandler handler)
{
    server.Get(path, guarded(access, asJson(std::move(handler)), false));
}

void Service::listPost(httplib::Server &server, const std::string &path, Access access,
                       ListHandler handler)
{
    server.Post(path, guarded(access, asJson(std::move(handler)), false));
}

void Service::rawGet(httplib::Server &server, const std::string &pattern, Access access,
                     RawHandler handler)
{
    server.Get(pattern, guarded(access, std::move(handler), false));
}

void Service::rawPost(httplib::Server &server, const std::string &pattern, Access access,
                      RawHandler handler)
{
    server.Post(pattern, guarded(access, std::move(handler), false));
}

void Service::unlocked(const std::function<void()> &work)
{
    // Outside a request, or on a thread whose lock belongs to another Service, there is no lock of
    // this service to release.
    if (lockHolder != this) {
        work();
        return;
    }
    m_mutex.unlock();
    // Cleared while the lock is released, so a nested unlocked call inside work just runs its work
    // instead of unlocking a second time.
    lockHolder = nullptr;
    struct Relock
    {
        Service *service;
        ~Relock()
        {
            // Relock takes the mutex again even when work throws, so the lock_guard in serialised
            // unlocks a mutex it holds.
            service->m_mutex.lock();
            lockHolder = service;
        }
    } relock{this};
    work();
}

bool Service::queryCarriesSecret(const std::string &target)
{
    // Only the part after the first '?' is parsed; a target without one carries no query.
    const auto mark = target.find('?');
    if (mark == std::string::npos)
        return false;
    httplib::Params query;
    httplib::detail::parse_query_text(target.substr(mark + 1), query);
    for (const auto &[name, value] : query) {
        // Names are lowercased before the comparison, so "?PIN=x" or "?Otp=x" matches; values are
        // not examined.
        const QByteArray lower = QByteArray::fromStdString(name).toLower();
        for (const char *secret : secretFields) {
            if (lower == secret)
                return true;
        }
    }
    return false;
}

void Service::refuseSecretsInQuery(httplib::Server &server)
{
    // Runs before routing on every request, so a matching query is refused even on a GET or on a
    // path no route serves.
    server.set_pre_routing_handler(
        [](const httplib::Request &request, httplib::Response &response) {
            if (!queryCarriesSecret(request.target))
                return httplib::Server::HandlerResponse::Unhandled;
            // A body left unread on the connection cannot be taken for the next request.
            response.set_header("Connection", "close");
            sendJson(response,
                     answer(0, QStringLiteral("Send PINs and codes in the request body, never in "
                                              "the address.")),
                     400);
            return httplib::Server::HandlerResponse::Handled;
        });
}

Database::Row Service::user(const QString &phone)
{
    const auto row = m_db.one("SELECT * FROM users WHERE phone = ?", {phone});
    // An empty row means no match. The refusal is answered 404 on list and raw routes, and 200
    // with code 0 on commands.
    if (row.isEmpty())
        throw Refusal(QStringLiteral("No account uses the phone number %1.").arg(phone), 404);
    return row;
}

Database::Row Service::group(const QString &code)
{
    const auto row = m_db.one("SELECT * FROM groups WHERE code = ?", {code});
    if (row.isEmpty())
        throw Refusal(QStringLiteral("No group has the code %1.").arg(code), 404);
    return row;
}

Database::Row Service::membership(const QString &groupCode, const QString &phone)
{
    const auto row = m_db.one(
        "SELECT m.*, u.fname, u.lname, u.image FROM members m JOIN users u ON u.phone = m.phone "
        "WHERE m.group_code = ? AND m.phone = ?",
        {groupCode, phone});
    if (row.isEmpty())
        throw Refusal(QStringLiteral("%1 is not a member of this group.").arg(phone), 404);
    return row;
}

Database::Row Service::requireMember(const QString &groupCode, const QString &caller)
{
    // Called first for its own refusal: an unknown code is answered 404 with "No group has the
    // code" before membership is checked.
    group(groupCode);
    const auto row = m_db.one(
        "SELECT m.*, u.fname, u.lname, u.image FROM members m JOIN users u ON u.phone = m.phone "
        "WHERE m.group_code = ? AND m.phone = ?",
        {groupCode, caller});
    // The active flag is not checked here, so a deactivated member passes; only requireRole
    // demands active "1".
    if (row.isEmpty())
        throw Refusal(QStringLiteral("You are not a member of this group."), 403);
    return row;
}

void Service::requireRole(const QString &groupCode, const QString &phone, const QStringList &roles,
                          const QString &refusal)
{
    const auto row = m_db.one("SELECT role, active FROM members WHERE group_code = ? AND phone = ?",
                              {groupCode, phone});
    // A missing row, an active value other than exactly "1", or a role outside roles each refuse
    // with the given message and 403. Roles are compared as stored strings, such as Role::admin
    // "1".
    if (row.isEmpty() || row.value(QStringLiteral("active")).toString() != QLatin1String("1") ||
        !roles.contains(row.value(QStringLiteral("role")).toString()))
        throw Refusal(refusal, 403);
}

void Service::addActivity(const QString &groupCode, const QString &phone, const QString &title,
                          const QString &description, const QString &category,
                          const QString &affectedPhone)
{
    // The time column is filled from now(), the local wall-clock time as text, not from the
    // service's configurable clock.
    m_db.exec("INSERT INTO activity (group_code, phone, affected_phone, title, description, "
              "category, time) VALUES (?, ?, ?, ?, ?, ?, ?)",
              {groupCode, phone, affectedPhone, title, description, category, now()});
}

QString Service::now()
{
    // In this format, text order is time order, so the values sort chronologically.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void Service::log(const QString &line)
{
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

QStringList Category::all()
{
    return {contribution, loanRequest, loanPayment,  interestPayment,
            fine,         finePayment, groupExpense, membershipFee};
}

void Category::migrateNames(Database &db)
{
    // Both renames commit together through one transaction.
    Database::Transaction transaction(db);
    db.exec("UPDATE transactions SET type = ? WHERE type = 'Contribution'", {contribution});
    db.exec("UPDATE transactions SET type = ? WHERE type = 'Fine'", {fine});
    transaction.commit();
}

QStringList Category::enabledFor(const Database::Row &group)
{
    const auto on = [&](const char *key) {
        // A module counts as on only when its value reads exactly "1"; any other value counts as
        // off.
        return group.value(QString::fromLatin1(key)).toString() == QLatin1String("1");
    };
    // Contribution is always allowed, and the others follow the order of all(). A group with only
    // groupFines on gets Contribution Payment, Lateness Fine and Fine Payment.
    QStringList result{contribution};
    if (on("loansModule"))
        result << loanRequest << loanPayment << interestPayment;
    if (on("groupFines"))
        result << fine << finePayment;
    if (on("groupExpenses"))
        result << groupExpense;
    if (on("membeshipFee"))
        result << membershipFee;
    return result;
}
