/*
 * Reads transactions from JSON objects. A descriptor table handed to JsonRecord::readFields covers
 * most keys, while a callback parses the amount and the two name parts, which the table leaves
 * out. After reading, read checks that those three keys appeared, joins the name and turns an
 * empty receipt into "-". fromJson and listFromJson both parse through read, for one object or for
 * an array.
 */
#include "transaction.h"

#include "jsonrecord.h"

#include <array>

namespace {

namespace Key {
constexpr std::string_view t_id = "t_id";
constexpr std::string_view t_type = "t_type";
constexpr std::string_view amount = "amount";
constexpr std::string_view loanID = "loanID";
constexpr std::string_view description = "description";
constexpr std::string_view created_date = "created_date";
constexpr std::string_view fname = "fname";
constexpr std::string_view lname = "lname";
constexpr std::string_view status = "status";
constexpr std::string_view isPaid = "isPaid";
constexpr std::string_view receipt = "receipt";
constexpr std::string_view image = "image";
} // namespace Key

using F = JsonRecord::Field<Transaction>;
constexpr std::array fields{
    F{Key::t_id, nullptr, &Transaction::t_id},
    F{Key::t_type, nullptr, &Transaction::t_type, true},
    F{Key::loanID, nullptr, &Transaction::loanID, true},
    F{Key::description, &Transaction::description, nullptr, true},
    F{Key::created_date, nullptr, &Transaction::created_date},
    F{Key::status, nullptr, &Transaction::status, true},
    F{Key::isPaid, nullptr, &Transaction::isPaid, true},
    F{Key::receipt, &Transaction::receipt},
    F{Key::image, nullptr, &Transaction::image, true},
};
// Nine, the number of table entries; passed to joinedName with the two name parts.
constexpr int nameSlot = static_cast<int>(fields.size());

bool read(JsonRecord::Object &object, Transaction &transaction, QString &error)
{
    bool haveAmount = false;
    std::optional<std::string_view> fname;
    std::optional<std::string_view> lname;
    // Returns true for keys it does not handle, so they neither fail nor need a table entry.
    const auto required = [&](std::string_view key, JsonRecord::Value &value, QString &why) {
        if (key == Key::amount) {
            haveAmount = true;
            return JsonRecord::decimalString(value, key, transaction.amount, why);
        }
        // emplace makes fname present before it is filled, so the later check sees that the key
        // was met.
        if (key == Key::fname)
            return JsonRecord::requiredString(value, key, fname.emplace(), why);
        if (key == Key::lname)
            return JsonRecord::requiredString(value, key, lname.emplace(), why);
        return true;
    };
    if (!JsonRecord::readFields(object, transaction, fields, required, error))
        return false;
    // The callback cannot report an absent key, so presence is checked once every field has been
    // read.
    if (!haveAmount) {
        error = QStringLiteral("\"amount\" is missing");
        return false;
    }
    if (!fname || !lname) {
        error = QStringLiteral("\"fname\" or \"lname\" is missing");
        return false;
    }
    transaction.name = JsonRecord::joinedName(*fname, *lname, nameSlot);
    // A receipt sent as an empty text ends up as "-", the same as the struct's default.
    if (transaction.receipt.isEmpty())
        transaction.receipt = QStringLiteral("-");
    return true;
}

} // namespace

Result<Transaction> Transaction::fromJson(QByteArrayView json)
{
    return JsonRecord::parseObject<Transaction>(json, read, QStringLiteral("transaction"));
}

Result<QList<Transaction>> Transaction::listFromJson(QByteArrayView json)
{
    return JsonRecord::parseList<Transaction>(json, read, QStringLiteral("transactions"));
}
