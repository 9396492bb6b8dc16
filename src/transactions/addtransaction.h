#pragma once

#include "answers.h"
#include "listmodeltyped.h"
#include "member.h"
#include "result.h"
#include "screenstate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The form with which a member records one transaction in the open group: the type, the
// amount, the payment's reference code, a comment, and by type a loan ID or a contribution
// event. Administrators may record a transaction for another member.
//
// "Post for other", the position of the chosen member in the shown list and the chosen loan ID
// are carried by the session, so a choice made in one opening still stands at the next. The
// type and event are replaced by the first entries of each new answer.
class AddTransactionState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Whether the user may record for another member: managers always, administrators when
    // the group's option allows it, members never.
    Q_PROPERTY(bool canPostForOthers READ canPostForOthers NOTIFY groupChanged)
    Q_PROPERTY(
        bool postForOthers READ postForOthers WRITE setPostForOthers NOTIFY postForOthersChanged)
    // Roles: name, memberIdLabel ("" without a member ID), phone, picture (URL, empty for none).
    Q_PROPERTY(RecordListModel *members READ members CONSTANT)
    Q_PROPERTY(bool loadingMembers READ loadingMembers NOTIFY loadingMembersChanged)
    // Position in the shown member list of the member posted for.
    Q_PROPERTY(int memberPosition READ memberPosition NOTIFY memberPositionChanged)

    Q_PROPERTY(QStringList transactionTypes READ transactionTypes NOTIFY transactionTypesChanged)
    Q_PROPERTY(
        QString selectedType READ selectedType WRITE setSelectedType NOTIFY selectedTypeChanged)
    Q_PROPERTY(bool showLoanIds READ showLoanIds NOTIFY selectedTypeChanged)
    Q_PROPERTY(QStringList loanIds READ loanIds NOTIFY loanIdsChanged)
    Q_PROPERTY(QString selectedLoanId READ selectedLoanId WRITE setSelectedLoanId NOTIFY
                   selectedLoanIdChanged)
    Q_PROPERTY(bool showEvents READ showEvents NOTIFY showEventsChanged)
    Q_PROPERTY(QStringList events READ events NOTIFY eventsChanged)
    Q_PROPERTY(
        QString selectedEvent READ selectedEvent WRITE setSelectedEvent NOTIFY selectedEventChanged)

    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY fieldsChanged)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY fieldsChanged)
    Q_PROPERTY(QString commentsText READ commentsText WRITE setCommentsText NOTIFY fieldsChanged)

public:
    explicit AddTransactionState(QObject *parent = nullptr);

    [[nodiscard]] bool canPostForOthers() const;
    [[nodiscard]] static bool canPostForOthers(const QString &role, bool adminRecords);
    [[nodiscard]] bool postForOthers() const;
    void setPostForOthers(bool on);
    [[nodiscard]] RecordListModel *members() const { return m_members; }
    [[nodiscard]] const ListModel<Member> &memberList() const { return *m_members; }
    [[nodiscard]] bool loadingMembers() const { return m_loadingMembers; }
    [[nodiscard]] int memberPosition() const;

    [[nodiscard]] QStringList transactionTypes() const { return m_transactionTypes; }
    [[nodiscard]] QString selectedType() const { return m_selectedType; }
    void setSelectedType(const QString &type);
    [[nodiscard]] bool showLoanIds() const;
    [[nodiscard]] QStringList loanIds() const { return m_loanIds; }
    [[nodiscard]] QString selectedLoanId() const;
    void setSelectedLoanId(const QString &loanId);
    [[nodiscard]] bool showEvents() const;
    [[nodiscard]] QStringList events() const { return m_events; }
    [[nodiscard]] QString selectedEvent() const { return m_selectedEvent; }
    void setSelectedEvent(const QString &event);

    [[nodiscard]] QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] QString codeText() const { return m_codeText; }
    // Reference codes are upper case, whatever was typed or pasted.
    void setCodeText(const QString &text);
    [[nodiscard]] QString commentsText() const { return m_commentsText; }
    void setCommentsText(const QString &text);

    // The reference code sent for what the code field holds: trimmed, and with the
    // payment-message option on, only its first 10 characters (where the payment message
    // starts with the code).
    [[nodiscard]] static QString referenceCode(const QString &field, bool fromPaymentMessage);

    // The member search: names, member ID and phone, ignoring case.
    Q_INVOKABLE void filterAction(const QString &text);
    // A tap on the member card shown at row.
    Q_INVOKABLE void selectMember(int row);
    // The "Submit" button.
    Q_INVOKABLE void submitTransaction();
    // The retry of a failed load: the types, events and members again.
    Q_INVOKABLE void reload();

signals:
    void groupChanged();
    void postForOthersChanged();
    void loadingMembersChanged();
    void memberPositionChanged();
    void transactionTypesChanged();
    void selectedTypeChanged();
    void loanIdsChanged();
    void selectedLoanIdChanged();
    void showEventsChanged();
    void eventsChanged();
    void selectedEventChanged();
    void fieldsChanged();

private:
    // The user and the open group, then the types, events and members side by side.
    void begin() override;
    void getTransactionTypes();
    void getContributionEvents();
    void getMembers();
    // The loan IDs of the member the transaction is for, when a loan or interest payment is
    // chosen and they are not loaded for that member already.
    void refreshLoanIds();
    // The member the transaction is for: the chosen one when posting for another, else the
    // user. Empty when posting for another and no member is shown at the chosen position.
    [[nodiscard]] QString forPhone() const;
    void submitted(const Result<CommandAnswer> &result);
    void setLoadingMembers(bool loading);
    void setLoanIds(const QStringList &loanIds);

    QString m_role;
    QString m_groupCode;
    bool m_adminRecords = false;
    bool m_contributionEvents = false;

    ListModel<Member> *m_members;
    bool m_loadingMembers = true;
    QStringList m_transactionTypes;
    QString m_selectedType;
    QStringList m_events;
    QString m_selectedEvent;
    QStringList m_loanIds;
    // The member whose loan IDs are offered (or being loaded); empty when none are.
    QString m_loanIdsFor;

    QString m_amountText;
    QString m_codeText;
    QString m_commentsText;
};
