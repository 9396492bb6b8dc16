/*
 * Builds, from one group's transactions joined with their owners' names and pictures, an in-memory
 * list that the totals and the category lists read. The constructor loads every transaction newest
 * first. It gives each loan request its principal and flat interest as balances and each fine its
 * amount. A second pass then lets approved loan, interest and fine payments lower those balances,
 * never below zero. After construction, groupTotals, personalTotals and byPosition only read that
 * list. toJson and isPaid turn single entries into the JSON objects the client receives. Amounts
 * stay whole cents until formatCents turns them into text.
 */
#include "ledger.h"

#include "service.h"
#include "validation.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using Validation::formatCents;

namespace {

// Reads one column of the row as a QString by its Latin-1 name, so the many column reads below
// stay short.
QString text(const Database::Row &row, const char *key)
{
    return row.value(QString::fromLatin1(key)).toString();
}

} // namespace

Ledger::Ledger(Database &db, const Database::Row &group)
{
    // Newest first, with the id ordering rows created at the same time. The inner join drops any
    // transaction whose phone matches no user, so such rows appear in no total or list.
    const auto rows = db.query("SELECT t.*, u.fname, u.lname, u.image FROM transactions t "
                               "JOIN users u ON u.phone = t.phone WHERE t.group_code = ? "
                               "ORDER BY t.created DESC, t.id DESC",
                               {group.value(QStringLiteral("code"))});
    const double rate = text(group, "interest_rate").toDouble();

    // m_loans and fines hold indices into m_entries, not pointers, so growth of the vector would
    // not break them; reserve only avoids reallocation.
    m_entries.reserve(rows.size());
    // Maps a fine's transaction id to its index. It stays local because only the second pass needs
    // it, while loans stay in m_loans for loan().
    QHash<qint64, qsizetype> fines;
    for (const auto &row : rows) {
        Entry entry;
        entry.row = row;
        entry.id = row.value(QStringLiteral("id")).toLongLong();
        entry.cents = row.value(QStringLiteral("amount_cents")).toLongLong();
        entry.type = text(row, "type");
        entry.phone = text(row, "phone");
        entry.loanId = text(row, "loan_id");
        entry.created = text(row, "created");
        // Any status other than exactly "Approved" counts as not approved, both in the second pass
        // and in every total and list.
        entry.approved = text(row, "status") == QLatin1String("Approved");
        if (entry.type == Category::loanRequest) {
            entry.outstanding = entry.cents;
            // Flat interest, rounded half away from zero. 10000 cents at a rate of 12.5 gives 1250
            // cents, and 333 cents at 10 gives 33.3, stored as 33. It is computed for unapproved
            // requests as well.
            entry.interestOutstanding = std::llround(double(entry.cents) * rate / 100.0);
            // A later row with the same loan number overwrites the index. Since rows come newest
            // first, with duplicates the oldest request is the one payments reduce.
            m_loans.insert(entry.loanId, qsizetype(m_entries.size()));
        } else if (entry.type == Category::fine) {
            entry.outstanding = entry.cents;
            fines.insert(entry.id, qsizetype(m_entries.size()));
        }
        m_entries.push_back(entry);
    }

    // A second pass, so every loan and fine is already indexed and a payment finds its target
    // whatever their order in the list.
    for (const auto &entry : m_entries) {
        // Unapproved payments leave every balance as it is.
        if (!entry.approved)
            continue;
        if (entry.type == Category::loanPayment || entry.type == Category::interestPayment) {
            const auto it = m_loans.constFind(entry.loanId);
            // A payment whose loan number matches no loan request of this group changes no
            // balance, though groupTotals still counts it as repaid.
            if (it == m_loans.constEnd())
                continue;
            auto &loanEntry = m_entries[size_t(*it)];
            // A reference to whichever balance of the loan the payment kind reduces, so the single
            // clamp below serves both kinds.
            auto &left = entry.type == Category::loanPayment ? loanEntry.outstanding
                                                             : loanEntry.interestOutstanding;
            // Clamped at zero: paying 1500 against 1000 outstanding leaves 0, and the extra 500
            // appears as no credit anywhere in the balances.
            left = std::max<qint64>(0, left - entry.cents);
        } else if (entry.type == Category::finePayment) {
            // A fine payment names its fine through settles_id rather than a loan number. A null
            // column is looked up as -1.
            const auto settles = entry.row.value(QStringLiteral("settles_id"));
            const auto it = fines.constFind(settles.isNull() ? -1 : settles.toLongLong());
            if (it == fines.constEnd())
                continue;
            auto &fineEntry = m_entries[size_t(*it)];
            fineEntry.outstanding = std::max<qint64>(0, fineEntry.outstanding - entry.cents);
        }
    }
}

