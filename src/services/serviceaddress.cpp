/*
 * Keeps the service origin in one function-local static string that starts from a build-time
 * constant and changes only through setOrigin, after every check passes. baseAddress, origin and
 * isServiceUrl all read that same string, so a successful setOrigin changes every address built
 * afterwards. setOrigin checks in order: validity and host, then path, then query, fragment and
 * user, then scheme. Plain HTTP is accepted only for a loopback host.
 */
#include "serviceaddress.h"

#include <QHostAddress>

namespace {

QString &currentOrigin()
{
    static QString origin = QStringLiteral(KOVALO_SERVICE_ORIGIN);
    return origin;
}

} // namespace

namespace ServiceAddress {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool setOrigin(const QString &origin, QString *error)
{
    const QUrl url(origin.trimmed(), QUrl::StrictMode);
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!url.isValid() || url.host().isEmpty())
        return fail(QStringLiteral("not a valid origin: %1").arg(origin));
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return fail(QStringLiteral("an origin has no path: %1").arg(origin));
    if (!url.query().isEmpty() || !url.fragment().isEmpty() || !url.userInfo().isEmpty())
        return fail(QStringLiteral("an origin has no query, fragment or user: %1").arg(origin));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http")) {
        if (!isLoopbackHost(url.host()))
            return fail(QStringLiteral("plain HTTP is only allowed on loopback: %1").arg(origin));
    } else if (scheme != QLatin1String("https")) {
        return fail(QStringLiteral("the origin must be https: %1").arg(origin));
    }
    currentOrigin() = url.adjusted(QUrl::StripTrailingSlash).toString(QUrl::FullyEncoded);
    return true;
}

QString origin() { return currentOrigin(); }

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return !a.host().isEmpty() && scheme == b.scheme().toLower() &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort) == b.port(defaultPort);
}

bool isServiceUrl(const QUrl &url)
{
    return sameOrigin(QUrl(currentOrigin()), url);
}

QString baseAddress() { return currentOrigin() + QStringLiteral("/kovaloapi/"); }

} // namespace ServiceAddress
