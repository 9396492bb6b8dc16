#pragma once

#include "database.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <vector>

// The money of one group as the totals and the category lists see it. Only approved
// transactions count. A loan ("Loan Request") is paid once the approved "Loan Payment"s with its
// loan number reach its amount; a fine ("Lateness Fine") once the approved "Fine Payment"s that
// settle it reach its amount. Interest on a loan is the group rate applied once to the principal (a
// flat charge); it is paid by approved "Interest Payment"s with the loan number.
class Ledger
{
public:
    struct Entry
    {
        Database::Row row; // the transaction's columns plus the owner's fname, lname, image
        qint64 id = 0;
        qint64 cents = 0;
        QString type;
        QString phone;
        QString loanId;
        QString created;
        bool approved = false;
        qint64 outstanding = 0;         // unpaid principal of a loan, unpaid amount of a fine
        qint64 interestOutstanding = 0; // unpaid interest of a loan
    };

    // Menu tile numbers of the category lists; the group home and the personal account use the
    // same numbers for the same categories. The personal account's pending list is not one of
    // them: it is the personal scope of the transaction list.
    enum Position {
        AllApproved = 0,
        Contributions = 1,
        LoansTaken = 2,
        LoansRepaid = 3,
        FinesPaid = 4,
        InterestPaid = 5,
        UnpaidLoans = 6,
        UnpaidInterest = 7,
        UnpaidFines = 8,
        MonthInterest = 9,
        GroupExpenses = 10,
        MembershipFees = 11,
    };

    Ledger(Database &db, const Database::Row &group);

    const std::vector<Entry> &entries() const { return m_entries; }
    const Entry *find(qint64 id) const;
    const Entry *loan(const QString &loanId) const;

    QJsonObject groupTotals() const;
    QJsonObject personalTotals(const QString &phone) const;
    // The transactions of a menu tile; phone limits them to one member (the personal
    // account), empty means the whole group. std::nullopt for an unknown tile number.
    std::optional<QJsonArray> byPosition(int position, const QString &phone) const;

    static QJsonObject toJson(const Entry &entry);
    static QString isPaid(const Entry &entry);

private:
    static bool inCurrentMonth(const QString &created);

    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_loans;
};
