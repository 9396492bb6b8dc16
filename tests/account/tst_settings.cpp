/*
 * Tests the settings screen: each of three boolean switches in SettingsState is written to Prefs
 * immediately and read back by any later SettingsState. option maps a preference key to its getter
 * and setter member pointers, so one data-driven test covers all three switches. The last test
 * loads the Settings QML item from the Kovalo module in a real window and clicks the switch.
 */
#include "fixtures.h"
#include "prefkeys.h"
#include "prefs.h"
#include "settings.h"
#include "theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Links in the QML module's plugin so that "import Kovalo" resolves in the inline component.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

class TestSettings : public QObject
{
    Q_OBJECT

    using Getter = bool (SettingsState::*)() const;
    using Setter = void (SettingsState::*)(bool);

    // Pairs a preference key with the SettingsState getter and setter for that switch.
    struct Option
    {
        QString key;
        Getter get;
        Setter set;
    };

    // Keys other than the first two fall through to the TimeLine switch.
    static Option option(const QString &key)
    {
        if (key == PrefKeys::isMpesaCode)
            return {key, &SettingsState::isMpesaCode, &SettingsState::setIsMpesaCode};
        if (key == PrefKeys::isMuteAlerts)
            return {key, &SettingsState::isMuteAlerts, &SettingsState::setIsMuteAlerts};
        return {key, &SettingsState::isTimeLine, &SettingsState::setIsTimeLine};
    }

private slots:
    void init() { Fixtures::isolatePreferences(); }
    void cleanupTestCase() { QSettings().clear(); }

    void freshInstallationHasEverythingOff()
    {
        const SettingsState state;
        QVERIFY(!state.isMpesaCode());
        QVERIFY(!state.isMuteAlerts());
        QVERIFY(!state.isTimeLine());
    }

    void switchIsStoredAtOnceAndShownNextTime_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("MPESA") << PrefKeys::isMpesaCode;
        QTest::newRow("Alerts") << PrefKeys::isMuteAlerts;
        QTest::newRow("Activity view") << PrefKeys::isTimeLine;
    }

    // Each switch writes only its own key, the moment it changes; a screen built afterwards
    // (the tab shown again) reads it back.
    void switchIsStoredAtOnceAndShownNextTime()
    {
        QFETCH(QString, key);
        const Option o = option(key);
        {
            SettingsState state;
            (state.*o.set)(true);
            QVERIFY((state.*o.get)());
            // Reads all three keys after one switch is set: only the key being tested is true, so
            // a switch never writes its neighbours.
            const Prefs prefs;
            for (const QString &other :
                 {PrefKeys::isMpesaCode, PrefKeys::isMuteAlerts, PrefKeys::isTimeLine})
                QCOMPARE(prefs.getBooleanValuesSF(other), other == key);
        }
        {
            SettingsState again;
            QVERIFY((again.*o.get)());
            (again.*o.set)(false);
        }
        // Turning the switch off is stored too, and a fresh state reads it as off.
        QVERIFY(!Prefs().getBooleanValuesSF(key));
        QVERIFY(!(SettingsState().*o.get)());

        // The next start of the application reads what was stored.
        (SettingsState().*o.set)(true);
        // Resetting the session models an application restart; the value must still come back from
        // the stored preferences.
        Session::instance().reset();
        QVERIFY((SettingsState().*o.get)());
    }

    // The icon is the one sign of the state besides the switch itself: on and off must look
    // different.
    void iconColourFollowsTheSwitch()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The window must be visible so it can be exposed and receive the simulated click.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovalo\n"
                          "ApplicationWindow { width: 411; height: 823; visible: true\n"
                          "  Settings { anchors.fill: parent } }\n",
                          QUrl(QStringLiteral("qrc:/settings.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *icon = window->findChild<QQuickItem *>(QStringLiteral("mpesaRowIcon"));
        auto *toggle = window->findChild<QQuickItem *>(QStringLiteral("mpesaRowSwitch"));
        QVERIFY(icon && toggle);

        // Off shows the accent colour; after the click the icon switches to the primary colour.
        QCOMPARE(icon->property("color").value<QColor>(), ThemeProvider::priAccentColor());
        const QPointF centre =
            toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(Prefs().getBooleanValuesSF(PrefKeys::isMpesaCode));
        QCOMPARE(icon->property("color").value<QColor>(), ThemeProvider::priColor());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