// Linear search over all entries. Returns nullptr when the id is not a transaction of this group.
const Ledger::Entry *Ledger::find(qint64 id) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const Entry &entry) { return entry.id == id; });
    return it == m_entries.end() ? nullptr : &*it;
}

// Looks the loan number up in m_loans. m_entries changes only in the constructor, so the returned
// pointer stays valid for the life of this Ledger.
const Ledger::Entry *Ledger::loan(const QString &loanId) const
{
    const auto it = m_loans.constFind(loanId);
    return it == m_loans.constEnd() ? nullptr : &m_entries[size_t(*it)];
}

// Matches only a created text that starts with a four-digit year and a two-digit month, each zero
// padded and followed by a dash, equal to today's date on the system clock. Any other format never
// counts as this month.
bool Ledger::inCurrentMonth(const QString &created)
{
    const QDate today = QDate::currentDate();
    return created.startsWith(QStringLiteral("%1-%2-")
                                  .arg(today.year(), 4, 10, QLatin1Char('0'))
                                  .arg(today.month(), 2, 10, QLatin1Char('0')));
}

// Gives text "1" or "0" for the client. A loan or fine is paid only when approved and its
// outstanding is 0, and for a loan only the principal is checked, so interest still owed does not
// make it unpaid. Every other kind always gives "1".
QString Ledger::isPaid(const Entry &entry)
{
    if (entry.type == Category::loanRequest || entry.type == Category::fine)
        return entry.approved && entry.outstanding == 0 ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("1");
}

// Maps an entry to the client's field names. The id and amount go out as text, and description,
// receipt, image and event are read straight from the joined row.
QJsonObject Ledger::toJson(const Entry &entry)
{
    const auto &row = entry.row;
    return QJsonObject{
        {QStringLiteral("t_id"), QString::number(entry.id)},
        {QStringLiteral("t_type"), entry.type},
        {QStringLiteral("amount"), formatCents(entry.cents)},
        {QStringLiteral("loanID"), entry.loanId},
        {QStringLiteral("description"), text(row, "description")},
        {QStringLiteral("created_date"), entry.created},
        {QStringLiteral("fname"), text(row, "fname")},
        {QStringLiteral("lname"), text(row, "lname")},
        {QStringLiteral("phone"), entry.phone},
        {QStringLiteral("status"), text(row, "status")},
        {QStringLiteral("isPaid"), isPaid(entry)},
        {QStringLiteral("receipt"), text(row, "receipt")},
        {QStringLiteral("image"), text(row, "image")},
        {QStringLiteral("contributionEvent"), text(row, "event")},
    };
}

