#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One member's totals in one group: decimal amounts as text, "0.0" when the service sends none.
struct PersonalDashBoardData
{
    QString total_contribution = QStringLiteral("0.0");
    QString total_fines = QStringLiteral("0.0");
    QString total_taken_loans = QStringLiteral("0.0");
    QString interest_this_month = QStringLiteral("0.0");
    QString interest_paid_so_far = QStringLiteral("0.0");
    QString total_paid_loans = QStringLiteral("0.0");
    QString yourTotalUnPaidLoans = QStringLiteral("0.0");
    QString yourTotalUnPaidInterests = QStringLiteral("0.0");
    QString yourTotalUnPaidFines = QStringLiteral("0.0");

    // From the text of one JSON object.
    static Result<PersonalDashBoardData> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<PersonalDashBoardData>> listFromJson(QByteArrayView json);
};
