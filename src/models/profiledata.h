#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The logged-in user's own profile.
struct ProfileData
{
    std::optional<QString> fname;
    std::optional<QString> lname;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> title;
    std::optional<QString> image;

    // From the text of one JSON object.
    static Result<ProfileData> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<ProfileData>> listFromJson(QByteArrayView json);
};
