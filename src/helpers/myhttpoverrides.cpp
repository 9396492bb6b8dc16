#include "myhttpoverrides.h"

#include "serviceaddress.h"
#include "session.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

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

// Every request passes here, whoever makes it, so no caller can forget the session or send it
// elsewhere. The QML engine makes its managers on its picture-loading thread, so this reads the
// session only through its thread-safe token().
class ServiceAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &original,
                                 QIODevice *outgoingData) override
    {
        const QString token = Session::instance().token();
        if (token.isEmpty() || !ServiceAddress::isServiceUrl(original.url()))
            return QNetworkAccessManager::createRequest(operation, original, outgoingData);

        QNetworkRequest request(original);
        request.setRawHeader(QByteArrayLiteral("Authorization"),
                             QByteArrayLiteral("Bearer ") + token.toLatin1());
        const bool callerChecksRedirects =
            request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt() ==
            QNetworkRequest::UserVerifiedRedirectPolicy;
        if (callerChecksRedirects)
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);

        // Qt would carry the header along to wherever the service redirects.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply *reply =
            QNetworkAccessManager::createRequest(operation, request, outgoingData);
        connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
            if (ServiceAddress::sameOrigin(reply->request().url(), target))
                emit reply->redirectAllowed();
            else
                reply->abort();
        });
        return reply;
    }
};

} // namespace

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *manager = new ServiceAccessManager(parent);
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
