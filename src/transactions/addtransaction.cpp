/*
 * Backs the form that records one transaction in the open group. begin copies the user's role and
 * group options from the session, then starts three separate loads: types, contribution events and
 * members. Each load replaces its own list when its answer arrives. The member position, the "post
 * for others" tick and the loan ID are kept in the session's carried state, so setters write there
 * and getters read from there. Changes to the type, the tick, the chosen member or the search all
 * lead to refreshLoanIds, which fetches the loan IDs of whoever the transaction is for.
 * submitTransaction checks the fields in a fixed order, sends one request and hands the answer to
 * submitted.
 */
#include "addtransaction.h"

#include "endpoints.h"
#include "formatting.h"
#include "navigator.h"
#include "pictures.h"
#include "session.h"

#include <utility>

namespace {

// Every carried choice below is read and written through this, so it outlives this state object
// and is what a later opening of the screen starts from.
Session::Carried &carried()
{
    return Session::instance().carried();
}

const QString kLoanRequest = QStringLiteral("Loan Request");
const QString kLoanPayment = QStringLiteral("Loan Payment");
const QString kInterestPayment = QStringLiteral("Interest Payment");
const QString kContributionPayment = QStringLiteral("Contribution Payment");
// The length of the reference code at the start of a payment message. referenceCode cuts the field
// to this when the device option is on.
constexpr int kPaymentCodeLength = 10;

// An absent optional reads as an empty string, so roles and search fields get text even for
// missing member data.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

ListModel<Member>::Schema memberSchema()
{
    ListModel<Member>::Schema schema;
    schema.roles = {
        {"name",
         [](const Member &m) {
             // The two names are joined by one space whatever they hold; a missing part reads as
             // empty text.
             return QVariant(text(m.fname) + QLatin1Char(' ') + text(m.lname));
         }},
        {"memberIdLabel",
         [](const Member &m) {
             // An empty member ID gives an empty string, not a label with nothing after it.
             return QVariant(m.memberID.isEmpty() ? QString()
                                                  : AddTransactionState::tr("Member ID: %1").arg(m.memberID));
         }},
        {"phone", [](const Member &m) { return QVariant(text(m.phone)); }},
        // No address for a member without a picture: the view shows the placeholder at once.
        {"picture",
         [](const Member &m) {
             return QVariant(text(m.image).isEmpty() ? QUrl()
                                                     : Pictures::profilePicture(text(m.image)));
         }},
    };
    // The member search matches against these four texts: first name, last name, member ID and
    // phone.
    schema.searchFields = {[](const Member &m) { return text(m.fname); },
                           [](const Member &m) { return text(m.lname); },
                           [](const Member &m) { return m.memberID; },
                           [](const Member &m) { return text(m.phone); }};
    return schema;
}

} // namespace

// The model is created once with this object as its parent. Its schema lambdas read only the
// member passed to them, so later group changes need only new records.
AddTransactionState::AddTransactionState(QObject *parent)
    : ScreenState(parent), m_members(new ListModel<Member>(memberSchema(), this))
{
}

// --- Who may post for others ---

bool AddTransactionState::canPostForOthers(const QString &role, bool adminRecords)
{
    // Role "2" may post for others. Role "1" may do so only with the group's admin-records option.
    // Any other role, including an empty one, may not. Example: role "1" with adminRecords false
    // gives false.
    return role == QLatin1String("2") || (role == QLatin1String("1") && adminRecords);
}

bool AddTransactionState::canPostForOthers() const
{
    // Uses the role and option copied in begin; before begin the role is empty, so this gives
    // false.
    return canPostForOthers(m_role, m_adminRecords);
}

bool AddTransactionState::postForOthers() const
{
    // A tick carried from a group where the user could post for others does not follow the
    // user into a group where they cannot.
    return canPostForOthers() && carried().postForOthers;
}

void AddTransactionState::setPostForOthers(bool on)
{
    // std::exchange stores the new tick and returns the old one, so an unchanged tick emits
    // nothing and starts no load. The stored tick is kept even where canPostForOthers is false;
    // postForOthers simply ignores it there.
    if (std::exchange(carried().postForOthers, on) == on)
        return;
    emit postForOthersChanged();
    // The tick decides whose phone forPhone gives, so the loaded loan IDs may now belong to
    // someone else.
    refreshLoanIds();
}

