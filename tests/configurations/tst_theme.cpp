#include "theme.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

class TestTheme : public QObject
{
    Q_OBJECT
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

    void themeUsesOpaquePrimaryAndAccent()
    {
        const AppTheme theme = myTheme();
        QVERIFY(theme.light);
        QCOMPARE(theme.primary, QColor::fromRgba(0xFF0D98BA));
        QCOMPARE(theme.accent, QColor::fromRgba(0xFF0D98BA));
        QCOMPARE(theme.fontFamily, QStringLiteral("VarelaRound-Regular"));
    }

    // Views reach the styles by name through QML, where a leading capital usually means a
    // type: MainAccentText must still be the small accent style, not mainAccentText.
    void textStylesAsViewsSeeThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");

        const QColor white(Qt::white);
        const QColor grey = QColor::fromRgba(0xFF424242);
        const QColor pri = QColor::fromRgba(0xFF0D98BA);
        QTest::newRow("appNameText") << "appNameText" << white << 25 << 500;
        QTest::newRow("labelWhiteText") << "labelWhiteText" << white << 18 << 300;
        QTest::newRow("labelWhiteSmallerText") << "labelWhiteSmallerText" << white << 16 << 300;
        QTest::newRow("snackText") << "snackText" << white << 14 << 200;
        QTest::newRow("mainText") << "mainText" << grey << 15 << 300;
        QTest::newRow("verysmallText") << "verysmallText" << grey << 12 << 100;
        QTest::newRow("hiText") << "hiText" << grey << 14 << 400;
        QTest::newRow("widgetTitleText") << "widgetTitleText" << pri << 18 << 300;
        QTest::newRow("mainAccentText") << "mainAccentText" << pri << 18 << 400;
        QTest::newRow("MainAccentText") << "MainAccentText" << pri << 14 << 400;
        QTest::newRow("labelPriSmallColorText") << "labelPriSmallColorText" << pri << 14 << 600;
    }

    void textStylesAsViewsSeeThem()
    {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        const QString qml = QStringLiteral("import QtQuick\nimport Kovalo\nStyledText {\n"
                                           "    textStyle: Theme.%1\n}\n")
                                .arg(name);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/style.qml")));
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        QCOMPARE(text->property("color").value<QColor>(), color);
        const auto font = text->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.weight(), weight);
        QCOMPARE(font.family(), QStringLiteral("VarelaRound-Regular"));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
