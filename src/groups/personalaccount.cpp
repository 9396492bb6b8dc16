#include "personalaccount.h"

#include "personaldashboarddata.h"

namespace {

using T = TileScreenState::Total;
using M = TileScreenState::Module;
using O = TileScreenState::Opens;

constexpr TileScreenState::Tile tiles[] = {
    {0, "list", "All Your Transactions", "All your approved transactions", M::Always, T::None,
     O::CategoryList},
    {1, "money", "Your Contributions", "All your contributions", M::Always, T::Contributions,
     O::CategoryList},
    {2, "arrow_circle_down", "Loans You Took", "All the loans you took", M::Loans, T::LoansTaken,
     O::CategoryList},
    {3, "table_chart", "Loans You Repaid", "All the loans you repaid", M::Loans, T::LoansRepaid,
     O::CategoryList},
    {4, "check_circle", "Fines You Paid", "All the fines you paid", M::Fines, T::FinesPaid,
     O::CategoryList},
    {5, "arrow_circle_up", "Interest You Paid", "All interest you paid to date", M::Loans,
     T::InterestPaid, O::CategoryList},
    {6, "description", "Your Unpaid Loans", "All Loans you are yet to pay", M::Loans,
     T::UnpaidLoans, O::CategoryList},
    {7, "assessment", "Your Unpaid Interests", "All Interests you are yet to pay", M::Loans,
     T::UnpaidInterest, O::CategoryList},
    {8, "timelapse", "Your Unpaid Fines", "All Fines you are yet to pay", M::Fines,
     T::UnpaidFines, O::CategoryList},
    {9, "arrow_circle_up", "%1's Interest", "Interest you paid in %1", M::Loans,
     T::InterestThisMonth, O::CategoryList},
    {10, "edit", "Pending Transactions", "Yet to be approved, you can delete or edit", M::Always,
     T::None, O::PendingTransactions},
};

using F = TileScreenState::TotalField<PersonalDashBoardData>;
constexpr std::array totalFields{
    F{T::Contributions, &PersonalDashBoardData::total_contribution},
    F{T::InterestPaid, &PersonalDashBoardData::interest_paid_so_far},
    F{T::FinesPaid, &PersonalDashBoardData::total_fines},
    F{T::LoansRepaid, &PersonalDashBoardData::total_paid_loans},
    F{T::LoansTaken, &PersonalDashBoardData::total_taken_loans},
    F{T::InterestThisMonth, &PersonalDashBoardData::interest_this_month},
    F{T::UnpaidFines, &PersonalDashBoardData::yourTotalUnPaidFines},
    F{T::UnpaidInterest, &PersonalDashBoardData::yourTotalUnPaidInterests},
    F{T::UnpaidLoans, &PersonalDashBoardData::yourTotalUnPaidLoans},
};

} // namespace

PersonalAccountState::PersonalAccountState(QObject *parent) : TileScreenState(parent) {}

QString PersonalAccountState::title() const
{
    return loading() ? QString() : session().firstName() + QStringLiteral("'s Account");
}

QString PersonalAccountState::headlineLabel() const
{
    return QStringLiteral("Savings");
}

std::span<const TileScreenState::Tile> PersonalAccountState::tileTable() const
{
    return tiles;
}

double PersonalAccountState::headlineOf(const Totals &t) const
{
    return t.at(size_t(T::Contributions));
}

void PersonalAccountState::loadTotals()
{
    Endpoints::send(Endpoints::personalDashboard(session().phone(), session().groupCode()), this,
                    [this](const Result<QList<PersonalDashBoardData>> &answer) {
                        applyTotals(answer, totalFields);
                    });
}
