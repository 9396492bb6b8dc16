// A Swahili reader's way through the app against the demo devserver: the app's own words in
// Swahili (installed as main() installs them for a Swahili system), the service's words and the
// amounts as they come. With KOVALO_SCREENSHOT_DIR set, every screen visited is saved there.

#include "journey.h"
#include "translations.h"

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

class TestSwahiliJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startJourneys("tst_swahilijourney");
        // The Swahili (Kenya) translations are installed before any App is built, so every screen
        // in the case is created with them. The check fails if the install reports that it failed.
        QVERIFY(Translations::install(*QCoreApplication::instance(),
                                      QLocale(QLocale::Swahili, QLocale::Kenya)));
    }
    void init() { startJourney(); }
    void cleanupTestCase()
    {
        // Puts the untranslated texts back by installing for the C locale, then empties the stored
        // settings.
        Translations::install(*QCoreApplication::instance(), QLocale::c());
        QSettings().clear();
    }

    void memberReadsTheGroupsAndTheHomeInSwahili()
    {
        DevServer server(demoData());
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());
        // The translated login button is the first proof that the install took effect on the
        // screens.
        QCOMPARE(app.text(QStringLiteral("loginButton")), QStringLiteral("Ingia"));
        app.screenshot(QStringLiteral("sw-01-login"));

        // The signup tab is visited only for its translated button and its screenshot. The login
        // tab is brought back, and its button awaited, before logging in.
        QVERIFY(app.click(QStringLiteral("signupTab")));
        QVERIFY(app.waitFor(QStringLiteral("signupButton")));
        QCOMPARE(app.text(QStringLiteral("signupButton")), QStringLiteral("Jisajili"));
        app.screenshot(QStringLiteral("sw-02-signup"));
        QVERIFY(app.click(QStringLiteral("loginTab")));
        QVERIFY(app.waitFor(QStringLiteral("loginButton")));

        logIn(app, QStringLiteral("0712345678"), QStringLiteral("1234"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        // "(2)" is the number of groups the demo data gives this user, inside the translated
        // header.
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("Vikundi vyako (2)"));
        // The group's name is the service's and stays as it is.
        QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))),
                 QStringLiteral("UMOJA WOMEN CHAMA"));
        app.screenshot(QStringLiteral("sw-03-groups"));

        QVERIFY(app.click(QStringLiteral("createGroupButton")));
        // Looked up only after the click; opened is awaited before the screenshot so the dialog is
        // shown fully open.
        QObject *dialog = findNamed(app.window(), QStringLiteral("createGroupDialog"), false);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        app.screenshot(QStringLiteral("sw-04-create-group"));
        QVERIFY(app.click(QStringLiteral("createButtonCancel")));
        // The dialog is waited out of sight before the group card beneath it is clicked.
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        QVERIFY(app.waitFor(QStringLiteral("tile_1")));
        // The strip shows amountText(0) until the home's figures arrive, so waiting for any other
        // text ensures the page has loaded before its tile is read.
        QTRY_VERIFY_WITH_TIMEOUT(app.text(QStringLiteral("stripAmount")) != amountText(0), 10000);
        QCOMPARE(
            app.text(app.itemIn(app.item(QStringLiteral("tile_1")), QStringLiteral("tileTitle"))),
            QStringLiteral("MICHANGO"));
        QCOMPARE(app.text(QStringLiteral("tab_home")), QStringLiteral("Nyumbani"));
        app.screenshot(QStringLiteral("sw-05-home"));

        QVERIFY(app.click(QStringLiteral("tab_account")));
        // The account header is "Akaunti ya" followed by a name, so only its start is compared.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return app.text(QStringLiteral("headerTitle"))
                    .startsWith(QStringLiteral("Akaunti ya"));
            },
            10000));
        app.screenshot(QStringLiteral("sw-06-account"));

        QVERIFY(app.click(QStringLiteral("tab_settings")));
        QVERIFY(app.waitFor(QStringLiteral("profileSettingsButton")));
        QCOMPARE(app.text(QStringLiteral("profileSettingsButton")),
                 QStringLiteral("Mipangilio ya wasifu"));
        app.screenshot(QStringLiteral("sw-07-settings"));

        // The exit question.
        QTest::keyClick(app.window(), Qt::Key_Back);
        // The first Back leaves the group's workspace for the group list.
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        // A second Back on the group list does not leave the app; it raises the exit popup that is
        // checked below.
        QTest::keyClick(app.window(), Qt::Key_Back);
        QObject *exitPopup = findNamed(app.window(), QStringLiteral("exitPopup"), false);
        QVERIFY(exitPopup);
        QTRY_VERIFY(exitPopup->property("opened").toBool());
        app.screenshot(QStringLiteral("sw-08-exit"));
    }
};

QTEST_MAIN(TestSwahiliJourney)
#include "tst_swahilijourney.moc"
