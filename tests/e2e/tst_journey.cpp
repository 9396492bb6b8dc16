// Journeys through the real screens, loaded from the application's root, against the real
// devserver on an ephemeral loopback port. With KOVALO_SCREENSHOT_DIR set, every screen
// visited is saved there as a PNG.

#include "journey.h"

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Journey;

class TestJourney : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before the first journey and hands startJourneys this binary's name,
    // while init runs before every journey; each journey then starts its own DevServer and App.
    void initTestCase() { startJourneys("tst_journey"); }
    void init() { startJourney(); }
    // Clears the application's default QSettings scope once the last journey has finished, so
    // values stored while the journeys ran do not remain afterwards.
    void cleanupTestCase() { QSettings().clear(); }

    void newMemberCreatesAndOpensAGroup()
    {
        // The App is declared after the DevServer, so it is destroyed first when the journey
        // returns, while the server still exists; useServer is verified before the App is built.
        DevServer server;
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());

        const QString phone = QStringLiteral("0798765432");
        // signUp and logIn report failure through QTest, and a failed check inside a helper only
        // returns from that helper, so currentTestFailed is checked after each call to stop the
        // journey there.
        signUp(app, QStringLiteral("Amina"), QStringLiteral("Wekesa"), phone,
               QStringLiteral("4321"));
        if (QTest::currentTestFailed())
            return;
        logIn(app, phone, QStringLiteral("4321"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("emptyGroups")));
        // A member who has just signed up belongs to no group yet, so the header count is 0 and
        // the empty-state item is shown.
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("Your Groups (0)"));
        app.screenshot(QStringLiteral("02-groups-empty"));

        QVERIFY(app.click(QStringLiteral("createGroupButton")));
        QVERIFY(app.waitFor(QStringLiteral("groupNameField")));
        QVERIFY(app.type(QStringLiteral("groupNameField"), QStringLiteral("Jamii savers")));
        QVERIFY(app.type(QStringLiteral("groupSizeField"), QStringLiteral("12")));
        // The name was typed in mixed case but reads back as "JAMII SAVERS", so this proves the
        // field upper-cases what is typed.
        QCOMPARE(app.text(QStringLiteral("groupNameField")), QStringLiteral("JAMII SAVERS"));
        app.screenshot(QStringLiteral("03-create-group"));
        QVERIFY(app.click(QStringLiteral("createButton")));
        QVERIFY(app.waitFor(QStringLiteral("resultOk")));
        // The result message must contain five consecutive digits, the same length as the group
        // code 48213 used by the demo journeys.
        QVERIFY(app.text(QStringLiteral("resultMessage")).contains(QRegularExpression("\\d{5}")));
        app.screenshot(QStringLiteral("04-group-created"));
        QVERIFY(app.click(QStringLiteral("resultOk")));

        // The list reloads with the new group, whose creator is its administrator.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Polled every few milliseconds for up to 10000 ms; it succeeds only when the
                // header reads exactly "Your Groups (1)", so a stale "(0)" keeps it waiting.
                return app.text(QStringLiteral("headerTitle")) == QStringLiteral("Your Groups (1)");
            },
            10000));
        QVERIFY(app.waitFor(QStringLiteral("groupNameText")));
        QCOMPARE(app.text(QStringLiteral("groupNameText")), QStringLiteral("JAMII SAVERS"));
        // The creator is the group's only member, so the card reads "1 MEMBER" in the singular.
        QCOMPARE(app.text(QStringLiteral("membersText")), QStringLiteral("1 MEMBER"));
        QObject *createDialog = app.find(QStringLiteral("createGroupDialog"));
        QVERIFY(createDialog);
        // The dialog object still exists after creation, so the check is on its visible property,
        // polled with QTRY_VERIFY rather than read once.
        QTRY_VERIFY(!createDialog->property("visible").toBool());
        app.screenshot(QStringLiteral("05-groups-one"));

        QVERIFY(app.click(QStringLiteral("groupNameText")));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        QVERIFY(app.waitFor(QStringLiteral("Home")));
        // Tapping the group name opens the Workspace on its Home tab, with the group's name as the
        // header and an admin button for its creator.
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("JAMII SAVERS"));
        QVERIFY(app.waitFor(QStringLiteral("adminButton")));
        QVERIFY(app.waitFor(QStringLiteral("tile_12")));
        // A new group holds no money, so both the amount strip and the value of tile_1 must equal
        // amountText(0).
        QCOMPARE(app.text(QStringLiteral("stripAmount")), amountText(0));
        QCOMPARE(
            app.text(app.itemIn(app.item(QStringLiteral("tile_1")), QStringLiteral("tileValue"))),
            amountText(0));
        app.screenshot(QStringLiteral("06-home-new-group"));

        QVERIFY(app.click(QStringLiteral("tab_account")));
        QVERIFY(app.waitFor(QStringLiteral("PersonalAccount")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The header takes the first name given at sign-up, so "Amina" becomes "Amina's
                // Account".
                return app.text(QStringLiteral("headerTitle")) == QStringLiteral("Amina's Account");
            },
            10000));
        QCOMPARE(app.text(QStringLiteral("stripAmount")), amountText(0));
        // After switching tabs no object named Home can be found any more, so the account tab
        // replaces Home rather than hiding it.
        QVERIFY(app.find(QStringLiteral("Home")) == nullptr);
        app.screenshot(QStringLiteral("07-account-new-group"));
    }

    void demoMemberSeesTheServicesTotals()
    {
        // Expected values come from the server's own dashboard answer for group 48213 rather than
        // being written into the test, so the checks follow whatever demoData holds.
        DevServer server(demoData());
        QVERIFY(useServer(server));
        App app;
        QVERIFY(app.opened());

        logIn(app, QStringLiteral("0712345678"), QStringLiteral("1234"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        QCOMPARE(app.text(QStringLiteral("headerTitle")), QStringLiteral("Your Groups (2)"));
        app.screenshot(QStringLiteral("11-demo-groups"));

        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        QVERIFY(app.waitFor(QStringLiteral("tile_12")));

        const QJsonArray answer =
            server.getJson(QStringLiteral("dashboard.php?groupCode=48213")).array();
        QVERIFY(!answer.isEmpty());
        const QJsonObject totals = answer.first().toObject();
        // The strip shows the available money: contributions plus interest paid plus fines plus
        // repaid loans, minus loans taken. For example 10000 + 500 + 200 + 3000 − 4000 gives 9700.
        const double available =
            number(totals, "total_contribution") + number(totals, "interest_paid_so_far") +
            number(totals, "total_fines") + number(totals, "total_repayed_loans") -
            number(totals, "total_taken_loans");
        // Requiring a positive contributions total keeps the strip and tile checks from passing on
        // an all-zero dashboard.
        QVERIFY(number(totals, "total_contribution") > 0);
        QTRY_COMPARE_WITH_TIMEOUT(app.text(QStringLiteral("stripAmount")), amountText(available),
                                  10000);

        // Tile positions paired with the dashboard key each tile shows; 10 and 12 are left out
        // because those tiles open lists (pending transactions and the member directory) rather
        // than showing a total.
        const QList<std::pair<int, const char *>> tiles{
            {1, "total_contribution"},   {2, "total_taken_loans"},    {3, "total_repayed_loans"},
            {4, "total_fines"},          {5, "interest_paid_so_far"}, {6, "totalUnPaidLoans"},
            {7, "totalUnPaidInterests"}, {8, "totalUnPaidFines"},     {9, "interest_this_month"},
            {11, "membership_fee"}};
        for (const auto &[position, key] : tiles) {
            QQuickItem *tile = app.item(QStringLiteral("tile_%1").arg(position));
            // A tile that the view has not created yet is not found. positionViewAtEnd makes the
            // remaining tiles appear, and the test then waits for the one it needs; tiles found
            // after that point need no scroll.
            if (!tile) {
                // Below the fold: bring it into view.
                auto *list = app.item(QStringLiteral("tileList"));
                QMetaObject::invokeMethod(list, "positionViewAtEnd");
                QVERIFY(app.waitFor(QStringLiteral("tile_%1").arg(position)));
                tile = app.item(QStringLiteral("tile_%1").arg(position));
            }
            QCOMPARE(app.text(app.itemIn(tile, QStringLiteral("tileValue"))),
                     amountText(number(totals, key)));
        }
        // The view is scrolled back to the top so that the screenshot shows the first tiles.
        QMetaObject::invokeMethod(app.item(QStringLiteral("tileList")), "positionViewAtBeginning");
        app.screenshot(QStringLiteral("12-demo-home"));

        QVERIFY(app.click(QStringLiteral("tab_account")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Only the suffix is checked, because this journey does not assert the demo
                // member's first name.
                return app.text(QStringLiteral("headerTitle"))
                    .endsWith(QStringLiteral("'s Account"));
            },
            10000));
        app.screenshot(QStringLiteral("13-demo-account"));

        // Back leaves the workspace for the group list, which asks before leaving the app.
        QTest::keyClick(app.window(), Qt::Key_Back);
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QTest::keyClick(app.window(), Qt::Key_Back);
        // After the second Back the app does not quit: the exit popup becomes visible and the
        // current screen is still MyGroups.
        QObject *exitPopup = findNamed(app.window(), QStringLiteral("exitPopup"), false);
        QVERIFY(exitPopup);
        QTRY_VERIFY(exitPopup->property("visible").toBool());
        QCOMPARE(app.currentScreen(), QStringLiteral("MyGroups"));
    }

    // A member records a contribution; it waits in the member's pending list; an administrator
    // approves it in transaction management; the group home's contributions total includes it.
    void contributionIsRecordedApprovedAndCounted()
    {
        DevServer server(demoData());
        QVERIFY(useServer(server));
        const QString member = QStringLiteral("0734567890");
        const QString admin = QStringLiteral("0712345678");
        const QString code = QStringLiteral("QE7K2M9XAB");
        // Returns -1 when the dashboard answer is empty, so the check that before is at least 0
        // also proves that the server answered.
        const auto contributions = [&server] {
            const QJsonArray totals =
                server.getJson(QStringLiteral("dashboard.php?groupCode=48213")).array();
            return totals.isEmpty() ? -1.0
                                    : number(totals.first().toObject(), "total_contribution");
        };
        const double before = contributions();
        QVERIFY(before >= 0);

        // The id is declared outside the block so the administrator's half can find the same card.
        // The block ends the member's App before the administrator's App is built.
        QString tid;
        {
            App app;
            QVERIFY(QTest::qWaitForWindowExposed(app.window()));
            QVERIFY(app.waitForScreen(QStringLiteral("LoginSignUpScreen")));
            logIn(app, member, QStringLiteral("1234"));
            if (QTest::currentTestFailed())
                return;
            QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
            QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
            QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                         QStringLiteral("groupNameText"))));
            QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
            QVERIFY(app.click(QStringLiteral("tab_account")));
            QVERIFY(app.waitFor(QStringLiteral("PersonalAccount")));
            QVERIFY(app.click(QStringLiteral("addButton")));

            QVERIFY(app.waitForScreen(QStringLiteral("AddTransaction")));
            QObject *form = app.find(QStringLiteral("addTransactionState"));
            QVERIFY(form);
            // The test waits until the form's selectedType has become "Contribution Payment"
            // before typing, so the amount and code are entered against that type.
            QTRY_COMPARE_WITH_TIMEOUT(form->property("selectedType").toString(),
                                      QStringLiteral("Contribution Payment"), 10000);
            QVERIFY(app.type(QStringLiteral("amountField"), QStringLiteral("2500")));
            QVERIFY(app.type(QStringLiteral("codeField"), code));
            app.screenshot(QStringLiteral("21-add-contribution"));
            QVERIFY(app.click(QStringLiteral("submitButton")));
            QVERIFY(app.waitFor(QStringLiteral("resultOk")));
            // A check_circle icon on the result marks a successful submission; the same check is
            // used after the approval below.
            QCOMPARE(app.item(QStringLiteral("resultIcon"))->property("name").toString(),
                     QStringLiteral("check_circle"));
            QVERIFY(app.click(QStringLiteral("resultOk")));
            QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));

            // Waiting in the member's own pending list.
            QVERIFY(app.waitFor(QStringLiteral("tile_10")));
            QVERIFY(app.click(QStringLiteral("tile_10")));
            QVERIFY(app.waitForScreen(QStringLiteral("ManagePersonalPendingTransactions")));
            // The transaction id is given out by the server, so the pending row is found by its
            // receipt, which equals the code typed in the form. That id then names the card,
            // transactionCard_<t_id>.
            const QJsonArray pending =
                server
                    .getJson(QStringLiteral("alltransactions.php?groupCode=48213&phone=%1&scope="
                                            "personal")
                                 .arg(member),
                             member)
                    .array();
            for (const QJsonValue &row : pending) {
                if (row.toObject().value(QLatin1String("receipt")).toString() == code)
                    tid = row.toObject().value(QLatin1String("t_id")).toString();
            }
            QVERIFY2(!tid.isEmpty(), "the contribution is not among the member's pending ones");
            QVERIFY(app.waitFor(QStringLiteral("transactionCard_") + tid));
            QCOMPARE(app.text(app.itemIn(app.item(QStringLiteral("transactionCard_") + tid),
                                         QStringLiteral("amountText"))),
                     amountText(2500));
            app.screenshot(QStringLiteral("22-pending"));
        }
        // Reaching this line shows that a pending contribution leaves the server's contributions
        // total unchanged.
        QCOMPARE(contributions(), before); // not counted while it waits

        App app;
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QVERIFY(app.waitForScreen(QStringLiteral("LoginSignUpScreen")));
        logIn(app, admin, QStringLiteral("1234"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(app.waitForScreen(QStringLiteral("MyGroups")));
        QVERIFY(app.waitFor(QStringLiteral("groupCard_48213")));
        QVERIFY(app.click(app.itemIn(app.item(QStringLiteral("groupCard_48213")),
                                     QStringLiteral("groupNameText"))));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        // The administration panel's tile for it is not built yet: open it as that tile will.
        Navigator::instance().openManageTransactions();
        QVERIFY(app.waitForScreen(QStringLiteral("ManageTransactions")));
        const QString card = QStringLiteral("transactionCard_") + tid;
        // The administrator's list uses the same card naming, so the card for the member's
        // transaction is found by the id read above.
        QVERIFY(app.waitFor(card));
        app.screenshot(QStringLiteral("23-manage"));
        // The card's status button opens a control named setStatusButton; clicking that approves
        // the transaction, and the result must again show check_circle.
        QVERIFY(app.click(app.itemIn(app.item(card), QStringLiteral("statusButton"))));
        QVERIFY(app.waitFor(QStringLiteral("setStatusButton")));
        QVERIFY(app.click(QStringLiteral("setStatusButton")));
        QVERIFY(app.waitFor(QStringLiteral("resultOk")));
        QCOMPARE(app.item(QStringLiteral("resultIcon"))->property("name").toString(),
                 QStringLiteral("check_circle"));
        QVERIFY(app.click(QStringLiteral("resultOk")));
        // Once the approval succeeds, the server's total must have risen by exactly 2500, for
        // example from 40000 to 42500.
        QCOMPARE(contributions(), before + 2500);

        // Back on the group home, the contributions tile counts it.
        QTRY_VERIFY(app.find(QStringLiteral("resultOk")) == nullptr);
        QVERIFY(app.click(QStringLiteral("backButton")));
        QVERIFY(app.waitForScreen(QStringLiteral("Workspace")));
        QVERIFY(app.waitFor(QStringLiteral("tile_1")));
        // The home screen is refreshed with its button, and tile_1 is then polled for up to 10000
        // ms until it shows before + 2500.
        QVERIFY(app.click(QStringLiteral("refreshButton")));
        QTRY_COMPARE_WITH_TIMEOUT(
            app.text(app.itemIn(app.item(QStringLiteral("tile_1")), QStringLiteral("tileValue"))),
            amountText(before + 2500), 10000);
        app.screenshot(QStringLiteral("24-home-after-approval"));

        // The contributions tile lists the approved contribution.
        QVERIFY(app.click(QStringLiteral("tile_1")));
        QVERIFY(app.waitForScreen(QStringLiteral("CategoryTransactions")));
        // Only the title prefix is checked; the number of contributions in brackets is not.
        QVERIFY(QTest::qWaitFor(
            [&] { return app.text(QStringLiteral("headerTitle")).startsWith("Contributions ("); },
            10000));
        app.screenshot(QStringLiteral("25-contributions"));
    }
};

// QTEST_MAIN supplies main() and runs the slots in order. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
