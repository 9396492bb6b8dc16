#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One group as seen by the user who asked for it. Options and modules are "1"/"0" texts:
// test them with isOn() (flags.h).
struct Group
{
    QString groupCode;
    QString groupName;
    QString groupImage;
    QString groupCreateDate;
    QString groupMembers;
    QString userRole;
    QString userActive;
    QString groupSize;
    std::optional<QString> groupInterestRate;
    QString loansModule;
    QString membeshipFee;
    QString groupExpenses;
    QString groupFines;
    QString alertToAll;
    QString contributionReminders;
    QString downloadReport;
    QString accessAllReports;
    QString adminRecords;
    QString InterestRateType;
    QString InterestRateFrequency;
    QString contributionReminderDate;
    QString contributionEvents;
    std::optional<QString> adminSelfApprove;

    // From the text of one JSON object.
    static Result<Group> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<Group>> listFromJson(QByteArrayView json);
};
