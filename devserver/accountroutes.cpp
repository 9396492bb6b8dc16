/*
 * Serves the development server's account endpoints: logging in, signing up, recovering and
 * changing the PIN, reading the profile, changing the email or a member's name, and uploading a
 * profile picture. registerAccountRoutes binds each handler to a path through Service, which
 * passes it the parsed Params. Each handler answers with Service::answer or by throwing Refusal.
 * State lives in the shared database tables users, reset_codes, members and activity, and in the
 * Service's throttle and session store. Slow PIN hashing and picture decoding run inside
 * Service::unlocked, so reads that must see current data are made after those calls.
 */
#include "pictures.h"
#include "pinhash.h"
#include "service.h"
#include "validation.h"

#include <httplib.h>
#include <sodium.h>

#include <QDateTime>
#include <QJsonArray>

namespace {

// Login answers: 1 logged in, 5 wrong PIN, 10 no such phone (the client empties its fields for
// both refusals).
constexpr int loginWrongPin = 5;
constexpr int loginUnknownPhone = 10;
// A reset code stops working after this many wrong tries, so it cannot be guessed.
constexpr int maxResetAttempts = 5;

// Hex of the unkeyed libsodium generic hash (BLAKE2b) of the code's UTF-8 bytes.
// crypto_generichash_BYTES is 32, so the result is always 64 hex characters. Only this digest is
// written to reset_codes, and codes are checked by comparing digests, so the same code always
// gives the same string.
QString digest(const QString &code)
{
    unsigned char out[crypto_generichash_BYTES];
    const QByteArray bytes = code.toUtf8();
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       bytes.size(), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex());
}

