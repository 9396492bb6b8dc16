#pragma once

#include <QString>

// Addresses of the list endpoints the records load from.
namespace RecordUrl {

// The service's base address followed by an endpoint path that already carries its query.
QString at(const QString &pathWithQuery);

// One query value, percent-encoded as a URL query component: a space becomes %20, and "&",
// "#", "+" or "=" can no longer end or split the value.
QString queryValue(const QString &value);

} // namespace RecordUrl
