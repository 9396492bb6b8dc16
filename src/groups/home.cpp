/*
 * Feeds the group home screen. It reads the open group's role, name, code and module options from
 * Prefs, builds the menu tiles from those options, then asks the dashboard endpoint for the
 * group's totals. A good answer replaces the held totals, recomputes the available balance and
 * rebuilds the tiles with the new amounts. A failed or unreadable answer emits loadFailed and
 * keeps the earlier figures. Tiles are built twice per load: first with the totals already held,
 * and again once the answer arrives.
 */
#include "home.h"

#include "dashboarddata.h"
#include "endpoints.h"
#include "prefs.h"
#include "tiles.h"

namespace {

// Tiles that stand for a list, not a sum.
constexpr int allTransactions = 0;
// openTile sends 12 to the member list; every other position is sent as the category number of a
// transaction list.
constexpr int allMembers = 12;

// Passed with every category list opened from this screen.
const QString groupScope = QStringLiteral("group");

} // namespace

HomeState::HomeState(QObject *parent) : TileScreenState(parent) {}

bool HomeState::showsAdmin() const
{
    // Roles "1" and "2" see the admin parts; any other role, including an empty one, does not.
    return m_role == QStringLiteral("1") || m_role == QStringLiteral("2");
}

void HomeState::initState()
{
    getLoggedUser();
}

void HomeState::getLoggedUser()
{
    // A user with no stored image passes an empty string.
    setPicture(Prefs().getLoggedUSer().image.value_or(QString()));
    getClickedGroupDetails();
}

void HomeState::getClickedGroupDetails()
{
    const ClickedGroup group = Prefs().getClickedGroup();
    m_role = group.role.value_or(QString());
    m_groupName = group.groupName.value_or(QString());
    m_groupCode = group.groupCode.value_or(QString());
    m_loansModule = group.isLoansModule.value_or(false);
    m_membershipFeeModule = group.isMembershipFee.value_or(false);
    m_finesModule = group.isFinesModule.value_or(false);
    m_expensesModule = group.isExpenseModule.value_or(false);
    // Tiles are built before the request, so the module tiles show at once with the amounts held
    // so far.
    emit groupChanged();
    buildMenus();
    populateDashBoard();
}

void HomeState::buildMenus()
{
    const QString month = Tiles::monthName(now());
    const Totals &t = m_totals;
    QList<MainMenu> menus;
    const auto add = [&menus](const char *icon, const QString &title, const QString &description,
                              double amount, int position) {
        menus.append({QString::fromLatin1(icon), title, description, amount, position});
    };

    // Tiles are added in ascending position and only for enabled modules, so positions can skip: a
    // group with no modules gets 0, 1 and 12.
    add("list", QStringLiteral("All Transactions"), QStringLiteral("All transaction made to date"),
        0, allTransactions);
    add("money", QStringLiteral("Contributions"), QStringLiteral("Total contributions by members"),
        t.contributions, 1);
    if (m_loansModule) {
        add("arrow_circle_down", QStringLiteral("Loans Taken"),
            QStringLiteral("All loans taken by members"), t.loansTaken, 2);
        add("table_chart", QStringLiteral("Loans Repaid"),
            QStringLiteral("All loans repaid by members"), t.loansRepaid, 3);
    }
    if (m_finesModule)
        add("check_circle", QStringLiteral("Fines Paid"),
            QStringLiteral("All fines paid by members"), t.finesPaid, 4);
    if (m_loansModule) {
        add("arrow_circle_up", QStringLiteral("Interest Paid"),
            QStringLiteral("All Interest paid to date"), t.interestPaid, 5);
        add("description", QStringLiteral("Unpaid Loans"),
            QStringLiteral("Loans yet to be paid by members"), t.unpaidLoans, 6);
        add("assessment", QStringLiteral("Unpaid Interest"),
            QStringLiteral("Interest yet to be paid by members"), t.unpaidInterest, 7);
    }
    if (m_finesModule)
        add("timelapse", QStringLiteral("Unpaid Fines"),
            QStringLiteral("Fines yet to be paid by members"), t.unpaidFines, 8);
    if (m_loansModule)
        add("arrow_circle_up", month + QStringLiteral("'s Interest"),
            QStringLiteral("Interest paid in ") + month, t.interestThisMonth, 9);
    if (m_expensesModule)
        add("arrow_drop_down_circle", QStringLiteral("Group Expenses"),
            QStringLiteral("All group expenses incurred"), t.groupExpenses, 10);
    if (m_membershipFeeModule)
        add("upgrade", QStringLiteral("Membership Fees"),
            QStringLiteral("Fee paid by joining members"), t.membershipFees, 11);
    add("supervised_user_circle", QStringLiteral("All Members"),
        QStringLiteral("Group members profiles"), 0, allMembers);

    // Positions 0 and 12 stand for lists, so setMenus is told to show no amount on them.
    setMenus(std::move(menus), {allTransactions, allMembers});
}

void HomeState::populateDashBoard()
{
    Endpoints::send(Endpoints::dashboard(m_groupCode), this,
                    [this](Result<QList<DashBoardData>> answer) {
                        if (!answer.ok()) {
                            // m_totals is left untouched, so the tiles keep the last figures.
                            emit loadFailed(staleFiguresMessage(answer.failure().message));
                            return;
                        }
                        applyTotals(answer.value());
                    });
}

void HomeState::applyTotals(const QList<DashBoardData> &answer)
{
    if (answer.isEmpty()) {
        emit loadFailed(staleFiguresMessage(QStringLiteral("The service sent no totals.")));
        return;
    }
    // Only the first record of the list is read.
    const DashBoardData &d = answer.first();
    Totals t;
    double highest = 0;
    double average = 0;
    // The highest and average contributions are read only so that a non-number in either fails the
    // whole answer; their values are then dropped.
    const bool read = Tiles::readAmounts({
        {&d.total_contribution, &t.contributions},
        {&d.interest_paid_so_far, &t.interestPaid},
        {&d.membership_fee, &t.membershipFees},
        {&d.total_fines, &t.finesPaid},
        {&d.total_repayed_loans, &t.loansRepaid},
        {&d.total_group_expenses, &t.groupExpenses},
        {&d.totalUnPaidFines, &t.unpaidFines},
        {&d.totalUnPaidLoans, &t.unpaidLoans},
        {&d.totalUnPaidInterests, &t.unpaidInterest},
        {&d.total_taken_loans, &t.loansTaken},
        {&d.interest_this_month, &t.interestThisMonth},
        {&d.current_month_highest_contribution, &highest},
        {&d.current_month_average_contribution, &average},
    });
    if (!read) {
        emit loadFailed(
            staleFiguresMessage(QStringLiteral("The service sent totals that are not numbers.")));
        return;
    }
    m_totals = t;
    // Worked: contributions 1000, interest 50, fines 20, repaid 300 and taken 500 give 1000 + 50 +
    // 20 + 300 − 500 = 870.
    m_available = t.contributions + t.interestPaid + t.finesPaid + t.loansRepaid - t.loansTaken;
    emit totalsChanged();
    buildMenus();
}

void HomeState::openTile(int position)
{
    const MainMenu *tile = menuAt(position);
    if (!tile)
        return;
    if (position == allMembers) {
        emit openAllMembers();
        return;
    }
    // The tile's position doubles as the category number, for example 4 for fines paid. It is sent
    // as text with the group code.
    emit openSpecificTransactions(
        tile->title,
        Endpoints::transactionsByCategory(QString::number(position), m_groupCode).call.target(),
        groupScope);
}
