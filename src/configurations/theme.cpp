/*
 * Builds the application theme. createMaterialColor derives ten shades from one colour. myTheme
 * combines the primary colour, that swatch and its middle shade as accent. ThemeProvider exposes
 * these to QML, along with the named text styles and whether the icon font is available.
 */
#include "theme.h"

#include <QFontDatabase>

#include <array>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves away from zero (std::lround's rule).
int roundHalfAway(double x)
{
    return static_cast<int>(std::lround(x));
}

int shadeComponent(int c, double ds)
{
    // A negative ds moves the component towards 0 by that share of itself, and a positive ds moves
    // it towards 255 by that share of the rest. For example, c=100 with s=0.05 gives ds=0.45, then
    // 155*0.45=69.75, which rounds to 70, giving 170.
    const double towards = ds < 0 ? c : 255 - c;
    return (c + roundHalfAway(towards * ds)) & 0xFF;
}

} // namespace

MaterialColor createMaterialColor(QRgb color)
{
    // The initializer sets only the first element to 0.05; the loop fills the rest with 0.1 to
    // 0.9.
    std::array<double, 10> strengths{0.05};
    for (int i = 1; i < 10; ++i)
        strengths[static_cast<std::size_t>(i)] = 0.1 * i;

    const int r = qRed(color);
    const int g = qGreen(color);
    const int b = qBlue(color);

    MaterialColor swatch;
    swatch.value = color;
    for (const double s : strengths) {
        const double ds = 0.5 - s;
        // The key is s*1000 rounded, so 0.1*3 still gives 300. s=0.5 gives ds=0, so shade 500 is
        // the input's red, green and blue made opaque.
        swatch.shades.insert(
            roundHalfAway(s * 1000),
            qRgb(shadeComponent(r, ds), shadeComponent(g, ds), shadeComponent(b, ds)));
    }
    return swatch;
}

const QString ThemeProvider::iconFontFamily = QStringLiteral("Kovalo Icons");

AppTheme myTheme()
{
    AppTheme theme;
    theme.light = true;
    theme.primary = QColor::fromRgba(Palette::priColor);
    theme.primarySwatch = createMaterialColor(Palette::priAccentColor);
    // Material derives the accent from the primary swatch's middle shade.
    theme.accent = QColor::fromRgba(theme.primarySwatch.shade(500));
    theme.fontFamily = TextStyle::fontFamily;
    return theme;
}

ThemeProvider::ThemeProvider(QObject *parent)
    : QObject(parent), m_theme(myTheme()), m_appNameText(new TextStyle(0xFFFFFFFF, 25, 500, this)),
      m_labelWhiteText(new TextStyle(0xFFFFFFFF, 18, 300, this)),
      m_labelWhiteSmallerText(new TextStyle(0xFFFFFFFF, 16, 300, this)),
      m_snackText(new TextStyle(0xFFFFFFFF, 14, 200, this)),
      m_mainText(new TextStyle(Palette::greyColor, 15, 300, this)),
      m_verysmallText(new TextStyle(Palette::greyColor, 12, 100, this)),
      m_hiText(new TextStyle(Palette::hintColor, 14, 400, this)),
      m_widgetTitleText(new TextStyle(Palette::priColor, 18, 300, this)),
      m_largeAccentText(new TextStyle(Palette::priColor, 18, 400, this)),
      m_smallAccentText(new TextStyle(Palette::priColor, 14, 400, this)),
      m_labelPriSmallColorText(new TextStyle(Palette::priColor, 14, 600, this))
{
    // This is checked only once here, so the icon font must be registered before the provider is
    // built.
    m_iconsAvailable = QFontDatabase::families().contains(iconFontFamily);
}

QColor ThemeProvider::primaryShade(int key) const
{
    return QColor::fromRgba(m_theme.primarySwatch.shade(key));
}
