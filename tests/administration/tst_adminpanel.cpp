/*
 * Tests the administration panel's state object: the tile list and its dependence on the group's
 * contribution-events flag, role checks per tile, and the member list loaded from getmembers.php.
 * It also covers the broadcast form sent to createpost.php, the event form sent to
 * contributionEvent.php, and how their answers are shown. init logs the user in, opens group 48213
 * with role "1" and events on, and routes getmembers.php to four members in unsorted order. Tests
 * observe results through the Navigator page stack, the Feedback recorder, panel signals and the
 * server's recorded requests.
 */
#include "adminpanel.h"
#include "fixtures.h"
#include "navigator.h"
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
using Page = Navigator::Page;

// Lets data rows carry Reply values in QVariant columns.
Q_DECLARE_METATYPE(Reply)

namespace {

const QString kPhone = QStringLiteral("0712345678");
// Group code of the opened group; every request from the panel carries it as groupCode.
const QString kCode = QStringLiteral("48213");
// The exact refusal text the panel shows in a snackbar; compared character for character.
const QString kNoRights = QStringLiteral("You do not the necessary rights to accesses this module");

QByteArray command(int code, const QByteArray &message)
{
    return "{\"code\":" + QByteArray::number(code) + ",\"message\":\"" + message + "\"}";
}

// Opens the group with the contribution-events option as given.
void openGroup(const QString &role, bool events)
{
    Group group = Fixtures::group(kCode, role);
    // The group stores the option as the text "1" or "0", not as a bool.
    group.contributionEvents = events ? QStringLiteral("1") : QStringLiteral("0");
    Session::instance().openGroup(group);
}

} // namespace

class TestAdminPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> m_server;

    // A started panel whose member list has arrived.
    std::unique_ptr<AdminPanelState> startedPanel()
    {
        auto state = std::make_unique<AdminPanelState>();
        // The spy is attached before start so that no emission is missed; a panel that fails to
        // see two emissions within five seconds yields nullptr.
        QSignalSpy members(state.get(), &AdminPanelState::membersChanged);
        state->start();
        if (!QTest::qWaitFor([&] { return members.count() >= 2; }, 5000))
            return nullptr;
        return state;
    }

