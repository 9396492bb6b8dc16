#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// Seconds since the epoch; the service asks this instead of the system clock so that tests can
// move time forward.
using Clock = std::function<qint64()>;

// Logged-in users. A token is 32 random bytes from libsodium, handed out once; only its hash is
// kept, with the time it was issued and last used. A token stops working at the lifetime or after
// the idle time, whichever comes first. Kept in memory: a restart logs everybody out.
class Sessions
{
public:
    Sessions(Clock clock, qint64 lifetimeSeconds, qint64 idleSeconds);

    // A new token for phone.
    QString open(const QString &phone);
    // The phone of a live token (and marks it used), or nothing.
    std::optional<QString> phoneFor(const QString &token);
    // Ends every session of phone except the one of keepToken (after a PIN change or reset).
    void closeAllOf(const QString &phone, const QString &keepToken = {});

private:
    struct Entry
    {
        QString phone;
        qint64 created = 0;
        qint64 lastUsed = 0;
    };
    static QByteArray digest(const QString &token);

    Clock m_clock;
    qint64 m_lifetime;
    qint64 m_idle;
    std::mutex m_mutex;
    QHash<QByteArray, Entry> m_entries;
};

// Limits on guessing: wrong PINs per phone and login or reset attempts per client address.
class Throttle
{
public:
    struct Limits
    {
        int freeWrongPins = 5;          // wrong PINs before logins are held back
        qint64 firstDelaySeconds = 60;  // the first hold; doubles with each further wrong PIN
        qint64 longestDelaySeconds = 3600;
        qint64 forgetAfterSeconds = 24 * 3600; // wrong PINs this old no longer count
        int attemptsPerMinute = 30;     // logins and resets from one address
    };

    Throttle(Clock clock, Limits limits);

    // Seconds until phone may try a PIN again; 0 when it may now.
    qint64 pinWait(const QString &phone);
    void wrongPin(const QString &phone);
    void rightPin(const QString &phone);
    // Counts one attempt from address; false when the address is over its limit this minute.
    bool attempt(const std::string &address);

private:
    struct PinState
    {
        int failures = 0;
        qint64 lastFailure = 0;
        qint64 blockedUntil = 0;
    };
    struct AddressState
    {
        qint64 minute = 0;
        int count = 0;
    };

    Clock m_clock;
    Limits m_limits;
    std::mutex m_mutex;
    QHash<QString, PinState> m_pins;
    QHash<QString, AddressState> m_addresses;
};

// "2 minutes", "1 minute": a wait as a person reads it, rounded up to whole minutes.
QString minutesText(qint64 seconds);
