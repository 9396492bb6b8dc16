#pragma once

#include <QString>

// Addresses of the list endpoints the records load from.
namespace RecordUrl {

// The service's base address followed by an endpoint path that already carries its query.
QString at(const QString &pathWithQuery);

} // namespace RecordUrl
