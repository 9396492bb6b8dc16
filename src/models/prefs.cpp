/*
 * Keeps the logged-in user and the last opened group in QSettings under the PrefKeys names. Each
 * operation opens its own QSettings, so the store is the only shared state. Saving goes through
 * writeInOrder, which writes pairs in a fixed order and stops at the first missing field, so a
 * failed save can leave a prefix written. Reading turns a key that was never written into none
 * through readText and readFlag.
 */
#include "prefs.h"

#include "prefkeys.h"

#include <QSettings>

#include <utility>

namespace {

// An invalid QVariant means the key was never written. Any stored value is converted with
// toString.
std::optional<QString> readText(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

// The result is none only when the key is absent. A stored value goes through QVariant::toBool, so
// a stored text such as "false" reads as false.
std::optional<bool> readFlag(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

// Writes the pairs in order and stops at the first value that is none.
template <typename T, size_t N>
bool writeInOrder(QSettings &settings, const std::pair<QString, std::optional<T>> (&pairs)[N])
{
    // Example: a user with phone and fname set but lname none writes phone and fname, then returns
    // false. image is never reached.
    for (const auto &[key, value] : pairs) {
        if (!value)
            return false;
        settings.setValue(key, *value);
    }
    return true;
}

} // namespace

bool Prefs::saveLoggedUser(const LoggedInUser &user)
{
    QSettings settings;
    const std::pair<QString, std::optional<QString>> texts[] = {
        {PrefKeys::phone, user.phone},
        {PrefKeys::fname, user.fname},
        {PrefKeys::lname, user.lname},
        {PrefKeys::image, user.image},
    };
    return writeInOrder(settings, texts);
}

LoggedInUser Prefs::getLoggedUser() const
{
    const QSettings settings;
    LoggedInUser user;
    user.fname = readText(settings, PrefKeys::fname);
    user.lname = readText(settings, PrefKeys::lname);
    user.phone = readText(settings, PrefKeys::phone);
    user.image = readText(settings, PrefKeys::image);
    return user;
}

bool Prefs::saveClickedGroup(const ClickedGroup &group)
{
    QSettings settings;
    const std::pair<QString, std::optional<QString>> texts[] = {
        {PrefKeys::groupName, group.groupName},
        {PrefKeys::groupCode, group.groupCode},
        {PrefKeys::role, group.role},
        {PrefKeys::userActive, group.userActive},
        {PrefKeys::groupImage, group.groupImage},
    };
    const std::pair<QString, std::optional<bool>> flags[] = {
        {PrefKeys::isAlertAll, group.isAlertAll},
        {PrefKeys::isExpenseModule, group.isExpenseModule},
        {PrefKeys::isFinesModule, group.isFinesModule},
        {PrefKeys::isLoansModule, group.isLoansModule},
        {PrefKeys::isMembershipFee, group.isMembershipFee},
        {PrefKeys::adminRecords, group.adminRecords},
        {PrefKeys::accessreports, group.accessreports},
        {PrefKeys::contributionEvents, group.contributionEvents},
        {PrefKeys::isDownloadReport, group.isDownloadReport},
    };
    // Because of &&, the flags are written only when all five texts were present. A missing text
    // leaves every flag at its old stored value.
    return writeInOrder(settings, texts) && writeInOrder(settings, flags);
}

bool Prefs::saveClickedGroup(const Group &group)
{
    // The Group is converted by ClickedGroup::fromGroup, then saved under the same order and
    // stopping rules.
    return saveClickedGroup(ClickedGroup::fromGroup(group));
}

ClickedGroup Prefs::getClickedGroup() const
{
    const QSettings settings;
    ClickedGroup group;
    group.groupName = readText(settings, PrefKeys::groupName);
    group.groupCode = readText(settings, PrefKeys::groupCode);
    group.role = readText(settings, PrefKeys::role);
    group.userActive = readText(settings, PrefKeys::userActive);
    group.groupImage = readText(settings, PrefKeys::groupImage);
    group.isAlertAll = readFlag(settings, PrefKeys::isAlertAll);
    group.isExpenseModule = readFlag(settings, PrefKeys::isExpenseModule);
    group.isFinesModule = readFlag(settings, PrefKeys::isFinesModule);
    group.isLoansModule = readFlag(settings, PrefKeys::isLoansModule);
    group.isMembershipFee = readFlag(settings, PrefKeys::isMembershipFee);
    group.adminRecords = readFlag(settings, PrefKeys::adminRecords);
    group.accessreports = readFlag(settings, PrefKeys::accessreports);
    group.contributionEvents = readFlag(settings, PrefKeys::contributionEvents);
    group.isDownloadReport = readFlag(settings, PrefKeys::isDownloadReport);
    return group;
}

void Prefs::addBooleanToSF(const QString &key, bool value)
{
    QSettings settings;
    settings.setValue(key, value);
}

bool Prefs::getBooleanValuesSF(const QString &key) const
{
    // A key that was never written and one holding false both give false, so the two cannot be
    // told apart here.
    return readFlag(QSettings(), key).value_or(false);
}

void Prefs::saveUserImage(const QString &image)
{
    QSettings settings;
    // Only the image key is written; phone and the names stay as they were.
    settings.setValue(PrefKeys::image, image);
}

std::optional<QString> Prefs::getStringValuesSF(const QString &key) const
{
    return readText(QSettings(), key);
}
