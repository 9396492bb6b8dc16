#include "home.h"

#include "dashboarddata.h"

namespace {

using T = TileScreenState::Total;
using M = TileScreenState::Module;
using O = TileScreenState::Opens;

constexpr TileScreenState::Tile tiles[] = {
    {0, "list", "All Transactions", "All transaction made to date", M::Always, T::None,
     O::CategoryList},
    {1, "money", "Contributions", "Total contributions by members", M::Always, T::Contributions,
     O::CategoryList},
    {2, "arrow_circle_down", "Loans Taken", "All loans taken by members", M::Loans, T::LoansTaken,
     O::CategoryList},
    {3, "table_chart", "Loans Repaid", "All loans repaid by members", M::Loans, T::LoansRepaid,
     O::CategoryList},
    {4, "check_circle", "Fines Paid", "All fines paid by members", M::Fines, T::FinesPaid,
     O::CategoryList},
    {5, "arrow_circle_up", "Interest Paid", "All Interest paid to date", M::Loans, T::InterestPaid,
     O::CategoryList},
    {6, "description", "Unpaid Loans", "Loans yet to be paid by members", M::Loans,
     T::UnpaidLoans, O::CategoryList},
    {7, "assessment", "Unpaid Interest", "Interest yet to be paid by members", M::Loans,
     T::UnpaidInterest, O::CategoryList},
    {8, "timelapse", "Unpaid Fines", "Fines yet to be paid by members", M::Fines, T::UnpaidFines,
     O::CategoryList},
    {9, "arrow_circle_up", "%1's Interest", "Interest paid in %1", M::Loans, T::InterestThisMonth,
     O::CategoryList},
    {10, "arrow_drop_down_circle", "Group Expenses", "All group expenses incurred", M::Expenses,
     T::GroupExpenses, O::CategoryList},
    {11, "upgrade", "Membership Fees", "Fee paid by joining members", M::MembershipFee,
     T::MembershipFees, O::CategoryList},
    {12, "supervised_user_circle", "All Members", "Group members profiles", M::Always, T::None,
     O::AllMembers},
};

using F = TileScreenState::TotalField<DashBoardData>;
// Every figure must be a number, the two the screen does not show included: an answer with
// one that is not is not trusted for the others either.
constexpr std::array totalFields{
    F{T::Contributions, &DashBoardData::total_contribution},
    F{T::InterestPaid, &DashBoardData::interest_paid_so_far},
    F{T::MembershipFees, &DashBoardData::membership_fee},
    F{T::FinesPaid, &DashBoardData::total_fines},
    F{T::LoansRepaid, &DashBoardData::total_repayed_loans},
    F{T::GroupExpenses, &DashBoardData::total_group_expenses},
    F{T::UnpaidFines, &DashBoardData::totalUnPaidFines},
    F{T::UnpaidLoans, &DashBoardData::totalUnPaidLoans},
    F{T::UnpaidInterest, &DashBoardData::totalUnPaidInterests},
    F{T::LoansTaken, &DashBoardData::total_taken_loans},
    F{T::InterestThisMonth, &DashBoardData::interest_this_month},
    F{T::HighestContribution, &DashBoardData::current_month_highest_contribution},
    F{T::AverageContribution, &DashBoardData::current_month_average_contribution},
};

} // namespace

HomeState::HomeState(QObject *parent) : TileScreenState(parent) {}

QString HomeState::title() const
{
    return session().groupName();
}

QString HomeState::headlineLabel() const
{
    return QStringLiteral("Available");
}

bool HomeState::showsAdmin() const
{
    return session().isAdministrator();
}

std::span<const TileScreenState::Tile> HomeState::tileTable() const
{
    return tiles;
}

double HomeState::headlineOf(const Totals &t) const
{
    const auto at = [&t](Total total) { return t.at(size_t(total)); };
    return at(T::Contributions) + at(T::InterestPaid) + at(T::FinesPaid) + at(T::LoansRepaid) -
           at(T::LoansTaken);
}

void HomeState::loadTotals()
{
    Endpoints::send(Endpoints::dashboard(session().groupCode()), this,
                    [this](const Result<QList<DashBoardData>> &answer) {
                        applyTotals(answer, totalFields);
                    });
}
