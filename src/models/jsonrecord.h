#pragma once

// The one JSON reader of the client: the records' fromJson/listFromJson and the command
// answers (answers.cpp) read through it, so both fail the same way (Failure::badBody). Only
// those .cpp files include this: nothing else in the client depends on simdjson.

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <simdjson.h>

#include <cstring>
#include <optional>
#include <string_view>

namespace JsonRecord {

using Object = simdjson::ondemand::object;
using Value = simdjson::ondemand::value;

// One key a record reads the common way: into a text that keeps the record's default when the
// key is missing or null, or into an optional that stays none then.
template <typename T> struct Field
{
    std::string_view key;
    QString T::*text = nullptr;
    std::optional<QString> T::*optional = nullptr;
    // The values repeat from row to row (categories, states, pictures): equal ones share one
    // QString instead of each row allocating its own.
    bool repeats = false;
};

// Reads one record from an object; false (with a reason in error) when it cannot be made.
// parseList and parseObject also take any callable of this shape (readers that carry state).
template <typename T> using ReadFn = bool (*)(Object &object, T &record, QString &error);

QString fromUtf8(std::string_view text);

// The value's text form: a string's contents, the JSON text of any other value (so the
// number 2.50 stays "2.50"), none for null. A string is looked up among the recent texts of
// repeatSlot when that is not negative; otherwise, inside a TextScope, it is packed into a
// block shared with the other texts of the document.
bool textForm(Value &value, std::optional<QString> &out, std::string_view key, QString &error,
              int repeatSlot = -1);

// The few recent texts seen in one slot (one field of one list), so that a value that repeats
// row after row is one shared QString. Keys point into the parser's buffers, so they are only
// valid while one document is read: TextScope forgets them all at both ends.
QString repeatedText(int slot, std::string_view first, std::string_view second = {},
                     bool joined = false);
// One document's reading: besides the repeated texts, the texts of single rows are packed
// into shared blocks while a scope is open (see textForm).
struct TextScope
{
    TextScope();
    ~TextScope();
    TextScope(const TextScope &) = delete;
    TextScope &operator=(const TextScope &) = delete;
};

// A JSON string, required by the record.
bool requiredString(Value &value, std::string_view key, std::string_view &out, QString &error);

// A JSON string holding a decimal number.
bool decimalString(Value &value, std::string_view key, double &out, QString &error);

// first + " " + last, made with one allocation, shared between rows through repeatSlot.
QString joinedName(std::string_view first, std::string_view last, int repeatSlot);

QString describe(simdjson::error_code code);

// Whether the raw (still escaped) key text, which ends at its closing quote, is exactly key.
inline bool rawKeyIs(const char *raw, std::string_view key)
{
    return raw[0] == key[0] && raw[key.size()] == '"' &&
           std::memcmp(raw, key.data(), key.size()) == 0;
}

// Walks the object's members once. Keys in fields are read into the record; every other key
// goes to other(key, value, error), which returns false to fail the record.
template <typename T, typename Fields, typename Other>
bool readFields(Object &object, T &record, const Fields &fields, Other &&other, QString &error)
{
    // The service sends the keys in the same order in every row, so the search starts after
    // the last key found and usually hits at once.
    size_t hint = 0;
    for (auto member : object) {
        // The key and the value are taken from the member in place: copying the member out
        // first costs a store-forwarding stall on every field.
        simdjson::ondemand::raw_json_string rawKey;
        if (const auto code = member.key().get(rawKey)) {
            error = describe(code);
            return false;
        }
        const char *raw = rawKey.raw();
        const Field<T> *field = nullptr;
        for (size_t i = 0; i < fields.size(); ++i) {
            const size_t at = hint + i < fields.size() ? hint + i : hint + i - fields.size();
            if (rawKeyIs(raw, fields[at].key)) {
                field = &fields[at];
                hint = at + 1 < fields.size() ? at + 1 : 0;
                break;
            }
        }
        // The value is used where the result holds it: copying it out costs another stall.
        auto valueResult = member.value();
        if (const auto code = valueResult.error()) {
            error = describe(code);
            return false;
        }
        Value &value = valueResult.value_unsafe();
        if (!field) {
            // Not one of the table's keys as written; it may still be one written with escapes,
            // or one that other() reads.
            std::string_view key;
            if (const auto code = member.unescaped_key().get(key)) {
                error = describe(code);
                return false;
            }
            for (const Field<T> &candidate : fields) {
                if (candidate.key == key) {
                    field = &candidate;
                    break;
                }
            }
            if (!field) {
                if (!other(key, value, error))
                    return false;
                continue;
            }
        }
        std::optional<QString> text;
        const int slot = field->repeats ? static_cast<int>(field - fields.data()) : -1;
        if (!textForm(value, text, field->key, error, slot))
            return false;
        if (field->optional)
            record.*(field->optional) = std::move(text);
        else if (text)
            record.*(field->text) = std::move(*text);
    }
    return true;
}

template <typename T, typename Fields>
bool readFields(Object &object, T &record, const Fields &fields, QString &error)
{
    return readFields(
        object, record, fields, [](std::string_view, Value &, QString &) { return true; }, error);
}

// Walks the object's members once, giving each key (unescaped) and value to
// each(key, value, error), which returns false to fail the object. For the small answers that
// pick a few keys; records use readFields.
template <typename Each> bool readMembers(Object &object, Each &&each, QString &error)
{
    for (auto member : object) {
        std::string_view key;
        if (const auto code = member.unescaped_key().get(key)) {
            error = describe(code);
            return false;
        }
        Value value;
        if (const auto code = member.value().get(value)) {
            error = describe(code);
            return false;
        }
        if (!each(key, value, error))
            return false;
    }
    return true;
}

// Lets the per-thread copy and parser go when the last answer made them large; made before a
// Document and so ended after it.
struct BufferScope
{
    BufferScope() = default;
    ~BufferScope();
    BufferScope(const BufferScope &) = delete;
    BufferScope &operator=(const BufferScope &) = delete;
};

// One parsed document. simdjson needs SIMDJSON_PADDING readable bytes after the text, so the
// text is copied into a padded buffer. The buffer and the parser are kept per thread and
// reused from one answer to the next, up to a megabyte (a BufferScope lets larger ones go); a
// Document must therefore not be made while another one of the same thread is still alive.
class Document
{
public:
    explicit Document(QByteArrayView json);
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    [[nodiscard]] simdjson::error_code error() const { return m_error; }
    simdjson::ondemand::document &get() { return m_document; }
    // True once every token has been read: nothing follows the root value.
    [[nodiscard]] bool atEnd()
    {
        return m_document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }

private:
    simdjson::ondemand::document m_document;
    simdjson::error_code m_error = simdjson::SUCCESS;
};

// How many records of recordSize bytes a list read from textSize bytes of JSON may hold:
// a few bytes of records per byte of text, and always a thousand.
constexpr size_t recordsAllowed(size_t textSize, size_t recordSize)
{
    constexpr size_t recordBytesPerTextByte = 16;
    constexpr size_t alwaysAllowed = 1024;
    const size_t bySize = textSize / recordSize * recordBytesPerTextByte +
                          textSize % recordSize * recordBytesPerTextByte / recordSize;
    return bySize > alwaysAllowed ? bySize : alwaysAllowed;
}
QString tooManyElements(size_t count, qsizetype textSize);

// The body must be a JSON array whose elements are all objects that read makes into records;
// any failure fails the whole list.
template <typename T, typename Read>
Result<QList<T>> parseList(QByteArrayView json, const Read &read, const QString &what)
{
    const BufferScope buffers;
    const TextScope texts;
    Document document(json);
    simdjson::ondemand::array array;
    if (const auto code =
            document.error() ? document.error() : document.get().get_array().get(array))
        return Failure::badBody(what, QStringLiteral("not a JSON array (%1)").arg(describe(code)));
    QList<T> records;
    // The records may take at most a few times the memory of the text they come from: an
    // answer of many tiny elements ("[{},{},...]") would otherwise ask for gigabytes.
    const size_t allowed = recordsAllowed(static_cast<size_t>(json.size()), sizeof(T));
    // One pass over the structure to size the list: growing it would move every record made
    // so far, and a list answer can hold tens of thousands.
    size_t count = 0;
    if (array.count_elements().get(count) == simdjson::SUCCESS) {
        if (count > allowed)
            return Failure::badBody(what, tooManyElements(count, json.size()));
        records.reserve(static_cast<qsizetype>(count));
    }
    qsizetype index = 0;
    QString error;
    for (auto element : array) {
        if (static_cast<size_t>(index) >= allowed)
            return Failure::badBody(what, tooManyElements(size_t(index) + 1, json.size()));
        Object object;
        if (const auto code = element.get_object().get(object)) {
            return Failure::badBody(
                what, code == simdjson::INCORRECT_TYPE
                          ? QStringLiteral("element %1 is not a JSON object").arg(index)
                          : QStringLiteral("element %1: %2").arg(index).arg(describe(code)));
        }
        T &record = records.emplaceBack();
        if (!read(object, record, error))
            return Failure::badBody(what, QStringLiteral("element %1: %2").arg(index).arg(error));
        ++index;
    }
    if (!document.atEnd())
        return Failure::badBody(what, QStringLiteral("text after the end of the array"));
    return records;
}

// A record's reader by name (it need not be told apart from other functions called read).
template <typename T>
Result<QList<T>> parseList(QByteArrayView json, ReadFn<T> read, const QString &what)
{
    return parseList<T, ReadFn<T>>(json, read, what);
}

template <typename T, typename Read>
Result<T> parseObject(QByteArrayView json, const Read &read, const QString &what)
{
    const BufferScope buffers;
    const TextScope texts;
    Document document(json);
    Object object;
    if (const auto code =
            document.error() ? document.error() : document.get().get_object().get(object))
        return Failure::badBody(what, QStringLiteral("not a JSON object (%1)").arg(describe(code)));
    T record;
    QString error;
    if (!read(object, record, error))
        return Failure::badBody(what, error);
    if (!document.atEnd())
        return Failure::badBody(what, QStringLiteral("text after the end of the object"));
    return record;
}

// A record's reader by name (it need not be told apart from other functions called read).
template <typename T>
Result<T> parseObject(QByteArrayView json, ReadFn<T> read, const QString &what)
{
    return parseObject<T, ReadFn<T>>(json, read, what);
}

} // namespace JsonRecord
