#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The workspace of one open group: which tabs its bottom navigation offers and which is
// selected. The role and reports option of the open group are kept at file level and carried
// between openings, so a workspace first shows the tabs of the group opened before until the
// stored group has been read.
class DashBoardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // One map per tab, in order: key ("home", "activity", "account", "reports", "settings"),
    // label and icon.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    // The key of the page shown now.
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectedKeyChanged)
    Q_PROPERTY(bool homePresent READ homePresent NOTIFY tabsChanged)

public:
    explicit DashBoardState(QObject *parent = nullptr);

    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    [[nodiscard]] QString selectedKey() const;
    [[nodiscard]] bool homePresent() const;

    Q_INVOKABLE void initState();
    void getClickedGroupDetails();
    Q_INVOKABLE void onItemTapped(int index);

    // The file-level values, for tests that start from a fresh process's state.
    static void resetCarriedValues();

signals:
    void tabsChanged();
    void selectedTabChanged();
    void selectedKeyChanged();

private:
    void changed(const QString &keyBefore);

    int m_selectedTab = 0;
};
