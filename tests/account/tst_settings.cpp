#include "fixtures.h"
#include "prefkeys.h"
#include "prefs.h"
#include "settings.h"

#include <QSignalSpy>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

    using Getter = bool (SettingsState::*)() const;
    using Setter = void (SettingsState::*)(bool);

    struct Option
    {
        QString key;
        Getter get;
        Setter set;
    };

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
        QVERIFY(!Prefs().getBooleanValuesSF(key));
        QVERIFY(!(SettingsState().*o.get)());

        // The next start of the application reads what was stored.
        (SettingsState().*o.set)(true);
        Session::instance().reset();
        QVERIFY((SettingsState().*o.get)());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
