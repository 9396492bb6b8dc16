#include "myhttpoverrides.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // Redirects are followed only when they stay on HTTPS (or on the same origin for http).
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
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
