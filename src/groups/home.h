#pragma once

#include "tilescreenstate.h"

#include <QtQml/qqmlregistration.h>

// The group home: the open group's name, the available balance and one tile per category of
// the group's money with the group's total for it.
class HomeState : public TileScreenState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HomeState(QObject *parent = nullptr);

    // The open group's name.
    [[nodiscard]] QString title() const override;
    [[nodiscard]] QString headlineLabel() const override;
    [[nodiscard]] bool showsAdmin() const override;
    // Contributions, interest, fines and repaid loans, less the loans taken.
    [[nodiscard]] double available() const { return headline(); }

protected:
    [[nodiscard]] std::span<const Tile> tileTable() const override;
    [[nodiscard]] double headlineOf(const Totals &totals) const override;
    [[nodiscard]] Navigator::Scope scope() const override { return Navigator::Scope::Group; }
    void loadTotals() override;
};
