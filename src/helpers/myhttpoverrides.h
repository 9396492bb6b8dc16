#pragma once

#include <QQmlNetworkAccessManagerFactory>

class QNetworkAccessManager;
class QObject;

// The one maker of network access managers. Every request of the app, and every picture the
// QML engine loads, goes through a manager made here, with the platform's normal TLS
// verification, a cookie jar that keeps nothing, and no cache of its own.
//
// Its managers add "Authorization: Bearer <token>" to every request for the service origin
// while the session holds a token, and to no other. Such a request follows a redirect only
// within that origin (the transport checks its own; the engine's picture loads are checked
// here), so the header never reaches another host.
class MyHttpOverrides : public QQmlNetworkAccessManagerFactory
{
public:
    // A new manager owned by parent.
    static QNetworkAccessManager *createHttpClient(QObject *parent);

    // The process-wide manager the transport sends through (made on first use, lives as long
    // as the application). Requests are separate replies with separate lifetimes.
    static QNetworkAccessManager *shared();

    QNetworkAccessManager *create(QObject *parent) override;
};
