#pragma once

#include <QString>
#include <QUrl>

// Where the service keeps pictures: the record's picture value appended unchanged to the
// folder's address (characters a URL cannot carry are percent-encoded when it is parsed).
namespace Pictures {

QUrl profilePicture(const QString &image); // people: "profilepics/"
QUrl groupLogo(const QString &groupImage); // groups: "chamaimages/"

} // namespace Pictures
