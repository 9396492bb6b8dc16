#pragma once

#include "httpanswer.h"
#include "result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Typed readers of the small answers the commands get. Each reads a 200 answer's body; a body
// that is not the JSON shape the endpoint answers is Failure::badBody, as for the records,
// whose own listFromJson the catalogue pairs with the list endpoints.

// A write's answer: `code` only when the service sent a JSON integer, so the caller can tell
// 1 (done), 0 (refused) and anything else (show nothing) apart.
struct CommandAnswer
{
    std::optional<int> code;
    QString message;
};

// The user a successful login describes; each value as text, a missing one as "null".
struct UserDetails
{
    QString fname;
    QString lname;
    QString phone;
    QString image;
};

struct LoginAnswer
{
    std::optional<int> code;
    QString message;
    std::optional<UserDetails> user; // present exactly when code is 1
    // The session's credential, with code 1; empty when the service keeps no sessions.
    QString token;
};

// One member of a picker list.
struct MemberLine
{
    QString fname;
    QString lname;
    QString phone;
    QString memberID; // null or absent read as ""
};

struct EarlyDateAnswer
{
    std::optional<QString> earlyDate; // absent when missing or not text
};

// An answer whose body is not read: arriving with 200 is the whole success.
struct StatusAnswer
{
    int status = 200;
};

namespace Answers {

Result<CommandAnswer> readCommand(const HttpAnswer &answer);
// Code 1 without a first "userdetails" object is a BadBody failure.
Result<LoginAnswer> readLogin(const HttpAnswer &answer);
// An array of objects each holding key as text; any element without it fails the whole list.
Result<QStringList> readTextList(const HttpAnswer &answer, const QString &key);
Result<QList<MemberLine>> readMemberLines(const HttpAnswer &answer);
Result<EarlyDateAnswer> readEarlyDate(const HttpAnswer &answer);
Result<StatusAnswer> readStatus(const HttpAnswer &answer);

} // namespace Answers
