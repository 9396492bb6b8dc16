#pragma once

#include "endpoints.h"
#include "listmodeltyped.h"
#include "member.h"
#include "screenstate.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What member management and the member directory share: the open group's members with their
// search and orders, and the card's texts.
class MemberListState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Member screens provide their own state")

    // Roles: name (" First Last"), firstName, lastName, phone, email, title, memberIdLine
    // ("" without a membership number), since (" Since: " and the verbose date), picture (URL),
    // statusText, statusIcon, roleText, roleIcon (the management card's two buttons).
    Q_PROPERTY(RecordListModel *members READ members CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString selectedOrder READ selectedOrder NOTIFY selectedOrderChanged)
    Q_PROPERTY(QStringList orderOptions READ orderOptions CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    // What sets the two screens apart.
    struct Variant
    {
        QString titleFormat; // "All Members (%1)": %1 the count
        QString searchHint;
        // The membership number: its two orders, search in it, and how its line reads.
        bool byMemberId = false;
        QString memberIdPrefix;
        // Leave out the logged-in user's own entry.
        bool withoutSelf = false;
    };

    [[nodiscard]] RecordListModel *members() const { return m_members; }
    [[nodiscard]] const ListModel<Member> &memberList() const { return *m_members; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString selectedOrder() const { return m_selectedOrder; }
    [[nodiscard]] QStringList orderOptions() const;
    [[nodiscard]] QString searchHint() const { return m_variant.searchHint; }
    [[nodiscard]] static QString emptyText();
    // A field the service may leave out, as text.
    [[nodiscard]] static QString textOf(const std::optional<QString> &value)
    {
        return value.value_or(QString());
    }

    // The refresh button and the retry of a failed load.
    Q_INVOKABLE void refresh() { populateMembers(); }
    Q_INVOKABLE void filterAction(const QString &text);
    // An entry of orderOptions; anything else changes nothing.
    Q_INVOKABLE void orderByMembers(const QString &choice);

signals:
    void loadingChanged();
    void titleChanged();
    void selectedOrderChanged();

protected:
    MemberListState(Variant variant, QObject *parent);

    void populateMembers();
    // The member shown at row, or nullptr.
    [[nodiscard]] const Member *memberAt(int row) const { return m_members->recordAt(row); }

private:
    void begin() override;
    void setSelectedOrder(const QString &order);

    Variant m_variant;
    ListModel<Member> *m_members;
    QString m_selectedOrder;
    bool m_loading = true;
};
