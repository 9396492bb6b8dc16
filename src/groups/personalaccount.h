#pragma once

#include "tilescreenstate.h"

#include <QtQml/qqmlregistration.h>

// The member's own view of the open group: savings in the header and one tile per category of
// the member's own money.
class PersonalAccountState : public TileScreenState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PersonalAccountState(QObject *parent = nullptr);

    // Empty until the totals have arrived, then "<first name>'s Account".
    [[nodiscard]] QString title() const override;
    [[nodiscard]] QString headlineLabel() const override;
    // The member's contributions.
    [[nodiscard]] double savings() const { return headline(); }

protected:
    [[nodiscard]] std::span<const Tile> tileTable() const override;
    [[nodiscard]] double headlineOf(const Totals &totals) const override;
    [[nodiscard]] Navigator::Scope scope() const override { return Navigator::Scope::Personal; }
    void loadTotals() override;
};
