/*
 * Runs both tile screens from one class, with a scope that picks the group home or the member's
 * account. A constant table describes each tile once: position, icon, required group option, total
 * and the words for each screen. buildTiles walks that table and drops tiles whose scope has no
 * words or whose option is off in the session. Totals come from one of two record types, mapped
 * through member pointers, and replace the held figures only when every figure present parses.
 * begin shows the picture and title, builds tiles from the figures held, then loads totals, which
 * rebuild the tiles on arrival.
 */
#include "tilescreenstate.h"

#include "dashboarddata.h"
#include "formatting.h"
#include "personaldashboarddata.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

using Total = TileScreenState::Total;
using Scope = Navigator::Scope;

// The group option a tile needs; Always for tiles every group has.
enum class Module { Always, Loans, Fines, Expenses, MembershipFee };

// What a tap on a tile opens.
enum class Opens { CategoryList, AllMembers, PendingTransactions };

// A tile's words on one screen; no title: the screen has no such tile. "%1" is the month.
struct Words
{
    // A null title means the tile is absent from that screen; tileAt and buildTiles both test it.
    const char *title = nullptr;
    const char *description = nullptr;
};

struct Tile
{
    int position; // also the category number the transaction lists take
    const char *icon;
    Module module;
    // None for tiles that stand for a list; they show no amount.
    Total total;
    Opens opens;
    Words group;    // on the group home
    Words personal; // on the personal account
};

using M = Module;
using T = Total;
using O = Opens;

// Two rows share position 10. Group Expenses has only group words and Pending Transactions only
// personal words, so each screen sees one tile at 10. The rows are in position order, and
// buildTiles relies on that for tile order.
constexpr Tile tileTable[] = {
    {0,
     "list",
     M::Always,
     T::None,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "All Transactions"),
      QT_TRANSLATE_NOOP("TileScreenState", "All transaction made to date")},
     {QT_TRANSLATE_NOOP("TileScreenState", "All Your Transactions"),
      QT_TRANSLATE_NOOP("TileScreenState", "All your approved transactions")}},
    {1,
     "money",
     M::Always,
     T::Contributions,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Contributions"),
      QT_TRANSLATE_NOOP("TileScreenState", "Total contributions by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Your Contributions"),
      QT_TRANSLATE_NOOP("TileScreenState", "All your contributions")}},
    {2,
     "arrow_circle_down",
     M::Loans,
     T::LoansTaken,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Loans Taken"),
      QT_TRANSLATE_NOOP("TileScreenState", "All loans taken by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Loans You Took"),
      QT_TRANSLATE_NOOP("TileScreenState", "All the loans you took")}},
    {3,
     "table_chart",
     M::Loans,
     T::LoansRepaid,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Loans Repaid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All loans repaid by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Loans You Repaid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All the loans you repaid")}},
    {4,
     "check_circle",
     M::Fines,
     T::FinesPaid,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Fines Paid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All fines paid by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Fines You Paid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All the fines you paid")}},
    {5,
     "arrow_circle_up",
     M::Loans,
     T::InterestPaid,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Interest Paid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All Interest paid to date")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Interest You Paid"),
      QT_TRANSLATE_NOOP("TileScreenState", "All interest you paid to date")}},
    {6,
     "description",
     M::Loans,
     T::UnpaidLoans,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Unpaid Loans"),
      QT_TRANSLATE_NOOP("TileScreenState", "Loans yet to be paid by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Your Unpaid Loans"),
      QT_TRANSLATE_NOOP("TileScreenState", "All Loans you are yet to pay")}},
    {7,
     "assessment",
     M::Loans,
     T::UnpaidInterest,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Unpaid Interest"),
      QT_TRANSLATE_NOOP("TileScreenState", "Interest yet to be paid by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Your Unpaid Interests"),
      QT_TRANSLATE_NOOP("TileScreenState", "All Interests you are yet to pay")}},
    {8,
     "timelapse",
     M::Fines,
     T::UnpaidFines,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Unpaid Fines"),
      QT_TRANSLATE_NOOP("TileScreenState", "Fines yet to be paid by members")},
     {QT_TRANSLATE_NOOP("TileScreenState", "Your Unpaid Fines"),
      QT_TRANSLATE_NOOP("TileScreenState", "All Fines you are yet to pay")}},
    {9,
     "arrow_circle_up",
     M::Loans,
     T::InterestThisMonth,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "%1's Interest"),
      QT_TRANSLATE_NOOP("TileScreenState", "Interest paid in %1")},
     {QT_TRANSLATE_NOOP("TileScreenState", "%1's Interest"),
      QT_TRANSLATE_NOOP("TileScreenState", "Interest you paid in %1")}},
    {10,
     "arrow_drop_down_circle",
     M::Expenses,
     T::GroupExpenses,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Group Expenses"),
      QT_TRANSLATE_NOOP("TileScreenState", "All group expenses incurred")},
     {}},
    {10,
     "edit",
     M::Always,
     T::None,
     O::PendingTransactions,
     {},
     {QT_TRANSLATE_NOOP("TileScreenState", "Pending Transactions"),
      QT_TRANSLATE_NOOP("TileScreenState", "Yet to be approved, you can delete or edit")}},
    {11,
     "upgrade",
     M::MembershipFee,
     T::MembershipFees,
     O::CategoryList,
     {QT_TRANSLATE_NOOP("TileScreenState", "Membership Fees"),
      QT_TRANSLATE_NOOP("TileScreenState", "Fee paid by joining members")},
     {}},
    {12,
     "supervised_user_circle",
     M::Always,
     T::None,
     O::AllMembers,
     {QT_TRANSLATE_NOOP("TileScreenState", "All Members"),
      QT_TRANSLATE_NOOP("TileScreenState", "Group members profiles")},
     {}},
};

