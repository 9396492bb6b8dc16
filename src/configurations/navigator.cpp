/*
 * Keeps the app's page stack as a list of Page values and asks the view, through signals, to push
 * or pop, so that the list and the view stay the same depth. Every open method goes through open,
 * which appends and then emits. back pops unless loading() is true or no page is open, and asks to
 * exit instead when the top is Groups. When Session ends, the list is cleared and sessionEnded is
 * passed on to the view; reset also zeroes the loading count.
 */
#include "navigator.h"

#include "session.h"

#include <QCoreApplication>
#include <QJSEngine>

Navigator::Navigator(QObject *parent) : QObject(parent)
{
    connect(&Session::instance(), &Session::sessionEnded, this, &Navigator::returnToLogin);
}

Navigator &Navigator::instance()
{
    // Created on first use and parented to the application, so a QCoreApplication must exist
    // before the first call.
    static Navigator *navigator = new Navigator(QCoreApplication::instance());
    return *navigator;
}

Navigator *Navigator::create(QQmlEngine * /*qmlEngine*/, QJSEngine * /*jsEngine*/)
{
    Navigator *navigator = &instance();
    // The QML engine must not delete the one shared instance that C++ code also uses.
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

bool Navigator::hasSystemBack()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

void Navigator::open(Page page, const QVariantMap &properties)
{
    // Appended before the signals, so a handler that reads the depth already counts the new page.
    m_pages.append(page);
    emit pushRequested(page, properties);
    emit depthChanged();
}

void Navigator::openGroups()
{
    open(Page::Groups);
}

void Navigator::openWorkspace()
{
    open(Page::Workspace);
}

void Navigator::openProfile()
{
    open(Page::Profile);
}

void Navigator::openAddTransaction()
{
    open(Page::AddTransaction);
}

void Navigator::openCategoryTransactions(int category, Scope scope, const QString &title)
{
    open(Page::CategoryTransactions, {{QStringLiteral("category"), category},
                                      {QStringLiteral("scope"), static_cast<int>(scope)},
                                      {QStringLiteral("heading"), title}});
}

void Navigator::openPendingTransactions()
{
    open(Page::PendingTransactions);
}

void Navigator::openAllMembers()
{
    open(Page::AllMembers);
}

void Navigator::openAdminPanel()
{
    open(Page::AdminPanel);
}

void Navigator::openManageTransactions()
{
    open(Page::ManageTransactions);
}

void Navigator::openGroupSettings()
{
    open(Page::GroupSettings);
}

void Navigator::openMemberManagement()
{
    open(Page::MemberManagement);
}

void Navigator::openReportViewer(const QVariantMap &report)
{
    open(Page::ReportViewer, report);
}

void Navigator::back()
{
    if (loading() || m_pages.isEmpty())
        return;
    // The group list is the bottom of the way back: below it is the login the user left.
    if (m_pages.last() == Page::Groups) {
        emit exitRequested();
        return;
    }
    m_pages.removeLast();
    emit popRequested();
    emit depthChanged();
}

void Navigator::askToExit()
{
    emit exitRequested();
}

void Navigator::loadingShown()
{
    ++m_loading;
}

void Navigator::loadingHidden()
{
    if (m_loading > 0)
        --m_loading;
}

void Navigator::returnToLogin()
{
    // Loading dialogs of the closing pages are uncounted as their screens go.
    const bool hadPages = !m_pages.isEmpty();
    m_pages.clear();
    emit sessionEnded();
    if (hadPages)
        emit depthChanged();
}

void Navigator::reset()
{
    // The loading count is zeroed even when no page is open.
    m_loading = 0;
    if (m_pages.isEmpty())
        return;
    m_pages.clear();
    emit depthChanged();
}
