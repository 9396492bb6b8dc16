/*
 * Adds the administrators' actions to the shared member list: changing membership status, changing
 * role, and editing names. Each action finds its member by the row shown, sends one request with
 * the member's phone as identifier, and shows a loading dialog until usable() closes it and checks
 * the answer. A usable answer is shown as a result whose callback reloads the members, so the
 * cards reflect what the service now holds. The name editor's state is read and written through
 * the session's carried data rather than fields of this object.
 */
#include "membermanagement.h"

#include "session.h"

#include <utility>

namespace {

// The shared editor storage; every getter and setter below goes through it.
Session::Carried &carried()
{
    return Session::instance().carried();
}

} // namespace

// Management offers no Member ID orders or search and leaves the logged-in user out of the list.
MemberManagementState::MemberManagementState(QObject *parent)
    : MemberListState({tr("Membership Management (%1)"), tr("Filter by Name, Email or Phone"),
                       false, tr("Member ID "), true},
                      parent)
{
}

bool MemberManagementState::nameEditorOpen() const
{
    return carried().nameEditorOpen;
}

int MemberManagementState::nameEditorPosition() const
{
    return carried().nameEditorPosition;
}

QString MemberManagementState::editFirst() const
{
    return carried().nameEditorFirst;
}

QString MemberManagementState::editSecond() const
{
    return carried().nameEditorSecond;
}

void MemberManagementState::setEditFirst(const QString &text)
{
    // Emits only when the text really changes, so editing bindings in the view do not loop.
    if (std::exchange(carried().nameEditorFirst, text) != text)
        emit nameEditorChanged();
}

void MemberManagementState::setEditSecond(const QString &text)
{
    if (std::exchange(carried().nameEditorSecond, text) != text)
        emit nameEditorChanged();
}

void MemberManagementState::toggleNameEditor(int row)
{
    const Member *member = memberAt(row);
    if (!member)
        return;
    Session::Carried &c = carried();
    c.nameEditorPosition = row;
    // The open state flips regardless of row: with the editor open on row 2, pressing row 5 closes
    // it and moves the position to 5.
    c.nameEditorOpen = !c.nameEditorOpen;
    // The names are refilled from the member each time, discarding whatever was typed before.
    c.nameEditorFirst = textOf(member->fname);
    c.nameEditorSecond = textOf(member->lname);
    emit nameEditorChanged();
}

void MemberManagementState::cancelNameEdit()
{
    // Signals only when the editor was actually open.
    if (std::exchange(carried().nameEditorOpen, false))
        emit nameEditorChanged();
}

void MemberManagementState::submitNameEdits()
{
    const Session::Carried &c = carried();
    const Member *member = memberAt(c.nameEditorPosition);
    // The position may point past a list that has since shrunk, so the member is looked up again
    // here.
    if (!c.nameEditorOpen || !member)
        return;
    // Counted as typed: three blanks pass and are sent trimmed, as the service expects.
    if (c.nameEditorFirst.size() < 3 || c.nameEditorSecond.size() < 3) {
        showSnackbar(tr("Provide valid First Name and Second Name"));
        return;
    }
    showLoading(tr("Please wait as we update member details .."), tr("Updating..."));
    Endpoints::send(Endpoints::changeMemberName(textOf(member->phone), c.nameEditorFirst.trimmed(),
                                                c.nameEditorSecond.trimmed()),
                    this, [this](const Result<CommandAnswer> &result) {
                        // Without a usable answer the editor stays open as it was filled in.
                        if (!usable(result, tr("Member Name Edit")))
                            return;
                        const CommandAnswer &answer = result.value();
                        // Code 1 is a success and code 0 an informational refusal; usable has
                        // already rejected any other code.
                        showResult(answer.code == 1 ? ResultKind::Success : ResultKind::Info,
                                   tr("Member Name Edit"), answer.message, [this] {
                                       // The editor is emptied and closed only after a usable
                                       // answer, then the list reloads to show the new names.
                                       Session::Carried &editor = carried();
                                       editor.nameEditorFirst.clear();
                                       editor.nameEditorSecond.clear();
                                       editor.nameEditorOpen = false;
                                       emit nameEditorChanged();
                                       populateMembers();
                                   });
                    });
}

void MemberManagementState::activateOrDeactivate(int row)
{
    const Member *member = memberAt(row);
    if (!member)
        return;
    // "1" becomes "0" and any other value becomes "1", so a member with no clear status is
    // activated.
    const QString active =
        member->userActive == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    showLoading(tr("Please wait as we effect the change .."), tr("Membership"));
    Endpoints::send(
        Endpoints::activateOrDeactivate(textOf(member->phone), Session::instance().groupCode(),
                                        active),
        this, [this](const Result<CommandAnswer> &result) { membershipAnswered(result); });
}

void MemberManagementState::toFromAdmin(int row)
{
    const Member *member = memberAt(row);
    if (!member)
        return;
    // Only an ordinary member becomes a manager; a manager or an administrator pressed here
    // becomes an ordinary member.
    const QString role =
        member->userRole == QLatin1String("0") ? QStringLiteral("2") : QStringLiteral("0");
    showLoading(tr("Please wait as we effect the change .."), tr("Admin"));
    Endpoints::send(Endpoints::toOrFromAdmin(textOf(member->phone), Session::instance().groupCode(),
                                             role),
                    this,
                    [this](const Result<CommandAnswer> &result) { membershipAnswered(result); });
}

void MemberManagementState::membershipAnswered(const Result<CommandAnswer> &result)
{
    if (!usable(result, tr("Membership")))
        return;
    const CommandAnswer &answer = result.value();
    // Here code 0 is shown as an error, unlike the name edit, where it is only informational.
    showResult(answer.code == 1 ? ResultKind::Success : ResultKind::Error, tr("Membership"),
               answer.message, [this] { populateMembers(); });
}

bool MemberManagementState::usable(const Result<CommandAnswer> &result, const QString &title)
{
    // Hidden first so that the dialog closes on every path, including failures.
    hideLoading();
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::Snackbar, title);
        return false;
    }
    const std::optional<int> code = result.value().code;
    // A missing code fails both comparisons, so an answer without one is rejected along with codes
    // such as 2.
    if (code != 1 && code != 0) {
        reportFailure(Failure::badBody(title, QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Snackbar, title);
        return false;
    }
    return true;
}
