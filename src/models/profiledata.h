#pragma once

#include "resource.h"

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
    // "getprofile.php?phone=" and the phone; the screens use the first element.
    static Resource<QList<ProfileData>> getProfile(const QString &phone);
};
