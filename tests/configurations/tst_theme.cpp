#include "appfonts.h"
#include "theme.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

class TestTheme : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    // A StyledText in the named style, made through QML as a view makes it.
    QObject *styledText(const QString &name)
    {
        QQmlComponent component(&m_engine);
        const QString qml = QStringLiteral("import QtQuick\nimport Kovalo\nStyledText {\n"
                                           "    textStyle: Theme.%1\n}\n")
                                .arg(name);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/style.qml")));
        QObject *text = component.create();
        if (!text)
            qWarning() << component.errorString();
        return text;
    }

public:
    TestTheme() { m_engine.addImportPath(QStringLiteral("qrc:/")); }

private slots:
    void materialColorShades_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<int>("key");
        QTest::addColumn<QRgb>("expected");

        // The primary swatch of the application: its base has opacity 0.4, its shades none.
        QTest::newRow("accent 50") << Palette::priAccentColor << 50 << QRgb(0xFF7AC6D9);
        QTest::newRow("accent 500") << Palette::priAccentColor << 500 << QRgb(0xFF0D98BA);
        QTest::newRow("accent 900") << Palette::priAccentColor << 900 << QRgb(0xFF085B70);
        // White cannot lighten: the upper half stays white, the lower half darkens. 600 sits
        // on a half (255 × 0.1) only after 0.1 × 6 is computed in double precision.
        QTest::newRow("white 50") << QRgb(0xFFFFFFFF) << 50 << QRgb(0xFFFFFFFF);
        QTest::newRow("white 300") << QRgb(0xFFFFFFFF) << 300 << QRgb(0xFFFFFFFF);
        QTest::newRow("white 500") << QRgb(0xFFFFFFFF) << 500 << QRgb(0xFFFFFFFF);
        QTest::newRow("white 600") << QRgb(0xFFFFFFFF) << 600 << QRgb(0xFFE5E5E5);
        QTest::newRow("white 900") << QRgb(0xFFFFFFFF) << 900 << QRgb(0xFF999999);
        // Shade 500 of any colour is the colour itself, made opaque.
        QTest::newRow("admin 500") << Palette::adminColor << 500 << Palette::adminColor;
        QTest::newRow("black 500") << QRgb(0xFF000000) << 500 << QRgb(0xFF000000);
        QTest::newRow("translucent 500") << QRgb(0x10123456) << 500 << QRgb(0xFF123456);
        QTest::newRow("black 50") << QRgb(0xFF000000) << 50 << QRgb(0xFF737373);
    }

    void materialColorShades()
    {
        QFETCH(QRgb, color);
        QFETCH(int, key);
        QFETCH(QRgb, expected);
        const MaterialColor swatch = createMaterialColor(color);
        QVERIFY2(swatch.shades.contains(key), qPrintable(QString::number(key)));
        QCOMPARE(QString::number(swatch.shade(key), 16), QString::number(expected, 16));
    }

    void swatchKeysAndValue()
    {
        const MaterialColor swatch = createMaterialColor(Palette::priAccentColor);
        QCOMPARE(swatch.shades.keys(),
                 (QList<int>{50, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
        // The swatch keeps its input's alpha; only the shades are opaque.
        QCOMPARE(swatch.value, QRgb(0x660D98BA));
    }

    // The app bars and buttons are drawn in the theme's colours: the swatch's own value keeps
    // the accent colour's 0.4 opacity, and taking that by mistake would make them translucent.
    void themeColoursAreOpaqueAndFontIsTheStylesFont()
    {
        const AppTheme theme = myTheme();
        QVERIFY(theme.light);
        QCOMPARE(theme.primary, QColor::fromRgba(Palette::priColor));
        QCOMPARE(theme.accent.alpha(), 255);
        QCOMPARE(theme.fontFamily, TextStyle::fontFamily);
    }

    // The icon font is embedded under a family of its own, so that a copy installed on the
    // system is never drawn in its place; its ligatures still turn a name into one glyph.
    void iconFontIsTheEmbeddedOne()
    {
        AppFonts::registerFonts();
        QFont font(ThemeProvider::iconFontFamily);
        font.setPixelSize(24);
        QCOMPARE(QRawFont::fromFont(font).familyName(), ThemeProvider::iconFontFamily);

        QTextLayout layout(QStringLiteral("phone"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().glyphIndexes().size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), ThemeProvider::iconFontFamily);
    }

    // Views reach the theme by name through QML; two names that differ only in case are
    // one typo apart, and a leading capital reads as a type there.
    void reachableNamesDifferBeyondCase()
    {
        const QMetaObject &meta = ThemeProvider::staticMetaObject;
        QSet<QString> seen;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QString name = QString::fromLatin1(meta.property(i).name());
            QVERIFY2(name.front().isLower(), qPrintable(name));
            QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
            seen.insert(name.toLower());
        }
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QString name = QString::fromLatin1(meta.method(i).name());
            QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
        }
    }

    // Every named style, as a view reaches it: drawn in one of the palette's colours, at a
    // real size, in the application's font.
    void textStylesAsViewsSeeThem_data()
    {
        QTest::addColumn<QString>("name");
        const QMetaObject &meta = ThemeProvider::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.metaType() == QMetaType::fromType<TextStyle *>())
                QTest::newRow(property.name()) << QString::fromLatin1(property.name());
        }
    }

    void textStylesAsViewsSeeThem()
    {
        QFETCH(QString, name);
        std::unique_ptr<QObject> text(styledText(name));
        QVERIFY(text);

        const QList<QRgb> palette{Palette::priColor,      Palette::priAccentColor,
                                  Palette::secColor,      Palette::secbgColor,
                                  Palette::hintColor,     Palette::greyColor,
                                  Palette::inactiveColor, Palette::adminColor};
        const QRgb color = text->property("color").value<QColor>().rgba();
        QVERIFY2(palette.contains(color), qPrintable(QString::number(color, 16)));
        const auto font = text->property("font").value<QFont>();
        QVERIFY(font.pixelSize() > 0);
        QVERIFY(font.weight() >= 100 && font.weight() <= 900);
        QCOMPARE(font.family(), TextStyle::fontFamily);
    }

    // Styles that stand next to each other on one screen must be told apart: the two accents,
    // a tile's title and its amount, body text and small print.
    void neighbouringStylesDiffer_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("accents") << "largeAccentText"
                                 << "smallAccentText";
        QTest::newRow("tile title and amount") << "labelPriSmallColorText"
                                               << "smallAccentText";
        QTest::newRow("body and small print") << "mainText"
                                              << "verysmallText";
    }

    void neighbouringStylesDiffer()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        std::unique_ptr<QObject> a(styledText(first));
        std::unique_ptr<QObject> b(styledText(second));
        QVERIFY(a && b);
        QVERIFY(a->property("font").value<QFont>() != b->property("font").value<QFont>());
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