// Text of a column by name; a column that is SQL NULL comes back from Statement::column as an
// invalid QVariant, so it reads as an empty string.
QString str(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

// Drops the first seven characters, the length of "Bearer ", without checking them: "Bearer abc"
// gives "abc", and a missing header or one shorter than seven characters gives an empty string.
QString bearerToken(const httplib::Request &request)
{
    const std::string header = request.get_header_value("Authorization");
    return QString::fromStdString(header.substr(std::min<size_t>(header.size(), 7)));
}

// Shared refusal for the per-address limit that login and passwordRecover check before doing any
// other work.
QJsonObject tooManyFromAddress()
{
    return Service::answer(0, QStringLiteral("Too many attempts from this device. Try again in a "
                                             "minute."));
}

// The checks run in a fixed order: per-address limit, per-phone PIN hold, account lookup, then the
// slow verify. A wrong PIN is counted against the phone, and a right one is reported to the
// throttle. On success the device key is stored if one was sent, and the answer carries the user's
// details and a new session token.
QJsonObject login(Service &service, const Params &params)
{
    const QString phone = params.required("phone");
    const QString pin = params.optional("password");
    auto &throttle = service.throttle();
    // Every call counts against the caller's address, whatever phone it names and whether or not
    // that phone has an account.
    if (!throttle.attempt(params.request().remote_addr))
        return tooManyFromAddress();
    // While held back the PIN is not even checked, so the right one does not get through either.
    if (const qint64 wait = throttle.pinWait(phone))
        return Service::answer(
            0, QStringLiteral("Too many wrong PINs. Try again in %1.").arg(minutesText(wait)));
    const auto user = service.db().one("SELECT * FROM users WHERE phone = ?", {phone});
    if (user.isEmpty())
        return Service::answer(loginUnknownPhone,
                               QStringLiteral("No account uses this phone number. Sign up first."));
    // The hash takes a while by design; other requests go on meanwhile.
    bool rightPin = false;
    // user is a copy of the row read before unlocking, so the hash checked is the one stored when
    // the lookup ran.
    service.unlocked([&] { rightPin = PinHash::verify(str(user, "pin_hash"), pin); });
    if (!rightPin) {
        throttle.wrongPin(phone);
        return Service::answer(loginWrongPin, QStringLiteral("Wrong PIN. Please try again."));
    }
    throttle.rightPin(phone);
    // A blank key leaves the stored device key as it is. A key longer than 4096 characters is
    // ignored rather than cut, whereas createAccount keeps its first 4096.
    const QString key = params.optional("key").trimmed();
    if (!key.isEmpty() && key.size() <= 4096)
        service.db().exec("UPDATE users SET device_key = ? WHERE phone = ?", {key, phone});
    QJsonObject answer =
        Service::answer(1, QStringLiteral("Welcome back, %1.").arg(str(user, "fname")));
    answer.insert(QStringLiteral("userdetails"),
                  QJsonArray{QJsonObject{{QStringLiteral("fname"), str(user, "fname")},
                                         {QStringLiteral("lname"), str(user, "lname")},
                                         {QStringLiteral("phone"), str(user, "phone")},
                                         {QStringLiteral("image"), str(user, "image")}}});
    // Every later call carries this as "Authorization: Bearer <token>".
    answer.insert(QStringLiteral("token"), service.sessions().open(phone));
    return answer;
}

// Validates every field, hashes the PIN, then refuses a phone already in use or an email already
// in use (compared case-insensitively) and inserts the user. An empty email skips both the format
// check and the uniqueness check, so any number of accounts may have no email.
QJsonObject createAccount(Service &service, const Params &params)
{
    const QString fname = params.required("fname");
    const QString lname = params.required("lname");
    const QString phone = params.required("phone");
    const QString email = params.optional("email").trimmed();
    const QString pin = params.optional("password");
    const QString memberId = params.optional("memberID").trimmed();
    if (!Validation::isName(fname, 50) || !Validation::isName(lname, 50))
        throw Refusal(QStringLiteral("Provide a first and a last name of at most 50 characters."));
    if (!Validation::isPhone(phone))
        throw Refusal(QStringLiteral("Provide a valid phone number, e.g. 0712345678."));
    if (!email.isEmpty() && !Validation::isEmail(email))
        throw Refusal(QStringLiteral("Provide a valid email address."));
    if (!Validation::isPin(pin))
        throw Refusal(QStringLiteral("The PIN must be 4 to 12 digits."));
    if (memberId.size() > 30)
        throw Refusal(QStringLiteral("The member ID is too long."));
    // Hashed before anything is read, so the checks below see the database as it is written.
    QString pinHash;
    service.unlocked([&] { pinHash = PinHash::hash(pin); });
    auto &db = service.db();
    // phone is also the primary key of users; this check turns that clash into a readable refusal
    // before the insert.
    if (!db.one("SELECT phone FROM users WHERE phone = ?", {phone}).isEmpty())
        throw Refusal(QStringLiteral("An account with this phone number already exists. Log in "
                                     "instead."));
    if (!email.isEmpty() &&
        !db.one("SELECT phone FROM users WHERE email = ? COLLATE NOCASE", {email}).isEmpty())
        throw Refusal(QStringLiteral("An account with this email address already exists."));
    // Columns not listed here, title and image, take their schema defaults 'Member' and ''.
    db.exec("INSERT INTO users (phone, fname, lname, email, pin_hash, member_id, device_key, "
            "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {phone, fname, lname, email, pinHash, memberId,
             params.optional("key").trimmed().left(4096), Service::now()});
    return Service::answer(1, QStringLiteral("Your account has been created. You can now log in."));
}

// Matches the phone, or the email case-insensitively. The email <> '' guard stops an empty input
// from matching every account stored with no email. If the text matches a phone on one row and an
// email on another, one() returns only the first row SQLite yields.
Database::Row accountFor(Service &service, const QString &emailOrPhone)
{
    return service.db().one("SELECT * FROM users WHERE phone = ? OR (email <> '' AND email = ? "
                            "COLLATE NOCASE)",
                            {emailOrPhone, emailOrPhone});
}

