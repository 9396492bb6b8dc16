/*
 * Turns a failure that left a command without a usable answer into text for the user. noAnswerText
 * picks the text by failure kind and passes HTTP statuses on to errorCodeText. Local-file failures
 * keep their own message. inSentence trims a failure's message so it can be set inside a longer
 * sentence.
 */
#include "commandfailure.h"

namespace CommandFailure {

QString noAnswerText(const Failure &failure)
{
    // Network, TLS, timeout and insecure-redirect kinds break out to the shared connection text
    // below. A kind with no case here, such as SessionEnded, reaches that text as well.
    switch (failure.kind) {
    case Failure::Kind::BadBody:
    case Failure::Kind::TooLarge:
        return QStringLiteral("The service sent an answer that could not be read. Please try "
                              "again.");
    case Failure::Kind::LocalFile:
        return failure.message;
    case Failure::Kind::HttpStatus:
        return errorCodeText(failure.httpStatus);
    case Failure::Kind::Network:
    case Failure::Kind::Tls:
    case Failure::Kind::Timeout:
    case Failure::Kind::InsecureRedirect:
        break;
    }
    return QStringLiteral("Could not reach the service. Check your connection and try again.");
}

QString errorCodeText(int httpStatus)
{
    return QStringLiteral("The service could not complete the request. Error code: ") +
           QString::number(httpStatus);
}

QString inSentence(const Failure &failure)
{
    QString text = failure.message.trimmed();
    // Every closing full stop goes, and the loop ends on empty text: " Not found.. " trims to "Not
    // found.." and then chops to "Not found".
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace CommandFailure
