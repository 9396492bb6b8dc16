#pragma once

#include <QString>

#include <optional>

struct Group;

// The group the user opened last, with the user's standing in it. Read back from the store,
// any field is none when its key was never written.
struct ClickedGroup
{
    std::optional<QString> groupCode;
    std::optional<QString> groupName;
    std::optional<QString> role;
    std::optional<QString> userActive;
    std::optional<QString> groupImage;
    std::optional<bool> isAlertAll;
    std::optional<bool> isLoansModule;
    std::optional<bool> isExpenseModule;
    std::optional<bool> isMembershipFee;
    std::optional<bool> isFinesModule;
    std::optional<bool> adminRecords;
    std::optional<bool> accessreports;
    std::optional<bool> isDownloadReport;
    std::optional<bool> contributionEvents;

    // The group as the group list stores it when it is opened: each option is on exactly
    // when its text is "1".
    static ClickedGroup fromGroup(const Group &group);

    friend bool operator==(const ClickedGroup &, const ClickedGroup &) = default;
};
