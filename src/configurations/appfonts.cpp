/*
 * Registers every TrueType file found in the :/fonts resource folder with the font database. When
 * one of them provides the Varela Round family, the name VarelaRound-Regular is mapped to it and
 * it becomes the application's default font at the existing size.
 */
#include "appfonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace AppFonts {

void registerFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        // Stored uncompressed, so this is the bytes in place, not a copy.
        const QByteArray data = QResource(fonts.filePath(file)).uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
        // A negative id means the data could not be loaded as a font; that file is skipped.
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.contains(QStringLiteral("Varela Round"))) {
            QFont::insertSubstitution(QStringLiteral("VarelaRound-Regular"),
                                      QStringLiteral("Varela Round"));
            QFont font(QStringLiteral("Varela Round"));
            // Keeps the current default point size so that only the family changes.
            font.setPointSizeF(QGuiApplication::font().pointSizeF());
            QGuiApplication::setFont(font);
        }
    }
}

} // namespace AppFonts