private slots:
    void initTestCase() { Webservice::setTransferTimeout(3000ms); }

    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(kPhone);
        openGroup(QStringLiteral("1"), true);
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        // The names mix upper and lower case and repeat a first name, so the test can check both
        // the sort key and the order of ties.
        m_server->route("getmembers.php",
                        Reply::json(200, R"([
            {"fname":"wanjiru","lname":"Kamau","phone":"0700000003"},
            {"fname":"Achieng","lname":"Otieno","phone":"0723456789"},
            {"fname":"Zawadi","lname":"Mwangi","phone":"0700000002"},
            {"fname":"Achieng","lname":"Atieno","phone":"0700000001"}])"));
    }

    void cleanup() { m_server.reset(); }

    void cleanupTestCase()
    {
        Webservice::resetSettings();
        QSettings().clear();
    }

    void tiles_data()
    {
        QTest::addColumn<bool>("events");
        QTest::addColumn<QStringList>("titles");
        const QStringList four{"Group Settings", "Membership Management", "Transaction Management",
                               "Send Alerts/SMS"};
        QTest::newRow("with events") << true << (four + QStringList{"Add Contribution Events"});
        QTest::newRow("without events") << false << four;
    }

    void tiles()
    {
        QFETCH(bool, events);
        QFETCH(QStringList, titles);
        openGroup(QStringLiteral("1"), events);
        AdminPanelState state;
        QStringList shown;
        int position = 0;
        for (const QVariant &tile : state.tiles()) {
            const QVariantMap map = tile.toMap();
            shown << map.value(QStringLiteral("title")).toString();
            // Positions are numbered from 1 in list order, and every tile must carry a
            // description.
            QCOMPARE(map.value(QStringLiteral("position")).toInt(), ++position);
            QVERIFY(!map.value(QStringLiteral("description")).toString().isEmpty());
        }
        QCOMPARE(shown, titles);

        // Changed in the group settings: the panel follows.
        QSignalSpy changed(&state, &AdminPanelState::tilesChanged);
        // Reopening the group with the flag flipped emits tilesChanged exactly once, and the tile
        // count goes from 5 to 4 or from 4 to 5.
        openGroup(QStringLiteral("1"), !events);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.tiles().size(), events ? 4 : 5);
    }

    // Who opens which module: the page pushed, the dialog asked for, or the refusal.
    void roleAccess_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("allowed");
        // Four roles times five tiles give 20 rows: only role "1" opens settings, members and
        // alerts, while transactions and events open for every role, including an unknown role.
        const QString roles[] = {QStringLiteral("1"), QStringLiteral("2"), QString(),
                                 QStringLiteral("0")};
        for (const QString &role : roles) {
            const bool admin = role == QLatin1String("1");
            // Row names read like "role 2, alerts" or "unknown, events".
            const QByteArray name = role.isEmpty() ? "unknown" : "role " + role.toLatin1();
            QTest::newRow(name + ", settings") << role << 1 << admin;
            QTest::newRow(name + ", members") << role << 2 << admin;
            QTest::newRow(name + ", transactions") << role << 3 << true;
            QTest::newRow(name + ", alerts") << role << 4 << admin;
            QTest::newRow(name + ", events") << role << 5 << true;
        }
    }

    void roleAccess()
    {
        QFETCH(QString, role);
        QFETCH(int, position);
        QFETCH(bool, allowed);
        if (role.isEmpty()) {
            // A group stored without a role: nothing is known about the user's rights.
            QSettings().remove(QStringLiteral("role"));
            Session::instance().reset();
            QVERIFY(!Session::instance().currentGroup().role.has_value());
        } else {
            openGroup(role, true);
        }
        AdminPanelState state;
        Feedback feedback(&state);
        QSignalSpy messageDialog(&state, &AdminPanelState::messageDialogRequested);
        QSignalSpy eventDialog(&state, &AdminPanelState::eventDialogRequested);
        // The page stack before the tap; a refusal or a dialog must leave it unchanged.
        const QList<Page> before = Navigator::instance().pages();

        state.openTile(position);

        const QList<Page> after = Navigator::instance().pages();
        if (!allowed) {
            QCOMPARE(feedback.lastSnackbar(), kNoRights);
            QCOMPARE(after, before);
            QCOMPARE(messageDialog.count() + eventDialog.count(), 0);
            return;
        }
        QCOMPARE(feedback.snackbars(), 0);
        // Positions 1 to 3 push a page; 4 asks for the message dialog and 5 for the event dialog.
        static const QHash<int, Page> pages{{1, Page::GroupSettings},
                                            {2, Page::MemberManagement},
                                            {3, Page::ManageTransactions}};
        if (pages.contains(position)) {
            QCOMPARE(after.size(), before.size() + 1);
            QCOMPARE(after.last(), pages.value(position));
        } else {
            QCOMPARE(after, before);
            QCOMPARE(messageDialog.count(), position == 4 ? 1 : 0);
            QCOMPARE(eventDialog.count(), position == 5 ? 1 : 0);
        }
    }

    void membersSortedByPlainCharacterOrder()
    {
        auto state = startedPanel();
        QVERIFY(state);
        QCOMPARE(m_server->requestsTo("getmembers.php").at(0).query, QByteArray("groupCode=48213"));
        // Plain code-unit order puts capitals first, so "Zawadi" sorts before "wanjiru"; each
        // entry is "First Last", a newline, then the phone.
        const QStringList expected{
            QStringLiteral("Achieng Atieno\n0700000001"),
            QStringLiteral("Achieng Otieno\n0723456789"),
            QStringLiteral("Zawadi Mwangi\n0700000002"),
            QStringLiteral("wanjiru Kamau\n0700000003"),
        };
        QCOMPARE(state->members(), expected);
        // The first sorted member is selected by default, and memberPhone maps a display entry
        // back to its phone.
        QCOMPARE(state->selectedMember(), expected.first());
        QCOMPARE(state->memberPhone(expected.at(3)), QStringLiteral("0700000003"));
    }

    void failedMemberLoadLeavesNobodyToLink()
    {
        m_server->route("getmembers.php", Reply::json(500, "[]"));
        AdminPanelState state;
        Feedback feedback(&state);
        state.start();
        // After the 500 answer the panel stays silent: no load-failure signal, no snackbar, and no
        // member to link.
        QVERIFY(m_server->waitForRequests(1));
        QTest::qWait(50);
        QVERIFY(state.members().isEmpty());
        QCOMPARE(state.selectedMember(), QString());
        QCOMPARE(feedback.loadFailures() + feedback.snackbars(), 0);
    }

    // What a broadcast sends for what was typed.
    void broadcastFields_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        // The subject length is checked before trimming, so three blanks pass and send an empty
        // title, while "AB" is refused; both the title and the body are sent trimmed.
        QTest::newRow("two characters") << "AB" << "hello" << "push" << false << "" << "";
        QTest::newRow("three characters") << "ABC" << " hello " << "push" << true << "ABC"
                                          << "hello";
        QTest::newRow("three blanks") << "   " << "x" << "sms" << true << "" << "x";
        QTest::newRow("empty body") << "  MEETING " << "" << "sms" << true << "MEETING" << "";
    }

    void broadcastFields()
    {
        QFETCH(QString, subject);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        QFETCH(bool, sent);
        QFETCH(QString, title);
        QFETCH(QString, description);
        m_server->route("createpost.php", Reply::json(200, command(1, "Posted")));
        auto state = startedPanel();
        QVERIFY(state);
        Feedback feedback(state.get());
        state->setMessageKind(kind);
        state->setSubjectText(subject);
        state->setMessageText(message);
        // charLength is the length of the untrimmed message, for example 7 for " hello ".
        QCOMPARE(state->charLength(), int(message.size()));
        state->sendMessage();
        if (!sent) {
            QCOMPARE(feedback.lastSnackbar(),
                     QStringLiteral("Provide a post title and the message to be posted"));
            QVERIFY(!state->busy());
            QTest::qWait(50);
            QVERIFY(m_server->requestsTo("createpost.php").isEmpty());
            return;
        }
        // busy and its texts are set synchronously, before the request has been answered.
        QVERIFY(state->busy());
        QCOMPARE(state->busyMessage(), QStringLiteral("Please wait as we post the message .."));
        QCOMPARE(state->busyHeading(), QStringLiteral("Posting..."));
        QTRY_VERIFY(!state->busy());
        const auto requests = m_server->requestsTo("createpost.php");
        QCOMPARE(requests.size(), 1);
        // All six fields are checked in order, with the fixed category "Admin Broadcast" and the
        // chosen kind as type.
        QCOMPARE(formFields(requests.at(0).body),
                 (Fields{{"phone", kPhone},
                         {"description", description},
                         {"title", title},
                         {"groupCode", kCode},
                         {"category", "Admin Broadcast"},
                         {"type", kind}}));
    }

    void messageKindIsCarriedToTheNextOpening()
    {
        {
            AdminPanelState first;
            QCOMPARE(first.messageKind(), QStringLiteral("push"));
            // The chosen kind is stored, and the next panel opens with it; the default before any
            // choice is "push".
            first.setMessageKind(QStringLiteral("sms"));
        }
        AdminPanelState next;
        QCOMPARE(next.messageKind(), QStringLiteral("sms"));
        // The unrecognised kind "fax" is ignored, so the stored "sms" remains.
        next.setMessageKind(QStringLiteral("fax"));
        QCOMPARE(next.messageKind(), QStringLiteral("sms"));
    }

    // The answer to a broadcast or an event: the result dialog, or the failure said and the
    // dialog left open with what was typed.
    void commandAnswers_data()
    {
        QTest::addColumn<bool>("event");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("dialogKind"); // -1: no result dialog
        // Five answers for each form, 10 rows in all: code 1 gives Success, code 0 gives Info, and
        // any other code, a 500 status or a dropped connection gives only a snackbar.
        for (const bool event : {false, true}) {
            const QByteArray what = event ? "event, " : "broadcast, ";
            QTest::newRow(what + "done") << event << Reply::json(200, command(1, "Done")) << 0;
            QTest::newRow(what + "refused") << event << Reply::json(200, command(0, "No")) << 1;
            QTest::newRow(what + "other code") << event << Reply::json(200, command(4, "?")) << -1;
            QTest::newRow(what + "status 500") << event << Reply::json(500, command(1, "x")) << -1;
            QTest::newRow(what + "no answer") << event << Reply::resetMidBody(command(1, "x"))
                                              << -1;
        }
    }

    void commandAnswers()
    {
        QFETCH(bool, event);
        QFETCH(Reply, reply);
        QFETCH(int, dialogKind);
        m_server->route(event ? "contributionEvent.php" : "createpost.php", reply);
        auto state = startedPanel();
        QVERIFY(state);
        Feedback feedback(state.get());
        QSignalSpy finished(state.get(), event ? &AdminPanelState::eventDialogFinished
                                               : &AdminPanelState::messageDialogFinished);
        if (event) {
            state->setEventTitle(QStringLiteral("FUNERAL"));
            state->setEventDescription(QStringLiteral("For the family"));
            state->addEvent();
        } else {
            state->setSubjectText(QStringLiteral("MEETING"));
            state->setMessageText(QStringLiteral("Saturday at 10"));
            state->sendMessage();
        }
        QVERIFY(state->busy());
        QTRY_VERIFY(!state->busy());
        // A failure shows one snackbar, leaves the dialog open (finished never fires) and keeps
        // the typed title.
        if (dialogKind < 0) {
            QCOMPARE(feedback.dialogs(), 0);
            QCOMPARE(feedback.snackbars(), 1);
            QVERIFY(!feedback.lastSnackbar().isEmpty());
            QCOMPARE(finished.count(), 0);
            // Still filled in for another try.
            QCOMPARE(event ? state->eventTitle() : state->subjectText(),
                     event ? QStringLiteral("FUNERAL") : QStringLiteral("MEETING"));
            return;
        }
        QCOMPARE(feedback.dialogs(), 1);
        QCOMPARE(feedback.lastKind(), dialogKind == 0 ? Kind::Success : Kind::Info);
        QCOMPARE(feedback.lastTitle(),
                 event ? QStringLiteral("Event Creation") : QStringLiteral("Admin Messaging"));
        QCOMPARE(finished.count(), 0);
        // The finished signal waits for the user to acknowledge the result dialog.
        state->acknowledgeResult();
        QCOMPARE(finished.count(), 1);
    }

    void eventFields()
    {
        m_server->route("contributionEvent.php", Reply::json(200, command(1, "Created")));
        auto state = startedPanel();
        QVERIFY(state);
        Feedback feedback(state.get());

        // A week ahead by default; the picker offers today up to 90 days ahead.
        const QDateTime weekAhead = QDateTime::currentDateTime().addDays(7);
        // The default end date is within a minute of seven days from now.
        QVERIFY(qAbs(state->deactivateDate().secsTo(weekAhead)) < 60);
        QCOMPARE(state->firstEndDate(), QDate::currentDate());
        QCOMPARE(state->lastEndDate(), QDate::currentDate().addDays(90));
        const QDateTime before = state->deactivateDate();
        // Picks 91 days ahead or one day back fall outside today to today+90 and leave the date
        // unchanged.
        state->pickEndDate(QDate::currentDate().addDays(91));
        state->pickEndDate(QDate::currentDate().addDays(-1));
        QCOMPARE(state->deactivateDate(), before);
        const QDate day = QDate::currentDate().addDays(30);
        // The day arrives as ISO text and becomes the start of that day.
        state->pickEndDay(day.toString(Qt::ISODate));
        QCOMPARE(state->deactivateDate(), day.startOfDay());

        state->setEventTitle(QStringLiteral("AB"));
        state->addEvent();
        QCOMPARE(feedback.lastSnackbar(), QStringLiteral("Provide event title."));
        QVERIFY(!state->busy());

        // Index 2 in the sorted list is the member with phone 0700000002, which is sent as
        // memberLinked.
        state->setSelectedMember(state->members().at(2));
        state->setEventTitle(QStringLiteral(" FUNERAL "));
        state->setEventDescription(QStringLiteral(" For the family "));
        // 16 is the length of " For the family ", the 14 characters plus its two spaces.
        QCOMPARE(state->charLength(), 16);
        state->addEvent();
        QCOMPARE(state->busyMessage(), QStringLiteral("Please wait as we create the event .."));
        QCOMPARE(state->busyHeading(), QStringLiteral("Creating..."));
        QTRY_VERIFY(!state->busy());
        const auto requests = m_server->requestsTo("contributionEvent.php");
        QCOMPARE(requests.size(), 1);
        // The title and description are sent trimmed, and the end date is sent as the picked day
        // at midnight in the deactivateDateText format.
        QCOMPARE(formFields(requests.at(0).body),
                 (Fields{{"creator", kPhone},
                         {"memberLinked", "0700000002"},
                         {"description", "For the family"},
                         {"title", "FUNERAL"},
                         {"groupCode", kCode},
                         {"category", "createContributionEvent"},
                         {"deactivateDate", day.toString(Qt::ISODate) + " 00:00:00.000"}}));
    }

    void deactivateDateText()
    {
        // Every part is zero-padded, and the milliseconds use three digits: 7:05:03 and 42 ms give
        // "07:05:03.042".
        const QDateTime at(QDate(2024, 3, 9), QTime(7, 5, 3, 42));
        QCOMPARE(AdminPanelState::deactivateDateText(at), QStringLiteral("2024-03-09 07:05:03.042"));
    }
};

QTEST_MAIN(TestAdminPanel)
#include "tst_adminpanel.moc"
