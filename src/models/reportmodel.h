#pragma once

#include "result.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One entry of the report catalogue.
struct ReportModel
{
    QString title;
    QString description = QStringLiteral(" ");
    QString position = QStringLiteral(" ");

    // From the text of one JSON object.
    static Result<ReportModel> fromJson(QByteArrayView json);
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<ReportModel>> listFromJson(QByteArrayView json);
};
