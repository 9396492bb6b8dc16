#include "answers.h"

#include <simdjson.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

namespace Key {
constexpr std::string_view code = "code";
constexpr std::string_view message = "message";
constexpr std::string_view userdetails = "userdetails";
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view phone = "phone";
constexpr std::string_view image = "image";
constexpr std::string_view memberID = "memberID";
constexpr std::string_view earlyDate = "earlyDate";
} // namespace Key

using simdjson::dom::element;
using simdjson::dom::element_type;

Failure badBody()
{
    return Failure{Failure::Kind::BadBody, 0, Answers::badBodyMessage()};
}

// Parses the body; the parser owns the document, so it lives as long as the caller reads.
std::optional<element> parse(simdjson::dom::parser &parser, const HttpAnswer &answer)
{
    const QByteArray bytes = answer.utf8();
    element root;
    if (parser.parse(bytes.constData(), size_t(bytes.size()), true).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return root;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<element> member(const simdjson::dom::object &object, std::string_view key)
{
    element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

std::optional<int> integerCode(const simdjson::dom::object &object)
{
    const std::optional<element> value = member(object, Key::code);
    if (!value)
        return std::nullopt;
    int64_t number = 0;
    if (value->type() == element_type::INT64 &&
        value->get_int64().get(number) == simdjson::SUCCESS &&
        number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        return int(number);
    if (value->type() == element_type::UINT64) {
        uint64_t big = 0;
        if (value->get_uint64().get(big) == simdjson::SUCCESS &&
            big <= uint64_t(std::numeric_limits<int>::max()))
            return int(big);
    }
    return std::nullopt;
}

// Any value as text: a string as it is, anything else in its JSON form (42, true, null).
QString asText(const element &value)
{
    std::string_view text;
    if (value.get_string().get(text) == simdjson::SUCCESS)
        return toQString(text);
    return QString::fromStdString(simdjson::to_string(value));
}

QString messageOf(const simdjson::dom::object &object)
{
    const std::optional<element> value = member(object, Key::message);
    if (!value || value->is_null())
        return {};
    return asText(*value);
}

QString textOrNull(const simdjson::dom::object &object, std::string_view key)
{
    const std::optional<element> value = member(object, key);
    return value ? asText(*value) : QStringLiteral("null");
}

std::optional<QString> stringOf(const simdjson::dom::object &object, std::string_view key)
{
    const std::optional<element> value = member(object, key);
    std::string_view text;
    if (!value || value->get_string().get(text) != simdjson::SUCCESS)
        return std::nullopt;
    return toQString(text);
}

// Runs read on each object of a JSON array body; stops with BadBody at the first failure.
template <typename T, typename Read> Result<QList<T>> readArray(const HttpAnswer &answer, Read read)
{
    simdjson::dom::parser parser;
    const std::optional<element> root = parse(parser, answer);
    simdjson::dom::array array;
    if (!root || root->get_array().get(array) != simdjson::SUCCESS)
        return badBody();
    QList<T> out;
    out.reserve(qsizetype(array.size()));
    for (element item : array) {
        simdjson::dom::object object;
        if (item.get_object().get(object) != simdjson::SUCCESS)
            return badBody();
        std::optional<T> value = read(object);
        if (!value)
            return badBody();
        out.append(std::move(*value));
    }
    return out;
}

} // namespace

namespace Answers {

QString badBodyMessage()
{
    return QStringLiteral("The service's answer could not be read.");
}

Result<CommandAnswer> readCommand(const HttpAnswer &answer)
{
    simdjson::dom::parser parser;
    const std::optional<element> root = parse(parser, answer);
    simdjson::dom::object object;
    if (!root || root->get_object().get(object) != simdjson::SUCCESS)
        return badBody();
    return CommandAnswer{integerCode(object), messageOf(object)};
}

Result<LoginAnswer> readLogin(const HttpAnswer &answer)
{
    simdjson::dom::parser parser;
    const std::optional<element> root = parse(parser, answer);
    simdjson::dom::object object;
    if (!root || root->get_object().get(object) != simdjson::SUCCESS)
        return badBody();
    LoginAnswer login{integerCode(object), messageOf(object), std::nullopt};
    if (login.code != 1)
        return login;
    const std::optional<element> details = member(object, Key::userdetails);
    simdjson::dom::array array;
    simdjson::dom::object first;
    if (!details || details->get_array().get(array) != simdjson::SUCCESS || array.size() == 0 ||
        array.at(0).get_object().get(first) != simdjson::SUCCESS)
        return badBody();
    login.user = UserDetails{textOrNull(first, Key::fname), textOrNull(first, Key::lname),
                             textOrNull(first, Key::phone), textOrNull(first, Key::image)};
    return login;
}

Result<QStringList> readTextList(const HttpAnswer &answer, const QString &key)
{
    const std::string wanted = key.toStdString();
    Result<QList<QString>> list =
        readArray<QString>(answer, [&wanted](const simdjson::dom::object &object) {
            return stringOf(object, wanted);
        });
    if (!list.ok())
        return list.failure();
    return QStringList(std::move(list).value());
}

Result<QList<MemberLine>> readMemberLines(const HttpAnswer &answer)
{
    return readArray<MemberLine>(
        answer, [](const simdjson::dom::object &object) -> std::optional<MemberLine> {
            std::optional<QString> fname = stringOf(object, Key::fname);
            std::optional<QString> lname = stringOf(object, Key::lname);
            std::optional<QString> phone = stringOf(object, Key::phone);
            if (!fname || !lname || !phone)
                return std::nullopt;
            QString memberID;
            if (const std::optional<element> id = member(object, Key::memberID);
                id && !id->is_null()) {
                std::optional<QString> text = stringOf(object, Key::memberID);
                if (!text)
                    return std::nullopt;
                memberID = *text;
            }
            return MemberLine{*fname, *lname, *phone, memberID};
        });
}

Result<EarlyDateAnswer> readEarlyDate(const HttpAnswer &answer)
{
    simdjson::dom::parser parser;
    const std::optional<element> root = parse(parser, answer);
    simdjson::dom::object object;
    if (!root || root->get_object().get(object) != simdjson::SUCCESS)
        return badBody();
    return EarlyDateAnswer{stringOf(object, Key::earlyDate)};
}

Result<StatusAnswer> readStatus(const HttpAnswer &answer)
{
    return StatusAnswer{answer.status};
}

} // namespace Answers