// Where each figure is in the two totals records; none where a record has no such figure.
// The highest and average contributions show on no tile but are read all the same.
struct Source
{
    Total total;
    // Null where that record has no such field; textOf turns that into a skipped figure.
    QString DashBoardData::*group;
    QString PersonalDashBoardData::*personal;
};

using G = DashBoardData;
using P = PersonalDashBoardData;

// Figures are checked in this order, and the first that fails to parse stops the whole update.
constexpr Source sources[] = {
    {T::Contributions, &G::total_contribution, &P::total_contribution},
    {T::InterestPaid, &G::interest_paid_so_far, &P::interest_paid_so_far},
    {T::MembershipFees, &G::membership_fee, nullptr},
    {T::FinesPaid, &G::total_fines, &P::total_fines},
    {T::LoansRepaid, &G::total_repayed_loans, &P::total_paid_loans},
    {T::GroupExpenses, &G::total_group_expenses, nullptr},
    {T::UnpaidFines, &G::totalUnPaidFines, &P::yourTotalUnPaidFines},
    {T::UnpaidLoans, &G::totalUnPaidLoans, &P::yourTotalUnPaidLoans},
    {T::UnpaidInterest, &G::totalUnPaidInterests, &P::yourTotalUnPaidInterests},
    {T::LoansTaken, &G::total_taken_loans, &P::total_taken_loans},
    {T::InterestThisMonth, &G::interest_this_month, &P::interest_this_month},
    {T::HighestContribution, &G::current_month_highest_contribution, nullptr},
    {T::AverageContribution, &G::current_month_average_contribution, nullptr},
};

const QString *textOf(const Source &source, const DashBoardData &record)
{
    return source.group ? &(record.*source.group) : nullptr;
}

const QString *textOf(const Source &source, const PersonalDashBoardData &record)
{
    return source.personal ? &(record.*source.personal) : nullptr;
}

const Words &wordsOf(const Tile &tile, Scope scope)
{
    // Any scope other than Group takes the personal words.
    return scope == Scope::Group ? tile.group : tile.personal;
}

bool moduleOn(Module module)
{
    const Session &session = Session::instance();
    switch (module) {
    case Module::Always:
        return true;
    case Module::Loans:
        return session.groupOption(Session::GroupOption::LoansModule);
    case Module::Fines:
        return session.groupOption(Session::GroupOption::FinesModule);
    case Module::Expenses:
        return session.groupOption(Session::GroupOption::ExpensesModule);
    case Module::MembershipFee:
        return session.groupOption(Session::GroupOption::MembershipFee);
    }
    // Reached only for a value outside the enum, which then counts as off.
    return false;
}

