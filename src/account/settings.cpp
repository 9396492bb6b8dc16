#include "settings.h"

#include "prefkeys.h"
#include "prefs.h"

namespace {

// Writes the switch's new value at once and tells the view.
template <typename Signal>
void store(SettingsState *state, bool &member, bool on, const QString &key, Signal changed)
{
    if (member == on)
        return;
    member = on;
    Prefs().addBooleanToSF(key, on);
    emit(state->*changed)();
}

} // namespace

SettingsState::SettingsState(QObject *parent) : QObject(parent)
{
    getInitialSettings();
}

void SettingsState::getInitialSettings()
{
    const Prefs prefs;
    m_isTimeLine = prefs.getBooleanValuesSF(PrefKeys::isTimeLine);
    m_isMpesaCode = prefs.getBooleanValuesSF(PrefKeys::isMpesaCode);
    m_isMuteAlerts = prefs.getBooleanValuesSF(PrefKeys::isMuteAlerts);
}

void SettingsState::setIsMpesaCode(bool on)
{
    store(this, m_isMpesaCode, on, PrefKeys::isMpesaCode, &SettingsState::isMpesaCodeChanged);
}

void SettingsState::setIsMuteAlerts(bool on)
{
    store(this, m_isMuteAlerts, on, PrefKeys::isMuteAlerts, &SettingsState::isMuteAlertsChanged);
}

void SettingsState::setIsTimeLine(bool on)
{
    store(this, m_isTimeLine, on, PrefKeys::isTimeLine, &SettingsState::isTimeLineChanged);
}
