/*
 * Builds endpoint addresses by appending a path with its query to the service base address.
 */
#include "recordurl.h"

#include "serviceaddress.h"


namespace RecordUrl {

QString at(const QString &pathWithQuery)
{
    return ServiceAddress::baseAddress() + pathWithQuery;
}

} // namespace RecordUrl
