#pragma once

#include <QDateTime>
#include <QString>

// How long ago something happened, as list entries show it: "Just now", "8:15 AM",
// "Yesterday,  6:40 PM", "Sunday, 9:00 AM" or "Fri, 02-Jul-21, 12:00 PM".
class DateFormatter
{
public:
    // now is injectable so that the wording can be checked against a fixed clock.
    static QString getVerboseDateTimeRepresentation(const QDateTime &dateTime,
                                                    const QDateTime &now);
    static QString getVerboseDateTimeRepresentation(const QDateTime &dateTime);
};
