#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One member of a group.
struct Member
{
    std::optional<QString> fname;
    std::optional<QString> lname;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> userRole;
    std::optional<QString> title;
    std::optional<QString> image;
    std::optional<QString> join_date;
    std::optional<QString> userActive;
    QString memberID;

    // From the text of one JSON object.
    static Result<Member> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<Member>> listFromJson(QByteArrayView json);
};
