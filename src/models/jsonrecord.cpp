#include "jsonrecord.h"

#include <QStringDecoder>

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

// The texts of one document's records are written one after another into shared blocks
// instead of each taking an allocation of its own: for a list of thousands of rows that was
// most of the allocating, and of the freeing when the list goes. A text repeated from row to
// row (a category, a state, a name) is written once and handed to every row that has it.
//
// Each text handed out holds a reference to its block, so a block lives while any of its texts
// does. The references are not counted one by one while the document is read: a new block
// starts with a large reserve of them, the texts handed out are tallied, and the reserve they
// did not use is given back when the read ends (release()), after which the count is exact.
// While reading, the count is therefore always above one, so a text changed in that time is
// copied first, as any shared QString is. Blocks stay small so that one text kept on its own
// keeps little with it.
class TextArena
{
public:
    // A text written into a block of this read; block -1 when it was too long to share.
    struct Piece
    {
        qsizetype block = -1;
        const char16_t *text = nullptr;
        qsizetype length = 0;
    };

    // Writes first (or first, one blank and second) in UTF-16, decoded as QString::fromUtf8
    // does: malformed sequences become U+FFFD and a leading byte-order mark is dropped.
    Piece write(std::string_view first, std::string_view second = {}, bool joined = false)
    {
        const auto length = static_cast<qsizetype>(first.size() + (joined ? second.size() + 1 : 0));
        if (length > largestShared)
            return {};
        if (isAscii(first) && isAscii(second)) {
            char16_t *out = room(length + 1);
            char16_t *at = widen(out, first);
            if (joined) {
                *at++ = u' ';
                at = widen(at, second);
            }
            return finish(out, at);
        }
        // The first part's leading byte-order mark is dropped, the second's (in the middle of
        // the text) kept, as fromUtf8 does with the whole text.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        char16_t *out = room(decoder.requiredSpace(length) + 1);
        char16_t *at = decode(decoder, out, first);
        if (joined) {
            *at++ = u' ';
            QStringDecoder keepingMark(QStringDecoder::Utf8,
                                       QStringDecoder::Flag::Stateless |
                                           QStringDecoder::Flag::ConvertInitialBom);
            at = decode(keepingMark, at, second);
        }
        return finish(out, at);
    }

    QString share(const Piece &piece)
    {
        if (piece.block < 0)
            return QString();
        Block &block = m_blocks[static_cast<size_t>(piece.block)];
        if (block.handed == reserve) // never in practice: a copy of its own then
            return QString(reinterpret_cast<const QChar *>(piece.text), piece.length);
        ++block.handed;
        return QString(QString::DataPointer(block.header, const_cast<char16_t *>(piece.text),
                                            piece.length));
    }

    // Gives back every block's unused reserve; a block none of whose texts is left is freed.
    void release()
    {
        for (const Block &block : m_blocks) {
            const int unused = reserve - block.handed;
            if (block.header->ref_.fetchAndSubOrdered(unused) == unused)
                Data::deallocate(block.header);
        }
        m_blocks.clear();
        m_next = m_end = nullptr;
        m_nextCapacity = firstCapacity;
    }

    ~TextArena() { release(); }

    bool reading = false;

private:
    using Data = QTypedArrayData<char16_t>;
    struct Block
    {
        Data *header = nullptr;
        int handed = 0;
    };
    // References a block starts with: more than any answer has texts, and far enough below the
    // counter's limit for the copies made of them afterwards.
    static constexpr int reserve = 1 << 30;
    static constexpr qsizetype firstCapacity = 128;
    static constexpr qsizetype largestCapacity = 4096;
    static constexpr qsizetype largestShared = 256; // longer texts get an allocation of their own

    static bool isAscii(std::string_view text)
    {
        unsigned char bits = 0;
        for (const char c : text)
            bits |= static_cast<unsigned char>(c);
        return bits < 0x80;
    }

    static char16_t *widen(char16_t *out, std::string_view ascii)
    {
        for (const char c : ascii)
            *out++ = static_cast<unsigned char>(c);
        return out;
    }

