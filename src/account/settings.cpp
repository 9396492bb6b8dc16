/*
 * Gives the view the device's three switches by reading and writing them directly through the
 * session, which holds and stores them. The constructor turns the session's single
 * deviceOptionChanged signal into the matching per-option notify signal, so a bound view refreshes
 * whatever changed the option.
 */
#include "settings.h"

#include "session.h"

namespace {

using Option = Session::DeviceOption;

Session &session()
{
    return Session::instance();
}

} // namespace

SettingsState::SettingsState(QObject *parent) : ScreenState(parent)
{
    connect(&session(), &Session::deviceOptionChanged, this, [this](Option option) {
        switch (option) {
        case Option::MpesaCode:
            emit isMpesaCodeChanged();
            break;
        case Option::MuteAlerts:
            emit isMuteAlertsChanged();
            break;
        case Option::TimeLine:
            emit isTimeLineChanged();
            break;
        // RememberPhone has no property on this screen, so its change emits nothing here; it is
        // listed so every enumerator of the switch is handled.
        case Option::RememberPhone:
            break;
        }
    });
}

bool SettingsState::isMpesaCode() const
{
    return session().deviceOption(Option::MpesaCode);
}

bool SettingsState::isMuteAlerts() const
{
    return session().deviceOption(Option::MuteAlerts);
}

bool SettingsState::isTimeLine() const
{
    return session().deviceOption(Option::TimeLine);
}

void SettingsState::setIsMpesaCode(bool on)
{
    session().setDeviceOption(Option::MpesaCode, on);
}

void SettingsState::setIsMuteAlerts(bool on)
{
    session().setDeviceOption(Option::MuteAlerts, on);
}

void SettingsState::setIsTimeLine(bool on)
{
    session().setDeviceOption(Option::TimeLine, on);
}
