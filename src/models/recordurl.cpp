#include "recordurl.h"

#include "serviceaddress.h"

#include <QUrl>

namespace RecordUrl {

QString at(const QString &pathWithQuery)
{
    return ServiceAddress::baseAddress() + pathWithQuery;
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace RecordUrl
