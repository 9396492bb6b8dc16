#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens and closes the application's pages. States and views ask for a page by what it shows
// (the open group's workspace, a category's transactions ...); the opened page's state builds
// its own requests. The page stack view (PageStack.qml) is the only code that pushes or pops.
//
// The system back action — the phone's back key, Escape and Alt+Left on desktop — comes
// here too, with one rule for every page: nothing happens while a loading dialog is open,
// the group list asks before the application is left, any other pushed page closes.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    // Phones have a back key; elsewhere the pages the workspace shows carry a back arrow too,
    // so that a mouse can always leave them.
    Q_PROPERTY(bool hasSystemBack READ hasSystemBack CONSTANT)

public:
    enum class Page {
        Groups,
        Workspace,
        Profile,
        AddTransaction,
        CategoryTransactions,
        PendingTransactions,
        AllMembers,
        AdminPanel,
        ManageTransactions,
        GroupSettings,
        MemberManagement,
        ReportViewer,
    };
    Q_ENUM(Page)

    // Whose transactions a category list shows.
    enum class Scope { Group, Personal };
    Q_ENUM(Scope)

    static Navigator &instance();
    // QML's Navigator is the application's instance; it belongs to the application.
    static Navigator *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] static bool hasSystemBack();

    // Pages above the login screen.
    [[nodiscard]] int depth() const { return int(m_pages.size()); }
    [[nodiscard]] QList<Page> pages() const { return m_pages; }

    // After a login: the user's groups, over the login screen.
    Q_INVOKABLE void openGroups();
    // The session's open group.
    Q_INVOKABLE void openWorkspace();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openAddTransaction();
    // category: the tile's position (0 for every category); title: the tile's title.
    Q_INVOKABLE void openCategoryTransactions(int category, Navigator::Scope scope,
                                              const QString &title);
    Q_INVOKABLE void openPendingTransactions();
    Q_INVOKABLE void openAllMembers();
    Q_INVOKABLE void openAdminPanel();
    // The administrators' transaction management.
    Q_INVOKABLE void openManageTransactions();
    Q_INVOKABLE void openGroupSettings();
    Q_INVOKABLE void openMemberManagement();
    // One report of the report list, with the options chosen there; the viewer's initial
    // properties are the map's keys.
    Q_INVOKABLE void openReportViewer(const QVariantMap &report);

    // The system back action, and every page's back arrow.
    Q_INVOKABLE void back();
    // The log-out icon: the question whether to leave the application.
    Q_INVOKABLE void askToExit();

    // A loading dialog opened or closed somewhere; back does nothing while one is open.
    void loadingShown();
    void loadingHidden();
    [[nodiscard]] bool loading() const { return m_loading > 0; }

    // Back to the login screen alone, with no dialog counted open: a new page stack starts
    // from here.
    Q_INVOKABLE void reset();

    // The session ended (Session::sessionEnded): every page above the login screen closes,
    // once however many requests the service refused, and the login screen says why.
    void returnToLogin();

signals:
    void depthChanged();
    // The view pushes the page with these initial properties.
    void pushRequested(Navigator::Page page, const QVariantMap &properties);
    void popRequested();
    void exitRequested();
    // Every page above the login screen is to close: the session has ended.
    void sessionEnded();

private:
    explicit Navigator(QObject *parent = nullptr);
    void open(Page page, const QVariantMap &properties = {});

    QList<Page> m_pages;
    int m_loading = 0;
};
