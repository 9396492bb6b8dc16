/*
 * Backs the My Groups screen: a list model of the user's groups filled from the getGroups
 * endpoint, with free-text search and a name order over it. It also drives the Create Group and
 * Join Group dialogs, whose texts are read and written through the session's carried values rather
 * than members. Create and join both check their input locally, show a loading dialog and send the
 * request. When the user acknowledges the result, they empty their dialog fields, reload the list
 * when needed and emit a finished signal so the view closes the dialog.
 */
#include "groups.h"

#include "endpoints.h"
#include "formatting.h"
#include "navigator.h"
#include "pictures.h"
#include "session.h"
#include "validation.h"

#include <utility>

namespace {

Session::Carried &carried()
{
    return Session::instance().carried();
}

// The sort key registered in groupSchema and used by orderByGroups; the two order labels below are
// the untranslated texts that tr() turns into orderOptions.
const QString byName = QStringLiteral("groupName");
const char *const orderByName = QT_TRANSLATE_NOOP("MyGroupsState", "Group Name");
const char *const orderByNameDesc = QT_TRANSLATE_NOOP("MyGroupsState", "Group Name Desc");

ListModel<Group>::Schema groupSchema()
{
    using Model = ListModel<Group>;
    Model::Schema schema;
    schema.roles = {
        {"groupName", [](const Group &g) { return QVariant(g.groupName); }},
        {"groupCode", [](const Group &g) { return QVariant(g.groupCode); }},
        // No address for a group without a logo: the view shows the placeholder at once.
        {"logo",
         [](const Group &g) {
             return QVariant(g.groupImage.isEmpty() ? QUrl() : Pictures::groupLogo(g.groupImage));
         }},
        {"membersLabel",
         [](const Group &g) { return QVariant(MyGroupsState::memberCountLabel(g.groupMembers)); }},
        {"since",
         [](const Group &g) { return QVariant(Formatting::verboseDate(g.groupCreateDate)); }},
        {"userActive", [](const Group &g) { return QVariant(g.userActive); }},
    };
    schema.searchFields = {[](const Group &g) { return g.groupName; },
                           [](const Group &g) { return g.groupCode; }};
    // There is only one sort key; both order options sort by it, ascending or descending.
    schema.sortKeys = {Model::SortKey::byText(byName, [](const Group &g) { return g.groupName; })};
    return schema;
}

ScreenState::ResultKind kindOf(const CommandAnswer &answer)
{
    // code is optional: 1 is a success, 0 an error, and any other number or no code at all an
    // information result.
    if (answer.code == 1)
        return ScreenState::ResultKind::Success;
    return answer.code == 0 ? ScreenState::ResultKind::Error : ScreenState::ResultKind::Info;
}

} // namespace

MyGroupsState::MyGroupsState(QObject *parent)
    : ScreenState(parent), m_groups(new ListModel<Group>(groupSchema(), this))
{
    // The title embeds the record count, so every count change is also a title change.
    connect(m_groups, &RecordListModel::countChanged, this, &MyGroupsState::titleChanged);
}

QString MyGroupsState::title() const
{
    return tr("Your Groups (%1)").arg(m_groups->count());
}

QStringList MyGroupsState::orderOptions()
{
    return {tr(orderByName), tr(orderByNameDesc)};
}

QString MyGroupsState::nameText()
{
    return carried().newGroupName;
}
QString MyGroupsState::numberText()
{
    return carried().newGroupSize;
}
QString MyGroupsState::codeText()
{
    return carried().joinGroupCode;
}

void MyGroupsState::setNameText(const QString &text)
{
    // std::exchange stores the new text and returns the old one, so the signal fires only on a
    // real change; the other two setters work the same way.
    if (std::exchange(carried().newGroupName, text) != text)
        emit dialogTextsChanged();
}

void MyGroupsState::setNumberText(const QString &text)
{
    if (std::exchange(carried().newGroupSize, text) != text)
        emit dialogTextsChanged();
}

void MyGroupsState::setCodeText(const QString &text)
{
    if (std::exchange(carried().joinGroupCode, text) != text)
        emit dialogTextsChanged();
}

QString MyGroupsState::memberCountLabel(const QString &groupMembers)
{
    bool isNumber = false;
    // Worked: "0" gives " NO MEMBER", "1" gives "1 MEMBER", " 12 " parses as 12 and gives " 12
    // MEMBERS" with its spaces kept, and "" is not a number and gives " MEMBER".
    const qlonglong count = groupMembers.trimmed().toLongLong(&isNumber);
    if (isNumber && count == 0)
        return tr(" NO MEMBER");
    return groupMembers + (isNumber && count >= 2 ? tr(" MEMBERS") : tr(" MEMBER"));
}

void MyGroupsState::begin()
{
    populateGroups();
}

