/*
 * Holds one style's colour, alpha included, and a font built from the shared family, the pixel
 * size and the weight.
 */
#include "textstyle.h"

const QString TextStyle::fontFamily = QStringLiteral("VarelaRound-Regular");

TextStyle::TextStyle(QRgb color, int pixelSize, int weight, QObject *parent)
    : QObject(parent), m_color(QColor::fromRgba(color))
{
    m_font.setFamily(fontFamily);
    m_font.setPixelSize(pixelSize);
    m_font.setWeight(static_cast<QFont::Weight>(weight));
}
