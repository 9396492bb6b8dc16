#pragma once

#include <QByteArray>
#include <QString>

// One HTTP answer as callers see it: the status and the raw body bytes.
struct HttpAnswer
{
    int status = 0;
    QByteArray contentType; // the Content-Type header as sent, possibly empty
    QByteArray body;
    // The service answered 401 to a request sent in the open session: it no longer knows it.
    bool sessionRefused = false;

    // The body as text: the charset the Content-Type names; otherwise UTF-8 when the bytes
    // are valid UTF-8, else ISO-8859-1.
    [[nodiscard]] QString text() const;
    // The body as UTF-8 bytes (unchanged when it already is UTF-8), for the JSON reader.
    [[nodiscard]] QByteArray utf8() const;
};