// The tile at position on the screen of scope, whether or not its module is on.
const Tile *tileAt(int position, Scope scope)
{
    const auto found =
        std::find_if(std::begin(tileTable), std::end(tileTable), [&](const Tile &tile) {
            // Matching the title as well as the position picks the right row at 10 for each scope.
            return tile.position == position && wordsOf(tile, scope).title;
        });
    return found == std::end(tileTable) ? nullptr : found;
}

// The current month as a word in titles: "March".
QString monthName(const QDateTime &now)
{
    const QString month = Formatting::getCurrentMonth(now).toLower();
    // An empty month stays empty; otherwise "MARCH" or "march" both become "March".
    return month.isEmpty() ? month : month.front().toUpper() + month.mid(1);
}

QString withMonth(const char *text, const QString &month)
{
    QString out = QCoreApplication::translate("TileScreenState", text);
    // A plain replace rather than arg, so texts without "%1" pass through unchanged: "%1's
    // Interest" with March becomes "March's Interest".
    out.replace(QStringLiteral("%1"), month);
    return out;
}

Failure unreadableTotals(const QString &why)
{
    Failure failure;
    // Reported as a bad body with the given reason, so unreadable totals take the same
    // StaleFigures path as a failed request.
    failure.kind = Failure::Kind::BadBody;
    failure.message = why;
    return failure;
}

} // namespace

// Without a scope, the screen starts as the group home.
TileScreenState::TileScreenState(QObject *parent) : TileScreenState(Navigator::Scope::Group, parent)
{
}

TileScreenState::TileScreenState(Navigator::Scope scope, QObject *parent)
    : ScreenState(parent), m_scope(scope)
{
    // The open group's modules can change while the screen is shown (its settings were
    // changed): the tiles follow.
    connect(&Session::instance(), &Session::groupChanged, this, [this] {
        // Before the screen has started the signal is ignored; begin builds the tiles itself.
        if (started())
            buildTiles();
    });
}

void TileScreenState::setScope(Navigator::Scope scope)
{
    // The title and headline depend on the scope, hence titleChanged and totalsChanged.
    if (m_scope == scope)
        return;
    m_scope = scope;
    emit scopeChanged();
    emit titleChanged();
    emit totalsChanged();
}

QString TileScreenState::title() const
{
    if (m_scope == Scope::Group)
        return session().groupName();
    // The personal title stays empty until the first good totals; then the first name fills "%1's
    // Account".
    return m_loading ? QString() : tr("%1's Account").arg(session().firstName());
}

QString TileScreenState::headlineLabel() const
{
    return m_scope == Scope::Group ? tr("Available") : tr("Savings");
}

double TileScreenState::headline() const
{
    // Personal: the member's contributions. Group, worked: 1000 contributions + 50 interest + 20
    // fines + 300 repaid − 500 taken = 870.
    if (m_scope == Scope::Personal)
        return total(Total::Contributions);
    return total(Total::Contributions) + total(Total::InterestPaid) + total(Total::FinesPaid) +
           total(Total::LoansRepaid) - total(Total::LoansTaken);
}

bool TileScreenState::showsAdmin() const
{
    // Never on the personal screen, whatever the user's rights.
    return m_scope == Scope::Group && session().isAdministrator();
}

