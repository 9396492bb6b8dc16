#pragma once

#include "clickedgroup.h"
#include "loggedinuser.h"

#include <QString>

#include <optional>

struct Group;

// The device's preferences store (QSettings with the application's organisation and name).
// Every operation opens the store itself, so a Prefs can be made anywhere and all of them see
// the same values. QSettings answers from memory, so every operation completes at once.
class Prefs
{
public:
    // Writes "phone", "fname", "lname", "image" in that order. A field that is none stops the
    // write at its key (the keys before it stay written) and gives false.
    bool saveLoggedUser(const LoggedInUser &user);
    // A key never written gives none.
    [[nodiscard]] LoggedInUser getLoggedUser() const;

    // Writes the five texts "groupName", "groupCode", "role", "userActive", "groupImage", then
    // the nine flags. A field that is none stops the write at its key and gives false.
    bool saveClickedGroup(const ClickedGroup &group);
    bool saveClickedGroup(const Group &group);
    // A key never written gives none.
    [[nodiscard]] ClickedGroup getClickedGroup() const;

    void addBooleanToSF(const QString &key, bool value);
    // False when the key was never written.
    [[nodiscard]] bool getBooleanValuesSF(const QString &key) const;
    // Writes the logged-in user's picture file name under "image".
    void saveUserImage(const QString &image);
    // None when the key was never written.
    [[nodiscard]] std::optional<QString> getStringValuesSF(const QString &key) const;
};