// resetOption "0" issues a six-digit code, "1" checks a code and sets the new PIN, and any other
// value is refused. Both branches share the per-address limit and a single clock reading, now.
QJsonObject passwordRecover(Service &service, const Params &params)
{
    const QString option = params.required("resetOption");
    const QString who = params.required("emailORPassword");
    auto &db = service.db();
    if (!service.throttle().attempt(params.request().remote_addr))
        return tooManyFromAddress();
    const auto user = accountFor(service, who);
    const qint64 now = service.clockSeconds();

    if (option == QLatin1String("0")) {
        if (user.isEmpty())
            throw Refusal(QStringLiteral("No account uses that email address or phone number."));
        // Counts this phone's codes issued in the last hour. Example: with a limit of 3 and the
        // oldest of three codes issued 3000 s ago, the refusal reports 3000-ago + 3600 - now = 600
        // seconds, which is when that code leaves the window.
        const auto recent = db.one("SELECT COUNT(*) AS n, MIN(issued) AS first FROM reset_codes "
                                   "WHERE phone = ? AND issued > ?",
                                   {str(user, "phone"), now - 3600});
        if (recent.value(QStringLiteral("n")).toInt() >= service.config().resetCodesPerHour)
            throw Refusal(
                QStringLiteral("Too many reset codes were requested for this account. Try again "
                               "in %1.")
                    .arg(minutesText(recent.value(QStringLiteral("first")).toLongLong() + 3600 -
                                     now)));
        // randombytes_uniform(900000) yields 0 to 899999, so the code runs from 100000 to 999999
        // and always has six digits.
        const QString code = QString::number(100000 + randombytes_uniform(900000));
        // Retiring the old codes and inserting the new one happen together. If either step throws,
        // the Transaction destructor rolls both back.
        Database::Transaction transaction(db);
        // Only the newest code counts.
        db.exec("UPDATE reset_codes SET used = 1 WHERE phone = ?", {str(user, "phone")});
        db.exec("INSERT INTO reset_codes (phone, code_hash, issued) VALUES (?, ?, ?)",
                {str(user, "phone"), digest(code), now});
        transaction.commit();
        // No mail leaves this machine: the code goes to the operator's log instead.
        Service::log(QStringLiteral("one-time code for %1: %2 (valid %3 s)")
                         .arg(str(user, "phone"), code)
                         .arg(service.config().resetCodeValiditySeconds));
        return Service::answer(1, QStringLiteral("A one-time code has been sent. Enter it with "
                                                 "your new PIN to reset your account."));
    }
    if (option != QLatin1String("1"))
        throw Refusal(QStringLiteral("Unknown reset option."));

    const QString code = params.required("OTP");
    const QString newPin = params.optional("newPIN").trimmed();
    if (!Validation::isPin(newPin))
        throw Refusal(QStringLiteral("The new PIN must be 4 to 12 digits."));
    const QString invalid = QStringLiteral("The one-time code is wrong or has expired. Request a "
                                           "new one.");
    // An unknown account, a missing code, an expired code and a wrong code all get the same
    // message.
    if (user.isEmpty())
        throw Refusal(invalid);
    // Takes the newest unused code; when it was issued, every older code for the phone was marked
    // used.
    const auto pending = db.one("SELECT * FROM reset_codes WHERE phone = ? AND used = 0 "
                                "ORDER BY id DESC LIMIT 1",
                                {str(user, "phone")});
    if (pending.isEmpty())
        throw Refusal(invalid);
    const qint64 issued = pending.value(QStringLiteral("issued")).toLongLong();
    // A code expires exactly at the validity limit. Example: with a validity of 600 s, a code
    // issued at t is refused from t + 600 on. It is then marked used so later tries do not find
    // it.
    if (now - issued >= service.config().resetCodeValiditySeconds) {
        db.exec("UPDATE reset_codes SET used = 1 WHERE id = ?", {pending.value("id")});
        throw Refusal(invalid);
    }
    if (digest(code) != str(pending, "code_hash")) {
        // SQLite evaluates both SET expressions against the old row. With maxResetAttempts at 5,
        // the fifth wrong try raises attempts from 4 to 5 and, in the same step, sets used to 1.
        db.exec("UPDATE reset_codes SET attempts = attempts + 1, used = (attempts + 1 >= ?) "
                "WHERE id = ?",
                {maxResetAttempts, pending.value("id")});
        throw Refusal(invalid);
    }
    // The code is spent before the slow hash, so a second request with it finds it used.
    db.exec("UPDATE reset_codes SET used = 1 WHERE id = ?", {pending.value("id")});
    QString pinHash;
    service.unlocked([&] { pinHash = PinHash::hash(newPin); });
    db.exec("UPDATE users SET pin_hash = ? WHERE phone = ?", {pinHash, str(user, "phone")});
    // Whoever held the account before the reset is logged out, and its owner may log in again.
    service.sessions().closeAllOf(str(user, "phone"));
    service.throttle().rightPin(str(user, "phone"));
    return Service::answer(1, QStringLiteral("Your PIN has been reset. Log in with the new PIN."));
}

