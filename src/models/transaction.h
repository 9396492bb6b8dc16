#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One recorded transaction.
struct Transaction
{
    std::optional<QString> t_id;
    std::optional<QString> t_type;
    double amount = 0;
    std::optional<QString> loanID;
    QString description = QStringLiteral(" ");
    std::optional<QString> created_date;
    QString name; // first name, one blank, last name
    std::optional<QString> status;
    std::optional<QString> isPaid;
    QString receipt = QStringLiteral("-"); // "-" also when the service sends an empty text
    std::optional<QString> image;

    // From the text of one JSON object. Fails without a string "amount" holding a decimal
    // number or without text "fname" and "lname".
    static Result<Transaction> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<Transaction>> listFromJson(QByteArrayView json);
};
