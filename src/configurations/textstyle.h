#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One named text style: colour, size in logical pixels, weight (100–900) and family. Views
// apply it through StyledText, or take `font` and `color` for a control's own label.
class TextStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the named text styles are properties of Theme")

    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(int pixelSize READ pixelSize CONSTANT)
    Q_PROPERTY(int weight READ weight CONSTANT)
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    TextStyle(QRgb color, int pixelSize, int weight, QObject *parent);

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] int pixelSize() const { return m_font.pixelSize(); }
    [[nodiscard]] int weight() const { return m_font.weight(); }
    [[nodiscard]] QString family() const { return m_font.family(); }
    [[nodiscard]] QFont font() const { return m_font; }

    static const QString fontFamily;

private:
    QColor m_color;
    QFont m_font;
};
