#pragma once

#include <QString>

// One tile of the group home or the personal account menu.
struct MainMenu
{
    QString icon;        // the tile's icon (a Material Icons glyph name)
    QString title;       // shown in capitals
    QString description; // one line under the title
    double amount = 0;   // the total on the tile; 0 for tiles that show none
    int position = 0;    // the tile's number, also the category number the filtered lists take
};
