#include "jsonrecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace JsonRecord {

namespace {

simdjson::ondemand::parser &threadParser()
{
    thread_local simdjson::ondemand::parser parser;
    return parser;
}

// The copy and the parser are kept for the next answer up to this size; after a larger
// answer both are let go, so that an open list holds its records and not twice its answer's
// size in parse buffers.
constexpr size_t keptBufferBytes = size_t(1) << 20;

std::string &threadBuffer()
{
    thread_local std::string buffer;
    return buffer;
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// raw_json_token() runs up to the next token, so it may end in blanks.
std::string_view withoutTrailingSpace(std::string_view token)
{
    while (!token.empty() && isJsonSpace(token.back()))
        token.remove_suffix(1);
    return token;
}

// A direct-mapped cache: a repeated value is found by its hash in one probe, and a clash
// simply replaces the older entry.
struct RecentTexts
{
    static constexpr size_t size = 64;
    std::array<std::pair<std::string_view, std::string_view>, size> keys{};
    std::array<QString, size> texts{};
};

std::vector<RecentTexts> &recentTexts()
{
    thread_local std::vector<RecentTexts> perSlot;
    return perSlot;
}

// The length and the first and last eight bytes: enough to spread a field's few distinct
// values over the cache, in constant time.
inline size_t shortHash(std::string_view text)
{
    uint64_t head = 0;
    uint64_t tail = 0;
    if (text.size() >= 8) {
        std::memcpy(&head, text.data(), 8);
        std::memcpy(&tail, text.data() + text.size() - 8, 8);
    } else {
        for (const char c : text)
            head = (head << 8) | static_cast<unsigned char>(c);
    }
    const uint64_t mixed =
        (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ text.size();
    return static_cast<size_t>(mixed ^ (mixed >> 29));
}

QString keyText(std::string_view key)
{
    return fromUtf8(key);
}

bool fail(QString &error, std::string_view key, const QString &why)
{
    error = QStringLiteral("\"%1\" %2").arg(keyText(key), why);
    return false;
}

bool fail(QString &error, std::string_view key, simdjson::error_code code)
{
    return fail(error, key, QStringLiteral("is unreadable (%1)").arg(describe(code)));
}

} // namespace

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString tooManyElements(size_t count, qsizetype textSize)
{
    return QStringLiteral("%1 elements are more than %2 bytes of answer can describe")
        .arg(count)
        .arg(textSize);
}

QString describe(simdjson::error_code code)
{
    return QString::fromLatin1(simdjson::error_message(code));
}

RepeatScope::RepeatScope()
{
    recentTexts().clear();
}

RepeatScope::~RepeatScope()
{
    recentTexts().clear();
    recentTexts().shrink_to_fit();
}

BufferScope::~BufferScope()
{
    if (threadBuffer().capacity() > keptBufferBytes)
        std::string().swap(threadBuffer());
    if (threadParser().capacity() > keptBufferBytes)
        threadParser() = simdjson::ondemand::parser();
}

QString repeatedText(int slot, std::string_view first, std::string_view second, bool joined)
{
    auto &perSlot = recentTexts();
    if (perSlot.size() <= static_cast<size_t>(slot))
        perSlot.resize(static_cast<size_t>(slot) + 1);
    RecentTexts &recent = perSlot[static_cast<size_t>(slot)];
    const std::pair key{first, second};
    const size_t at = (shortHash(first) * 31 + shortHash(second)) % RecentTexts::size;
    if (recent.keys[at] == key && !recent.texts[at].isNull())
        return recent.texts[at];
    QString text;
    if (joined) {
        thread_local std::string scratch;
        scratch.assign(first);
        scratch.push_back(' ');
        scratch.append(second);
        text = fromUtf8(scratch);
    } else {
        text = fromUtf8(first);
    }
    recent.keys[at] = key;
    recent.texts[at] = text;
    return text;
}

bool textForm(Value &value, std::optional<QString> &out, std::string_view key, QString &error,
              int repeatSlot)
{
    // Strings first: the service sends nearly every value as one.
    std::string_view string;
    const auto asString = value.get_string().get(string);
    if (asString == simdjson::SUCCESS) {
        out = repeatSlot >= 0 ? repeatedText(repeatSlot, string) : fromUtf8(string);
        return true;
    }
    if (asString != simdjson::INCORRECT_TYPE)
        return fail(error, key, asString);
    simdjson::ondemand::json_type type{};
    if (const auto code = value.type().get(type))
        return fail(error, key, code);
    switch (type) {
    case simdjson::ondemand::json_type::string:
        break; // read above
    case simdjson::ondemand::json_type::number: {
        // The token is taken before get_double() consumes the value, which checks that it
        // really is a number.
        const std::string_view token = withoutTrailingSpace(value.raw_json_token());
        double ignored = 0;
        if (const auto code = value.get_double().get(ignored))
            return fail(error, key, code);
        out = QString::fromLatin1(token.data(), static_cast<qsizetype>(token.size()));
        return true;
    }
    case simdjson::ondemand::json_type::boolean: {
        bool flag = false;
        if (const auto code = value.get_bool().get(flag))
            return fail(error, key, code);
        out = flag ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    }
    case simdjson::ondemand::json_type::null: {
        bool isNull = false;
        if (const auto code = value.is_null().get(isNull))
            return fail(error, key, code);
        if (!isNull)
            return fail(error, key, simdjson::INCORRECT_TYPE);
        out.reset();
        return true;
    }
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object object;
        std::string_view raw;
        if (const auto code = value.get_object().get(object))
            return fail(error, key, code);
        if (const auto code = object.raw_json().get(raw))
            return fail(error, key, code);
        out = fromUtf8(withoutTrailingSpace(raw));
        return true;
    }
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array array;
        std::string_view raw;
        if (const auto code = value.get_array().get(array))
            return fail(error, key, code);
        if (const auto code = array.raw_json().get(raw))
            return fail(error, key, code);
        out = fromUtf8(withoutTrailingSpace(raw));
        return true;
    }
    }
    return fail(error, key, simdjson::INCORRECT_TYPE);
}

bool requiredString(Value &value, std::string_view key, std::string_view &out, QString &error)
{
    if (value.get_string().get(out) != simdjson::SUCCESS)
        return fail(error, key, QStringLiteral("is not text"));
    return true;
}

bool decimalString(Value &value, std::string_view key, double &out, QString &error)
{
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        return fail(error, key, QStringLiteral("is not a string holding a decimal number"));
    while (!text.empty() && isJsonSpace(text.front()))
        text.remove_prefix(1);
    text = withoutTrailingSpace(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    const char *end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, out, std::chars_format::general);
    if (text.empty() || code != std::errc() || stop != end || !std::isfinite(out)) {
        return fail(error, key,
                    QStringLiteral("is not a decimal number: \"%1\"").arg(fromUtf8(text)));
    }
    return true;
}

QString joinedName(std::string_view first, std::string_view last, int repeatSlot)
{
    return repeatedText(repeatSlot, first, last, true);
}

Document::Document(QByteArrayView json)
{
    std::string &buffer = threadBuffer();
    const auto size = static_cast<size_t>(json.size());
    buffer.reserve(size + simdjson::SIMDJSON_PADDING);
    buffer.assign(json.data(), size);
    m_error = threadParser()
                  .iterate(simdjson::padded_string_view(buffer.data(), size, buffer.capacity()))
                  .get(m_document);
}

} // namespace JsonRecord
