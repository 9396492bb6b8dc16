#pragma once

#include "resource.h"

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
    // path: "reportlist.php?groupCode=…&type=list&userRole=…", query included.
    static Resource<QList<ReportModel>> all(const QString &path);
};
