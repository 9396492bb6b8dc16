/*
 * Tests the group settings screen state against a scripted server. First the state loads the group
 * record from getspecificgroup.php and shows its flags as eleven switches, along with the interest
 * choices, reminder day and logo. Each switch or choice sends groupCode, settings and value to
 * updateGroupSettings.php, and the tests cover how the switch, the stored preference and the
 * session's group option follow each kind of answer. Other tests cover checking and sending the
 * interest rate, a multipart logo upload with progress labels, and retrying after a failed first
 * load. Before each test, init logs in, opens group 48213 and routes a record with loans, fines
 * and alert-to-all on.
 */
#include "fixtures.h"
#include "groupsettings.h"
#include "prefkeys.h"
#include "prefs.h"
#include "scriptedserver.h"
#include "session.h"
#include "webservice.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Fixtures::Feedback;
using Fixtures::formFields;
using Fields = QList<std::pair<QString, QString>>;
using Kind = ScreenState::ResultKind;

// Lets Reply serve as a column type in switchAnswers_data.
Q_DECLARE_METATYPE(Reply)

namespace {

const QString kPhone = QStringLiteral("0712345678");
const QString kCode = QStringLiteral("48213");

// The group as getspecificgroup.php answers it; every flag "0" but those in on.
QByteArray groupJson(const QStringList &on = {}, const QByteArray &type = "compound",
                     const QByteArray &frequency = "monthly", const QByteArray &day = "12")
{
    // A one-element array holding the group. The type, frequency and reminder day can be changed
    // per test and default to compound, monthly and 12.
    QByteArray json = R"([{"groupCode":"48213","groupName":"Umoja Women Chama",
        "groupImage":"umoja.png","groupCreateDate":"2024-01-02 10:00:00","groupMembers":"24",
        "userRole":"1","userActive":"1","groupSize":"30","groupInterestRate":"10",
        "InterestRateType":")" + type + R"(","InterestRateFrequency":")" + frequency +
                      R"(","contributionReminderDate":")" + day + "\"";
    // Eleven flags, spelled as the service spells them (including "membeshipFee"), which matches
    // the eleven switches the state reports.
    for (const char *flag : {"loansModule", "membeshipFee", "groupExpenses", "groupFines",
                             "alertToAll", "contributionReminders", "downloadReport",
                             "accessAllReports", "adminRecords", "contributionEvents",
                             "adminSelfApprove"}) {
        const QString name = QString::fromLatin1(flag);
        // Only flags named in on are "1". For example, groupJson({"groupFines"}) sets groupFines
        // to "1" and the other ten to "0".
        json += ",\"" + QByteArray(flag) + "\":\"" + (on.contains(name) ? "1" : "0") + "\"";
    }
    return json + "}]";
}

// The answer to a command, {"code":N,"message":"..."}. The tests use code 1 for accepted and code
// 0 for refused.
QByteArray command(int code, const QByteArray &message)
{
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

} // namespace

class TestGroupSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> m_server;

    // Starts a state and waits, within qWaitFor's default timeout, for the group name to appear.
    // On timeout it returns null, and every caller then fails on QVERIFY(state).
    std::unique_ptr<GroupSettingsState> loadedState()
    {
        auto state = std::make_unique<GroupSettingsState>();
        state->start();
        if (!QTest::qWaitFor([&state] { return !state->groupName().isEmpty(); }))
            return nullptr;
        return state;
    }