// Answers a one-element array built from the caller's row. join_date carries users.created, and
// NULL columns come back as empty strings.
QJsonArray profile(Service &service, const Params &params)
{
    const auto user = service.user(params.self("phone"));
    return QJsonArray{QJsonObject{
        {QStringLiteral("fname"), str(user, "fname")},
        {QStringLiteral("lname"), str(user, "lname")},
        {QStringLiteral("phone"), str(user, "phone")},
        {QStringLiteral("email"), str(user, "email")},
        {QStringLiteral("title"), str(user, "title")},
        {QStringLiteral("image"), str(user, "image")},
        {QStringLiteral("join_date"), str(user, "created")},
    }};
}

// The category "password" changes the caller's own PIN, and "adminNameChange" lets a group
// administrator rename a member. For any category other than "password", the target user is looked
// up before the category is checked, so an unknown category is refused only after that lookup.
QJsonObject updatePassword(Service &service, const Params &params)
{
    const QString category = params.required("category");
    auto &db = service.db();
    if (category == QLatin1String("password")) {
        const QString phone = params.self("phone");
        const QString pin = params.optional("password");
        if (!Validation::isPin(pin))
            throw Refusal(QStringLiteral("The PIN must be 4 to 12 digits."));
        QString pinHash;
        service.unlocked([&] { pinHash = PinHash::hash(pin); });
        db.exec("UPDATE users SET pin_hash = ? WHERE phone = ?", {pinHash, phone});
        // Other devices logged in with the old PIN are logged out; this one stays.
        service.sessions().closeAllOf(phone, bearerToken(params.request()));
        return Service::answer(1, QStringLiteral("Your PIN has been updated."));
    }
    const QString phone = params.required("phone");
    const auto user = service.user(phone);
    if (category == QLatin1String("adminNameChange")) {
        params.sameUserIfSent("actor");
        const QString actor = params.caller();
        const QString first = params.required("firstName");
        const QString second = params.required("secondName");
        if (!Validation::isName(first, 50) || !Validation::isName(second, 50))
            throw Refusal(QStringLiteral("Provide both names, each at most 50 characters."));
        // The administrator must run a group the member belongs to.
        const auto shared = db.one(
            "SELECT a.group_code FROM members a JOIN members m ON m.group_code = a.group_code "
            "WHERE a.phone = ? AND a.role = '1' AND a.active = '1' AND m.phone = ? LIMIT 1",
            {actor, phone});
        // The self-join looks for a group in which the caller has role '1' and active '1' and the
        // target has a row of any role or active state. LIMIT 1 picks one such group, and only
        // that group gets the activity entry.
        if (shared.isEmpty())
            throw Refusal(QStringLiteral("Only an administrator of the member's group can change "
                                         "the member's name."));
        db.exec("UPDATE users SET fname = ?, lname = ? WHERE phone = ?", {first, second, phone});
        // user was read before the UPDATE, so the entry names the old name beside the new one.
        service.addActivity(str(shared, "group_code"), actor, QStringLiteral("Name Corrected"),
                            QStringLiteral("%1 %2 is now called %3 %4.")
                                .arg(str(user, "fname"), str(user, "lname"), first, second),
                            QStringLiteral("Membership"), phone);
        return Service::answer(1, QStringLiteral("The member's name has been updated."));
    }
    throw Refusal(QStringLiteral("Unknown update category."));
}

