#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// A group's totals: decimal amounts as text, "0.0" when the service sends none.
struct DashBoardData
{
    QString total_contribution = QStringLiteral("0.0");
    QString membership_fee = QStringLiteral("0.0");
    QString total_fines = QStringLiteral("0.0");
    QString total_group_expenses = QStringLiteral("0.0");
    QString total_taken_loans = QStringLiteral("0.0");
    QString interest_this_month = QStringLiteral("0.0");
    QString interest_paid_so_far = QStringLiteral("0.0");
    QString current_month_average_contribution = QStringLiteral("0.0");
    QString current_month_highest_contribution = QStringLiteral("0.0");
    QString total_repayed_loans = QStringLiteral("0.0");
    QString totalUnPaidLoans = QStringLiteral("0.0");
    QString totalUnPaidInterests = QStringLiteral("0.0");
    QString totalUnPaidFines = QStringLiteral("0.0");

    // From the text of one JSON object.
    static Result<DashBoardData> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<DashBoardData>> listFromJson(QByteArrayView json);
};
