/*
 * Builds the remembered opened group from a Group. The five texts are copied as they are. The nine
 * options become booleans through isOn, so "1" gives true and "0", an empty text or any other text
 * gives false. Every field of the result is assigned, so none is left none.
 */
#include "clickedgroup.h"

#include "flags.h"
#include "group.h"

ClickedGroup ClickedGroup::fromGroup(const Group &group)
{
    ClickedGroup clicked;
    clicked.groupCode = group.groupCode;
    clicked.groupName = group.groupName;
    clicked.role = group.userRole;
    clicked.userActive = group.userActive;
    clicked.groupImage = group.groupImage;
    clicked.isAlertAll = isOn(group.alertToAll);
    clicked.isLoansModule = isOn(group.loansModule);
    clicked.isExpenseModule = isOn(group.groupExpenses);
    clicked.isMembershipFee = isOn(group.membeshipFee);
    clicked.isFinesModule = isOn(group.groupFines);
    clicked.adminRecords = isOn(group.adminRecords);
    clicked.accessreports = isOn(group.accessAllReports);
    clicked.isDownloadReport = isOn(group.downloadReport);
    clicked.contributionEvents = isOn(group.contributionEvents);
    return clicked;
}