void MyGroupsState::populateGroups()
{
    // The cards shown stay until the answer replaces them: emptying them first would flash
    // "no group yet" at a user who has groups.
    m_groups->search({});
    // A reload clears the search filter and the order label, since the answer arrives in the
    // service's order.
    setSelectedOrder({});
    Endpoints::send(Endpoints::getGroups(Session::instance().phone()), this,
                    [this](Result<QList<Group>> answer) {
                        if (!answer.ok()) {
                            // On failure the list is emptied, and the retry policy lets the user
                            // load again.
                            m_groups->setRecords({});
                            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        m_groups->setRecords(std::move(answer).value());
                        // Cleared again because an order picked while the request was out does not
                        // apply to the new records.
                        setSelectedOrder({});
                        // loading goes from true to false once, on the first successful answer; a
                        // failed load leaves it true.
                        if (std::exchange(m_loading, false))
                            emit loadingChanged();
                    });
}

void MyGroupsState::filterAction(const QString &text)
{
    m_groups->search(text);
}

void MyGroupsState::orderByGroups(const QString &order)
{
    // The labels are compared in translated form, the same form orderOptions gave the view.
    if (order != tr(orderByName) && order != tr(orderByNameDesc))
        return;
    m_groups->sortBy(byName, order == tr(orderByNameDesc));
    setSelectedOrder(order);
}

void MyGroupsState::setSelectedOrder(const QString &order)
{
    if (std::exchange(m_selectedOrder, order) != order)
        emit selectedOrderChanged();
}

void MyGroupsState::openGroup(int row)
{
    const Group *group = m_groups->recordAt(row);
    if (!group)
        return;
    // Only a userActive of exactly "0" blocks opening; any other value, including empty, goes on.
    if (group->userActive == QStringLiteral("0")) {
        showResult(ResultKind::Error, tr("Group Access"),
                   tr("You have been deactivated from the group. Please contact "
                      "your Group Admin"));
        return;
    }
    // Opening never waits for the statistics call; its answer and failures do not matter.
    Endpoints::send(Endpoints::usageStatistics(group->groupCode, Session::instance().phone()), this,
                    [](const Result<StatusAnswer> &) {});
    // The workspace opens only when the session accepted the group.
    if (Session::instance().openGroup(*group))
        Navigator::instance().openWorkspace();
}

void MyGroupsState::createPressed()
{
    // The name is checked untrimmed, so a name of spaces passes here and is then sent trimmed.
    if (carried().newGroupName.isEmpty()) {
        showSnackbar(tr("Provide a name for the group"));
        return;
    }
    if (!Validation::isNumber(carried().newGroupSize)) {
        showSnackbar(tr("Group size cant be empty or less than 2"));
        return;
    }
    // The loading dialog is closed by hideLoading at the start of the answer handler, on success
    // and on failure.
    showLoading(tr("Please wait as we create the group.."), tr("Group"));
    createGroup();
}

void MyGroupsState::createGroup()
{
    Endpoints::send(Endpoints::createGroup(Session::instance().phone(),
                                           carried().newGroupName.trimmed(),
                                           carried().newGroupSize.trimmed()),
                    this, [this](Result<CommandAnswer> answer) {
                        hideLoading();
                        if (!answer.ok()) {
                            // The dialog stays open with its text, so the user can send it again.
                            reportFailure(answer.failure(), FailurePolicy::Snackbar);
                            return;
                        }
                        const std::optional<int> code = answer.value().code;
                        // 0 refused, 3 a group of that name exists: the list has not changed.
                        const bool reload = code != 0 && code != 3;
                        showResult(kindOf(answer.value()), tr("Group"), answer.value().message,
                                   [this, reload] {
                                       // Runs when the user dismisses the result, whatever its
                                       // kind, so even a refused create empties the dialog texts.
                                       setNameText({});
                                       setNumberText({});
                                       if (reload)
                                           populateGroups();
                                       emit createGroupFinished();
                                   });
                    });
}

void MyGroupsState::joinPressed()
{
    // Counted before trimming; the code is trimmed when it is sent.
    if (carried().joinGroupCode.size() < 5) {
        showSnackbar(tr("Provide the 5-digit group code"));
        return;
    }
    // A code of "1234 " has five characters and passes, then is sent as "1234".
    showLoading(tr("Please wait as we add you to the group.."), tr("Joining Group"));
    joinGroup();
}

void MyGroupsState::joinGroup()
{
    Endpoints::send(
        Endpoints::joinGroup(Session::instance().phone(), carried().joinGroupCode.trimmed()), this,
        [this](Result<CommandAnswer> answer) {
            hideLoading();
            if (!answer.ok()) {
                reportFailure(answer.failure(), FailurePolicy::Snackbar);
                return;
            }
            // Unlike create, every acknowledged join reloads the list, whatever the result kind.
            showResult(kindOf(answer.value()), tr("Join Group"), answer.value().message, [this] {
                setCodeText({});
                populateGroups();
                emit joinGroupFinished();
            });
        });
}