// One pass over all entries. Unapproved loan requests count only as waiting, and other unapproved
// rows are ignored. Approved rows add to the total of their type, and contributions, loans taken,
// loans repaid and interest also add to current-month figures.
QJsonObject Ledger::groupTotals() const
{
    qint64 contributions = 0, membership = 0, finesPaid = 0, expenses = 0, loansTaken = 0,
           loansRepaid = 0, interestPaid = 0, interestThisMonth = 0, unpaidLoans = 0,
           unpaidInterest = 0, unpaidFines = 0, monthContributions = 0, monthHighest = 0,
           monthLoanPaid = 0, monthLoanTaken = 0, waitingLoans = 0, waitingLoanValue = 0;
    int monthContributionCount = 0;
    // Distinct phones with at least one approved contribution, reported as a count.
    QSet<QString> contributors;

    for (const auto &entry : m_entries) {
        if (!entry.approved) {
            if (entry.type == Category::loanRequest) {
                ++waitingLoans;
                waitingLoanValue += entry.cents;
            }
            continue;
        }
        const bool thisMonth = inCurrentMonth(entry.created);
        if (entry.type == Category::contribution) {
            contributions += entry.cents;
            contributors.insert(entry.phone);
            if (thisMonth) {
                monthContributions += entry.cents;
                monthHighest = std::max(monthHighest, entry.cents);
                ++monthContributionCount;
            }
        } else if (entry.type == Category::membershipFee) {
            membership += entry.cents;
        } else if (entry.type == Category::finePayment) {
            finesPaid += entry.cents;
        } else if (entry.type == Category::fine) {
            // Unpaid amounts come from the outstanding fields the constructor reduced, not from
            // payments summed here.
            unpaidFines += entry.outstanding;
        } else if (entry.type == Category::groupExpense) {
            expenses += entry.cents;
        } else if (entry.type == Category::loanRequest) {
            loansTaken += entry.cents;
            unpaidLoans += entry.outstanding;
            unpaidInterest += entry.interestOutstanding;
            if (thisMonth)
                monthLoanTaken += entry.cents;
        } else if (entry.type == Category::loanPayment) {
            loansRepaid += entry.cents;
            if (thisMonth)
                monthLoanPaid += entry.cents;
        } else if (entry.type == Category::interestPayment) {
            interestPaid += entry.cents;
            if (thisMonth)
                interestThisMonth += entry.cents;
        }
    }
    // Integer mean, truncated: contributions of 1000 and 1001 cents give 1000. With no
    // contribution this month it gives 0 instead of dividing by zero.
    const qint64 average = monthContributionCount ? monthContributions / monthContributionCount : 0;
    return QJsonObject{
        {QStringLiteral("total_contribution"), formatCents(contributions)},
        {QStringLiteral("membership_fee"), formatCents(membership)},
        {QStringLiteral("total_fines"), formatCents(finesPaid)},
        {QStringLiteral("total_group_expenses"), formatCents(expenses)},
        {QStringLiteral("total_taken_loans"), formatCents(loansTaken)},
        {QStringLiteral("interest_this_month"), formatCents(interestThisMonth)},
        {QStringLiteral("interest_paid_so_far"), formatCents(interestPaid)},
        {QStringLiteral("current_month_average_contribution"), formatCents(average)},
        {QStringLiteral("current_month_highest_contribution"), formatCents(monthHighest)},
        {QStringLiteral("total_repayed_loans"), formatCents(loansRepaid)},
        {QStringLiteral("totalUnPaidLoans"), formatCents(unpaidLoans)},
        {QStringLiteral("totalUnPaidInterests"), formatCents(unpaidInterest)},
        {QStringLiteral("totalUnPaidFines"), formatCents(unpaidFines)},
        {QStringLiteral("value_of_loans_waiting_approval"), formatCents(waitingLoanValue)},
        {QStringLiteral("loans_waiting_approval"), QString::number(waitingLoans)},
        {QStringLiteral("contributors"), QString::number(contributors.size())},
        {QStringLiteral("current_month_total_contribution"), formatCents(monthContributions)},
        {QStringLiteral("current_month_total_loan_paid"), formatCents(monthLoanPaid)},
        {QStringLiteral("current_month_total_loan_taken"), formatCents(monthLoanTaken)},
    };
}