int AddTransactionState::memberPosition() const
{
    return carried().memberPosition;
}

void AddTransactionState::selectMember(int row)
{
    // A row outside the shown list is ignored, and the earlier choice stays.
    if (row < 0 || row >= m_members->count())
        return;
    if (std::exchange(carried().memberPosition, row) == row)
        return;
    emit memberPositionChanged();
    refreshLoanIds();
}

void AddTransactionState::filterAction(const QString &text)
{
    // The choice is a position: after a search the member shown there is the chosen one.
    m_members->search(text);
    // After the search another member may stand at the carried position. refreshLoanIds loads
    // again only if the phone found there differs from the one loaded for.
    refreshLoanIds();
}

QString AddTransactionState::forPhone() const
{
    // Without the tick, or when the user may not post for others, the transaction is for the
    // user's own phone.
    if (!postForOthers())
        return Session::instance().phone();
    // The carried position is looked up in the list as currently shown. When recordAt gives no
    // member, the result is empty, which submitTransaction reports as no member chosen.
    const Member *member = m_members->recordAt(carried().memberPosition);
    return member ? text(member->phone) : QString();
}

// --- Type, loan ID, event ---

void AddTransactionState::setSelectedType(const QString &type)
{
    // An unchanged type does nothing. A new one can show or hide both the event picker and the
    // loan list, so both signals go out, and refreshLoanIds runs in case a loan type was chosen.
    if (std::exchange(m_selectedType, type) == type)
        return;
    emit selectedTypeChanged();
    emit showEventsChanged();
    refreshLoanIds();
}

bool AddTransactionState::showLoanIds() const
{
    // Only these two types pay against an existing loan. A "Loan Request" instead gets a new ID
    // made at submission.
    return m_selectedType == kLoanPayment || m_selectedType == kInterestPayment;
}

QString AddTransactionState::selectedLoanId() const
{
    return carried().loanId;
}

void AddTransactionState::setSelectedLoanId(const QString &loanId)
{
    if (std::exchange(carried().loanId, loanId) != loanId)
        emit selectedLoanIdChanged();
}

void AddTransactionState::setLoanIds(const QStringList &loanIds)
{
    // The list is replaced and signalled only when it differs from the one held.
    if (m_loanIds != loanIds) {
        m_loanIds = loanIds;
        emit loanIdsChanged();
    }
    // A loan ID kept from an earlier opening stands only while it is one of this member's
    // loans: a payment must never go to a loan the member does not have.
    if (!m_loanIds.contains(carried().loanId))
        setSelectedLoanId(QString());
}

bool AddTransactionState::showEvents() const
{
    // Events are offered only for contribution payments, and only in groups with the
    // contribution-events option.
    return m_contributionEvents && m_selectedType == kContributionPayment;
}

void AddTransactionState::setSelectedEvent(const QString &event)
{
    if (std::exchange(m_selectedEvent, event) != event)
        emit selectedEventChanged();
}

// --- Fields ---

void AddTransactionState::setAmountText(const QString &text)
{
    // The three text fields share one change signal, fieldsChanged.
    if (std::exchange(m_amountText, text) != text)
        emit fieldsChanged();
}

void AddTransactionState::setCodeText(const QString &text)
{
    // The text is stored upper-cased, so typing "abc123" reads back as "ABC123". Comparing against
    // the upper form means retyping the same code in another case emits nothing.
    const QString upper = text.toUpper();
    if (std::exchange(m_codeText, upper) != upper)
        emit fieldsChanged();
}

void AddTransactionState::setCommentsText(const QString &text)
{
    if (std::exchange(m_commentsText, text) != text)
        emit fieldsChanged();
}

QString AddTransactionState::referenceCode(const QString &field, bool fromPaymentMessage)
{
    // Example with the option on: "QWE123RTY9 Confirmed." is trimmed, then left(10) keeps
    // "QWE123RTY9". With the option off the trimmed field is sent whole. A code shorter than 10
    // characters is kept as it is.
    const QString code = field.trimmed();
    return fromPaymentMessage ? code.left(kPaymentCodeLength) : code;
}

