// An administrator's journey through the administration panel and the group settings, against
// the real devserver with its demo data. With KOVALO_SCREENSHOT_DIR set, every screen and
// dialog visited is saved there as a PNG.

#include "journey.h"

// Links the Kovalo QML plugin into the test binary, so the engine in App can resolve the module
// behind qrc:/Kovalo/Main.qml.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

class TestAdminJourney : public QObject
{
    Q_OBJECT

private slots:
    // Gives this file its own application name under test-mode paths, so its QSettings stay apart
    // from those of the other journey binaries.
    void initTestCase() { startJourneys("tst_adminjourney"); }
    // Each journey starts logged out, with no group open and with empty preferences.
    void init() { startJourney(); }
    // Removes the preferences the last journey left under this file's application name.
    void cleanupTestCase() { QSettings().clear(); }

    // Turns the fines module off through the group settings screen, then checks the change on the
    // server and on the group home. On the way it opens the panel's message and event dialogs and
    // cancels each one.
    void administratorSwitchesTheFinesModuleOff()
    {
        // The demo seed supplies group 48213 and the administrator whose phone is logged in below.
        DevServer server(demoData());
        QVERIFY(useServer(server));
        // Reads the group's groupFines field straight from the server, in a session of its own.
        // The check then does not depend on what the client believes it saved.
        const auto finesFlag = [&server] {
            return server.getJson(QStringLiteral("getspecificgroup.php?groupCode=48213"))
                .array()
                .first()
                .toObject()
                .value(QStringLiteral("groupFines"))
                .toString();
        };
        // The flag starts at "1", so the "0" seen later can only come from the switch.
        QCOMPARE(finesFlag(), QStringLiteral("1"));

        App app;
        QVERIFY(app.opened());
        // The demo administrator, the same phone that getJson uses by default.
        logIn(app, QStringLiteral("0712345678"), QStringLiteral("1234"));
        // logIn's QVERIFYs return only from logIn itself, so the journey has to stop here on its
        // own.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        // itemIn searches only inside this card, so the click cannot land on the name text of
        // another group.
        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        // The group's two fine tiles: fines paid and unpaid fines.
        QVERIFY(app.waitFor(QStringLiteral("tile_4")));
        // Both fine tiles are present before the change, so their absence at the end means
        // something.
        QVERIFY(app.find(QStringLiteral("tile_8")));

        QVERIFY(app.click(QStringLiteral("adminButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("AdminPanel")));
        // adminTile5 is the last tile used below; waiting for it means the panel is filled in
        // before the screenshot.
        QVERIFY(app.waitFor(QStringLiteral("adminTile5")));
        app.screenshot(QStringLiteral("admin-panel"));

        // The panel's own dialogs, filled in and left without sending.
        QVERIFY(app.click(QStringLiteral("adminTile4")));
        // The subject field appears only once the message dialog is open.
        QVERIFY(app.waitFor(QStringLiteral("subjectField")));
        QVERIFY(app.type(QStringLiteral("subjectField"), QStringLiteral("meeting")));
        // The field shows the typed subject in upper case.
        QCOMPARE(app.text(QStringLiteral("subjectField")), QStringLiteral("MEETING"));
        QVERIFY(app.type(QStringLiteral("messageField"),
                         QStringLiteral("Our meeting is on Saturday at 10")));
        // The counter counts every character, spaces included: "Our meeting is on Saturday at 10"
        // has 32.
        QCOMPARE(app.text(QStringLiteral("messageCharacters")), QStringLiteral("Characters 32"));
        app.screenshot(QStringLiteral("send-message"));
        QVERIFY(app.click(QStringLiteral("sendButtonCancel")));
        // Wait until the dialog is gone, so the next tap cannot land on it.
        QTRY_VERIFY(app.find(QStringLiteral("subjectField")) == nullptr);

        QVERIFY(app.click(QStringLiteral("adminTile5")));
        QVERIFY(app.waitFor(QStringLiteral("memberBox")));
        // The member box is filled from the server; typing before it has entries would race that
        // load.
        QTRY_VERIFY(app.item(QStringLiteral("memberBox"))->property("count").toInt() > 0);
        QVERIFY(app.type(QStringLiteral("eventTitleField"), QStringLiteral("funeral")));
        QVERIFY(app.type(QStringLiteral("eventDescriptionField"), QStringLiteral("For the family")));
        app.screenshot(QStringLiteral("add-event"));
        // The end date opens a date picker on top of the event dialog.
        QVERIFY(app.click(QStringLiteral("endDateButton")));
        QVERIFY(app.waitFor(QStringLiteral("datePickerCancel")));
        app.screenshot(QStringLiteral("add-event-date-picker"));
        QVERIFY(app.click(QStringLiteral("datePickerCancel")));
        // The picker must be closed before the dialog's own Cancel can be reached.
        QTRY_VERIFY(app.find(QStringLiteral("datePickerCancel")) == nullptr);
        QVERIFY(app.click(QStringLiteral("addEventButtonCancel")));
        QTRY_VERIFY(app.find(QStringLiteral("memberBox")) == nullptr);

        // Group settings: the fines module off.
        QVERIFY(app.click(QStringLiteral("adminTile1")));
        // The settings screen loads the group from the server. Once the group name appears, the
        // switches show the server's values.
        QVERIFY(app.waitForScreen(QStringLiteral("GroupSettings")));
        QTRY_COMPARE_WITH_TIMEOUT(app.text(QStringLiteral("groupName")),
                                  QStringLiteral("Umoja Women Chama"), 10000);
        // The switch starts checked, matching the "1" read at the start.
        QVERIFY(app.item(QStringLiteral("finesSwitch"))->property("checked").toBool());
        app.screenshot(QStringLiteral("group-settings"));
        QVERIFY(app.click(QStringLiteral("finesSwitch")));
        // Polls the server for up to 10 s until the click has been saved there as "0".
        QTRY_COMPARE_WITH_TIMEOUT(finesFlag(), QStringLiteral("0"), 10000);
        // The switch follows the saved value.
        QTRY_VERIFY(!app.item(QStringLiteral("finesSwitch"))->property("checked").toBool());
        app.screenshot(QStringLiteral("group-settings-fines-off"));

        // Reminders on show the day picker; edit mode shows the logo and rate buttons.
        QVERIFY(app.find(QStringLiteral("saveDateButton")) == nullptr);
        // The day picker and its save button are shown only while reminders are on.
        QVERIFY(app.click(QStringLiteral("contributionRemindersSwitch")));
        QVERIFY(app.waitFor(QStringLiteral("saveDateButton")));
        // The screenshot does not scroll, so the button is brought into view first.
        App::bringIntoView(app.item(QStringLiteral("saveDateButton")));
        app.screenshot(QStringLiteral("group-settings-reminders"));
        QVERIFY(app.find(QStringLiteral("logoButton")) == nullptr);
        // The logo and rate buttons exist only in edit mode.
        QVERIFY(app.click(QStringLiteral("editButton")));
        QVERIFY(app.waitFor(QStringLiteral("logoButton")));
        QVERIFY(app.find(QStringLiteral("interestButton")));
        App::bringIntoView(app.item(QStringLiteral("logoButton")));
        app.screenshot(QStringLiteral("group-settings-edit"));

        // Back on the group home the fine tiles are gone, the others stay.
        QVERIFY(app.click(QStringLiteral("backButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("AdminPanel")));
        QVERIFY(app.click(QStringLiteral("backButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        // The home drops the fine tiles after the module is switched off, and tile_1 stays, so the
        // tiles were not simply all removed.
        QTRY_VERIFY(app.find(QStringLiteral("tile_4")) == nullptr);
        QVERIFY(app.find(QStringLiteral("tile_8")) == nullptr);
        QVERIFY(app.find(QStringLiteral("tile_1")));
        app.screenshot(QStringLiteral("home-without-fines"));
    }
};

// Creates the application object and runs the private slots in order: initTestCase, then init
// before each journey, then cleanupTestCase.
QTEST_MAIN(TestAdminJourney)
#include "tst_adminjourney.moc"