// Changes the caller's email. The uniqueness check leaves out the caller's own row, so setting the
// same address again, even in different letter case, is allowed.
QJsonObject updateEmail(Service &service, const Params &params)
{
    const QString phone = params.self("phone");
    const QString email = params.required("email");
    service.user(phone);
    if (!Validation::isEmail(email))
        throw Refusal(QStringLiteral("Provide a valid email address."));
    if (!service.db()
             .one("SELECT phone FROM users WHERE email = ? COLLATE NOCASE AND phone <> ?",
                  {email, phone})
             .isEmpty())
        throw Refusal(QStringLiteral("Another account already uses this email address."));
    service.db().exec("UPDATE users SET email = ? WHERE phone = ?", {email, phone});
    return Service::answer(1, QStringLiteral("Your email address has been updated."));
}

} // namespace

// Checks an uploaded picture part and stores it; refusals carry the HTTP status to answer.
QString storeUploadedPicture(Service &service, const Params &params, const QString &folder)
{
    // The size is checked on the raw bytes before any decoding, so an oversized upload is never
    // decoded. Only what reencode returns is written, under its extension, and the stored file
    // name is returned for the caller to save.
    const auto *part = params.file("image");
    if (!part)
        throw Refusal(QStringLiteral("Attach the picture as the multipart field \"image\"."));
    if (qsizetype(part->content.size()) > Pictures::maxUploadBytes)
        throw Refusal(QStringLiteral("The picture is larger than 5 MiB."), 413);
    // Decoding is slow work on the client's bytes alone: other requests go on meanwhile.
    std::optional<Pictures::Reencoded> picture;
    service.unlocked([&] { picture = Pictures::reencode(part->content); });
    if (!picture)
        throw Refusal(QStringLiteral("Only PNG, JPEG, GIF or WebP pictures are accepted."), 415);
    return Pictures::store(service.config().filesDir, folder, picture->bytes, picture->extension);
}

// Each handler captures the Service by raw pointer, so the Service must outlive the server. Public
// routes are reachable without a session and Session routes are not; the updateimage route writes
// its own response through rawPost.
void registerAccountRoutes(Service &service, httplib::Server &server)
{
    auto *s = &service;
    service.command(server, "/kovaloapi/login.php", Access::Public,
                    [s](const Params &p) { return login(*s, p); });
    service.command(server, "/kovaloapi/create_account.php", Access::Public,
                    [s](const Params &p) { return createAccount(*s, p); });
    service.command(server, "/kovaloapi/passwordrecover.php", Access::Public,
                    [s](const Params &p) { return passwordRecover(*s, p); });
    service.listGet(server, "/kovaloapi/getprofile.php", Access::Session,
                    [s](const Params &p) { return profile(*s, p); });
    service.command(server, "/kovaloapi/updatepassword.php", Access::Session,
                    [s](const Params &p) { return updatePassword(*s, p); });
    service.command(server, "/kovaloapi/updateEmail.php", Access::Session,
                    [s](const Params &p) { return updateEmail(*s, p); });
    service.rawPost(
        server, "/kovaloapi/updateimage.php", Access::Session,
        [s](const Params &params, httplib::Response &response) {
            const QString phone = params.self("phone");
            s->user(phone);
            const QString name = storeUploadedPicture(*s, params, Pictures::profileFolder);
            // Read after the upload: another one may have replaced the picture meanwhile.
            const QString previous = str(s->user(phone), "image");
            s->db().exec("UPDATE users SET image = ? WHERE phone = ?", {name, phone});
            // The old file is removed only after the row names the new one, so the row never
            // points at a removed file.
            Pictures::remove(s->config().filesDir, Pictures::profileFolder, previous);
            Service::sendJson(response, Service::answer(1, QStringLiteral("Picture updated.")));
        });
}