// --- Loads ---

void AddTransactionState::begin()
{
    const Session &session = Session::instance();
    // Copied once per opening, so canPostForOthers and showEvents use these values until the next
    // begin.
    m_role = session.role();
    m_groupCode = session.groupCode();
    m_adminRecords = session.groupOption(Session::GroupOption::AdminRecords);
    m_contributionEvents = session.groupOption(Session::GroupOption::ContributionEvents);
    // Signalled before loading, because the values just copied change canPostForOthers,
    // postForOthers and showEvents.
    emit groupChanged();
    emit postForOthersChanged();
    emit showEventsChanged();
    reload();
}

void AddTransactionState::reload()
{
    // The three requests go out together and their answers can arrive in any order. Each callback
    // touches only its own list, except that the members callback also refreshes the loan IDs.
    getTransactionTypes();
    getContributionEvents();
    getMembers();
}

void AddTransactionState::getTransactionTypes()
{
    // Cleared and signalled first, so no earlier types are offered while the request is pending.
    m_transactionTypes.clear();
    emit transactionTypesChanged();
    Endpoints::send(Endpoints::getTransactionCategories(m_groupCode), this,
                    [this](const Result<QStringList> &result) {
                        if (!result.ok()) {
                            // Without types nothing can be recorded: say so, with a retry.
                            reportFailure(result.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        // The first type becomes the choice. QList::value(0) gives an empty type
                        // when the answer is empty.
                        m_transactionTypes = result.value();
                        emit transactionTypesChanged();
                        // An answer without types leaves none chosen, so nothing is sent
                        // with a type the service no longer offers.
                        setSelectedType(m_transactionTypes.value(0));
                    });
}

void AddTransactionState::getContributionEvents()
{
    // Cleared first, like the types, so no earlier events are offered while the request is
    // pending.
    m_events.clear();
    emit eventsChanged();
    Endpoints::send(Endpoints::getContributionEvents(m_groupCode), this,
                    [this](const Result<QStringList> &result) {
                        if (!result.ok()) {
                            // Events matter only where contributions are tied to them.
                            if (m_contributionEvents)
                                reportFailure(result.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        m_events = result.value();
                        emit eventsChanged();
                        // The first event becomes the choice; an empty answer gives an empty
                        // event.
                        setSelectedEvent(m_events.value(0));
                    });
}

void AddTransactionState::getMembers()
{
    // Members are emptied and loading is turned on before the request, so the view shows loading
    // rather than members from before.
    m_members->setRecords({});
    setLoadingMembers(true);
    Endpoints::send(Endpoints::getMembers(m_groupCode), this, [this](Result<QList<Member>> result) {
        // Loading ends whatever the outcome of the request.
        setLoadingMembers(false);
        if (!result.ok()) {
            // Members matter only to those who may post for them.
            if (canPostForOthers())
                reportFailure(result.failure(), FailurePolicy::LoadRetry);
            return;
        }
        // The carried position now points into the new list, so the loan IDs are checked for
        // whoever stands there.
        m_members->setRecords(std::move(result).value());
        refreshLoanIds();
    });
}

void AddTransactionState::setLoadingMembers(bool loading)
{
    if (std::exchange(m_loadingMembers, loading) != loading)
        emit loadingMembersChanged();
}

void AddTransactionState::refreshLoanIds()
{
    // Other types need no loan list. m_loanIdsFor keeps its value, so switching back to a loan
    // type for the same member does not load again.
    if (!showLoanIds())
        return;
    const QString phone = forPhone();
    // Nothing to do when the list is already loaded, or loading, for this phone. An empty phone
    // with nothing loaded also stops here.
    if (phone == m_loanIdsFor)
        return;
    // Recorded before the request, so the callback can tell whether its answer is still for the
    // current member.
    m_loanIdsFor = phone;
    // The chosen loan ID is kept until the new list says whether it still stands.
    if (!m_loanIds.isEmpty()) {
        m_loanIds.clear();
        emit loanIdsChanged();
    }
    // With no member to ask about, the list stays empty. A carried loan ID is then left in place,
    // but submitTransaction refuses it because it is not in the list.
    if (phone.isEmpty())
        return;
    Endpoints::send(Endpoints::getUserLoanIds(phone, m_groupCode), this,
                    [this, phone](const Result<QStringList> &result) {
                        // The member changed while this list was on its way.
                        if (phone != m_loanIdsFor)
                            return;
                        if (!result.ok()) {
                            // Forgetting the phone lets the next refresh for the same member try
                            // again, instead of stopping at the early return.
                            m_loanIdsFor.clear();
                            reportFailure(result.failure(), FailurePolicy::Snackbar);
                            return;
                        }
                        // setLoanIds also clears a carried loan ID that this member does not have.
                        setLoanIds(result.value());
                    });
}

// --- Submission ---

void AddTransactionState::submitTransaction()
{
    // While busy() holds, a press does nothing.
    if (busy())
        return;
    // The checks run in this order and stop at the first gap, each with its own message.
    if (m_amountText.isEmpty()) {
        showSnackbar(tr("Specify the amount"));
        return;
    }
    // Nothing is sent with a value missing: the service would record it as given.
    if (m_selectedType.isEmpty()) {
        showSnackbar(tr("Select the transaction type"));
        return;
    }
    const QString forMember = forPhone();
    if (forMember.isEmpty()) {
        showSnackbar(tr("Select the member to post for"));
        return;
    }
    QString loanId;
    // For a loan request the ID comes from Formatting::getLoanID on the user's own names. When it
    // gives no value, nothing is sent.
    if (m_selectedType == kLoanRequest) {
        // The new loan is numbered after the user who records it, also for another member.
        const auto made =
            Formatting::getLoanID(Session::instance().firstName(), Session::instance().lastName());
        if (!made) {
            showSnackbar(tr("Your names are missing: log in again to request a loan"));
            return;
        }
        loanId = *made;
    } else if (showLoanIds()) {
        // The carried ID must be one of the loaded IDs. While the list is still loading it is
        // empty, so the press is refused until the list arrives.
        loanId = carried().loanId;
        if (loanId.isEmpty() || !m_loanIds.contains(loanId)) {
            showSnackbar(tr("Select the loan ID"));
            return;
        }
    }

    // Shown before sending; submitted hides it first, whatever the outcome.
    showLoading(tr("Please wait as we add the transaction.."), tr("Transaction"));
    Endpoints::NewTransaction transaction;
    transaction.forPhone = forMember;
    transaction.userPhone = Session::instance().phone();
    transaction.amount = m_amountText.trimmed();
    transaction.type = m_selectedType;
    // The chosen event is sent with every type, even when the picker is hidden.
    transaction.contributionEvent = m_selectedEvent;
    transaction.description = m_commentsText.trimmed();
    // The device's MPESA-code option decides whether the code field is cut to the payment
    // message's leading code.
    transaction.code = referenceCode(
        m_codeText, Session::instance().deviceOption(Session::DeviceOption::MpesaCode));
    transaction.loanId = loanId;
    transaction.groupCode = m_groupCode;
    Endpoints::send(Endpoints::createLoanTransaction(transaction), this,
                    [this](const Result<CommandAnswer> &result) { submitted(result); });
}

void AddTransactionState::submitted(const Result<CommandAnswer> &result)
{
    hideLoading();
    if (!result.ok()) {
        // The form stays as filled in for another try.
        reportFailure(result.failure(), FailurePolicy::StatusDialog, tr("Transaction"));
        return;
    }
    const CommandAnswer &answer = result.value();
    // The service is expected to answer 1 or 0. Any other code is reported as a bad body, and the
    // form stays as filled in.
    if (answer.code != 1 && answer.code != 0) {
        reportFailure(Failure::badBody(QStringLiteral("createloantransaction.php"),
                                       QStringLiteral("code is neither 0 nor 1")),
                      FailurePolicy::StatusDialog, tr("Transaction"));
        return;
    }
    // 1 is shown as success and 0 as information. Going back is passed to showResult as its
    // callback rather than done here.
    showResult(answer.code == 1 ? ResultKind::Success : ResultKind::Info, tr("Transaction"), answer.message,
               [] { Navigator::instance().back(); });
}
