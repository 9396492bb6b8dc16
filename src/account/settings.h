#pragma once

#include "screenstate.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The three options of this device. Each switch is stored the moment it changes; there is
// nothing to save or confirm.
class SettingsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isMpesaCode READ isMpesaCode WRITE setIsMpesaCode NOTIFY isMpesaCodeChanged)
    Q_PROPERTY(bool isMuteAlerts READ isMuteAlerts WRITE setIsMuteAlerts NOTIFY isMuteAlertsChanged)
    Q_PROPERTY(bool isTimeLine READ isTimeLine WRITE setIsTimeLine NOTIFY isTimeLineChanged)

public:
    explicit SettingsState(QObject *parent = nullptr);

    // A value never stored reads as off.
    [[nodiscard]] bool isMpesaCode() const;
    [[nodiscard]] bool isMuteAlerts() const;
    [[nodiscard]] bool isTimeLine() const;
    void setIsMpesaCode(bool on);
    void setIsMuteAlerts(bool on);
    void setIsTimeLine(bool on);

signals:
    void isMpesaCodeChanged();
    void isMuteAlertsChanged();
    void isTimeLineChanged();
};
