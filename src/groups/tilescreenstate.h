#pragma once

#include "mainmenu.h"
#include "screenstate.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>

// The part the group home and the personal account share: the user's picture, the menu tiles
// with their totals, and the clock the month tile is named by.
class TileScreenState : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)

public:
    explicit TileScreenState(QObject *parent = nullptr);

    [[nodiscard]] QVariantList tiles() const { return m_tileList; }
    [[nodiscard]] const QList<MainMenu> &menus() const { return m_menus; }
    [[nodiscard]] QUrl pictureUrl() const { return m_pictureUrl; }

    // The month tile is named after the month of now; an invalid value means the clock.
    void setNow(const QDateTime &now) { m_now = now; }
    [[nodiscard]] QDateTime now() const;

    // Why a load left the figures as they were; the view shows it with a retry action.
    static QString staleFiguresMessage(const QString &reason);

signals:
    void tilesChanged();
    void pictureChanged();

protected:
    void setMenus(QList<MainMenu> menus, std::initializer_list<int> withoutValue);
    void setPicture(const QString &image);
    [[nodiscard]] const MainMenu *menuAt(int position) const;

private:
    QList<MainMenu> m_menus;
    QVariantList m_tileList;
    QUrl m_pictureUrl;
    QDateTime m_now;
};
