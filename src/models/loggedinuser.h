#pragma once

#include <QString>

#include <optional>

// The user who logged in on this device; none for a key never written.
struct LoggedInUser
{
    std::optional<QString> fname;
    std::optional<QString> lname;
    std::optional<QString> phone;
    std::optional<QString> image;

    friend bool operator==(const LoggedInUser &, const LoggedInUser &) = default;
};
