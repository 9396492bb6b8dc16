#pragma once

#include "answers.h"
#include "group.h"
#include "result.h"
#include "screenstate.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The open group's settings: the option switches, the interest type, frequency and rate, the
// contribution reminder day and the logo. Every change is sent at once, one setting per
// request, and every answer reloads the group so the screen shows what the service holds. A
// change that gets no usable answer springs back to the value last loaded.
//
// The switches are named by the setting they send ("loans", "fines", ...).
class GroupSettingsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupChanged)
    Q_PROPERTY(QUrl logoUrl READ logoUrl NOTIFY groupChanged)
    Q_PROPERTY(QString groupMembership READ groupMembership NOTIFY groupChanged)
    Q_PROPERTY(QString groupCapacity READ groupCapacity NOTIFY groupChanged)
    Q_PROPERTY(QString groupInterestRate READ groupInterestRate NOTIFY groupChanged)
    // Setting name -> on.
    Q_PROPERTY(QVariantMap switches READ switches NOTIFY switchesChanged)
    // "compoundInterest" or "simpleInterest"; "monthly" or "yearly".
    Q_PROPERTY(QString interestType READ interestType NOTIFY choicesChanged)
    Q_PROPERTY(QString interestFrequency READ interestFrequency NOTIFY choicesChanged)
    Q_PROPERTY(int reminderDay READ reminderDay WRITE setReminderDay NOTIFY choicesChanged)
    Q_PROPERTY(QString currentSetting READ currentSetting NOTIFY choicesChanged)
    Q_PROPERTY(QString interestRateText READ interestRateText WRITE setInterestRateText NOTIFY
                   interestRateTextChanged)
    Q_PROPERTY(QString logoButtonLabel READ logoButtonLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString interestButtonLabel READ interestButtonLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString selectedImage READ selectedImage NOTIFY labelsChanged)

public:
    explicit GroupSettingsState(QObject *parent = nullptr);

    [[nodiscard]] bool editMode() const { return m_editMode; }
    void setEditMode(bool on);
    [[nodiscard]] QString groupName() const { return m_groupName; }
    [[nodiscard]] QUrl logoUrl() const;
    [[nodiscard]] QString groupMembership() const { return m_groupMembership; }
    [[nodiscard]] QString groupCapacity() const { return m_groupCapacity; }
    [[nodiscard]] QString groupInterestRate() const { return m_groupInterestRate; }
    [[nodiscard]] QVariantMap switches() const;
    [[nodiscard]] bool switchOn(const QString &setting) const;
    [[nodiscard]] QString interestType() const { return m_interestType; }
    [[nodiscard]] QString interestFrequency() const { return m_interestFrequency; }
    [[nodiscard]] int reminderDay() const { return m_reminderDay; }
    void setReminderDay(int day);
    [[nodiscard]] QString currentSetting() const;
    [[nodiscard]] QString interestRateText() const { return m_interestRateText; }
    void setInterestRateText(const QString &text);
    [[nodiscard]] QString logoButtonLabel() const { return m_logoButtonLabel; }
    [[nodiscard]] QString interestButtonLabel() const { return m_interestButtonLabel; }
    [[nodiscard]] QString selectedImage() const { return m_selectedImage; }

    // The pen button.
    Q_INVOKABLE void toggleEditMode() { setEditMode(!m_editMode); }
    // Loads the group again (the retry of a failed first load).
    Q_INVOKABLE void reload() { getProfileData(); }
    // A switch changed by the user.
    Q_INVOKABLE void updateSettings(const QString &setting, bool on);
    // The radio choices: "compoundInterest" / "simpleInterest", "monthly" / "yearly".
    Q_INVOKABLE void chooseInterestType(const QString &type);
    Q_INVOKABLE void chooseInterestFrequency(const QString &frequency);
    // "Save Date": sends the reminder day.
    Q_INVOKABLE void saveReminderDay();
    // The interest button.
    Q_INVOKABLE void updateInterestRate();
    // The picker returned a picture (a local file URL or path): remember it and send it.
    Q_INVOKABLE void imagePicked(const QUrl &file);

signals:
    void editModeChanged();
    void groupChanged();
    void switchesChanged();
    void choicesChanged();
    void interestRateTextChanged();
    void labelsChanged();

private:
    void begin() override;
    void getProfileData();
    void groupLoaded(const Result<QList<Group>> &result);
    // Shows the group and writes its options back to the session.
    void show(const Group &group);
    // Sends a setting whose answer reloads the group.
    void updateGroupSettings(const QString &setting, const QString &value);
    void settingAnswered(const Result<CommandAnswer> &answer);
    // A change got no usable answer: back to what was loaded last.
    void springBack();
    void rateAnswered(const Result<CommandAnswer> &answer);
    void uploadImage();
    void uploadProgress(qint64 sent, qint64 total);
    void setLogoButtonLabel(const QString &label);
    void setInterestButtonLabel(const QString &label);

    QString m_groupCode;
    std::optional<Group> m_loaded;
    bool m_editMode = false;
    QString m_groupName;
    QString m_groupImage;
    QString m_groupMembership;
    QString m_groupCapacity;
    QString m_groupInterestRate;
    QVariantMap m_switches;
    QString m_interestType;
    QString m_interestFrequency;
    int m_reminderDay = 5;
    QString m_interestRateText;
    QString m_logoButtonLabel;
    QString m_interestButtonLabel;
    QString m_selectedImage;
};
