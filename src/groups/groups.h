#pragma once

#include "group.h"
#include "listmodeltyped.h"
#include "screenstate.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The groups the logged-in user created or joined: search, order, create, join, open.
//
// The texts of the Create Group and Join Group dialogs are carried by the session: they
// outlive a cancelled dialog and the screen itself, and only a completed create or join
// empties them.
class MyGroupsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Roles: groupName, groupCode, logo (URL), membersLabel, since (verbose date or ""),
    // userActive.
    Q_PROPERTY(RecordListModel *groups READ groups CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // "" while the service's order is shown, else an entry of orderOptions.
    Q_PROPERTY(QString selectedOrder READ selectedOrder NOTIFY selectedOrderChanged)
    Q_PROPERTY(QStringList orderOptions READ orderOptions CONSTANT)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY dialogTextsChanged)
    Q_PROPERTY(QString numberText READ numberText WRITE setNumberText NOTIFY dialogTextsChanged)
    Q_PROPERTY(QString codeText READ codeText WRITE setCodeText NOTIFY dialogTextsChanged)

public:
    explicit MyGroupsState(QObject *parent = nullptr);

    [[nodiscard]] RecordListModel *groups() const { return m_groups; }
    [[nodiscard]] const ListModel<Group> &groupList() const { return *m_groups; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString selectedOrder() const { return m_selectedOrder; }
    [[nodiscard]] static QStringList orderOptions();
    [[nodiscard]] static QString nameText();
    [[nodiscard]] static QString numberText();
    [[nodiscard]] static QString codeText();
    void setNameText(const QString &text);
    void setNumberText(const QString &text);
    void setCodeText(const QString &text);

    // " NO MEMBER", "1 MEMBER", "12 MEMBERS": the count as the service sent it.
    static QString memberCountLabel(const QString &groupMembers);

    // The refresh button and the retry of a failed load.
    Q_INVOKABLE void refresh() { populateGroups(); }
    Q_INVOKABLE void filterAction(const QString &text);
    // An entry of orderOptions; anything else changes nothing.
    Q_INVOKABLE void orderByGroups(const QString &order);
    // A tap on the card shown at row.
    Q_INVOKABLE void openGroup(int row);
    // The dialogs' "Create" and "Join" buttons.
    Q_INVOKABLE void createPressed();
    Q_INVOKABLE void joinPressed();

signals:
    void loadingChanged();
    void titleChanged();
    void selectedOrderChanged();
    void dialogTextsChanged();
    // The answer of a create or join was acknowledged: the view closes that dialog.
    void createGroupFinished();
    void joinGroupFinished();

private:
    void begin() override;
    // Also what follows a join or a create.
    void populateGroups();
    void createGroup();
    void joinGroup();
    void setSelectedOrder(const QString &order);

    ListModel<Group> *m_groups;
    QString m_selectedOrder;
    bool m_loading = true;
};
