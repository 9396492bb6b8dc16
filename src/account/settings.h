#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The three options of this device. Each switch is written to the preferences store the
// moment it changes; there is nothing to save or confirm.
class SettingsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isMpesaCode READ isMpesaCode WRITE setIsMpesaCode NOTIFY isMpesaCodeChanged)
    Q_PROPERTY(bool isMuteAlerts READ isMuteAlerts WRITE setIsMuteAlerts NOTIFY isMuteAlertsChanged)
    Q_PROPERTY(bool isTimeLine READ isTimeLine WRITE setIsTimeLine NOTIFY isTimeLineChanged)

public:
    // Reads the stored values; a value never written reads as off.
    explicit SettingsState(QObject *parent = nullptr);

    [[nodiscard]] bool isMpesaCode() const { return m_isMpesaCode; }
    [[nodiscard]] bool isMuteAlerts() const { return m_isMuteAlerts; }
    [[nodiscard]] bool isTimeLine() const { return m_isTimeLine; }
    void setIsMpesaCode(bool on);
    void setIsMuteAlerts(bool on);
    void setIsTimeLine(bool on);

signals:
    void isMpesaCodeChanged();
    void isMuteAlertsChanged();
    void isTimeLineChanged();

private:
    void getInitialSettings();

    bool m_isMpesaCode = false;
    bool m_isMuteAlerts = false;
    bool m_isTimeLine = false;
};
