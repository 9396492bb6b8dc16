#pragma once

#include <QString>

// What a filtered transaction list shows: its heading and where it loads from.
struct TransactionType
{
    QString title;
    QString url; // endpoint path with its query, relative to the base address
};
