#pragma once

#include "mainmenu.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <utility>

// What the group home and the personal account share about their menu tiles and totals.
namespace Tiles {

// The current month as a word in titles: "March".
QString monthName(const QDateTime &now);

// Ascending by position, whatever order the tiles were added in.
void sortByPosition(QList<MainMenu> &tiles);

// The tiles as QML reads them: icon, title, description, amount, position and showsValue
// (false for the tiles that stand for a list rather than a sum).
QVariantList toVariantList(const QList<MainMenu> &tiles, std::initializer_list<int> withoutValue);

// One total of a totals answer: the text as the record carries it and where its value goes.
using AmountField = std::pair<const QString *, double *>;

// Reads every text as a decimal number. When any of them is not a finite number nothing is
// written, so the previous figures stay whole rather than half updated.
bool readAmounts(std::initializer_list<AmountField> fields);

} // namespace Tiles
