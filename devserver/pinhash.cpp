/*
 * Hashes PINs into libsodium's password-hash string and verifies PINs against such strings.
 * setFast switches every later hash call to libsodium's minimum cost; each call reads the atomic
 * flag once. Verification reads the cost from the stored string, so hashes made in either mode
 * still verify.
 */
#include "pinhash.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<bool> fastMode{false};
}

void PinHash::setFast(bool fast)
{
    fastMode = fast;
}

QString PinHash::hash(const QString &pin)
{
    const QByteArray bytes = pin.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool fast = fastMode;
    const unsigned long long ops =
        fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, bytes.constData(), bytes.size(), ops, mem) != 0)
        throw std::runtime_error("out of memory while hashing a PIN");
    return QString::fromLatin1(out);
}

bool PinHash::verify(const QString &storedHash, const QString &pin)
{
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray bytes = pin.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}
