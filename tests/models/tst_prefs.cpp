/*
 * Checks that Prefs keeps the logged-in user, the clicked group and single values in QSettings.
 * initTestCase turns on test mode for standard paths and sets the organization and application
 * names, so a plain QSettings() points at a store used only by these tests; init and
 * cleanupTestCase wipe it. Most tests write through one Prefs and read back through a fresh one,
 * which shows that values live in the settings and not in the object. The cases cover fresh
 * installs, partial writes that stop at the first missing value, group flags derived from option
 * text, and single-value updates.
 */
#include "group.h"
#include "prefkeys.h"
#include "prefs.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// The parameters take the phone first, but the brace list fills the fields in the order fname,
// lname, phone, image. Callers pass the phone first.
LoggedInUser user(const QString &phone, const QString &fname, const QString &lname,
                  const QString &image)
{
    return {fname, lname, phone, image};
}

Group groupFrom(const char *json)
{
    QByteArray text(json);
    // Single quotes become double quotes in place, so the JSON literals in the tests stay
    // readable.
    const Result<Group> group = Group::fromJson(text.replace('\'', '"'));
    // A literal that fails to parse yields a default Group. The test then fails on the stored
    // values, not here.
    return group.ok() ? group.value() : Group{};
}

} // namespace

class TestPrefs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("KovaloTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_prefs"));
    }

    // Clearing before every test makes each one start like a fresh install.
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void freshInstallHasNothing()
    {
        Prefs prefs;
        QCOMPARE(prefs.getLoggedUser(), LoggedInUser{});
        QCOMPARE(prefs.getClickedGroup(), ClickedGroup{});
        // An absent boolean key reads as false, while an absent string key reads as nullopt.
        QVERIFY(!prefs.getBooleanValuesSF(PrefKeys::isRemember));
        QCOMPARE(prefs.getStringValuesSF(PrefKeys::phone), std::nullopt);
    }

    void userIsReadBackByAnotherPrefs()
    {
        const LoggedInUser jane = user(QStringLiteral("0712345678"), QStringLiteral("Wanjikũ"),
                                       QStringLiteral("Doe"), QStringLiteral("jane.jpg"));
        // Each Prefs() is a separate temporary, so the comparison only passes if the save reached
        // the settings store.
        QVERIFY(Prefs().saveLoggedUser(jane));
        QCOMPARE(Prefs().getLoggedUser(), jane);
        QCOMPARE(Prefs().getStringValuesSF(PrefKeys::phone), QStringLiteral("0712345678"));
    }

    void userWithNoneStopsAtThatKey_data()
    {
        QTest::addColumn<int>("noneField"); // in write order: phone, fname, lname, image
        QTest::newRow("phone") << 0;
        QTest::newRow("fname") << 1;
        QTest::newRow("lname") << 2;
        QTest::newRow("image") << 3;
    }

    // For noneField 2 (lname), the save reports failure. Phone and fname are stored, while lname
    // and image read back as nullopt, because writing stops at the missing value.
    void userWithNoneStopsAtThatKey()
    {
        QFETCH(int, noneField);
        // Pointers to members in write order let one index pick the field to blank and let the
        // loop compare each field against its position.
        const std::array<std::optional<QString> LoggedInUser::*, 4> order{
            &LoggedInUser::phone, &LoggedInUser::fname, &LoggedInUser::lname, &LoggedInUser::image};
        LoggedInUser partial = user(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"));
        partial.*order[noneField] = std::nullopt;
        QVERIFY(!Prefs().saveLoggedUser(partial));
        const LoggedInUser stored = Prefs().getLoggedUser();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stored.*order[i], i < noneField ? partial.*order[i] : std::nullopt);
    }

    // A second saveLoggedUser replaces all four user fields, including an empty image, but must
    // leave the clicked-group keys as they were.
    void secondLoginReplacesTheUserAndKeepsTheGroup()
    {
        Prefs prefs;
        QVERIFY(prefs.saveLoggedUser(user(QStringLiteral("0711"), QStringLiteral("Jane"),
                                          QStringLiteral("Doe"), QStringLiteral("jane.jpg"))));
        QVERIFY(prefs.saveClickedGroup(groupFrom(
            "{'groupCode':'12345','groupName':'Umoja','userRole':'1','loansModule':'1'}")));
        const LoggedInUser second = user(QStringLiteral("0722"), QStringLiteral("Otieno"),
                                         QStringLiteral("Odhiambo"), QString());
        QVERIFY(prefs.saveLoggedUser(second));
        QCOMPARE(prefs.getLoggedUser(), second);
        const ClickedGroup group = prefs.getClickedGroup();
        QCOMPARE(group.groupCode, QStringLiteral("12345"));
        QCOMPARE(group.role, QStringLiteral("1"));
        // The option text "1" for loansModule becomes a stored true.
        QCOMPARE(group.isLoansModule, true);
    }

    void groupFlagsFromTheirText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        // Only the text "1" and the number 1 turn a flag on. Empty text, "0", null and the JSON
        // literal true all give false.
        QTest::newRow("text 1") << QByteArray("'1'") << true;
        QTest::newRow("number 1") << QByteArray("1") << true;
        QTest::newRow("empty") << QByteArray("''") << false;
        QTest::newRow("text 0") << QByteArray("'0'") << false;
        QTest::newRow("missing") << QByteArray("null") << false;
        QTest::newRow("true") << QByteArray("true") << false;
    }

    // Every option of the group goes to its own flag key: all options set to the value under
    // test must give that flag everywhere, and one option on must turn on only its own flag.
    void groupFlagsFromTheirText()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        const QList<QByteArray> options{"alertToAll",       "loansModule",    "groupExpenses",
                                        "membeshipFee",     "groupFines",     "adminRecords",
                                        "accessAllReports", "downloadReport", "contributionEvents"};
        // Kept in the same order as options, so index k pairs an option with its flag.
        const std::array<std::optional<bool> ClickedGroup::*, 9> flags{
            &ClickedGroup::isAlertAll,        &ClickedGroup::isLoansModule,
            &ClickedGroup::isExpenseModule,   &ClickedGroup::isMembershipFee,
            &ClickedGroup::isFinesModule,     &ClickedGroup::adminRecords,
            &ClickedGroup::accessreports,     &ClickedGroup::isDownloadReport,
            &ClickedGroup::contributionEvents};
        // For the value '1' this builds
        // {'groupCode':'1','alertToAll':'1',…,'contributionEvents':'1'} after quote replacement.
        QByteArray all = "{'groupCode':'1'";
        for (const QByteArray &option : options)
            all += ",'" + option + "':" + value;
        QVERIFY(Prefs().saveClickedGroup(groupFrom(all + '}')));
        ClickedGroup stored = Prefs().getClickedGroup();
        for (auto flag : flags)
            QCOMPARE(stored.*flag, std::optional<bool>(on));

        // Each round saves a group with only option i. For example, with i = 1 and value '1', only
        // isLoansModule is true. Options absent from the JSON are still stored as an explicit
        // false, not nullopt, since k ≠ i compares against optional(false).
        for (qsizetype i = 0; i < options.size(); ++i) {
            QVERIFY(Prefs().saveClickedGroup(groupFrom("{'" + options[i] + "':" + value + '}')));
            stored = Prefs().getClickedGroup();
            for (qsizetype k = 0; k < options.size(); ++k)
                QCOMPARE(stored.*flags[k], std::optional<bool>(on && k == i));
        }
    }

    // The stored group must equal ClickedGroup::fromGroup of the parsed Group. This also shows
    // that an empty groupFines text becomes false.
    void groupRoundTrip()
    {
        const Group group = groupFrom("{'groupCode':'12345','groupName':'Umoja "
                                      "Chama','userRole':'2','userActive':'1','groupImage':'umoja."
                                      "png','loansModule':'1','groupFines':''}");
        QVERIFY(Prefs().saveClickedGroup(group));
        const ClickedGroup stored = Prefs().getClickedGroup();
        QCOMPARE(stored, ClickedGroup::fromGroup(group));
        QCOMPARE(stored.groupName, QStringLiteral("Umoja Chama"));
        QCOMPARE(stored.role, QStringLiteral("2"));
        QCOMPARE(stored.userActive, QStringLiteral("1"));
        QCOMPARE(stored.groupImage, QStringLiteral("umoja.png"));
        QCOMPARE(stored.isLoansModule, true);
        QCOMPARE(stored.isFinesModule, false);
        // Flags are stored as flags, not as texts.
        QCOMPARE(QSettings().value(PrefKeys::isLoansModule).typeId(), QMetaType::Bool);
    }

    // Clearing role makes the save fail. groupName and groupCode are already written and read
    // back, but role and the later loans flag are not, so writing stops at the first missing text.
    void groupWithNoneTextStopsAtThatKey()
    {
        ClickedGroup group = ClickedGroup::fromGroup(
            groupFrom("{'groupCode':'1','groupName':'A','loansModule':'1'}"));
        group.role = std::nullopt;
        QVERIFY(!Prefs().saveClickedGroup(group));
        const ClickedGroup stored = Prefs().getClickedGroup();
        QCOMPARE(stored.groupName, QStringLiteral("A"));
        QCOMPARE(stored.groupCode, QStringLiteral("1"));
        QCOMPARE(stored.role, std::nullopt);
        QCOMPARE(stored.isLoansModule, std::nullopt);
    }

    void singleValues()
    {
        Prefs prefs;
        // A second addBooleanToSF on the same key overwrites the first, so false must read back
        // after true.
        prefs.addBooleanToSF(PrefKeys::isTimeLine, true);
        QVERIFY(prefs.getBooleanValuesSF(PrefKeys::isTimeLine));
        prefs.addBooleanToSF(PrefKeys::isTimeLine, false);
        QVERIFY(!prefs.getBooleanValuesSF(PrefKeys::isTimeLine));

        QVERIFY(prefs.saveLoggedUser(user(QStringLiteral("0711"), QStringLiteral("Jane"),
                                          QStringLiteral("Doe"), QStringLiteral("old.jpg"))));
        // saveUserImage writes the same image key that getLoggedUser reads. The image changes
        // while the other user fields stay.
        prefs.saveUserImage(QStringLiteral("new.jpg"));
        QCOMPARE(prefs.getStringValuesSF(PrefKeys::image), QStringLiteral("new.jpg"));
        QCOMPARE(prefs.getLoggedUser().image, QStringLiteral("new.jpg"));
        QCOMPARE(prefs.getLoggedUser().fname, QStringLiteral("Jane"));
    }
};

QTEST_GUILESS_MAIN(TestPrefs)
#include "tst_prefs.moc"
