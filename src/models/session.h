#pragma once

#include "clickedgroup.h"
#include "loggedinuser.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
struct Group;

// Who is logged in on this device, which group is open, the device's own options, and the
// values that screens carry from one opening to the next.
//
// The preferences store underneath keeps what must outlive the process; the session reads it
// once, when it is first used, and writes through to it under the store's keys. Screen states
// use the session and never the store. Carried values live for the process only, in one
// place, so their lifetime is plain to see; reset() forgets them (tests start from it).
//
// A login opens a session. The service may name it with a token, which is a credential: it
// lives here in memory only (never in the store, a log or a URL), and the transport sends it to
// the service origin and nowhere else. A new login or the end of the session forgets it.
class Session : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString phone READ phone NOTIFY userChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY userChanged)
    Q_PROPERTY(QString lastName READ lastName NOTIFY userChanged)
    Q_PROPERTY(QString image READ image NOTIFY userChanged)

    Q_PROPERTY(QString groupCode READ groupCode NOTIFY groupChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupChanged)
    Q_PROPERTY(QString role READ role NOTIFY groupChanged)

public:
    // The options of the open group that screens test.
    enum class GroupOption {
        AlertToAll,
        LoansModule,
        ExpensesModule,
        MembershipFee,
        FinesModule,
        AdminRecords,
        OwnReportsOnly, // members see only their own reports ("accessreports")
        DownloadReport,
        ContributionEvents,
    };

    // The options of this device.
    enum class DeviceOption { RememberPhone, MpesaCode, TimeLine, MuteAlerts };

    // Values kept from one opening of a screen to the next for the life of the process.
    struct Carried
    {
        // The group list's Create Group and Join Group dialogs.
        QString newGroupName;
        QString newGroupSize;
        QString joinGroupCode;
        // The login screen's PIN-reset dialog: 0 asks for a one-time code, 1 sets the PIN.
        int pinResetMode = 0;
        // The add-transaction form: "Post for other", the position of the member chosen in
        // the shown member list, and the loan ID chosen.
        bool postForOthers = false;
        int memberPosition = 0;
        QString loanId;
        // The Submit MPESA dialog of the transaction lists: its code is never emptied.
        QString mpesaCode;
        // The administration panel's Send Message dialog: the kind of the next broadcast,
        // "push" or "sms".
        QString adminMessageKind = QStringLiteral("push");
        // Member management's name editor: open or not, the position in the shown members
        // it belongs to, and its two texts.
        bool nameEditorOpen = false;
        int nameEditorPosition = -1;
        QString nameEditorFirst;
        QString nameEditorSecond;
        // The activity feed's Member Broadcast dialog: subject and message.
        QString postSubject;
        QString postMessage;
    };

    // The application's session; made on first use, after the application names are set.
    static Session &instance();
    // QML's Session is the application's instance; it belongs to the application, not the engine.
    static Session *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] const LoggedInUser &user() const { return m_user; }
    [[nodiscard]] QString phone() const { return m_user.phone.value_or(QString()); }
    [[nodiscard]] QString firstName() const { return m_user.fname.value_or(QString()); }
    [[nodiscard]] QString lastName() const { return m_user.lname.value_or(QString()); }
    [[nodiscard]] QString image() const { return m_user.image.value_or(QString()); }
    // Stores the user who logged in and opens a session with the service's token (empty when
    // the service names none); any earlier token is forgotten. False when the store refused a
    // field (it keeps the fields before it, as the store does).
    bool logIn(const LoggedInUser &user, const QString &token = {});
    // Between a login and the end of its session.
    [[nodiscard]] bool loggedIn() const { return m_loggedIn; }
    // The token of the open session; empty when none was given or the session has ended.
    // Safe from any thread: the QML engine loads pictures on a thread of its own.
    [[nodiscard]] QString token() const;
    // Names the open session (a new number for every login), 0 when there is none: a request
    // keeps the one it was sent in, so that a late refusal of an earlier session ends nothing.
    [[nodiscard]] quint64 sessionId() const { return m_loggedIn ? m_sessionId : 0; }
    // The service refused the session a request was sent in. When it is still the open one,
    // the session ends: its token and the open group are forgotten and sessionEnded() is
    // emitted, once however many requests are refused. The user's record stays, as the store
    // keeps it, for the login screen and the remembered phone. True when the session ended here.
    bool endSession(quint64 session);
    // The profile picture's file name on the service changed.
    void setImage(const QString &image);

    [[nodiscard]] const ClickedGroup &currentGroup() const { return m_group; }
    [[nodiscard]] QString groupCode() const { return m_group.groupCode.value_or(QString()); }
    [[nodiscard]] QString groupName() const { return m_group.groupName.value_or(QString()); }
    [[nodiscard]] QString role() const { return m_group.role.value_or(QString()); }
    // Roles "1" (administrator) and "2" (manager).
    [[nodiscard]] bool isAdministrator() const;
    [[nodiscard]] bool groupOption(GroupOption option) const;
    // Opens the group: it becomes the open group here and in the store.
    bool openGroup(const Group &group);
    bool openGroup(const ClickedGroup &group);
    // One option flag of the open group written under its store key at once (a settings
    // switch, before the service has answered).
    void setGroupFlag(const QString &key, bool on);
    // The open group as the service holds it now (its settings were reloaded): name, picture
    // and options replace the stored ones, the user's role and standing stay. Another group
    // than the open one changes nothing.
    void refreshOpenGroup(const Group &group);

    [[nodiscard]] bool deviceOption(DeviceOption option) const;
    void setDeviceOption(DeviceOption option, bool on);

    [[nodiscard]] Carried &carried() { return m_carried; }

    // Forgets the carried values and reads the store again.
    void reset();

signals:
    void userChanged();
    void groupChanged();
    void deviceOptionChanged(Session::DeviceOption option);
    // The open session ended at the service's word; the user must log in again.
    void sessionEnded();

private:
    explicit Session(QObject *parent = nullptr);
    void readStore();
    void setToken(const QString &token);

    LoggedInUser m_user;
    ClickedGroup m_group;
    mutable QMutex m_tokenLock;
    QString m_token; // under m_tokenLock
    bool m_loggedIn = false;
    quint64 m_sessionId = 0;
    bool m_options[4] = {};
    Carried m_carried;
};