QDateTime TileScreenState::now() const
{
    // A valid m_now fixes the date used for the month tiles; otherwise the clock is read on each
    // call.
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void TileScreenState::begin()
{
    const QString image = session().image();
    // No image gives an empty URL rather than a picture address.
    m_pictureUrl = image.isEmpty() ? QUrl() : Pictures::profilePicture(image);
    emit pictureChanged();
    emit titleChanged();
    // Tiles are built before the request goes out, with the amounts already held, so the screen is
    // not blank while loading.
    buildTiles();
    loadTotals();
}

void TileScreenState::buildTiles()
{
    const QString month = monthName(now());
    QList<MainMenu> menus;
    QVariantList list;
    // The table is in position order.
    for (const Tile &tile : tileTable) {
        const Words &words = wordsOf(tile, m_scope);
        // Skipped when this screen has no words for the tile or the group's option is off.
        if (!words.title || !moduleOn(tile.module))
            continue;
        // List tiles carry 0 and showsValue false, so the view hides their amount.
        const bool showsValue = tile.total != Total::None;
        const MainMenu menu{QString::fromLatin1(tile.icon), withMonth(words.title, month),
                            withMonth(words.description, month),
                            showsValue ? total(tile.total) : 0.0, tile.position};
        list.append(QVariantMap{
            {QStringLiteral("icon"), menu.icon},
            {QStringLiteral("title"), menu.title},
            {QStringLiteral("description"), menu.description},
            {QStringLiteral("amount"), menu.amount},
            {QStringLiteral("position"), menu.position},
            {QStringLiteral("showsValue"), showsValue},
        });
        menus.append(menu);
    }
    // m_menus and m_tileList come from one pass, so a row in QML and menuAt for its position
    // describe the same tile.
    m_menus = std::move(menus);
    m_tileList = std::move(list);
    emit tilesChanged();
}

const MainMenu *TileScreenState::menuAt(int position) const
{
    for (const MainMenu &menu : m_menus) {
        // Positions are unique within one screen, so the first match is the only one.
        if (menu.position == position)
            return &menu;
    }
    return nullptr;
}

void TileScreenState::loadTotals()
{
    // Group totals are keyed by group code, personal ones by the user's phone and the group code;
    // both land in the same applyTotals.
    if (m_scope == Scope::Group) {
        Endpoints::send(
            Endpoints::dashboard(session().groupCode()), this,
            [this](const Result<QList<DashBoardData>> &answer) { applyTotals(answer); });
        return;
    }
    Endpoints::send(
        Endpoints::personalDashboard(session().phone(), session().groupCode()), this,
        [this](const Result<QList<PersonalDashBoardData>> &answer) { applyTotals(answer); });
}

template <typename Record> void TileScreenState::applyTotals(const Result<QList<Record>> &answer)
{
    if (!answer.ok()) {
        reportFailure(answer.failure(), FailurePolicy::StaleFigures);
        return;
    }
    if (answer.value().isEmpty()) {
        reportFailure(unreadableTotals(QStringLiteral("The service sent no totals.")),
                      FailurePolicy::StaleFigures);
        return;
    }
    // Starting from the held totals keeps figures that this record type does not carry, such as
    // membership fees on the personal screen.
    Totals next = m_totals;
    for (const Source &source : sources) {
        const QString *text = textOf(source, answer.value().first());
        if (!text)
            continue;
        bool ok = false;
        const double value = text->toDouble(&ok);
        // One bad figure drops the whole answer: next is discarded and m_totals stays as it was.
        if (!ok || !std::isfinite(value)) {
            reportFailure(
                unreadableTotals(QStringLiteral("The service sent totals that are not numbers.")),
                FailurePolicy::StaleFigures);
            return;
        }
        // Each Total names its slot in Totals.
        next.at(size_t(source.total)) = value;
    }
    m_totals = next;
    // The first good answer ends loading; titleChanged then lets the personal title appear.
    const bool wasLoading = std::exchange(m_loading, false);
    emit totalsChanged();
    if (wasLoading)
        emit titleChanged();
    buildTiles();
}

void TileScreenState::openTile(int position)
{
    const MainMenu *menu = menuAt(position);
    const Tile *tile = tileAt(position, m_scope);
    // A tile must be both shown now and known to the table; a position whose module is off has no
    // menu and does nothing.
    if (!menu || !tile)
        return;
    switch (tile->opens) {
    case Opens::AllMembers:
        Navigator::instance().openAllMembers();
        return;
    case Opens::PendingTransactions:
        Navigator::instance().openPendingTransactions();
        return;
    case Opens::CategoryList:
        // The position is the category number the transaction list asks for, passed with the scope
        // and the shown title.
        Navigator::instance().openCategoryTransactions(position, m_scope, menu->title);
        return;
    }
}
