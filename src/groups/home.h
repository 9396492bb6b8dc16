#pragma once

#include "tilescreenstate.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct DashBoardData;

// The group home: the open group's name, the available balance and one tile per category of
// the group's money with the group's total for it.
class HomeState : public TileScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString role READ role NOTIFY groupChanged)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupChanged)
    Q_PROPERTY(QString groupCode READ groupCode NOTIFY groupChanged)
    // Roles "1" and "2" reach the administration panel.
    Q_PROPERTY(bool showsAdmin READ showsAdmin NOTIFY groupChanged)
    Q_PROPERTY(double available READ available NOTIFY totalsChanged)

public:
    struct Totals
    {
        double contributions = 0;
        double interestPaid = 0;
        double membershipFees = 0;
        double finesPaid = 0;
        double loansRepaid = 0;
        double groupExpenses = 0;
        double unpaidFines = 0;
        double unpaidLoans = 0;
        double unpaidInterest = 0;
        double loansTaken = 0;
        double interestThisMonth = 0;
    };

    explicit HomeState(QObject *parent = nullptr);

    [[nodiscard]] QString role() const { return m_role; }
    [[nodiscard]] QString groupName() const { return m_groupName; }
    [[nodiscard]] QString groupCode() const { return m_groupCode; }
    [[nodiscard]] bool showsAdmin() const;
    [[nodiscard]] double available() const { return m_available; }
    [[nodiscard]] const Totals &totals() const { return m_totals; }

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
    void groupChanged();
    void totalsChanged();
    // url: the endpoint path with its query; scope "group".
    void openSpecificTransactions(const QString &title, const QString &url, const QString &scope);
    void openAllMembers();

private:
    void applyTotals(const QList<DashBoardData> &answer);

    QString m_role;
    QString m_groupName;
    QString m_groupCode;
    bool m_loansModule = false;
    bool m_membershipFeeModule = false;
    bool m_finesModule = false;
    bool m_expensesModule = false;
    Totals m_totals;
    double m_available = 0;
};
