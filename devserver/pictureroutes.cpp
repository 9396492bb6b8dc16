#include "pictures.h"
#include "service.h"

#include <httplib.h>

#include <QFile>

void registerPictureRoutes(Service &service, httplib::Server &server)
{
    auto *s = &service;
    // The name must look like one the service made itself: no separators, no "..".
    // Profile pictures and group logos are public, as the client loads them without a session.
    service.rawGet(server, R"(/kovaloapi/(profilepics|chamaimages)/([^/]+))", Access::Public,
                   [s](const Params &params, httplib::Response &response) {
                       const auto &request = params.request();
                       const QString folder = QString::fromStdString(request.matches[1]);
                       const QString name = QString::fromStdString(request.matches[2]);
                       if (!Pictures::isSafeName(name))
                           throw Refusal(QStringLiteral("No such picture."), 404);
                       QFile file(s->config().filesDir + QLatin1Char('/') + folder +
                                  QLatin1Char('/') + name);
                       if (!file.open(QIODevice::ReadOnly))
                           throw Refusal(QStringLiteral("No such picture."), 404);
                       // Served as the type its name says and nothing a browser may guess.
                       response.set_header("X-Content-Type-Options", "nosniff");
                       response.set_content(file.readAll().toStdString(),
                                            Pictures::contentType(name).toStdString());
                   });
}
