/*
 * Keeps login sessions and login throttling in memory. Sessions maps a generic-hash digest of each
 * random token to a phone and its creation and last-use times, so the token itself is given to the
 * client but never stored. A session dies once it reaches its lifetime or its idle limit; this is
 * checked on lookup and swept on each open. Throttle blocks a phone after wrong PINs with a
 * doubling delay, and counts attempts per client address in each clock minute. Each table has its
 * own mutex, and all times come from the injected clock.
 */
#include "sessions.h"

#include <sodium.h>

#include <algorithm>

Sessions::Sessions(Clock clock, qint64 lifetimeSeconds, qint64 idleSeconds)
    : m_clock(std::move(clock)), m_lifetime(lifetimeSeconds), m_idle(idleSeconds)
{
}

QByteArray Sessions::digest(const QString &token)
{
    // An unkeyed hash of the UTF-8 token; the same token always gives the same key, which is how
    // phoneFor finds it.
    unsigned char out[crypto_generichash_BYTES];
    const QByteArray bytes = token.toUtf8();
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       bytes.size(), nullptr, 0);
    return QByteArray(reinterpret_cast<const char *>(out), sizeof out);
}

QString Sessions::open(const QString &phone)
{
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    // 32 random bytes make a 64-character hex token; the bytes are wiped once they are encoded.
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex());
    sodium_memzero(random, sizeof random);
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    // Dead sessions are dropped here so that the table never grows without bound.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (now - it->created >= m_lifetime || now - it->lastUsed >= m_idle)
            it = m_entries.erase(it);
        else
            ++it;
    }
    m_entries.insert(digest(token), Entry{phone, now, now});
    return token;
}

std::optional<QString> Sessions::phoneFor(const QString &token)
{
    // Empty or oversized tokens are turned away before hashing; a token from open is 64
    // characters.
    if (token.isEmpty() || token.size() > 256)
        return std::nullopt;
    const QByteArray key = digest(token);
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    // Both limits use >=, so with a 1800-second idle limit, a token last used at 1000 is dead at
    // 2800.
    if (now - it->created >= m_lifetime || now - it->lastUsed >= m_idle) {
        m_entries.erase(it);
        return std::nullopt;
    }
    // Each successful lookup moves the idle window forward; the lifetime still counts from
    // created.
    it->lastUsed = now;
    return it->phone;
}

void Sessions::closeAllOf(const QString &phone, const QString &keepToken)
{
    // Every digest has crypto_generichash_BYTES bytes, so an empty key matches none and every
    // session of phone closes.
    const QByteArray keep = keepToken.isEmpty() ? QByteArray() : digest(keepToken);
    std::lock_guard lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->phone == phone && it.key() != keep)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

Throttle::Throttle(Clock clock, Limits limits) : m_clock(std::move(clock)), m_limits(limits) {}

qint64 Throttle::pinWait(const QString &phone)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_pins.constFind(phone);
    if (it == m_pins.constEnd())
        return 0;
    return std::max<qint64>(0, it->blockedUntil - m_clock());
}

void Throttle::wrongPin(const QString &phone)
{
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    PinState &state = m_pins[phone];
    // A failure that comes forgetAfterSeconds or more after the last one restarts the count.
    if (state.failures > 0 && now - state.lastFailure >= m_limits.forgetAfterSeconds)
        state = PinState{};
    ++state.failures;
    state.lastFailure = now;
    // If freeWrongPins is 3, the third wrong PIN gives over 0 and a block of firstDelaySeconds.
    // The fourth doubles it and the fifth quadruples it, capped at longestDelaySeconds.
    const int over = state.failures - m_limits.freeWrongPins;
    if (over >= 0) {
        // 1, 2, 4, ... minutes, never more than the longest delay.
        qint64 delay = m_limits.firstDelaySeconds;
        for (int i = 0; i < over && delay < m_limits.longestDelaySeconds; ++i)
            delay *= 2;
        state.blockedUntil = now + std::min(delay, m_limits.longestDelaySeconds);
    }
}

void Throttle::rightPin(const QString &phone)
{
    std::lock_guard lock(m_mutex);
    m_pins.remove(phone);
}

bool Throttle::attempt(const std::string &address)
{
    // Counts whole clock minutes rather than a sliding window: with a limit of 30, 30 calls at
    // second 59 and 30 more at second 60 are all allowed.
    const qint64 minute = m_clock() / 60;
    const QString key = QString::fromStdString(address);
    std::lock_guard lock(m_mutex);
    // Counts of past minutes go, so the table holds only the addresses of this minute.
    for (auto it = m_addresses.begin(); it != m_addresses.end();) {
        if (it->minute != minute)
            it = m_addresses.erase(it);
        else
            ++it;
    }
    AddressState &state = m_addresses[key];
    state.minute = minute;
    // The count keeps growing past the limit, so a refused address stays refused until the minute
    // changes.
    return ++state.count <= m_limits.attemptsPerMinute;
}

QString minutesText(qint64 seconds)
{
    // Rounds up to whole minutes, at least one: 0 seconds gives "1 minute" and 61 gives "2
    // minutes".
    const qint64 minutes = std::max<qint64>(1, (seconds + 59) / 60);
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}
