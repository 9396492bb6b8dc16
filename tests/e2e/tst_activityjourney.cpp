// A member of a demo group opens the Activity tab, posts a broadcast to the group and finds it
// at the top of the feed; with the list view switched on in the settings, the feed shows
// plain cards. Against the real devserver on an ephemeral loopback port; with
// KOVALO_SCREENSHOT_DIR set, the screens are saved there.

#include "journey.h"

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

class TestActivityJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourneys("tst_activityjourney"); }
    void init() { startJourney(); }
    void cleanupTestCase() { QSettings().clear(); }

    void memberPostsABroadcastAndSeesItInTheFeed()
    {
        DevServer server(demoData());
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());

        // Muthoni Njeri, an ordinary member of Umoja Women Chama.
        logIn(app, QStringLiteral("0734567890"), QStringLiteral("1234"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));

        QVERIFY(app.click(QStringLiteral("tab_activity")));
        QVERIFY(app.waitFor(QStringLiteral("ActivityHome")));
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("Activity"));
        // The demo group has a feed; without the list option it is a timeline.
        QVERIFY(app.waitFor(QStringLiteral("activityTile_0")));
        QVERIFY(app.find(QStringLiteral("activityCard_0")) == nullptr);
        app.screenshot(QStringLiteral("activity-timeline"));

        QVERIFY(app.click(QStringLiteral("chatButton")));
        QVERIFY(app.waitFor(QStringLiteral("postSubjectField")));
        QTRY_VERIFY(app.find(QStringLiteral("postDialog"))->property("opened").toBool());
        QVERIFY(app.type(QStringLiteral("postSubjectField"), QStringLiteral("Harambee")));
        QVERIFY(app.type(QStringLiteral("postMessageField"),
                         QStringLiteral("Bring your pledges on Saturday")));
        QCOMPARE(app.text(QStringLiteral("postSubjectField")), QStringLiteral("HARAMBEE"));
        app.screenshot(QStringLiteral("activity-post-dialog"));

        QVERIFY(app.click(QStringLiteral("postButton")));
        QVERIFY(app.waitFor(QStringLiteral("resultOk")));
        QCOMPARE(app.item(QStringLiteral("resultIcon"))->property("name").toString(),
                 QStringLiteral("check_circle"));
        QVERIFY(!app.text(QStringLiteral("resultMessage")).isEmpty());
        app.screenshot(QStringLiteral("activity-posted"));
        QVERIFY(app.click(QStringLiteral("resultOk")));

        // "Ok" closes the dialog and loads the feed again, the new post first.
        QObject *dialog = findNamed(app.window(), QStringLiteral("postDialog"), false);
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *tile = app.item(QStringLiteral("activityTile_0"));
                return tile && app.text(app.itemIn(tile, QStringLiteral("titleText"))) ==
                                   QStringLiteral("HARAMBEE");
            },
            10000));
        QQuickItem *tile = app.item(QStringLiteral("activityTile_0"));
        QCOMPARE(app.text(app.itemIn(tile, QStringLiteral("descriptionText"))),
                 QStringLiteral("Bring your pledges on Saturday"));
        QCOMPARE(app.text(app.itemIn(tile, QStringLiteral("nameText"))),
                 QStringLiteral("Muthoni Njeri"));
        QCOMPARE(app.text(app.itemIn(tile, QStringLiteral("categoryText"))),
                 QStringLiteral("Member Broadcast"));

        // The search finds the post by its message.
        QVERIFY(app.type(QStringLiteral("searchField"), QStringLiteral("PLEDGES")));
        QTRY_VERIFY(app.item(QStringLiteral("activityTile_1")) == nullptr);
        QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("activityTile_0")),
                                     QStringLiteral("titleText"))),
                 QStringLiteral("HARAMBEE"));

        // The list option of the settings shows plain cards on the next visit.
        QVERIFY(app.click(QStringLiteral("tab_settings")));
        QVERIFY(app.waitFor(QStringLiteral("timelineRow")));
        QVERIFY(app.click(QStringLiteral("timelineRowSwitch")));
        QTRY_VERIFY(Session::instance().deviceOption(Session::DeviceOption::TimeLine));
        QVERIFY(app.click(QStringLiteral("tab_activity")));
        QVERIFY(app.waitFor(QStringLiteral("activityCard_0")));
        QVERIFY(app.find(QStringLiteral("activityTile_0")) == nullptr);
        QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("activityCard_0")),
                                     QStringLiteral("titleText"))),
                 QStringLiteral("HARAMBEE"));
        app.screenshot(QStringLiteral("activity-list"));
    }
};

QTEST_MAIN(TestActivityJourney)
#include "tst_activityjourney.moc"
