/*
 * Builds picture addresses by appending the record's picture value, unchanged, to a folder under
 * the service base address, which is read anew on each call.
 */
#include "pictures.h"

#include "serviceaddress.h"

namespace {

QUrl pictureUrl(const QString &folder, const QString &value)
{
    return QUrl(ServiceAddress::baseAddress() + folder + value, QUrl::TolerantMode);
}

} // namespace

namespace Pictures {

QUrl profilePicture(const QString &image)
{
    return pictureUrl(QStringLiteral("profilepics/"), image);
}

QUrl groupLogo(const QString &groupImage)
{
    return pictureUrl(QStringLiteral("chamaimages/"), groupImage);
}

} // namespace Pictures
