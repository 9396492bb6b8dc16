/*
 * Small helpers for the two tile screens: the month word for titles, ordering tiles and converting
 * them for QML, and an all-or-nothing read of numeric totals.
 */
#include "tiles.h"

#include "formatting.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tiles {

QString monthName(const QDateTime &now)
{
    const QString month = Formatting::getCurrentMonth(now).toLower();
    // Lowered first so any casing from getCurrentMonth ends as "March"; an empty month stays empty
    // instead of being indexed.
    return month.isEmpty() ? month : month.front().toUpper() + month.mid(1);
}

void sortByPosition(QList<MainMenu> &tiles)
{
    // Stable, so tiles that share a position keep the order they were added in.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const MainMenu &a, const MainMenu &b) { return a.position < b.position; });
}

QVariantList toVariantList(const QList<MainMenu> &tiles, std::initializer_list<int> withoutValue)
{
    QVariantList list;
    list.reserve(tiles.size());
    for (const MainMenu &tile : tiles) {
        const bool showsValue = std::find(withoutValue.begin(), withoutValue.end(),
                                          tile.position) == withoutValue.end();
        list.append(QVariantMap{
            {QStringLiteral("icon"), tile.icon},
            {QStringLiteral("title"), tile.title},
            {QStringLiteral("description"), tile.description},
            {QStringLiteral("amount"), tile.amount},
            {QStringLiteral("position"), tile.position},
            {QStringLiteral("showsValue"), showsValue},
        });
    }
    return list;
}

bool readAmounts(std::initializer_list<AmountField> fields)
{
    std::vector<double> values;
    values.reserve(fields.size());
    // The first pass parses every text into values; a NaN or an infinity fails just like text that
    // is not a number.
    for (const auto &[text, target] : fields) {
        bool ok = false;
        const double value = text->toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        values.push_back(value);
    }
    auto value = values.cbegin();
    // The second pass writes in the same order as fields, so each value lands in its own target.
    for (const auto &field : fields)
        *field.second = *value++;
    return true;
}

} // namespace Tiles
