#include "answers.h"

#include "jsonrecord.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

namespace Key {
constexpr std::string_view code = "code";
constexpr std::string_view message = "message";
constexpr std::string_view userdetails = "userdetails";
constexpr std::string_view token = "token";
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view phone = "phone";
constexpr std::string_view image = "image";
constexpr std::string_view memberID = "memberID";
constexpr std::string_view earlyDate = "earlyDate";
} // namespace Key

using JsonRecord::Object;
using JsonRecord::Value;

// `code` counts only as a JSON integer that fits an int: "1", 1.5 or 1e0 are no code at all, so
// a screen never mistakes them for success. A number that does not even read fails the answer.
bool integerCode(Value &value, std::optional<int> &out, QString &error)
{
    out.reset();
    simdjson::ondemand::json_type type{};
    if (const auto code = value.type().get(type)) {
        error = QStringLiteral("\"code\" is unreadable (%1)").arg(JsonRecord::describe(code));
        return false;
    }
    if (type != simdjson::ondemand::json_type::number)
        return true;
    // get_number() reads the whole token, so "1x" fails here as it would for a record.
    simdjson::ondemand::number number;
    if (const auto code = value.get_number().get(number)) {
        error = QStringLiteral("\"code\" is unreadable (%1)").arg(JsonRecord::describe(code));
        return false;
    }
    if (number.is_int64()) {
        const int64_t whole = number.get_int64();
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
            out = int(whole);
    }
    return true;
}

// Any value as text (a string as it is, anything else in its JSON form); null as `null`.
bool textOr(Value &value, std::string_view key, QString &out, const QString &null, QString &error)
{
    std::optional<QString> text;
    if (!JsonRecord::textForm(value, text, key, error))
        return false;
    out = text.value_or(null);
    return true;
}

// The code and the message every command answer carries; other keys go to other().
template <typename Answer, typename Other>
bool readCodeAndMessage(Object &object, Answer &answer, QString &error, Other &&other)
{
    return JsonRecord::readMembers(
        object,
        [&](std::string_view key, Value &value, QString &why) {
            if (key == Key::code)
                return integerCode(value, answer.code, why);
            if (key == Key::message)
                return textOr(value, key, answer.message, QString(), why);
            return other(key, value, why);
        },
        error);
}

bool readCommandObject(Object &object, CommandAnswer &answer, QString &error)
{
    return readCodeAndMessage(object, answer, error,
                              [](std::string_view, Value &, QString &) { return true; });
}

// The first element of "userdetails", each value as text and a missing or null one as "null".
bool readUserDetails(Value &value, std::optional<UserDetails> &out, QString &error)
{
    simdjson::ondemand::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        error = QStringLiteral("\"userdetails\" is not an array");
        return false;
    }
    for (auto element : array) {
        Object first;
        if (element.get_object().get(first) != simdjson::SUCCESS) {
            error = QStringLiteral("the first of \"userdetails\" is not an object");
            return false;
        }
        const QString null = QStringLiteral("null");
        UserDetails user{null, null, null, null};
        const bool read = JsonRecord::readMembers(
            first,
            [&](std::string_view key, Value &field, QString &why) {
                if (key == Key::fname)
                    return textOr(field, key, user.fname, null, why);
                if (key == Key::lname)
                    return textOr(field, key, user.lname, null, why);
                if (key == Key::phone)
                    return textOr(field, key, user.phone, null, why);
                if (key == Key::image)
                    return textOr(field, key, user.image, null, why);
                return true;
            },
            error);
        if (read)
            out = std::move(user);
        return read; // the other elements are not read
    }
    error = QStringLiteral("\"userdetails\" is empty");
    return false;
}

// The session's token goes into a header as it is, so only the characters a bearer token may
// hold (RFC 6750: letters, digits, "-._~+/", then "=" padding) are accepted: a line break would
// write a header of the service's choosing.
bool isBearerToken(std::string_view text)
{
    const auto isTokenChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '/';
    };
    std::size_t i = 0;
    while (i < text.size() && isTokenChar(text[i]))
        ++i;
    if (i == 0)
        return false;
    while (i < text.size() && text[i] == '=')
        ++i;
    return i == text.size();
}

// "token": absent, null or "" is no token (a service without sessions); anything else must be
// a bearer token.
bool readToken(Value &value, QString &out, QString &error)
{
    bool isNull = false;
    if (value.is_null().get(isNull) == simdjson::SUCCESS && isNull)
        return true;
    std::string_view text;
    if (!JsonRecord::requiredString(value, Key::token, text, error))
        return false;
    if (!text.empty() && !isBearerToken(text)) {
        error = QStringLiteral("\"token\" holds characters a token cannot have");
        return false;
    }
    out = QString::fromLatin1(text.data(), qsizetype(text.size()));
    return true;
}

// A logged-in answer (code 1) must describe the user; any other code leaves "userdetails" and
// "token" unread.
struct LoginReading
{
    LoginAnswer answer;
    std::optional<UserDetails> user;
    QString userError; // why "userdetails" did not read, when it was present
    bool sawUser = false;
    QString token;
    QString tokenError; // why "token" did not read, when it was present
};

