/*
 * Loads the open group's members and presents them through a searchable, sortable list model
 * shared by the member screens, with the differences between screens taken from the Variant. The
 * schema built here turns each Member into the card's texts, icons and picture, and says which
 * fields search matches and which keys sorting uses. populateMembers asks the service for the
 * group's members, optionally drops the user's own entry, and hands the records to the model. The
 * list of order choices comes from one table, and the same table maps a picked choice back to a
 * sort key and direction, so the two always agree.
 */
#include "memberliststate.h"

#include "formatting.h"
#include "pictures.h"
#include "session.h"

#include <array>
#include <utility>

namespace {

// Sort keys; each must match a key registered in memberSchema's sortKeys for sortBy to find it.
const QString byMemberId = QStringLiteral("memberID");
const QString byFirstName = QStringLiteral("fname");
const QString byEmail = QStringLiteral("email");
const QString byJoined = QStringLiteral("join_date");

// The compared values are text: "1" means an active membership, "2" a manager and "1" an
// administrator in the role field.
const QString active = QStringLiteral("1");
const QString manager = QStringLiteral("2");
const QString administrator = QStringLiteral("1");

struct Order
{
    const char *choice; // in English; shown translated
    QString key;
    bool descending;
};

// Each key appears twice, ascending then descending; orderOptions offers these in table order and
// orderByMembers maps a shown choice back to its row.
const std::array<Order, 8> &orders()
{
    static const std::array<Order, 8> table{{
        {QT_TRANSLATE_NOOP("MemberListState", "Member ID"), byMemberId, false},
        {QT_TRANSLATE_NOOP("MemberListState", "Member ID Desc"), byMemberId, true},
        {QT_TRANSLATE_NOOP("MemberListState", "First Name"), byFirstName, false},
        {QT_TRANSLATE_NOOP("MemberListState", "First Name Desc"), byFirstName, true},
        {QT_TRANSLATE_NOOP("MemberListState", "Email"), byEmail, false},
        {QT_TRANSLATE_NOOP("MemberListState", "Email Desc"), byEmail, true},
        {QT_TRANSLATE_NOOP("MemberListState", "Date Joined"), byJoined, false},
        {QT_TRANSLATE_NOOP("MemberListState", "Date Joined Desc"), byJoined, true},
    }};
    return table;
}

// A missing field reads as an empty string, so the roles and searches below never see a missing
// value.
QString text(const std::optional<QString> &value)
{
    return MemberListState::textOf(value);
}

ListModel<Member>::Schema memberSchema(bool byId, const QString &memberIdPrefix)
{
    using Model = ListModel<Member>;
    Model::Schema schema;
    schema.roles = {
        {"name",
         [](const Member &m) {
             return QVariant(QLatin1Char(' ') + text(m.fname) + QLatin1Char(' ') + text(m.lname));
         }},
        {"firstName", [](const Member &m) { return QVariant(text(m.fname)); }},
        {"lastName", [](const Member &m) { return QVariant(text(m.lname)); }},
        {"phone", [](const Member &m) { return QVariant(QLatin1Char(' ') + text(m.phone)); }},
        {"email", [](const Member &m) { return QVariant(QLatin1Char(' ') + text(m.email)); }},
        {"title", [](const Member &m) { return QVariant(QLatin1Char(' ') + text(m.title)); }},
        {"memberIdLine",
         [memberIdPrefix](const Member &m) {
             // A member without a number gets an empty line; for example, the prefix "Member ID "
             // and the number "42" give "Member ID 42".
             return QVariant(m.memberID.isEmpty() ? QString() : memberIdPrefix + m.memberID);
         }},
        {"since",
         [](const Member &m) {
             return QVariant(MemberListState::tr(" Since: %1")
                                 .arg(Formatting::verboseDate(text(m.join_date))));
         }},
        {"picture",
         [](const Member &m) {
             const QString image = text(m.image);
             // An empty URL when there is no image, so the card can fall back to no picture.
             return QVariant(image.isEmpty() ? QUrl() : Pictures::profilePicture(image));
         }},
        {"statusText",
         [](const Member &m) {
             // The button offers the opposite of the current state: an active member ("1") shows
             // "Deactivate", any other value "Activate".
             return QVariant(m.userActive == active ? MemberListState::tr("Deactivate")
                                                    : MemberListState::tr("Activate"));
         }},
        {"statusIcon",
         [](const Member &m) {
             return QVariant(m.userActive == active ? QStringLiteral("cancel")
                                                    : QStringLiteral("check"));
         }},
        {"roleText",
         [](const Member &m) {
             return QVariant(m.userRole == manager ? MemberListState::tr("Not Mangr")
                                                   : MemberListState::tr("Is Mangr"));
         }},
        {"roleIcon",
         [](const Member &m) {
             return QVariant(m.userRole == administrator ? QStringLiteral("cancel")
                                                         : QStringLiteral("check"));
         }},
    };
    // Search matches first name, last name, phone and email; the membership number is added only
    // for a variant that uses it.
    schema.searchFields = {
        [](const Member &m) { return text(m.fname); },
        [](const Member &m) { return text(m.lname); },
        [](const Member &m) { return text(m.phone); },
        [](const Member &m) { return text(m.email); },
    };
    if (byId)
        schema.searchFields.append([](const Member &m) { return m.memberID; });
    // The member ID key is registered even when its orders are not offered; orderByMembers keeps
    // it from being picked then.
    schema.sortKeys = {
        Model::SortKey::byText(byMemberId, [](const Member &m) { return m.memberID; }),
        Model::SortKey::byText(byFirstName, [](const Member &m) { return text(m.fname); }),
        Model::SortKey::byText(byEmail, [](const Member &m) { return text(m.email); }),
        // The service's "yyyy-MM-dd HH:mm:ss" sorts in time order as text.
        Model::SortKey::byText(byJoined, [](const Member &m) { return text(m.join_date); }),
    };
    return schema;
}

} // namespace

