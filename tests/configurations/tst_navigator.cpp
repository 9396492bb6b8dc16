#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "navigator.h"
#include "scriptedserver.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using Open = std::function<void()>;
Q_DECLARE_METATYPE(Open)

namespace {

const QString phone = QStringLiteral("0712345678");

bool isVisible(QObject *popup)
{
    return popup && popup->property("visible").toBool();
}

} // namespace

// The system back action on desktop: Escape and Alt+Left, one rule for every page.
class TestNavigator : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    std::unique_ptr<AppRoot> m_root;

    // The application on the open group's workspace, above the group list.
    bool startInWorkspace()
    {
        m_root = std::make_unique<AppRoot>();
        if (!m_root->show())
            return false;
        Navigator::instance().openGroups();
        if (!m_root->waitForScreen(QStringLiteral("MyGroups")))
            return false;
        Navigator::instance().openWorkspace();
        return m_root->waitForScreen(QStringLiteral("Workspace"));
    }

private slots:
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("1"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        // Every load stays unanswered: the pages are under test, not their lists.
        for (const char *endpoint : {"getgroups.php", "dashboard.php", "personal_dashboard.php",
                                     "getprofile.php", "joingroup.php"})
            m_server->route(endpoint, Reply::never());
    }

    void cleanup()
    {
        m_root.reset();
        m_server.reset();
    }

    void backKeyClosesEachPushedPage_data()
    {
        QTest::addColumn<Open>("open");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");

        Navigator &n = Navigator::instance();
        const QList<std::tuple<const char *, Open>> pages{
            {"Profile", [&n] { n.openProfile(); }},
            {"AddTransaction", [&n] { n.openAddTransaction(); }},
            {"CategoryTransactions",
             [&n] {
                 n.openCategoryTransactions(3, Navigator::Scope::Group,
                                            QStringLiteral("Loans Repaid"));
             }},
            {"ManagePersonalPendingTransactions", [&n] { n.openPendingTransactions(); }},
            {"AllMembers", [&n] { n.openAllMembers(); }},
            {"AdminPanel", [&n] { n.openAdminPanel(); }},
            {"ManageTransactions", [&n] { n.openManageTransactions(); }},
        };
        for (const auto &[name, open] : pages) {
            QTest::addRow("%s, Escape", name)
                << open << QString::fromLatin1(name) << int(Qt::Key_Escape) << int(Qt::NoModifier);
            QTest::addRow("%s, Alt+Left", name)
                << open << QString::fromLatin1(name) << int(Qt::Key_Left) << int(Qt::AltModifier);
        }
    }

    // Each page opened over the workspace has an app bar with a back arrow, and the back
    // key returns to the workspace beneath it.
    void backKeyClosesEachPushedPage()
    {
        QFETCH(Open, open);
        QFETCH(QString, page);
        QFETCH(int, key);
        QFETCH(int, modifiers);

        QVERIFY(startInWorkspace());
        open();
        QVERIFY(m_root->waitForScreen(page));
        QQuickItem *current = m_root->currentPage();
        auto *backButton = current->findChild<QQuickItem *>(QStringLiteral("backButton"));
        QVERIFY2(backButton && backButton->isVisible(), qPrintable(page));

        QTest::keyClick(m_root->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(m_root->waitForScreen(QStringLiteral("Workspace")));
        QCOMPARE(Navigator::instance().depth(), 2);

        // The arrow does the same.
        open();
        QVERIFY(m_root->waitForScreen(page));
        m_root->click(m_root->currentPage()->findChild<QQuickItem *>(QStringLiteral("backButton")));
        QVERIFY(m_root->waitForScreen(QStringLiteral("Workspace")));
    }

    // The workspace goes back to the group list, which asks before the application is left.
    void groupListAsksBeforeLeaving()
    {
        QVERIFY(startInWorkspace());
        // Without a back key, the tab's app bar has the arrow.
        auto *arrow = m_root->currentPage()->findChild<QQuickItem *>(QStringLiteral("backButton"));
        QVERIFY(arrow && arrow->isVisible());
        m_root->click(arrow);
        QVERIFY(m_root->waitForScreen(QStringLiteral("MyGroups")));
        Navigator::instance().openWorkspace();
        QVERIFY(m_root->waitForScreen(QStringLiteral("Workspace")));

        QTest::keyClick(m_root->window(), Qt::Key_Escape);
        QVERIFY(m_root->waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(!isVisible(m_root->find<QObject>(QStringLiteral("exitPopup"))));

        QTest::keyClick(m_root->window(), Qt::Key_Escape);
        auto *exit = m_root->find<QObject>(QStringLiteral("exitPopup"));
        QTRY_VERIFY(isVisible(exit));
        QCOMPARE(m_root->currentScreen(), QStringLiteral("MyGroups"));
        QCOMPARE(Navigator::instance().depth(), 1);

        // Escape answers the question with "No"; the list stays.
        QTest::keyClick(m_root->window(), Qt::Key_Escape);
        QTRY_VERIFY(!isVisible(exit));
        QCOMPARE(m_root->currentScreen(), QStringLiteral("MyGroups"));
    }

    // While a loading dialog is open the back action does nothing at all.
    void loadingDialogHoldsTheBackAction()
    {
        QVERIFY(startInWorkspace());
        QTest::keyClick(m_root->window(), Qt::Key_Escape);
        QVERIFY(m_root->waitForScreen(QStringLiteral("MyGroups")));

        auto *groups = m_root->find<QObject>(QStringLiteral("myGroupsState"));
        QVERIFY(groups);
        groups->setProperty("codeText", QStringLiteral("48213"));
        QVERIFY(QMetaObject::invokeMethod(groups, "joinPressed"));
        auto *loading = m_root->find<QObject>(QStringLiteral("loadingDialog"));
        QTRY_VERIFY(loading && loading->property("opened").toBool());

        for (const auto &[key, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::AltModifier}})
            QTest::keyClick(m_root->window(), key, modifiers);
        // Also when the key reaches the navigator some other way.
        Navigator::instance().back();
        QTest::qWait(100);
        QVERIFY(loading->property("opened").toBool());
        QVERIFY(!isVisible(m_root->find<QObject>(QStringLiteral("exitPopup"))));
        QCOMPARE(m_root->currentScreen(), QStringLiteral("MyGroups"));
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
