#include "myhttpoverrides.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>

namespace {

// A session lives in memory only and is sent only to the service origin, on purpose; a cookie
// the service (or a host it redirects to) sets would be a credential that escapes both rules.
// Qt's manager makes a jar that stores cookies on the first Set-Cookie unless it has one.
class NoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    bool setCookiesFromUrl(const QList<QNetworkCookie> & /*cookieList*/,
                           const QUrl & /*url*/) override
    {
        return false;
    }
};

} // namespace

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // Redirects are followed only when they stay on HTTPS (or on the same origin for http).
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setCookieJar(new NoCookieJar(manager));
    return manager;
}

QNetworkAccessManager *MyHttpOverrides::shared()
{
    static QNetworkAccessManager *manager = createHttpClient(QCoreApplication::instance());
    return manager;
}

QNetworkAccessManager *MyHttpOverrides::create(QObject *parent)
{
    return createHttpClient(parent);
}
