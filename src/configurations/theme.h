#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "textstyle.h"

// The palette every screen draws with.
namespace Palette {
inline constexpr QRgb priColor = 0xFF0D98BA;
inline constexpr QRgb priAccentColor = 0x660D98BA; // priColor at opacity 0.4
inline constexpr QRgb secColor = 0xFFFFFFFF;
inline constexpr QRgb secbgColor = 0xFFFFFFFF;
inline constexpr QRgb transColor = 0x00000000;
inline constexpr QRgb hintColor = 0xFF424242;
inline constexpr QRgb greyColor = 0xFF424242;
inline constexpr QRgb inactiveColor = 0xFF9E9E9E;
inline constexpr QRgb adminColor = 0xFFEC9730;
} // namespace Palette

// A primary swatch: ten opaque shades keyed 50, 100, 200 … 900, plus the colour it was made
// from (alpha included) as its own value.
struct MaterialColor
{
    QRgb value = 0;
    QMap<int, QRgb> shades;

    [[nodiscard]] QRgb shade(int key) const { return shades.value(key, value); }
};

[[nodiscard]] MaterialColor createMaterialColor(QRgb color);

// What the application root applies: light Material, the primary colour, the accent taken
// from the primary swatch, and the default font family.
struct AppTheme
{
    bool light = true;
    QColor primary;
    QColor accent;
    MaterialColor primarySwatch;
    QString fontFamily;
};

[[nodiscard]] AppTheme myTheme();

// The palette, the named text styles and the application theme, as the QML singleton Theme.
class ThemeProvider : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(QColor priColor READ priColor CONSTANT)
    Q_PROPERTY(QColor priAccentColor READ priAccentColor CONSTANT)
    Q_PROPERTY(QColor secColor READ secColor CONSTANT)
    Q_PROPERTY(QColor secbgColor READ secbgColor CONSTANT)
    Q_PROPERTY(QColor transColor READ transColor CONSTANT)
    Q_PROPERTY(QColor hintColor READ hintColor CONSTANT)
    Q_PROPERTY(QColor greyColor READ greyColor CONSTANT)
    Q_PROPERTY(QColor inactiveColor READ inactiveColor CONSTANT)
    Q_PROPERTY(QColor adminColor READ adminColor CONSTANT)

    Q_PROPERTY(TextStyle *appNameText MEMBER m_appNameText CONSTANT)
    Q_PROPERTY(TextStyle *labelWhiteText MEMBER m_labelWhiteText CONSTANT)
    Q_PROPERTY(TextStyle *labelWhiteSmallerText MEMBER m_labelWhiteSmallerText CONSTANT)
    Q_PROPERTY(TextStyle *snackText MEMBER m_snackText CONSTANT)
    Q_PROPERTY(TextStyle *mainText MEMBER m_mainText CONSTANT)
    Q_PROPERTY(TextStyle *verysmallText MEMBER m_verysmallText CONSTANT)
    Q_PROPERTY(TextStyle *hiText MEMBER m_hiText CONSTANT)
    Q_PROPERTY(TextStyle *widgetTitleText MEMBER m_widgetTitleText CONSTANT)
    // Dialog titles, dialog buttons and group names.
    Q_PROPERTY(TextStyle *largeAccentText MEMBER m_largeAccentText CONSTANT)
    // Amounts and other small accents.
    Q_PROPERTY(TextStyle *smallAccentText MEMBER m_smallAccentText CONSTANT)
    Q_PROPERTY(TextStyle *labelPriSmallColorText MEMBER m_labelPriSmallColorText CONSTANT)

    // myTheme, as the application root applies it. Its accent is the swatch's middle shade,
    // which is priColor itself: screens that want the lighter accent colour use priAccentColor.
    Q_PROPERTY(bool light READ light CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // False when the icon font could not be loaded: icons then draw nothing rather than
    // their ligature names.
    Q_PROPERTY(bool iconsAvailable READ iconsAvailable CONSTANT)

public:
    explicit ThemeProvider(QObject *parent = nullptr);

    [[nodiscard]] static QColor priColor() { return QColor::fromRgba(Palette::priColor); }
    [[nodiscard]] static QColor priAccentColor()
    {
        return QColor::fromRgba(Palette::priAccentColor);
    }
    [[nodiscard]] static QColor secColor() { return QColor::fromRgba(Palette::secColor); }
    [[nodiscard]] static QColor secbgColor() { return QColor::fromRgba(Palette::secbgColor); }
    [[nodiscard]] static QColor transColor() { return QColor::fromRgba(Palette::transColor); }
    [[nodiscard]] static QColor hintColor() { return QColor::fromRgba(Palette::hintColor); }
    [[nodiscard]] static QColor greyColor() { return QColor::fromRgba(Palette::greyColor); }
    [[nodiscard]] static QColor inactiveColor() { return QColor::fromRgba(Palette::inactiveColor); }
    [[nodiscard]] static QColor adminColor() { return QColor::fromRgba(Palette::adminColor); }

    [[nodiscard]] bool light() const { return m_theme.light; }
    [[nodiscard]] QColor primary() const { return m_theme.primary; }
    [[nodiscard]] QColor accent() const { return m_theme.accent; }
    [[nodiscard]] QString fontFamily() const { return m_theme.fontFamily; }
    [[nodiscard]] bool iconsAvailable() const { return m_iconsAvailable; }

    static const QString iconFontFamily;

    // A shade of the primary swatch (50, 100, 200 … 900).
    Q_INVOKABLE QColor primaryShade(int key) const;

private:
    AppTheme m_theme;
    bool m_iconsAvailable = false;
    TextStyle *m_appNameText;
    TextStyle *m_labelWhiteText;
    TextStyle *m_labelWhiteSmallerText;
    TextStyle *m_snackText;
    TextStyle *m_mainText;
    TextStyle *m_verysmallText;
    TextStyle *m_hiText;
    TextStyle *m_widgetTitleText;
    TextStyle *m_largeAccentText;
    TextStyle *m_smallAccentText;
    TextStyle *m_labelPriSmallColorText;
};
