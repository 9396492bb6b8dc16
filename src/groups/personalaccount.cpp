/*
 * Feeds the member's own account screen for the open group. It reads the logged-in user's first
 * name, phone and picture, and the group's code and loans and fines options, from Prefs. It then
 * builds the tiles and requests the member's totals by phone and group code. A good answer
 * replaces the totals, ends the loading state so the title appears, and rebuilds the tiles; a
 * failed or unreadable answer emits loadFailed and keeps the previous figures.
 */
#include "personalaccount.h"

#include "endpoints.h"
#include "personaldashboarddata.h"
#include "prefs.h"
#include "tiles.h"

namespace {

// Tiles that stand for a list, not a sum.
constexpr int allYourTransactions = 0;
// 10 opens the pending list; 0 and the category positions open a transaction list for this member.
constexpr int pendingTransactions = 10;

const QString personalScope = QStringLiteral("personal");

} // namespace

PersonalAccountState::PersonalAccountState(QObject *parent) : TileScreenState(parent) {}

QString PersonalAccountState::title() const
{
    // While loading, the title is empty; after the first good totals it is the first name plus "'s
    // Account", and an empty stored name gives just "'s Account".
    return m_loading ? QString() : m_firstName + QStringLiteral("'s Account");
}

void PersonalAccountState::initState()
{
    getLoggedUser();
}

void PersonalAccountState::getLoggedUser()
{
    const LoggedInUser user = Prefs().getLoggedUSer();
    m_firstName = user.fname.value_or(QString());
    // The phone identifies the member both in the totals request and in each category list.
    m_phone = user.phone.value_or(QString());
    setPicture(user.image.value_or(QString()));
    getClickedGroupDetails();
}

void PersonalAccountState::getClickedGroupDetails()
{
    const ClickedGroup group = Prefs().getClickedGroup();
    m_groupCode = group.groupCode.value_or(QString());
    m_loansModule = group.isLoansModule.value_or(false);
    m_finesModule = group.isFinesModule.value_or(false);
    // The expenses and membership fee options are not read, so no tile for them appears on this
    // screen.
    buildMenus();
    populateDashBoard();
}

void PersonalAccountState::buildMenus()
{
    const QString month = Tiles::monthName(now());
    const Totals &t = m_totals;
    QList<MainMenu> menus;
    const auto add = [&menus](const char *icon, const QString &title, const QString &description,
                              double amount, int position) {
        menus.append({QString::fromLatin1(icon), title, description, amount, position});
    };

    add("list", QStringLiteral("All Your Transactions"),
        QStringLiteral("All your approved transactions"), 0, allYourTransactions);
    add("money", QStringLiteral("Your Contributions"), QStringLiteral("All your contributions"),
        t.contributions, 1);
    if (m_loansModule) {
        add("arrow_circle_down", QStringLiteral("Loans You Took"),
            QStringLiteral("All the loans you took"), t.loansTaken, 2);
        add("table_chart", QStringLiteral("Loans You Repaid"),
            QStringLiteral("All the loans you repaid"), t.loansRepaid, 3);
    }
    if (m_finesModule)
        add("check_circle", QStringLiteral("Fines You Paid"),
            QStringLiteral("All the fines you paid"), t.finesPaid, 4);
    if (m_loansModule) {
        add("arrow_circle_up", QStringLiteral("Interest You Paid"),
            QStringLiteral("All interest you paid to date"), t.interestPaid, 5);
        add("description", QStringLiteral("Your Unpaid Loans"),
            QStringLiteral("All Loans you are yet to pay"), t.unpaidLoans, 6);
        add("assessment", QStringLiteral("Your Unpaid Interests"),
            QStringLiteral("All Interests you are yet to pay"), t.unpaidInterest, 7);
    }
    if (m_finesModule)
        add("timelapse", QStringLiteral("Your Unpaid Fines"),
            QStringLiteral("All Fines you are yet to pay"), t.unpaidFines, 8);
    if (m_loansModule)
        add("arrow_circle_up", month + QStringLiteral("'s Interest"),
            QStringLiteral("Interest you paid in ") + month, t.interestThisMonth, 9);
    // Added at position 10 whatever modules are on, after every other tile, so it always ends the
    // list.
    add("edit", QStringLiteral("Pending Transactions"),
        QStringLiteral("Yet to be approved, you can delete or edit"), 0, pendingTransactions);

    // Positions 0 and 10 stand for lists and show no amount.
    setMenus(std::move(menus), {allYourTransactions, pendingTransactions});
}

void PersonalAccountState::populateDashBoard()
{
    Endpoints::send(Endpoints::personalDashboard(m_phone, m_groupCode), this,
                    [this](Result<QList<PersonalDashBoardData>> answer) {
                        if (!answer.ok()) {
                            // m_loading stays true after a failure, so the title stays empty until
                            // a load succeeds.
                            emit loadFailed(staleFiguresMessage(answer.failure().message));
                            return;
                        }
                        applyTotals(answer.value());
                    });
}

void PersonalAccountState::applyTotals(const QList<PersonalDashBoardData> &answer)
{
    if (answer.isEmpty()) {
        emit loadFailed(staleFiguresMessage(QStringLiteral("The service sent no totals.")));
        return;
    }
    const PersonalDashBoardData &d = answer.first();
    Totals t;
    // Unlike the group record, the personal one has no membership fee, expenses, highest or
    // average figures to read.
    const bool read = Tiles::readAmounts({
        {&d.total_contribution, &t.contributions},
        {&d.interest_paid_so_far, &t.interestPaid},
        {&d.total_fines, &t.finesPaid},
        {&d.total_paid_loans, &t.loansRepaid},
        {&d.total_taken_loans, &t.loansTaken},
        {&d.interest_this_month, &t.interestThisMonth},
        {&d.yourTotalUnPaidFines, &t.unpaidFines},
        {&d.yourTotalUnPaidInterests, &t.unpaidInterest},
        {&d.yourTotalUnPaidLoans, &t.unpaidLoans},
    });
    if (!read) {
        emit loadFailed(
            staleFiguresMessage(QStringLiteral("The service sent totals that are not numbers.")));
        return;
    }
    m_totals = t;
    // Cleared only here, after every figure has parsed.
    m_loading = false;
    emit totalsChanged();
    buildMenus();
}

void PersonalAccountState::openTile(int position)
{
    const MainMenu *tile = menuAt(position);
    if (!tile)
        return;
    if (position == pendingTransactions) {
        emit openPendingTransactions();
        return;
    }
    // The category number is the tile position as text, sent with the member's phone and the group
    // code.
    emit openSpecificTransactions(
        tile->title,
        Endpoints::personalTransactionsByCategory(m_phone, QString::number(position), m_groupCode)
            .call.target(),
        personalScope);
}
