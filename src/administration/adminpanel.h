#pragma once

#include "answers.h"
#include "result.h"
#include "screenstate.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The administration panel: the module tiles of the open group, who may open which, and the
// two dialogs of the panel itself, the broadcast to the members and the new contribution event.
//
// The kind of broadcast chosen last is carried by the session for the life of the process; the
// other dialog values belong to one opening of the panel.
class AdminPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Each tile: title, icon, description, position (1-5, as openTile takes it).
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    // "push" or "sms".
    Q_PROPERTY(QString messageKind READ messageKind WRITE setMessageKind NOTIFY messageKindChanged)
    Q_PROPERTY(QString subjectText READ subjectText WRITE setSubjectText NOTIFY textsChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY textsChanged)
    Q_PROPERTY(QString eventTitle READ eventTitle WRITE setEventTitle NOTIFY textsChanged)
    Q_PROPERTY(QString eventDescription READ eventDescription WRITE setEventDescription NOTIFY
                   textsChanged)
    // Characters in the body field that changed last.
    Q_PROPERTY(int charLength READ charLength NOTIFY textsChanged)
    Q_PROPERTY(QDateTime deactivateDate READ deactivateDate NOTIFY deactivateDateChanged)
    // The end date as the app writes dates: "Mon, 05-Jul-21".
    Q_PROPERTY(QString deactivateDateLabel READ deactivateDateLabel NOTIFY deactivateDateChanged)
    // The days the end-date picker offers and the end day, as "yyyy-MM-dd".
    Q_PROPERTY(QString firstEndDay READ firstEndDay CONSTANT)
    Q_PROPERTY(QString lastEndDay READ lastEndDay CONSTANT)
    Q_PROPERTY(QString endDay READ endDay NOTIFY deactivateDateChanged)
    Q_PROPERTY(QStringList members READ members NOTIFY membersChanged)
    Q_PROPERTY(
        QString selectedMember READ selectedMember WRITE setSelectedMember NOTIFY membersChanged)

public:
    // Tile positions, as the menu lists them.
    enum Module {
        GroupSettings = 1,
        MembershipManagement = 2,
        TransactionManagement = 3,
        SendAlerts = 4,
        ContributionEvents = 5,
    };
    Q_ENUM(Module)

    explicit AdminPanelState(QObject *parent = nullptr);

    [[nodiscard]] QVariantList tiles() const;
    // Whether the role may open the module: an administrator ("1") everything; transaction
    // management and contribution events need no role; the other three need "1" or a manager
    // is refused, and a role not known yet or not known at all grants none of them.
    static bool mayOpen(const QString &role, int position);
    // "2021-07-05 00:00:00.000": date, time and milliseconds, as the service reads end dates.
    static QString deactivateDateText(const QDateTime &date);
    // "First Last\nphone".
    static QString memberLabel(const QString &fname, const QString &lname, const QString &phone);

    [[nodiscard]] QString messageKind() const;
    void setMessageKind(const QString &kind);
    [[nodiscard]] QString subjectText() const { return m_subjectText; }
    void setSubjectText(const QString &text);
    [[nodiscard]] QString messageText() const { return m_messageText; }
    void setMessageText(const QString &text);
    [[nodiscard]] QString eventTitle() const { return m_eventTitle; }
    void setEventTitle(const QString &text);
    [[nodiscard]] QString eventDescription() const { return m_eventDescription; }
    void setEventDescription(const QString &text);
    [[nodiscard]] int charLength() const { return m_charLength; }
    [[nodiscard]] QDateTime deactivateDate() const { return m_deactivateDate; }
    [[nodiscard]] QString deactivateDateLabel() const;
    [[nodiscard]] QDate firstEndDate() const { return m_today; }
    [[nodiscard]] QDate lastEndDate() const { return m_today.addDays(90); }
    [[nodiscard]] QString firstEndDay() const { return firstEndDate().toString(Qt::ISODate); }
    [[nodiscard]] QString lastEndDay() const { return lastEndDate().toString(Qt::ISODate); }
    [[nodiscard]] QString endDay() const { return m_deactivateDate.date().toString(Qt::ISODate); }
    [[nodiscard]] QStringList members() const { return m_members; }
    [[nodiscard]] QString selectedMember() const { return m_selectedMember; }
    void setSelectedMember(const QString &label);
    // The phone the label stands for; "" for none.
    [[nodiscard]] QString memberPhone(const QString &label) const;

    // A tap on the tile at position.
    Q_INVOKABLE void openTile(int position);
    // The date picker's choice; a day outside the offered ones changes nothing.
    void pickEndDate(const QDate &day);
    // The same from the view, as "yyyy-MM-dd".
    Q_INVOKABLE void pickEndDay(const QString &day)
    {
        pickEndDate(QDate::fromString(day, Qt::ISODate));
    }
    // The dialogs' "Send" and "Add".
    Q_INVOKABLE void sendMessage();
    Q_INVOKABLE void addEvent();

signals:
    void tilesChanged();
    void messageKindChanged();
    void textsChanged();
    void deactivateDateChanged();
    void membersChanged();
    // The view opens the dialog.
    void messageDialogRequested();
    void eventDialogRequested();
    // The answer was acknowledged: the view closes the dialog.
    void messageDialogFinished();
    void eventDialogFinished();

private:
    // The end date, then the open group's members.
    void begin() override;
    void getMembers();
    void submitPost();
    void submitEvent();
    // A command's answer: false when the user was told it failed (the dialog stays).
    bool acceptable(const Result<CommandAnswer> &answer, const QString &endpoint);

    QDate m_today;
    QDateTime m_deactivateDate;
    QString m_subjectText;
    QString m_messageText;
    QString m_eventTitle;
    QString m_eventDescription;
    int m_charLength = 0;
    QStringList m_members;
    QHash<QString, QString> m_memberPhones;
    QString m_selectedMember;
};