    static char16_t *decode(QStringDecoder &decoder, char16_t *out, std::string_view utf8)
    {
        const QChar *end = decoder.appendToBuffer(
            reinterpret_cast<QChar *>(out),
            QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
        return const_cast<char16_t *>(reinterpret_cast<const char16_t *>(end));
    }

    // Space for count characters, in the current block or in a new one.
    char16_t *room(qsizetype count)
    {
        if (m_end - m_next < count) {
            const qsizetype capacity = std::max(m_nextCapacity, count);
            m_nextCapacity = std::min(m_nextCapacity * 2, largestCapacity);
            auto [header, data] = Data::allocate(capacity);
            Q_CHECK_PTR(header);
            header->ref_.storeRelaxed(reserve);
            m_blocks.push_back({header, 0});
            m_next = data;
            m_end = data + capacity;
        }
        return m_next;
    }

    Piece finish(char16_t *text, char16_t *end)
    {
        *end = u'\0'; // QString keeps its text zero-terminated
        m_next = end + 1;
        return {static_cast<qsizetype>(m_blocks.size()) - 1, text, end - text};
    }

    std::vector<Block> m_blocks; // every block of the read
    char16_t *m_next = nullptr;
    char16_t *m_end = nullptr;
    qsizetype m_nextCapacity = firstCapacity;
};

TextArena &threadArena()
{
    thread_local TextArena arena;
    return arena;
}

// A direct-mapped cache: a repeated value is found by its hash in one probe, and a clash
// simply replaces the older entry.
struct RecentTexts
{
    static constexpr size_t size = 64;
    std::array<std::pair<std::string_view, std::string_view>, size> keys{};
    std::array<TextArena::Piece, size> texts{};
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

// A text in an allocation of its own: first, or first, one blank and second.
QString ownText(std::string_view first, std::string_view second, bool joined)
{
    if (!joined)
        return fromUtf8(first);
    std::string text;
    text.reserve(first.size() + second.size() + 1);
    text.append(first).append(1, ' ').append(second);
    return fromUtf8(text);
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

TextScope::TextScope()
{
    recentTexts().clear();
    TextArena &arena = threadArena();
    // One document at a time per thread (as for Document): the texts an open read handed out
    // are only counted once it ends.
    Q_ASSERT(!arena.reading);
    arena.release();
    arena.reading = true;
}

TextScope::~TextScope()
{
    recentTexts().clear();
    recentTexts().shrink_to_fit();
    TextArena &arena = threadArena();
    arena.release();
    arena.reading = false;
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
    TextArena &arena = threadArena();
    if (!arena.reading)
        return ownText(first, second, joined);
    auto &perSlot = recentTexts();
    if (perSlot.size() <= static_cast<size_t>(slot))
        perSlot.resize(static_cast<size_t>(slot) + 1);
    RecentTexts &recent = perSlot[static_cast<size_t>(slot)];
    const std::pair key{first, second};
    const size_t at = (shortHash(first) * 31 + shortHash(second)) % RecentTexts::size;
    if (recent.keys[at] == key && recent.texts[at].text)
        return arena.share(recent.texts[at]);
    const TextArena::Piece piece = arena.write(first, second, joined);
    if (piece.block < 0)
        return ownText(first, second, joined);
    recent.keys[at] = key;
    recent.texts[at] = piece;
    return arena.share(piece);
}

bool textForm(Value &value, std::optional<QString> &out, std::string_view key, QString &error,
              int repeatSlot)
{
    // Strings first: the service sends nearly every value as one.
    std::string_view string;
    const auto asString = value.get_string().get(string);
    if (asString == simdjson::SUCCESS) {
        if (repeatSlot >= 0) {
            out = repeatedText(repeatSlot, string);
        } else if (TextArena &arena = threadArena(); arena.reading) {
            const TextArena::Piece piece = arena.write(string);
            out = piece.block < 0 ? fromUtf8(string) : arena.share(piece);
        } else {
            out = fromUtf8(string);
        }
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