MemberListState::MemberListState(Variant variant, QObject *parent)
    : ScreenState(parent), m_variant(std::move(variant)),
      m_members(
          new ListModel<Member>(memberSchema(m_variant.byMemberId, m_variant.memberIdPrefix), this))
{
    // The title embeds the count, so every change in the number of rows must renotify it.
    connect(m_members, &RecordListModel::countChanged, this, &MemberListState::titleChanged);
}

QString MemberListState::title() const
{
    // For example, "All Members (%1)" with 12 rows gives "All Members (12)".
    return m_variant.titleFormat.arg(m_members->count());
}

QStringList MemberListState::orderOptions() const
{
    QStringList options;
    for (const Order &order : orders()) {
        // Without byMemberId the two Member ID entries are dropped, leaving six choices.
        if (m_variant.byMemberId || order.key != byMemberId)
            options.append(tr(order.choice));
    }
    return options;
}

QString MemberListState::emptyText()
{
    return tr("No members added yet..");
}

void MemberListState::begin()
{
    populateMembers();
}

void MemberListState::populateMembers()
{
    // The cards shown stay until the answer replaces them, so a reload does not flash the
    // empty-list text.
    m_members->search({});
    setSelectedOrder({});
    // A failed answer empties the list and offers a retry; a usable one replaces the records and
    // clears the loading flag.
    Endpoints::send(Endpoints::getMembers(Session::instance().groupCode()), this,
                    [this](Result<QList<Member>> answer) {
                        if (!answer.ok()) {
                            m_members->setRecords({});
                            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        QList<Member> members = std::move(answer).value();
                        // Every entry whose phone equals the logged-in phone is removed,
                        // duplicates included.
                        if (m_variant.withoutSelf) {
                            const QString self = Session::instance().phone();
                            members.removeIf([&self](const Member &m) { return m.phone == self; });
                        }
                        m_members->setRecords(std::move(members));
                        // An order picked while the request was in flight is cleared along with
                        // the fresh records.
                        setSelectedOrder({});
                        // Only a usable answer clears loading, and only the first one emits, since
                        // later loads find it already false.
                        if (std::exchange(m_loading, false))
                            emit loadingChanged();
                    });
}

void MemberListState::filterAction(const QString &text)
{
    m_members->search(text);
}

void MemberListState::orderByMembers(const QString &choice)
{
    // Rejects both unknown texts and the Member ID orders hidden from this variant, even though
    // they are in the table.
    if (!orderOptions().contains(choice))
        return;
    for (const Order &order : orders()) {
        // Compared in translated form, because orderOptions hands out translated texts.
        if (tr(order.choice) == choice) {
            m_members->sortBy(order.key, order.descending);
            setSelectedOrder(choice);
            return;
        }
    }
}

void MemberListState::setSelectedOrder(const QString &order)
{
    // Emits only on a real change, so repeated clears stay quiet.
    if (std::exchange(m_selectedOrder, order) != order)
        emit selectedOrderChanged();
}
