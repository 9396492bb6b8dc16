#pragma once

#include "screenstate.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The workspace of the open group: which tabs its bottom navigation offers and which is
// selected. The Home tab is withheld from an ordinary member of a group whose members see
// only their own reports.
class WorkspaceState : public ScreenState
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
    explicit WorkspaceState(QObject *parent = nullptr);

    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    [[nodiscard]] QString selectedKey() const;
    [[nodiscard]] bool homePresent() const;

    // A tap on the tab at index.
    Q_INVOKABLE void selectTab(int index);

signals:
    void tabsChanged();
    void selectedTabChanged();
    void selectedKeyChanged();

private:
    int m_selectedTab = 0;
};
