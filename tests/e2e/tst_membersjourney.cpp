// An administrator of a demo group corrects a member's name in member management, and the
// member directory of the group home shows the new name. With KOVALO_SCREENSHOT_DIR set, the
// screens visited are saved there as PNGs.

#include "journey.h"

// Imports the statically linked KovaloPlugin so that its QML types are registered before any
// screen is loaded.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

namespace {

// Empties the focused field as a keyboard user would.
void clearField(const App &app, const QString &name)
{
    // Focus is forced onto the field so that the Ctrl+A and Backspace sent to the window act on
    // it. A failed check here only returns from this helper, so the caller must test
    // currentTestFailed.
    QQuickItem *field = app.item(name);
    QVERIFY(field);
    field->forceActiveFocus();
    QTest::keyClick(app.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(app.window(), Qt::Key_Backspace);
    QCOMPARE(app.text(field), QString());
}

} // namespace

class TestMembersJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourneys("tst_membersjourney"); }
    void init() { startJourney(); }
    // Clears the default QSettings scope after the journey so that nothing stored during it
    // remains.
    void cleanupTestCase() { QSettings().clear(); }

    void administratorCorrectsAMembersName()
    {
        DevServer server(demoData());
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());

        const QString admin = QStringLiteral("0712345678");
        const QString member = QStringLiteral("0734567890");
        logIn(app, admin, QStringLiteral("1234"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));

        // Admin, then the panel's "Membership Management" tile.
        QVERIFY(app.waitFor(QStringLiteral("adminButton")));
        QVERIFY(app.click(QStringLiteral("adminButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("AdminPanel")));
        QVERIFY(app.click(QStringLiteral("adminTile2")));
        QVERIFY(app.waitForScreen(QStringLiteral("MemberManagement")));
        QVERIFY(app.waitFor(QStringLiteral("memberCard_0")));
        // The member count comes from the server. The header must show one fewer because the
        // administrator is not listed; for example 5 members give "(4)". Requiring more than one
        // means at least one card is listed.
        const int everyone =
            server.getJson(QStringLiteral("getmembers.php?groupCode=48213")).array().size();
        QVERIFY(everyone > 1);
        // The administrator is not among the members listed.
        QCOMPARE(app.text(QStringLiteral("headerTitle")),
                 QStringLiteral("Membership Management (%1)").arg(everyone - 1));
        app.screenshot(QStringLiteral("members-01-management"));

        // Searching by the member's phone narrows the list to one card, so memberCard_0 is that
        // member.
        QVERIFY(app.type(QStringLiteral("searchField"), member));
        QTRY_COMPARE(app.text(QStringLiteral("headerTitle")),
                     QStringLiteral("Membership Management (1)"));
        QQuickItem *card = app.item(QStringLiteral("memberCard_0"));
        QVERIFY(card);
        QCOMPARE(app.text(app.itemIn(card, QStringLiteral("nameText"))),
                 QStringLiteral(" Muthoni Njeri"));
        QVERIFY(app.click(app.itemIn(card, QStringLiteral("editNameButton"))));
        QVERIFY(app.waitFor(QStringLiteral("firstNameField")));
        QCOMPARE(app.text(QStringLiteral("firstNameField")), QStringLiteral("Muthoni"));
        // Only the second name is cleared and retyped; the first name stays "Muthoni".
        clearField(app, QStringLiteral("secondNameField"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.type(QStringLiteral("secondNameField"), QStringLiteral("Wairimu")));
        app.screenshot(QStringLiteral("members-02-name-editor"));

        QVERIFY(app.click(QStringLiteral("updateNameButton")));
        QVERIFY(app.waitFor(QStringLiteral("resultOk")));
        QCOMPARE(app.item(QStringLiteral("resultIcon"))->property("name").toString(),
                 QStringLiteral("check_circle"));
        app.screenshot(QStringLiteral("members-03-name-changed"));
        QVERIFY(app.click(QStringLiteral("resultOk")));

        // "Ok" closes the editor and reloads the whole list.
        QTRY_VERIFY(app.find(QStringLiteral("resultOk")) == nullptr);
        // After Ok the header is back to the full count, the editor fields are gone and the search
        // field is empty.
        QTRY_COMPARE(app.text(QStringLiteral("headerTitle")),
                     QStringLiteral("Membership Management (%1)").arg(everyone - 1));
        QVERIFY(app.find(QStringLiteral("firstNameField")) == nullptr);
        QCOMPARE(app.text(QStringLiteral("searchField")), QString());

        // The group home's directory lists everyone, the administrator too, with the new name.
        QVERIFY(app.click(QStringLiteral("backButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("AdminPanel")));
        QVERIFY(app.click(QStringLiteral("backButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        // tile_12 may not exist until the tile view is scrolled to its end.
        if (!app.item(QStringLiteral("tile_12"))) {
            QMetaObject::invokeMethod(app.item(QStringLiteral("tileList")), "positionViewAtEnd");
            QVERIFY(app.waitFor(QStringLiteral("tile_12")));
        }
        QVERIFY(app.click(QStringLiteral("tile_12")));
        QVERIFY(app.waitForScreen(QStringLiteral("AllMembers")));
        // The directory counts every member, the administrator included, so it shows everyone
        // rather than everyone − 1.
        QTRY_COMPARE(app.text(QStringLiteral("headerTitle")),
                     QStringLiteral("All Members (%1)").arg(everyone));
        QVERIFY(app.waitFor(QStringLiteral("memberCard_0")));
        app.screenshot(QStringLiteral("members-04-directory"));

        QVERIFY(app.type(QStringLiteral("searchField"), member));
        QTRY_COMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("All Members (1)"));
        QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("memberCard_0")),
                                     QStringLiteral("nameText"))),
                 QStringLiteral(" Muthoni Wairimu"));
        // The phone line, like the name, is the value prefixed with a single space.
        QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("memberCard_0")),
                                     QStringLiteral("phoneLine"))),
                 QStringLiteral(" ") + member);
        app.screenshot(QStringLiteral("members-05-directory-search"));
    }
};

// QTEST_MAIN supplies main(); the moc include is required for the Q_OBJECT class defined in this
// .cpp file.
QTEST_MAIN(TestMembersJourney)
#include "tst_membersjourney.moc"