bool readLoginObject(Object &object, LoginReading &reading, QString &error)
{
    const bool read = readCodeAndMessage(
        object, reading.answer, error, [&reading](std::string_view key, Value &value, QString &) {
            if (key == Key::userdetails) {
                reading.sawUser = true;
                // Kept for later: the code, which decides whether this matters, may come after.
                if (!readUserDetails(value, reading.user, reading.userError))
                    reading.user.reset();
            } else if (key == Key::token) {
                reading.token.clear();
                reading.tokenError.clear();
                if (!readToken(value, reading.token, reading.tokenError))
                    reading.token.clear();
            }
            return true;
        });
    if (!read || reading.answer.code != 1)
        return read;
    if (!reading.user) {
        error = reading.sawUser ? reading.userError : QStringLiteral("\"userdetails\" is missing");
        return false;
    }
    if (!reading.tokenError.isEmpty()) {
        error = reading.tokenError;
        return false;
    }
    reading.answer.user = std::move(reading.user);
    reading.answer.token = std::move(reading.token);
    return true;
}

// A string the line requires.
bool requiredText(Value &value, std::string_view key, QString &out, QString &error)
{
    std::string_view text;
    if (!JsonRecord::requiredString(value, key, text, error))
        return false;
    out = JsonRecord::fromUtf8(text);
    return true;
}

bool missing(QString &error, std::string_view key)
{
    error = QStringLiteral("\"%1\" is missing").arg(JsonRecord::fromUtf8(key));
    return false;
}

bool readMemberLine(Object &object, MemberLine &line, QString &error)
{
    bool haveFname = false;
    bool haveLname = false;
    bool havePhone = false;
    const bool read = JsonRecord::readMembers(
        object,
        [&](std::string_view key, Value &value, QString &why) {
            if (key == Key::fname)
                return (haveFname = requiredText(value, key, line.fname, why));
            if (key == Key::lname)
                return (haveLname = requiredText(value, key, line.lname, why));
            if (key == Key::phone)
                return (havePhone = requiredText(value, key, line.phone, why));
            if (key == Key::memberID) {
                bool isNull = false;
                if (value.is_null().get(isNull) == simdjson::SUCCESS && isNull) {
                    line.memberID.clear();
                    return true;
                }
                return requiredText(value, key, line.memberID, why);
            }
            return true;
        },
        error);
    if (!read)
        return false;
    if (!haveFname)
        return missing(error, Key::fname);
    if (!haveLname)
        return missing(error, Key::lname);
    if (!havePhone)
        return missing(error, Key::phone);
    return true;
}

bool readEarlyDateObject(Object &object, EarlyDateAnswer &answer, QString &error)
{
    return JsonRecord::readMembers(
        object,
        [&answer](std::string_view key, Value &value, QString &) {
            if (key == Key::earlyDate) {
                std::string_view text;
                if (value.get_string().get(text) == simdjson::SUCCESS)
                    answer.earlyDate = JsonRecord::fromUtf8(text);
                else
                    answer.earlyDate.reset();
            }
            return true;
        },
        error);
}

} // namespace

namespace Answers {

Result<CommandAnswer> readCommand(const HttpAnswer &answer)
{
    return JsonRecord::parseObject<CommandAnswer>(answer.utf8(), readCommandObject,
                                                  QStringLiteral("command answer"));
}

Result<LoginAnswer> readLogin(const HttpAnswer &answer)
{
    Result<LoginReading> reading = JsonRecord::parseObject<LoginReading>(
        answer.utf8(), readLoginObject, QStringLiteral("login answer"));
    if (!reading.ok())
        return reading.failure();
    return std::move(reading).value().answer;
}

Result<QStringList> readTextList(const HttpAnswer &answer, const QString &key)
{
    const std::string wanted = key.toStdString();
    const auto readLine = [&wanted](Object &object, QString &text, QString &error) {
        bool found = false;
        const bool read = JsonRecord::readMembers(
            object,
            [&](std::string_view name, Value &value, QString &why) {
                if (name != wanted)
                    return true;
                found = true;
                return requiredText(value, name, text, why);
            },
            error);
        return read && (found || missing(error, wanted));
    };
    Result<QList<QString>> list = JsonRecord::parseList<QString>(
        answer.utf8(), readLine, QStringLiteral("list of %1").arg(key));
    if (!list.ok())
        return list.failure();
    return QStringList(std::move(list).value());
}

Result<QList<MemberLine>> readMemberLines(const HttpAnswer &answer)
{
    return JsonRecord::parseList<MemberLine>(answer.utf8(), readMemberLine,
                                             QStringLiteral("member lines"));
}

Result<EarlyDateAnswer> readEarlyDate(const HttpAnswer &answer)
{
    return JsonRecord::parseObject<EarlyDateAnswer>(answer.utf8(), readEarlyDateObject,
                                                    QStringLiteral("earliest date"));
}

Result<StatusAnswer> readStatus(const HttpAnswer &answer)
{
    return StatusAnswer{answer.status};
}

} // namespace Answers
