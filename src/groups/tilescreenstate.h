#pragma once

#include "endpoints.h"
#include "mainmenu.h"
#include "navigator.h"
#include "screenstate.h"
#include "session.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

struct DashBoardData;
struct PersonalDashBoardData;

// What the group home and the personal account share: the user's picture, the menu tiles, a
// headline figure, and the totals load that fills them. Both screens show the same categories
// of money, each in its own words, so one table (tilescreenstate.cpp) describes every tile of
// both: position, icon, module, total, what a tap opens, and each screen's title and
// description. The scope says which screen this is; TileScreen.qml draws both.
class TileScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Group: the group home; Personal: the member's own account. Set before the screen starts.
    Q_PROPERTY(Navigator::Scope scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // "Available" or "Savings", and its figure.
    Q_PROPERTY(QString headlineLabel READ headlineLabel NOTIFY scopeChanged)
    Q_PROPERTY(double headline READ headline NOTIFY totalsChanged)
    // Roles "1" and "2" reach the administration panel from the group home.
    Q_PROPERTY(bool showsAdmin READ showsAdmin NOTIFY titleChanged)
    // True until the first totals have arrived.
    Q_PROPERTY(bool loading READ loading NOTIFY totalsChanged)

public:
    // Every figure a tile or a headline can show.
    enum class Total {
        Contributions,
        LoansTaken,
        LoansRepaid,
        FinesPaid,
        InterestPaid,
        UnpaidLoans,
        UnpaidInterest,
        UnpaidFines,
        InterestThisMonth,
        GroupExpenses,
        MembershipFees,
        HighestContribution,
        AverageContribution,
        None, // a tile that stands for a list, not a sum
    };
    using Totals = std::array<double, static_cast<size_t>(Total::None)>;

    explicit TileScreenState(QObject *parent = nullptr);
    explicit TileScreenState(Navigator::Scope scope, QObject *parent = nullptr);

    [[nodiscard]] Navigator::Scope scope() const { return m_scope; }
    void setScope(Navigator::Scope scope);

    [[nodiscard]] QVariantList tiles() const { return m_tileList; }
    [[nodiscard]] const QList<MainMenu> &menus() const { return m_menus; }
    [[nodiscard]] const MainMenu *menuAt(int position) const;
    [[nodiscard]] QUrl pictureUrl() const { return m_pictureUrl; }
    // The group home: the open group's name. The account: empty until the totals have
    // arrived, then "<first name>'s Account".
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString headlineLabel() const;
    // The group home: contributions, interest, fines and repaid loans, less the loans taken.
    // The account: the member's contributions.
    [[nodiscard]] double headline() const;
    [[nodiscard]] bool showsAdmin() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] double total(Total which) const { return m_totals.at(size_t(which)); }

    // The month tile is named after the month of now; an invalid value means the clock.
    void setNow(const QDateTime &now) { m_now = now; }
    [[nodiscard]] QDateTime now() const;

    // The refresh button, and the retry of a failed load.
    Q_INVOKABLE void refresh() { loadTotals(); }
    // A tap on the tile at position.
    Q_INVOKABLE void openTile(int position);

signals:
    void scopeChanged();
    void tilesChanged();
    void pictureChanged();
    void titleChanged();
    void totalsChanged();

protected:
    // The chain of start-up steps: the user's picture, the tiles of the open group, then
    // the totals.
    void begin() override;

private:
    Session &session() const { return Session::instance(); }
    void loadTotals();
    // Every figure must be a number: an answer with one that is not is not trusted for the
    // others either, and the figures shown stay as they were.
    template <typename Record> void applyTotals(const Result<QList<Record>> &answer);
    void buildTiles();

    QList<MainMenu> m_menus;
    QVariantList m_tileList;
    QUrl m_pictureUrl;
    QDateTime m_now;
    Navigator::Scope m_scope = Navigator::Scope::Group;
    Totals m_totals{};
    bool m_loading = true;
};
