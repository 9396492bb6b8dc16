#pragma once

#include <QString>
#include <QUrl>

// The web service's base address: an origin plus "/kovaloapi/". The origin must be HTTPS,
// except on loopback, where the local stand-in service speaks plain HTTP.
namespace ServiceAddress {

// Sets the origin (scheme, host, optional port). Returns false and fills *error when the
// origin is not acceptable; the previous origin then stays.
bool setOrigin(const QString &origin, QString *error = nullptr);
QString origin();

// Origin + "/kovaloapi/", always ending with a slash.
QString baseAddress();

// True for 127.0.0.1, ::1 and localhost.
bool isLoopbackHost(const QString &host);

// Same scheme, host and port (the scheme's default port when none is written).
bool sameOrigin(const QUrl &a, const QUrl &b);
// An address on the service origin: the only one that may receive the session's token.
bool isServiceUrl(const QUrl &url);

} // namespace ServiceAddress
