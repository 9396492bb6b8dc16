#pragma once

#include "tilescreenstate.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct PersonalDashBoardData;

// The member's own view of the open group: savings in the header and one tile per category of
// the member's own money with the member's total for it.
class PersonalAccountState : public TileScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Empty until the totals have arrived, then "<first name>'s Account".
    Q_PROPERTY(QString title READ title NOTIFY totalsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY totalsChanged)
    Q_PROPERTY(double savings READ savings NOTIFY totalsChanged)

public:
    struct Totals
    {
        double contributions = 0;
        double interestPaid = 0;
        double finesPaid = 0;
        double loansRepaid = 0;
        double loansTaken = 0;
        double interestThisMonth = 0;
        double unpaidFines = 0;
        double unpaidInterest = 0;
        double unpaidLoans = 0;
    };

    explicit PersonalAccountState(QObject *parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] double savings() const { return m_totals.contributions; }
    [[nodiscard]] const Totals &totals() const { return m_totals; }
    [[nodiscard]] QString phone() const { return m_phone; }
    [[nodiscard]] QString groupCode() const { return m_groupCode; }

    // The user, then the open group, then the tiles, then the totals.
    Q_INVOKABLE void initState();
    void getLoggedUser();
    void getClickedGroupDetails();
    void buildMenus();
    // Also the refresh button.
    Q_INVOKABLE void populateDashBoard();
    // A tap on the tile at position.
    Q_INVOKABLE void openTile(int position);

signals:
    void totalsChanged();
    // url: the endpoint path with its query; scope "personal".
    void openSpecificTransactions(const QString &title, const QString &url, const QString &scope);
    void openPendingTransactions();

private:
    void applyTotals(const QList<PersonalDashBoardData> &answer);

    QString m_firstName;
    QString m_phone;
    QString m_groupCode;
    bool m_loansModule = false;
    bool m_finesModule = false;
    bool m_loading = true;
    Totals m_totals;
};
