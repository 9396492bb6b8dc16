#pragma once

#include "resource.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// One entry of a group's activity feed.
struct Activity
{
    QString activityTitle;
    QString description;
    QString name; // first name, one blank, last name of the member who caused the entry
    QString image;
    QString activityTime;
    QString category;

    // From the text of one JSON object. Fails without text "fname" and "lname".
    static Result<Activity> fromJson(QByteArrayView json);
    // path: "getActivity.php?phone=…&groupCode=…", query included.
    static Resource<QList<Activity>> all(const QString &path);
};