// Follows the rules of groupTotals for the entries of one phone. It leaves out membership fees,
// expenses and the month's contribution and loan figures.
QJsonObject Ledger::personalTotals(const QString &phone) const
{
    qint64 contributions = 0, finesPaid = 0, loansTaken = 0, loansPaid = 0, interestPaid = 0,
           interestThisMonth = 0, unpaidLoans = 0, unpaidInterest = 0, unpaidFines = 0,
           waitingLoans = 0, waitingLoanValue = 0;
    for (const auto &entry : m_entries) {
        if (entry.phone != phone)
            continue;
        if (!entry.approved) {
            if (entry.type == Category::loanRequest) {
                ++waitingLoans;
                waitingLoanValue += entry.cents;
            }
            continue;
        }
        if (entry.type == Category::contribution) {
            contributions += entry.cents;
        } else if (entry.type == Category::finePayment) {
            finesPaid += entry.cents;
        } else if (entry.type == Category::fine) {
            unpaidFines += entry.outstanding;
        } else if (entry.type == Category::loanRequest) {
            loansTaken += entry.cents;
            unpaidLoans += entry.outstanding;
            unpaidInterest += entry.interestOutstanding;
        } else if (entry.type == Category::loanPayment) {
            loansPaid += entry.cents;
        } else if (entry.type == Category::interestPayment) {
            interestPaid += entry.cents;
            if (inCurrentMonth(entry.created))
                interestThisMonth += entry.cents;
        }
    }
    // contributors is "1" when this member's approved contributions add up to more than zero, and
    // "0" otherwise.
    return QJsonObject{
        {QStringLiteral("total_contribution"), formatCents(contributions)},
        {QStringLiteral("total_fines"), formatCents(finesPaid)},
        {QStringLiteral("total_taken_loans"), formatCents(loansTaken)},
        {QStringLiteral("interest_this_month"), formatCents(interestThisMonth)},
        {QStringLiteral("interest_paid_so_far"), formatCents(interestPaid)},
        {QStringLiteral("total_paid_loans"), formatCents(loansPaid)},
        {QStringLiteral("yourTotalUnPaidLoans"), formatCents(unpaidLoans)},
        {QStringLiteral("yourTotalUnPaidInterests"), formatCents(unpaidInterest)},
        {QStringLiteral("yourTotalUnPaidFines"), formatCents(unpaidFines)},
        {QStringLiteral("value_of_loans_waiting_approval"), formatCents(waitingLoanValue)},
        {QStringLiteral("loans_waiting_approval"), QString::number(waitingLoans)},
        {QStringLiteral("contributors"),
         contributions > 0 ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

// Collects approved entries in ledger order, newest first, for one tile. The range check runs
// before the switch, so Position(position) always names a member of the enum.
std::optional<QJsonArray> Ledger::byPosition(int position, const QString &phone) const
{
    if (position < AllApproved || position > MembershipFees)
        return std::nullopt;
    // An empty phone selects the whole group; otherwise only that member's entries pass.
    const bool personal = !phone.isEmpty();
    QJsonArray result;
    for (const auto &entry : m_entries) {
        if ((personal && entry.phone != phone) || !entry.approved)
            continue;
        const QString &type = entry.type;
        bool take = false;
        switch (Position(position)) {
        case AllApproved:
            take = true;
            break;
        case Contributions:
            take = type == Category::contribution;
            break;
        case LoansTaken:
            take = type == Category::loanRequest;
            break;
        case LoansRepaid:
            take = type == Category::loanPayment;
            break;
        case FinesPaid:
            take = type == Category::finePayment;
            break;
        case InterestPaid:
            take = type == Category::interestPayment;
            break;
        case UnpaidLoans:
            take = type == Category::loanRequest && entry.outstanding > 0;
            break;
        case UnpaidInterest:
            if (type == Category::loanRequest && entry.interestOutstanding > 0) {
                // One line per loan, carrying the interest still owed on it.
                QJsonObject line = toJson(entry);
                line.insert(QStringLiteral("amount"), formatCents(entry.interestOutstanding));
                line.insert(QStringLiteral("isPaid"), QStringLiteral("0"));
                line.insert(QStringLiteral("description"),
                            QStringLiteral("Interest due on loan %1").arg(entry.loanId));
                result.append(line);
            }
            // continue rather than break: the rewritten line is already appended, and reaching the
            // check below would add the entry a second time.
            continue;
        case UnpaidFines:
            take = type == Category::fine && entry.outstanding > 0;
            break;
        case MonthInterest:
            // Only approved interest payments whose creation date falls in this calendar month.
            take = type == Category::interestPayment && inCurrentMonth(entry.created);
            break;
        case GroupExpenses:
            take = type == Category::groupExpense;
            break;
        case MembershipFees:
            take = type == Category::membershipFee;
            break;
        }
        if (take)
            result.append(toJson(entry));
    }
    return result;
}
