#include "tilescreenstate.h"

#include "pictures.h"
#include "tiles.h"

#include <utility>

TileScreenState::TileScreenState(QObject *parent) : ScreenState(parent) {}

QDateTime TileScreenState::now() const
{
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

QString TileScreenState::staleFiguresMessage(const QString &reason)
{
    return reason + QStringLiteral("\nThe figures shown are not up to date.");
}

void TileScreenState::setMenus(QList<MainMenu> menus, std::initializer_list<int> withoutValue)
{
    Tiles::sortByPosition(menus);
    m_menus = std::move(menus);
    m_tileList = Tiles::toVariantList(m_menus, withoutValue);
    emit tilesChanged();
}

void TileScreenState::setPicture(const QString &image)
{
    const QUrl url = image.isEmpty() ? QUrl() : Pictures::profilePicture(image);
    if (url == m_pictureUrl)
        return;
    m_pictureUrl = url;
    emit pictureChanged();
}

const MainMenu *TileScreenState::menuAt(int position) const
{
    for (const MainMenu &menu : m_menus) {
        if (menu.position == position)
            return &menu;
    }
    return nullptr;
}
