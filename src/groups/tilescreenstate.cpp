#include "tilescreenstate.h"

#include "formatting.h"
#include "pictures.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// The current month as a word in titles: "March".
QString monthName(const QDateTime &now)
{
    const QString month = Formatting::getCurrentMonth(now).toLower();
    return month.isEmpty() ? month : month.front().toUpper() + month.mid(1);
}

QString withMonth(const char *text, const QString &month)
{
    QString out = QString::fromUtf8(text);
    out.replace(QStringLiteral("%1"), month);
    return out;
}

} // namespace

TileScreenState::TileScreenState(QObject *parent) : ScreenState(parent) {}

QDateTime TileScreenState::now() const
{
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void TileScreenState::begin()
{
    const QString image = session().image();
    m_pictureUrl = image.isEmpty() ? QUrl() : Pictures::profilePicture(image);
    emit pictureChanged();
    emit titleChanged();
    buildTiles();
    loadTotals();
}

bool TileScreenState::moduleOn(Module module) const
{
    switch (module) {
    case Module::Always:
        return true;
    case Module::Loans:
        return session().groupOption(Session::GroupOption::LoansModule);
    case Module::Fines:
        return session().groupOption(Session::GroupOption::FinesModule);
    case Module::Expenses:
        return session().groupOption(Session::GroupOption::ExpensesModule);
    case Module::MembershipFee:
        return session().groupOption(Session::GroupOption::MembershipFee);
    }
    return false;
}

void TileScreenState::buildTiles()
{
    const QString month = monthName(now());
    QList<MainMenu> menus;
    for (const Tile &tile : tileTable()) {
        if (!moduleOn(tile.module))
            continue;
        const double amount = tile.total == Total::None ? 0 : total(tile.total);
        menus.append({QString::fromLatin1(tile.icon), withMonth(tile.title, month),
                      withMonth(tile.description, month), amount, tile.position});
    }
    std::stable_sort(menus.begin(), menus.end(),
                     [](const MainMenu &a, const MainMenu &b) { return a.position < b.position; });

    QVariantList list;
    list.reserve(menus.size());
    for (const MainMenu &menu : menus) {
        const auto row = std::find_if(tileTable().begin(), tileTable().end(),
                                      [&menu](const Tile &t) { return t.position == menu.position; });
        list.append(QVariantMap{
            {QStringLiteral("icon"), menu.icon},
            {QStringLiteral("title"), menu.title},
            {QStringLiteral("description"), menu.description},
            {QStringLiteral("amount"), menu.amount},
            {QStringLiteral("position"), menu.position},
            {QStringLiteral("showsValue"), row->total != Total::None},
        });
    }
    m_menus = std::move(menus);
    m_tileList = std::move(list);
    emit tilesChanged();
}

const MainMenu *TileScreenState::menuAt(int position) const
{
    for (const MainMenu &menu : m_menus) {
        if (menu.position == position)
            return &menu;
    }
    return nullptr;
}

Failure TileScreenState::unreadableTotals()
{
    Failure failure;
    failure.kind = Failure::Kind::BadBody;
    failure.message = QStringLiteral("The service sent no totals.");
    return failure;
}

void TileScreenState::applyTexts(const QString *const *texts, const Total *totals, size_t count)
{
    Totals next = m_totals;
    for (size_t i = 0; i < count; ++i) {
        bool ok = false;
        const double value = texts[i]->toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            Failure failure = unreadableTotals();
            failure.message = QStringLiteral("The service sent totals that are not numbers.");
            reportFailure(failure, FailurePolicy::StaleFigures);
            return;
        }
        next.at(size_t(totals[i])) = value;
    }
    m_totals = next;
    const bool wasLoading = std::exchange(m_loading, false);
    emit totalsChanged();
    if (wasLoading)
        emit titleChanged();
    buildTiles();
}

void TileScreenState::openTile(int position)
{
    const MainMenu *menu = menuAt(position);
    if (!menu)
        return;
    const auto row = std::find_if(tileTable().begin(), tileTable().end(),
                                  [position](const Tile &t) { return t.position == position; });
    switch (row->opens) {
    case Opens::AllMembers:
        Navigator::instance().openAllMembers();
        return;
    case Opens::PendingTransactions:
        Navigator::instance().openPendingTransactions();
        return;
    case Opens::CategoryList:
        Navigator::instance().openCategoryTransactions(position, scope(), menu->title);
        return;
    }
}
