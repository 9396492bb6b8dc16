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
#include <span>

// What the group home and the personal account share: the user's picture, the menu tiles
// drawn from the screen's tile table, a headline figure, and the totals load that fills them.
// Each screen is its two tables (tiles, and where each total comes from in its record) and
// the rule for its headline; TileScreen.qml draws both.
class TileScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TileScreenState is the base of the tile screens")

    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // "Available" or "Savings", and its figure.
    Q_PROPERTY(QString headlineLabel READ headlineLabel CONSTANT)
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

    // The group option a tile needs; Always for tiles every group has.
    enum class Module { Always, Loans, Fines, Expenses, MembershipFee };

    // What a tap on a tile opens.
    enum class Opens { CategoryList, AllMembers, PendingTransactions };

    // One row of a screen's tile table. In title and description, "%1" is the month's name.
    struct Tile
    {
        int position;
        const char *icon;
        const char *title;
        const char *description;
        Module module;
        Total total;
        Opens opens;
    };

    // Where a total is in the screen's totals record.
    template <typename Record> struct TotalField
    {
        Total total;
        QString Record::*text;
    };

    explicit TileScreenState(QObject *parent = nullptr);

    [[nodiscard]] QVariantList tiles() const { return m_tileList; }
    [[nodiscard]] const QList<MainMenu> &menus() const { return m_menus; }
    [[nodiscard]] const MainMenu *menuAt(int position) const;
    [[nodiscard]] QUrl pictureUrl() const { return m_pictureUrl; }
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] virtual QString headlineLabel() const = 0;
    [[nodiscard]] double headline() const { return headlineOf(m_totals); }
    [[nodiscard]] virtual bool showsAdmin() const { return false; }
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
    void tilesChanged();
    void pictureChanged();
    void titleChanged();
    void totalsChanged();

protected:
    // The screen's tile table, in any order; tiles are shown by position.
    [[nodiscard]] virtual std::span<const Tile> tileTable() const = 0;
    [[nodiscard]] virtual double headlineOf(const Totals &totals) const = 0;
    [[nodiscard]] virtual Navigator::Scope scope() const = 0;
    // Sends the screen's totals request through applyTotals.
    virtual void loadTotals() = 0;

    // The chain of start-up steps: the user's picture, the tiles of the open group, then
    // the totals.
    void begin() override;

    template <typename Record, size_t N>
    void applyTotals(const Result<QList<Record>> &answer,
                     const std::array<TotalField<Record>, N> &fields)
    {
        if (!answer.ok()) {
            reportFailure(answer.failure(), FailurePolicy::StaleFigures);
            return;
        }
        if (answer.value().isEmpty()) {
            reportFailure(unreadableTotals(), FailurePolicy::StaleFigures);
            return;
        }
        std::array<const QString *, N> texts{};
        std::array<Total, N> totals{};
        for (size_t i = 0; i < N; ++i) {
            texts[i] = &(answer.value().first().*(fields[i].text));
            totals[i] = fields[i].total;
        }
        applyTexts(texts.data(), totals.data(), N);
    }

    Session &session() const { return Session::instance(); }

private:
    static Failure unreadableTotals();
    // Reads every text as a decimal number; when any of them is not a finite number nothing
    // changes, so the figures shown stay whole rather than half updated.
    void applyTexts(const QString *const *texts, const Total *totals, size_t count);
    [[nodiscard]] bool moduleOn(Module module) const;
    void buildTiles();

    QList<MainMenu> m_menus;
    QVariantList m_tileList;
    QUrl m_pictureUrl;
    QDateTime m_now;
    Totals m_totals{};
    bool m_loading = true;
};
