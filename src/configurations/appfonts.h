#pragma once

// Registers the bundled fonts and makes the theme's family name, "VarelaRound-Regular",
// resolve to Varela Round. Without the bundled font the default font stays.
namespace AppFonts {
void registerFonts();
}