    // One request after the first load, and two once the state has reloaded the group.
    int groupLoads() const { return int(m_server->requestsTo("getspecificgroup.php").size()); }

private slots:
    // Sets the transfer timeout for the whole test case. cleanupTestCase puts the service settings
    // back.
    void initTestCase() { Webservice::setTransferTimeout(3000ms); }

    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(kPhone);
        // The session starts with loans and fines on. switchAnswers relies on fines being on
        // before it turns them off.
        Fixtures::openGroup(kCode, QStringLiteral("1"),
                            {.loans = true, .fines = true, .fee = false, .expenses = false});
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        // The default group record has loans, fines and alert-to-all on. Tests that need another
        // record route their own.
        m_server->route("getspecificgroup.php",
                        Reply::json(200, groupJson({"loansModule", "groupFines", "alertToAll"})));
    }

    void cleanup() { m_server.reset(); }

    void cleanupTestCase()
    {
        Webservice::resetSettings();
        // Clears every stored setting the test case wrote.
        QSettings().clear();
    }

    // Before any load, every switch reports on and the defaults are compound, monthly and day 5.
    // The loaded record then replaces them.
    void valuesBeforeAndAfterTheLoad()
    {
        GroupSettingsState state;
        for (const QVariant &on : state.switches())
            QVERIFY(on.toBool());
        QCOMPARE(state.switches().size(), 11);
        QCOMPARE(state.interestType(), QStringLiteral("compoundInterest"));
        QCOMPARE(state.interestFrequency(), QStringLiteral("monthly"));
        QCOMPARE(state.reminderDay(), 5);
        QCOMPARE(state.logoButtonLabel(), QStringLiteral("Update Logo"));
        QCOMPARE(state.interestButtonLabel(), QStringLiteral("Update Interest Rate"));
        QVERIFY(!state.editMode());

        state.start();
        QTRY_COMPARE(state.groupName(), QStringLiteral("Umoja Women Chama"));
        QCOMPARE(m_server->requestsTo("getspecificgroup.php").at(0).query,
                 QByteArray("groupCode=48213"));
        QCOMPARE(state.groupMembership(), QStringLiteral("24"));
        QCOMPARE(state.groupCapacity(), QStringLiteral("30"));
        QCOMPARE(state.interestRateText(), QStringLiteral("10"));
        QCOMPARE(state.reminderDay(), 12);
        QVERIFY(state.logoUrl().toString().endsWith(QStringLiteral("chamaimages/umoja.png")));
        // The state names its switches differently from the record's flags, for example "fines"
        // for groupFines and "alertall" for alertToAll.
        QVERIFY(state.switchOn(QStringLiteral("loans")));
        QVERIFY(state.switchOn(QStringLiteral("fines")));
        QVERIFY(state.switchOn(QStringLiteral("alertall")));
        QVERIFY(!state.switchOn(QStringLiteral("expenses")));
        QVERIFY(!state.switchOn(QStringLiteral("adminSelfApprove")));
        // The sentence is built from the frequency, the rate and the interest type, in that order.
        QCOMPARE(state.currentSetting(),
                 QStringLiteral("Current Setting: Interest is computed monthly at the rate of "
                                "10% by use of compoundInterest"));
    }

    // Only the exact lowercase "compound" and "monthly" are recognised. "Compound" and an empty
    // frequency fall back to simpleInterest and yearly.
    void interestChoicesShown_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("frequency");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("shownFrequency");
        QTest::newRow("compound monthly") << QByteArray("compound") << QByteArray("monthly")
                                          << "compoundInterest" << "monthly";
        QTest::newRow("simple yearly") << QByteArray("simple") << QByteArray("yearly")
                                       << "simpleInterest" << "yearly";
        QTest::newRow("anything else") << QByteArray("Compound") << QByteArray("")
                                       << "simpleInterest" << "yearly";
    }

    void interestChoicesShown()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, frequency);
        QFETCH(QString, shownType);
        QFETCH(QString, shownFrequency);
        m_server->route("getspecificgroup.php", Reply::json(200, groupJson({}, type, frequency)));
        auto state = loadedState();
        QVERIFY(state);
        QCOMPARE(state->interestType(), shownType);
        QCOMPARE(state->interestFrequency(), shownFrequency);
    }

    // Each switch: what it sends and the store key it writes at once.
    void switchWire_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("prefKey");
        // Each row gives the switch name, which is also sent as the settings field, the new value,
        // and the preference key it writes.
        QTest::newRow("adminRecords") << "adminRecords" << true << PrefKeys::adminRecords;
        QTest::newRow("adminSelfApprove") << "adminSelfApprove" << true << PrefKeys::adminSelfApprove;
        QTest::newRow("alertall") << "alertall" << false << PrefKeys::isAlertAll;
        QTest::newRow("reminders") << "contributionReminders" << true
                                   << PrefKeys::contributionReminders;
        QTest::newRow("loans") << "loans" << false << PrefKeys::isLoansModule;
        QTest::newRow("membership") << "membership" << true << PrefKeys::isMembershipFee;
        QTest::newRow("expenses") << "expenses" << true << PrefKeys::isExpenseModule;
        QTest::newRow("fines") << "fines" << false << PrefKeys::isFinesModule;
        QTest::newRow("events") << "contributionEvents" << true << PrefKeys::contributionEvents;
        QTest::newRow("accessreports") << "accessreports" << true << PrefKeys::accessreports;
        QTest::newRow("downloadReport") << "downloadReport" << true << PrefKeys::isDownloadReport;
    }

    void switchWire()
    {
        QFETCH(QString, setting);
        QFETCH(bool, on);
        QFETCH(QString, prefKey);
        auto state = loadedState();
        QVERIFY(state);
        // The answer is held back 200 ms, so the checks below run before it arrives.
        m_server->route("updateGroupSettings.php", Reply::json(200, command(1, "Saved")).after(200));
        state->updateSettings(setting, on);
        // Shown and stored at once, before any answer.
        QCOMPARE(state->switchOn(setting), on);
        QCOMPARE(Prefs().getBooleanValuesSF(prefKey), on);
        // Two requests in all: the group load and this update.
        QVERIFY(m_server->waitForRequests(2));
        const auto requests = m_server->requestsTo("updateGroupSettings.php");
        QCOMPARE(requests.size(), 1);
        // The value goes out as "1" or "0", after groupCode and the setting name.
        QCOMPARE(formFields(requests.at(0).body),
                 (Fields{{"groupCode", kCode}, {"settings", setting}, {"value", on ? "1" : "0"}}));
    }

    // Type and frequency are sent as soon as they are chosen. The day is sent only through
    // saveReminderDay.
    void choiceWire_data()
    {
        QTest::addColumn<QString>("choice"); // type, frequency, day
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("setting");
        QTest::newRow("simple") << "type" << "simpleInterest" << "simpleORCompound";
        QTest::newRow("compound") << "type" << "compoundInterest" << "simpleORCompound";
        QTest::newRow("yearly") << "frequency" << "yearly" << "monthlyORYearly";
        QTest::newRow("monthly") << "frequency" << "monthly" << "monthlyORYearly";
        QTest::newRow("day") << "day" << "28" << "contributionReminderDate";
    }

    void choiceWire()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QFETCH(QString, setting);
        auto state = loadedState();
        QVERIFY(state);
        m_server->route("updateGroupSettings.php", Reply::json(200, command(1, "Saved")));
        if (choice == QLatin1String("type")) {
            state->chooseInterestType(value);
            // The sentence ends with "by use of <type>", so the new type is its last word.
            QVERIFY(state->currentSetting().endsWith(value));
        } else if (choice == QLatin1String("frequency")) {
            state->chooseInterestFrequency(value);
            QVERIFY(state->currentSetting().contains(QStringLiteral(" computed ") + value));
        } else {
            // Moving the picker sends nothing; "Save Date" does.
            state->setReminderDay(value.toInt());
            QCOMPARE(state->reminderDay(), value.toInt());
            // Gives any unexpected send time to reach the server before the count is checked.
            QTest::qWait(50);
            QCOMPARE(m_server->requestsTo("updateGroupSettings.php").size(), 0);
            state->saveReminderDay();
        }
        QVERIFY(m_server->waitForRequests(2));
        QCOMPARE(formFields(m_server->requestsTo("updateGroupSettings.php").at(0).body),
                 (Fields{{"groupCode", kCode}, {"settings", setting}, {"value", value}}));
    }

    // The answer to a switch change: what the switch, the store and the session's group show,
    // and what the user is told.
    void switchAnswers_data()
    {
        // Codes 1 and 0 both show the service's message and reload the group. Any other code, an
        // HTTP error or a broken reply shows a shared failure wording and does not reload. In
        // those cases the switch still goes back to on.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("serviceKeepsChange");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("snackbar"); // "*": the shared failure wording
        QTest::newRow("accepted") << Reply::json(200, command(1, "Saved")) << true << true
                                  << "Saved";
        QTest::newRow("refused") << Reply::json(200, command(0, "Only admins")) << false << true
                                 << "Only admins";
        QTest::newRow("other code") << Reply::json(200, command(7, "?")) << false << false << "*";
        QTest::newRow("status 500") << Reply::json(500, command(1, "Saved")) << false << false
                                    << "*";
        QTest::newRow("no answer") << Reply::resetMidBody(command(1, "Saved")) << false << false
                                   << "*";
    }

    void switchAnswers()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, serviceKeepsChange);
        QFETCH(bool, reloads);
        QFETCH(QString, snackbar);
        auto state = loadedState();
        QVERIFY(state);
        Feedback feedback(state.get());
        // A precondition: fines are on in the session before the change.
        QVERIFY(Session::instance().groupOption(Session::GroupOption::FinesModule));
        m_server->route("updateGroupSettings.php", reply);
        // What the service holds after the answer.
        m_server->route("getspecificgroup.php",
                        Reply::json(200, groupJson(serviceKeepsChange
                                                       ? QStringList{"loansModule", "alertToAll"}
                                                       : QStringList{"loansModule", "groupFines",
                                                                     "alertToAll"})));

        // Turning fines off updates the stored preference and the session at once, before any
        // answer.
        state->updateSettings(QStringLiteral("fines"), false);
        QVERIFY(!Prefs().getBooleanValuesSF(PrefKeys::isFinesModule));
        QVERIFY(!Session::instance().groupOption(Session::GroupOption::FinesModule));

        // Exactly one snackbar is shown for each answer.
        QTRY_COMPARE(feedback.snackbars(), 1);
        if (snackbar == QLatin1String("*"))
            QVERIFY(!feedback.lastSnackbar().isEmpty());
        else
            QCOMPARE(feedback.lastSnackbar(), snackbar);
        // Rows that reload wait for the second group load, whose record then decides the switch.
        if (reloads)
            QTRY_COMPARE(groupLoads(), 2);
        // If the service kept the change, fines stay off. Otherwise the switch, the preference and
        // the session all return to on.
        QTRY_COMPARE(state->switchOn(QStringLiteral("fines")), !serviceKeepsChange);
        QCOMPARE(Prefs().getBooleanValuesSF(PrefKeys::isFinesModule), !serviceKeepsChange);
        QCOMPARE(Session::instance().groupOption(Session::GroupOption::FinesModule),
                 !serviceKeepsChange);
        // The failure rows never load the group a second time.
        QCOMPARE(groupLoads(), reloads ? 2 : 1);
        // The user's standing in the group is not the service's group record's to change.
        QCOMPARE(Session::instance().role(), QStringLiteral("1"));
    }

    // As the table shows, text is accepted when it starts with a digit and holds only digits and
    // points, so "1.2.3" is sent while ".5", blanks and "%" are refused.
    void interestRateCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("percent sign") << "10%" << false;
        QTest::newRow("blank inside") << "1 0" << false;
        QTest::newRow("blank after") << "10 " << false;
        QTest::newRow("letter") << "1O" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("point first") << ".5" << false;
        QTest::newRow("whole") << "12" << true;
        QTest::newRow("decimal") << "7.5" << true;
        QTest::newRow("two points") << "1.2.3" << true;
    }

    void interestRateCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        auto state = loadedState();
        QVERIFY(state);
        Feedback feedback(state.get());
        m_server->route("updateinterestrate.php", Reply::json(200, command(1, "Rate saved")));
        // The rate is set as text and only checked when updateInterestRate is called.
        state->setInterestRateText(typed);
        state->updateInterestRate();
        if (!sent) {
            // A refusal names the typed text, leaves the button label as it was and sends nothing.
            QCOMPARE(feedback.lastSnackbar(), typed + QStringLiteral(" is NOT a valid Interest Rate value"));
            QCOMPARE(state->interestButtonLabel(), QStringLiteral("Update Interest Rate"));
            QTest::qWait(50);
            QVERIFY(m_server->requestsTo("updateinterestrate.php").isEmpty());
            return;
        }
        // The label shows the busy wording until the answer arrives and then returns to normal.
        QCOMPARE(state->interestButtonLabel(), QStringLiteral("Updating Interest Rate.."));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QCOMPARE(state->interestButtonLabel(), QStringLiteral("Update Interest Rate"));
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Interest Rate Update"));
        QCOMPARE(feedback.lastKind(), Kind::Success);
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Rate saved"));
        // newRate is sent exactly as typed, and a successful save reloads the group.
        QCOMPARE(formFields(m_server->requestsTo("updateinterestrate.php").at(0).body),
                 (Fields{{"groupCode", kCode}, {"newRate", typed}}));
        QTRY_COMPARE(groupLoads(), 2);
    }

    // A 503 leads to an error dialog that mentions the status. The button label is restored and
    // the typed rate is kept.
    void interestRateFailureIsSaid()
    {
        auto state = loadedState();
        QVERIFY(state);
        Feedback feedback(state.get());
        m_server->route("updateinterestrate.php", Reply::json(503, "{}"));
        state->setInterestRateText(QStringLiteral("12"));
        state->updateInterestRate();
        QTRY_COMPARE(feedback.dialogs(), 1);
        QCOMPARE(feedback.lastKind(), Kind::Error);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Interest Rate Update"));
        QVERIFY(feedback.lastMessage().contains(QStringLiteral("503")));
        QCOMPARE(state->interestButtonLabel(), QStringLiteral("Update Interest Rate"));
        QCOMPARE(state->interestRateText(), QStringLiteral("12"));
    }

    void logoUpload()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A 300000-byte file, so progress labels can appear during the upload.
        file.write(QByteArray(300000, 'p'));
        file.close();
        auto state = loadedState();
        QVERIFY(state);
        QStringList labels;
        // With the state as context, this connection ends when the state is destroyed.
        connect(state.get(), &GroupSettingsState::labelsChanged, state.get(),
                [&] { labels << state->logoButtonLabel(); });
        m_server->route("updategrouplogo.php", Reply::json(200, command(1, "Logo updated.")));
        // Choosing the file starts the upload. A successful answer triggers a second group load.
        state->imagePicked(QUrl::fromLocalFile(path));
        QTRY_COMPARE(groupLoads(), 2);
        QCOMPARE(state->logoButtonLabel(), QStringLiteral("Update Logo"));
        QCOMPARE(state->selectedImage(), path);
        const auto upload = m_server->requestsTo("updategrouplogo.php").at(0);
        // The upload is multipart, with a groupCode part and the file under its own name, and no
        // actor part.
        QVERIFY(upload.header("content-type").startsWith("multipart/form-data"));
        QVERIFY(upload.body.contains("name=\"groupCode\"\r\n\r\n48213"));
        QVERIFY(!upload.body.contains("name=\"actor\""));
        QVERIFY(upload.body.contains("filename=\"logo.png\""));
        // Each label seen during the upload is either the normal label or a progress label ending
        // in "% uploaded..".
        for (const QString &label : labels) {
            QVERIFY2(label == QLatin1String("Update Logo") ||
                         label.endsWith(QLatin1String("% uploaded..")),
                     qPrintable(label));
        }
    }

    // A 500 on the first load counts as one load failure and leaves the name empty. reload() after
    // the route is fixed fills it in.
    void failedFirstLoadOffersARetry()
    {
        m_server->route("getspecificgroup.php", Reply::json(500, "[]"));
        GroupSettingsState state;
        Feedback feedback(&state);
        state.start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(state.groupName(), QString());
        m_server->route("getspecificgroup.php", Reply::json(200, groupJson()));
        state.reload();
        QTRY_COMPARE(state.groupName(), QStringLiteral("Umoja Women Chama"));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestGroupSettings)
#include "tst_groupsettings.moc"
