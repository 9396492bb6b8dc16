#pragma once

#include "result.h"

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
    // From the text of a JSON array of objects; an element that does not read fails the list.
    static Result<QList<Activity>> listFromJson(QByteArrayView json);
};
