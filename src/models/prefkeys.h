#pragma once

#include <QString>

// Every key of the device's preferences store. The store is one flat namespace, so keys that
// screens read or write alone (the phone, the group code, the local options) live here too.
namespace PrefKeys {

// The logged-in user (texts).
inline const QString phone = QStringLiteral("phone");
inline const QString fname = QStringLiteral("fname");
inline const QString lname = QStringLiteral("lname");
inline const QString image = QStringLiteral("image");

// The group opened last: texts ...
inline const QString groupName = QStringLiteral("groupName");
inline const QString groupCode = QStringLiteral("groupCode");
inline const QString role = QStringLiteral("role");
inline const QString userActive = QStringLiteral("userActive");
inline const QString groupImage = QStringLiteral("groupImage");
// ... and its option flags.
inline const QString isAlertAll = QStringLiteral("isAlertAll");
inline const QString isExpenseModule = QStringLiteral("isExpenseModule");
inline const QString isFinesModule = QStringLiteral("isFinesModule");
inline const QString isLoansModule = QStringLiteral("isLoansModule");
inline const QString isMembershipFee = QStringLiteral("isMembershipFee");
inline const QString adminRecords = QStringLiteral("adminRecords");
inline const QString accessreports = QStringLiteral("accessreports");
inline const QString contributionEvents = QStringLiteral("contributionEvents");
inline const QString isDownloadReport = QStringLiteral("isDownloadReport");
// Written by the group settings when their switches change.
inline const QString contributionReminders = QStringLiteral("contributionReminders");
inline const QString adminSelfApprove = QStringLiteral("adminSelfApprove");

// Local options (flags).
inline const QString isRemember = QStringLiteral("isRemember");
inline const QString isMpesaCode = QStringLiteral("isMpesaCode");
inline const QString isTimeLine = QStringLiteral("isTimeLine");
inline const QString isMuteAlerts = QStringLiteral("isMuteAlerts");

} // namespace PrefKeys
