// The service ends the session (HTTP 401) while the user is inside the app: whatever was
// asked — a list, a command sent from a form, the several loads of a group opening at once —
// the app goes back to the login screen once, says why, keeps the phone and no PIN, and a new
// login works with the new session's token.

#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "navigator.h"
#include "scriptedserver.h"
#include "session.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

QByteArray loggedIn(const QByteArray &token)
{
    return "{\"code\":1,\"message\":\"Welcome\",\"token\":\"" + token +
           "\",\"userdetails\":[{\"fname\":\"Amina\",\"lname\":\"Otieno\","
           "\"phone\":\"0712345678\",\"image\":\"amina.png\"}]}";
}

const QByteArray kOneGroup =
    "[{\"groupCode\":\"48213\",\"groupName\":\"Umoja\",\"groupImage\":\"u.png\","
    "\"groupMembers\":\"3\",\"groupCreateDate\":\"2023-04-01 09:30:00\",\"userRole\":\"1\","
    "\"userActive\":\"1\",\"loansModule\":\"1\",\"groupFines\":\"0\",\"accessAllReports\":\"0\"}]";

const QByteArray kRefused = "{\"code\":0,\"message\":\"Log in first\"}";

enum class Refused { GroupList, CreateGroup, GroupOpening };

} // namespace

Q_DECLARE_METATYPE(Refused)

class TestSessionEnd : public QObject
{
    Q_OBJECT

private:
    // A list delegate: in the item tree, not among the view's QObject children.
    static QQuickItem *groupName(const AppRoot &root)
    {
        return findItem(root.window()->contentItem(), QStringLiteral("groupNameText"));
    }

    // A tap once no loading dialog is left: a closing one stays modal until it has faded out.
    static bool tap(const AppRoot &root, QQuickItem *target)
    {
        const bool free = QTest::qWaitFor(
            [&root] {
                const auto dialogs =
                    root.window()->findChildren<QObject *>(QStringLiteral("loadingDialog"));
                return std::none_of(dialogs.cbegin(), dialogs.cend(), [](const QObject *dialog) {
                    return dialog->property("visible").toBool();
                });
            },
            5000);
        if (!free || !target)
            return false;
        root.click(target);
        return true;
    }
    static bool tap(const AppRoot &root, const QString &name) { return tap(root, root.find(name)); }

    static bool logIn(const AppRoot &root, const QString &pin)
    {
        return root.type(QStringLiteral("pinField"), pin) &&
               tap(root, QStringLiteral("loginButton")) &&
               root.waitForScreen(QStringLiteral("MyGroups"));
    }

private slots:
    void initTestCase() { AppFonts::registerFonts(); }
    void init() { Fixtures::isolatePreferences(); }

    void refusalReturnsToLoginOnce_data()
    {
        QTest::addColumn<Refused>("refused");
        QTest::newRow("the group list") << Refused::GroupList;
        QTest::newRow("a group being created") << Refused::CreateGroup;
        QTest::newRow("the loads of a group opening") << Refused::GroupOpening;
    }

    void refusalReturnsToLoginOnce()
    {
        QFETCH(Refused, refused);
        ScriptedServer server;
        server.useAsService();
        server.enqueue("login.php", Reply::json(200, loggedIn("first-session")));
        server.enqueue("login.php", Reply::json(200, loggedIn("second-session")));
        server.enqueue("getgroups.php", refused == Refused::GroupList
                                            ? Reply::json(401, kRefused)
                                            : Reply::json(200, kOneGroup));
        server.route("creategroup.php", Reply::json(401, kRefused));
        // Opening a group sends its statistics and the home page's first load together; both
        // are refused, the answers held back so that they meet.
        for (const char *endpoint : {"usageStatistics.php", "dashboard.php"})
            server.route(endpoint, Reply::json(401, kRefused).after(400));

        AppRoot root;
        QVERIFY(root.show());
        QSignalSpy returned(&Navigator::instance(), &Navigator::sessionEnded);
        QVERIFY(root.type(QStringLiteral("phoneField"), QStringLiteral("0712345678")));
        QVERIFY(root.type(QStringLiteral("pinField"), QStringLiteral("1234")));
        QVERIFY(tap(root, QStringLiteral("loginButton")));
        if (refused != Refused::GroupList) {
            QVERIFY(root.waitForScreen(QStringLiteral("MyGroups")));
            QTRY_VERIFY(groupName(root));
        }

        if (refused == Refused::CreateGroup) {
            QVERIFY(tap(root, QStringLiteral("createGroupButton")));
            auto *dialog = root.find<QObject>(QStringLiteral("createGroupDialog"));
            QTRY_VERIFY(dialog->property("opened").toBool());
            QVERIFY(root.type(QStringLiteral("groupNameField"), QStringLiteral("JAMII")));
            QVERIFY(root.type(QStringLiteral("groupSizeField"), QStringLiteral("12")));
            QVERIFY(tap(root, QStringLiteral("createButton")));
        } else if (refused == Refused::GroupOpening) {
            QVERIFY(tap(root, groupName(root)));
        }

        QTRY_COMPARE(returned.count(), 1);
        QVERIFY(root.waitForScreen(QStringLiteral("LoginSignUpScreen")));
        QCOMPARE(Navigator::instance().depth(), 0);
        auto *snackBar = root.find<QObject>(QStringLiteral("snackBar"));
        QVERIFY(snackBar);
        QTRY_COMPARE(snackBar->property("message").toString(),
                     QStringLiteral("Your session has ended. Please log in again."));
        QCOMPARE(root.find(QStringLiteral("phoneField"))->property("text").toString(),
                 QStringLiteral("0712345678"));
        QCOMPARE(root.find(QStringLiteral("pinField"))->property("text").toString(), QString());
        if (const QString dir = qEnvironmentVariable("KOVALO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            root.window()->grabWindow().save(
                QDir(dir).filePath(QStringLiteral("session-ended-%1.png").arg(int(refused))));
        }
        // Let every refused request come back: still one way back, and no loading dialog left.
        QTest::qWait(300);
        QCOMPARE(returned.count(), 1);
        QVERIFY(!Navigator::instance().loading());
        for (QObject *dialog :
             root.window()->findChildren<QObject *>(QStringLiteral("loadingDialog")))
            QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(Session::instance().token().isEmpty());
        // What was typed into the form being sent is kept for the next opening of its dialog.
        if (refused == Refused::CreateGroup) {
            QCOMPARE(Session::instance().carried().newGroupName, QStringLiteral("JAMII"));
            QCOMPARE(Session::instance().carried().newGroupSize, QStringLiteral("12"));
        }
        if (refused == Refused::GroupOpening) {
            QCOMPARE(server.requestsTo("usageStatistics.php").size(), 1);
            QCOMPARE(server.requestsTo("dashboard.php").size(), 1);
            QCOMPARE(server.requestsTo("dashboard.php").constFirst().header("Authorization"),
                     QByteArray("Bearer first-session"));
        }

        // The next login opens a new session, whose token the next requests carry.
        const int sentBefore = int(server.requests().size());
        server.route("getgroups.php", Reply::json(200, kOneGroup));
        QVERIFY(logIn(root, QStringLiteral("1234")));
        QTRY_VERIFY(server.requests().size() > sentBefore + 1);
        const RecordedRequest groups = server.requestsTo("getgroups.php").constLast();
        QCOMPARE(groups.header("Authorization"), QByteArray("Bearer second-session"));
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
