#pragma once

#include <QString>

// PINs are kept only as salted Argon2id hashes (libsodium's crypto_pwhash_str). The normal cost
// is libsodium's "interactive" limits; the fast mode uses its minimum limits so that test runs
// that create many accounts stay quick. Fast mode is for throw-away databases only.
namespace PinHash {

void setFast(bool fast);
QString hash(const QString &pin);
bool verify(const QString &storedHash, const QString &pin);

} // namespace PinHash
