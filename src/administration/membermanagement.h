#pragma once

#include "memberliststate.h"

#include <QtQml/qqmlregistration.h>

// The administrators' view of the open group's members, the user left out: activate or
// deactivate a membership, make a member a manager or an ordinary member again, and correct a
// member's names. The service decides who may do what; a refusal comes back as its answer.
//
// The name editor (open or not, the row it belongs to, its two texts) is carried in the
// session, so it is found as it was left when the screen is opened again.
class MemberManagementState : public MemberListState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool nameEditorOpen READ nameEditorOpen NOTIFY nameEditorChanged)
    // The row of the shown members whose card holds the editor while it is open.
    Q_PROPERTY(int nameEditorPosition READ nameEditorPosition NOTIFY nameEditorChanged)
    Q_PROPERTY(QString editFirst READ editFirst WRITE setEditFirst NOTIFY nameEditorChanged)
    Q_PROPERTY(QString editSecond READ editSecond WRITE setEditSecond NOTIFY nameEditorChanged)

public:
    explicit MemberManagementState(QObject *parent = nullptr);

    [[nodiscard]] bool nameEditorOpen() const;
    [[nodiscard]] int nameEditorPosition() const;
    [[nodiscard]] QString editFirst() const;
    [[nodiscard]] QString editSecond() const;
    void setEditFirst(const QString &text);
    void setEditSecond(const QString &text);

    // The edit button of the card at row: opens the editor there filled with the member's
    // names, or closes an open one.
    Q_INVOKABLE void toggleNameEditor(int row);
    // "Cancel": closes the editor; its texts stay.
    Q_INVOKABLE void cancelNameEdit();
    // "Update": sends the editor's names for the member of the editor's row.
    Q_INVOKABLE void submitNameEdits();
    // The status button of the card at row.
    Q_INVOKABLE void activateOrDeactivate(int row);
    // The role button of the card at row.
    Q_INVOKABLE void toFromAdmin(int row);

signals:
    void nameEditorChanged();

private:
    void membershipAnswered(const Result<CommandAnswer> &result);
    // Closes the loading dialog; false (and said the shared way) when no usable answer came.
    bool usable(const Result<CommandAnswer> &result, const QString &title);
};
