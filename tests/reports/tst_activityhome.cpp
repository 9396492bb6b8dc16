/*
 * Tests the activity screen state, ActivityHomeState, against a scripted service. That service
 * answers getActivity.php with a fixed feed of four alerts and createpost.php with queued replies.
 * Each test logs in and opens group 48213 in init, then start() builds a fresh state and waits for
 * its loading flag to change. The shown() helper turns the visible list into letters, so search
 * and ordering results read as strings such as "CABD". The tests cover the request sent, search,
 * ordering, the stored view mode, posting rules, replies to a post and the QML screen loaded in a
 * scene.
 */
#include "activityhome.h"
#include "approot.h"
#include "fixtures.h"
#include "formatting.h"
#include "screenscene.h"
#include "scriptedserver.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>
#include <optional>

// Imports the statically linked QML module so ScreenScene can load the ActivityHome screen.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// The logged-in phone and the open group code, which the load query and the post's form fields are
// expected to carry.
const QString phone = QStringLiteral("0734567890");
const QString code = QStringLiteral("48213");
using Fields = QList<std::pair<QString, QString>>;

// In the service's order. Titles, descriptions, times, names and categories each order
// differently, with upper case before lower case in character-code order.
const QByteArray feed = R"([
 {"activityTitle":"Meeting on Saturday","description":"Bring your passbooks","fname":"Wanjiku",
  "lname":"Kamau","image":"w.jpg","activityTime":"2024-03-02 10:00:00",
  "category":"Admin Broadcast"},
 {"activityTitle":"New Member","description":"achieng joined the group","fname":"achieng",
  "lname":"Otieno","image":"","activityTime":"2024-01-15 08:30:00","category":"Membership"},
 {"activityTitle":"Loan Approved","description":"Loan of KES 5,000 approved","fname":"Muthoni",
  "lname":"Njeri","image":"m.png","activityTime":"2024-02-20 14:05:00","category":"Transaction"},
 {"activityTitle":"lunch","description":"Meeting moved to noon","fname":"Baraka",
  "lname":"Wafula","image":"b.png","activityTime":"2023-12-31 23:59:59",
  "category":"Member Broadcast"}
])";

// Each alert by a letter: A, B, C, D in the service's order.
QString shown(const ActivityHomeState &state)
{
    // Titles in the feed's order map each alert to a letter, so "Loan Approved" at index 2 shows
    // as 'A' + 2 = C.
    static const QStringList titles{"Meeting on Saturday", "New Member", "Loan Approved",
                                    "lunch"};
    QString letters;
    // Walks the rows the list shows now, after any search or order, not the whole feed.
    for (int row = 0; row < state.alertList().count(); ++row)
        letters += QChar(char16_t(
            u'A' + titles.indexOf(state.alertList().recordAt(row)->activity.activityTitle)));
    return letters;
}

} // namespace

// Each test builds its own ActivityHomeState over a ScriptedServer made in init, and cleanup drops
// the state before the next init replaces the server.
class TestActivityHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Recreated by each start(), so a second start() is a fresh visit to the screen while the
    // session's values stay.
    std::unique_ptr<ActivityHomeState> m_state;

    // Starts the screen over the feed and waits until it is shown.
    void start(const QByteArray &answer = feed)
    {
        // route sets the standing answer for the path. Replies queued with enqueue are used before
        // it, as failedLoadOffersARetry relies on.
        m_server->route("getActivity.php", Reply::json(200, answer));
        m_state = std::make_unique<ActivityHomeState>();
        // The spy exists before start(), so no loadingChanged emitted during the load is missed.
        // wait returns on the next one, and only then is the list read.
        QSignalSpy loading(m_state.get(), &ActivityHomeState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
    }

    // Fills in the post dialog and presses "Post".
    void post(const QString &subject, const QString &message)
    {
        // Opens the dialog first, as the screen does, then sets both texts and presses Post.
        m_state->openPost();
        m_state->setPostSubject(subject);
        m_state->setPostMessage(message);
        m_state->postPressed();
    }

private slots:
    void init()
    {
        // The preferences are isolated before logging in and opening the group, so the screen
        // reads phone 0734567890 and group 48213 from a fresh store.
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        Fixtures::openGroup(code, QStringLiteral("0"));
        // A fresh server for each test. useAsService makes it the service whose requests
        // requestsTo records.
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }
    // Drops the state before the server it talks to is replaced in the next init.
    void cleanup() { m_state.reset(); }

    void feedIsAskedForAndShownInTheServicesOrder()
    {
        start();
        const QList<RecordedRequest> sent = m_server->requestsTo("getActivity.php");
        // One load sends exactly one GET to getActivity.php, with phone and groupCode in the
        // query.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, QByteArray("GET"));
        QCOMPARE(sent.at(0).query, QByteArray("phone=0734567890&groupCode=48213"));
        // The alerts are shown in the order the service sent them, with no local sort.
        QCOMPARE(shown(*m_state), QStringLiteral("ABCD"));
        QVERIFY(!m_state->loading());

        const RecordListModel *model = m_state->alerts();
        // Reads a cell by role name, looking up the role number in roleNames.
        const auto value = [model](int row, const char *role) {
            return model->data(model->index(row), model->roleNames().key(role));
        };
        QCOMPARE(value(0, "name").toString(), QStringLiteral("Wanjiku Kamau"));
        QCOMPARE(value(0, "title").toString(), QStringLiteral("Meeting on Saturday"));
        QCOMPARE(value(0, "description").toString(), QStringLiteral("Bring your passbooks"));
        QCOMPARE(value(0, "category").toString(), QStringLiteral("Admin Broadcast"));
        // The time goes through Formatting::verboseDate. The next check keeps the test from
        // passing when both sides are empty.
        QCOMPARE(value(0, "time").toString(),
                 Formatting::verboseDate(QStringLiteral("2024-03-02 10:00:00")));
        QVERIFY(!value(0, "time").toString().isEmpty());
        // The picture is an address ending in the profile pictures path plus the image name.
        QVERIFY(value(0, "picture").toUrl().toString().endsWith(
            QStringLiteral("/kovaloapi/profilepics/w.jpg")));
        // No picture: no address, so the placeholder shows at once.
        QVERIFY(value(1, "picture").toUrl().isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alerts");
        // Search covers title, description and the member's names, ignoring case. "MEETING" finds
        // A by its title and D by its description "Meeting moved to noon", giving "AD".
        QTest::newRow("title or description, any case") << "MEETING" << "AD";
        QTest::newRow("part of a description") << "PassBook" << "A";
        // "njeri" matches only C's last name "Njeri".
        QTest::newRow("member's name") << "njeri" << "C";
        QTest::newRow("lower-case name") << "Achieng" << "B";
        // "transaction" appears only in C's category, so nothing matches.
        QTest::newRow("category is not searched") << "transaction" << "";
        // Blanks are not trimmed. " moved" matches D's "Meeting moved to noon", while two blanks
        // occur in no text.
        QTest::newRow("a leading blank is kept") << " moved" << "D";
        QTest::newRow("so two blanks find nothing") << "  moved" << "";
        QTest::newRow("empty shows all") << "" << "ABCD";
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, alerts);
        start();
        // "x" matches no alert, so each row starts from an empty list. The empty row then shows
        // that clearing the search brings all four back.
        m_state->filterAction(QStringLiteral("x"));
        m_state->filterAction(text);
        QCOMPARE(shown(*m_state), alerts);
    }

    void orders_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("alerts");
        // Compared by character code, so upper case sorts first: "Loan Approved" (C), "Meeting on
        // Saturday" (A), "New Member" (B), then "lunch" (D) give "CABD".
        QTest::newRow("Title") << "Title" << "CABD";
        QTest::newRow("Title Desc") << "Title Desc" << "DBAC";
        // "Bring" (A), "Loan" (C) and "Meeting" (D) come before lower-case "achieng" (B), giving
        // "ACDB".
        QTest::newRow("Description") << "Description" << "ACDB";
        QTest::newRow("Description Desc") << "Description Desc" << "BDCA";
        // By time: D from 2023-12-31 comes first and A from 2024-03-02 comes last.
        QTest::newRow("Date Created") << "Date Created" << "DBCA";
        QTest::newRow("Date Created Desc") << "Date Created Desc" << "ACBD";
        // By name: Baraka (D), Muthoni (C), Wanjiku (A), then lower-case achieng (B).
        QTest::newRow("UserName") << "UserName" << "DCAB";
        QTest::newRow("UserName Desc") << "UserName Desc" << "BACD";
        // "Member Broadcast" sorts before "Membership" because the blank's code is lower than that
        // of s.
        QTest::newRow("Category") << "Category" << "ADBC";
        QTest::newRow("Category Desc") << "Category Desc" << "CBDA";
    }

    void orders()
    {
        QFETCH(QString, order);
        QFETCH(QString, alerts);
        start();
        // Each row's order must be one the screen offers.
        QVERIFY(ActivityHomeState::orderOptions().contains(order));
        m_state->orderAlerts(order);
        // The chosen order is kept and reported back as selectedOrder.
        QCOMPARE(m_state->selectedOrder(), order);
        QCOMPARE(shown(*m_state), alerts);
    }

    void orderOptionsInTheirOrder()
    {
        QCOMPARE(ActivityHomeState::orderOptions(),
                 QStringList({"Title", "Title Desc", "Description", "Description Desc",
                              "Date Created", "Date Created Desc", "UserName", "UserName Desc",
                              "Category", "Category Desc"}));
    }

    void searchAfterAnOrderShowsTheServicesOrder()
    {
        start();
        m_state->orderAlerts(QStringLiteral("Title"));
        // A search after an order drops the order. "e" matches all four, and they come back in the
        // service's order with no order selected.
        QCOMPARE(shown(*m_state), QStringLiteral("CABD"));
        m_state->filterAction(QStringLiteral("e"));
        QCOMPARE(shown(*m_state), QStringLiteral("ABCD"));
        QCOMPARE(m_state->selectedOrder(), QString());

        // An order over a search's result orders that result; the next keystroke drops it.
        m_state->orderAlerts(QStringLiteral("Date Created"));
        // The order applies to the search's result, here all four, giving "DBCA".
        QCOMPARE(shown(*m_state), QStringLiteral("DBCA"));
        m_state->filterAction(QStringLiteral("ee"));
        // "ee" matches only the two "Meeting" texts, A and D, which are shown again in the
        // service's order.
        QCOMPARE(shown(*m_state), QStringLiteral("AD"));
        // An order name that is not among the options leaves no order selected.
        m_state->orderAlerts(QStringLiteral("Newest"));
        QCOMPARE(m_state->selectedOrder(), QString());
    }

    void reloadClearsSearchAndOrder()
    {
        start();
        m_state->filterAction(QStringLiteral("meeting"));
        m_state->orderAlerts(QStringLiteral("Title Desc"));
        // The spy is made before refresh so the reset carrying the reloaded list is caught.
        QSignalSpy replaced(m_state->alerts(), &QAbstractItemModel::modelReset);
        m_state->refresh();
        // refresh clears the search and order at once, before the new feed arrives.
        QCOMPARE(m_state->alerts()->searchText(), QString());
        QCOMPARE(m_state->selectedOrder(), QString());
        QVERIFY(replaced.wait());
        QCOMPARE(shown(*m_state), QStringLiteral("ABCD"));
        // The reload is a second GET to the same path.
        QCOMPARE(m_server->requestsTo("getActivity.php").size(), 2);
    }

    void viewModePreference_data()
    {
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::addColumn<bool>("list");
        // An absent or false option shows the timeline, and true shows plain cards through
        // showList.
        QTest::newRow("absent: timeline") << std::optional<bool>() << false;
        QTest::newRow("off: timeline") << std::optional<bool>(false) << false;
        QTest::newRow("on: plain cards") << std::optional<bool>(true) << true;
    }

    void viewModePreference()
    {
        QFETCH(std::optional<bool>, stored);
        QFETCH(bool, list);
        // The option is stored only when the row gives a value, so the absent row reads a store
        // that never held it.
        if (stored)
            Session::instance().setDeviceOption(Session::DeviceOption::TimeLine, *stored);
        start();
        QCOMPARE(m_state->showList(), list);
        // Read once: a change in the settings shows on the next visit.
        Session::instance().setDeviceOption(Session::DeviceOption::TimeLine, !list);
        QCOMPARE(m_state->showList(), list);
        start();
        QCOMPARE(m_state->showList(), !list);
    }

    void postRules_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("message");
        // Empty when refused.
        QTest::addColumn<std::optional<Fields>>("sent");
        // Form fields in the order expected in the body, with the category always "Member
        // Broadcast".
        const auto fields = [](const QString &title, const QString &description) {
            return std::optional<Fields>(Fields{{"phone", phone},
                                                {"description", description},
                                                {"title", title},
                                                {"groupCode", code},
                                                {"category", "Member Broadcast"}});
        };
        // Both texts need at least three characters. A two-character subject or message is refused
        // with a snackbar, and nothing is sent.
        QTest::newRow("two-character subject, long message")
            << "AB"
            << "Contributions are due on Friday" << std::optional<Fields>();
        QTest::newRow("two-character message") << "DUES"
                                               << "ok" << std::optional<Fields>();
        QTest::newRow("both empty") << ""
                                    << "" << std::optional<Fields>();
        QTest::newRow("three characters each") << "AGM"
                                               << "Yes" << fields("AGM", "Yes");
        // The length check passes three blanks, yet the title is sent empty and the message is
        // sent without its blanks and newline.
        QTest::newRow("three blanks pass and are sent trimmed")
            << "   "
            << "  hello there \n" << fields("", "hello there");
    }

    void postRules()
    {
        QFETCH(QString, subject);
        QFETCH(QString, message);
        QFETCH(std::optional<Fields>, sent);
        start();
        m_server->enqueue("createpost.php",
                          Reply::json(200, R"({"code":1,"message":"Posted."})"));
        Fixtures::Feedback feedback(m_state.get());
        post(subject, message);
        // A refused post shows no busy overlay and leaves the dialog open.
        if (!sent) {
            QCOMPARE(feedback.snackbars(), 1);
            QCOMPARE(feedback.lastSnackbar(),
                     QStringLiteral("Provide a post title and the message to be posted"));
            QVERIFY(!m_state->busy());
            QVERIFY(m_state->postOpen());
            return;
        }
        // While the request is out, the busy overlay shows the posting texts. It clears once the
        // result dialog appears.
        QVERIFY(m_state->busy());
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Posting..."));
        QCOMPARE(m_state->busyMessage(), QStringLiteral("Please wait as we post the message .."));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QVERIFY(!m_state->busy());
        const QList<RecordedRequest> requests = m_server->requestsTo("createpost.php");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("POST"));
        // The form body must hold exactly the expected fields, in order.
        QCOMPARE(Fixtures::formFields(requests.at(0).body), *sent);
    }

    void answerThenOkReloadsAndClosesTheDialog_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ScreenState::ResultKind>("kind");
        QTest::addColumn<QString>("message");
        // Code 1 gives a Success dialog and code 0 an Info dialog. Both carry the service's
        // message under the title "Member Broadcast".
        QTest::newRow("posted") << QByteArray(R"({"code":1,"message":"Posted to the group."})")
                                << ScreenState::ResultKind::Success << "Posted to the group.";
        QTest::newRow("refused")
            << QByteArray(R"({"code":0,"message":"Only active members can post."})")
            << ScreenState::ResultKind::Info << "Only active members can post.";
    }

    void answerThenOkReloadsAndClosesTheDialog()
    {
        QFETCH(QByteArray, answer);
        QFETCH(ScreenState::ResultKind, kind);
        QFETCH(QString, message);
        start();
        m_server->enqueue("createpost.php", Reply::json(200, answer));
        Fixtures::Feedback feedback(m_state.get());
        post(QStringLiteral("DUES"), QStringLiteral("Due on Friday"));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QCOMPARE(feedback.lastKind(), kind);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Member Broadcast"));
        QCOMPARE(feedback.lastMessage(), message);
        // Nothing more until "Ok".
        QVERIFY(m_state->postOpen());
        QCOMPARE(m_server->requestsTo("getActivity.php").size(), 1);

        // acknowledgeResult closes the dialog and triggers the reload.
        m_state->acknowledgeResult();
        QVERIFY(!m_state->postOpen());
        QTRY_COMPARE(m_server->requestsTo("getActivity.php").size(), 2);
        // The texts stay for the next post.
        QCOMPARE(m_state->postSubject(), QStringLiteral("DUES"));
        QCOMPARE(m_state->postMessage(), QStringLiteral("Due on Friday"));
    }

    void textsAreKeptAcrossOpeningsAndScreens()
    {
        start();
        m_state->openPost();
        m_state->setPostSubject(QStringLiteral("AGM"));
        m_state->setPostMessage(QStringLiteral("Saturday at ten"));
        // Closing the dialog and starting a new state both keep the texts, so reopening shows them
        // again.
        m_state->closePost();
        start();
        QVERIFY(!m_state->postOpen());
        m_state->openPost();
        QCOMPARE(m_state->postSubject(), QStringLiteral("AGM"));
        QCOMPARE(m_state->postMessage(), QStringLiteral("Saturday at ten"));
    }

    void unusableAnswerKeepsTheDialogAndSaysSo_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("snackbar");
        // A 500 status, a code other than 0 or 1, a missing code and a connection reset mid-body
        // each give a snackbar instead of a result dialog.
        QTest::newRow("status 500") << Reply::statusOnly(500)
                                    << "The service could not complete the request. Error code: "
                                       "500";
        QTest::newRow("code 2") << Reply::json(200, R"({"code":2,"message":"?"})")
                                << "The service sent an answer that could not be read. Please "
                                   "try again.";
        QTest::newRow("no code") << Reply::json(200, R"({"message":"?"})")
                                 << "The service sent an answer that could not be read. Please "
                                    "try again.";
        QTest::newRow("connection lost")
            << Reply::resetMidBody(R"({"code":1,"message":"ok"})")
            << "Could not reach the service. Check your connection and try again.";
    }

    void unusableAnswerKeepsTheDialogAndSaysSo()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, snackbar);
        start();
        m_server->enqueue("createpost.php", reply);
        Fixtures::Feedback feedback(m_state.get());
        post(QStringLiteral("DUES"), QStringLiteral("Due on Friday"));
        QVERIFY(m_state->busy());
        QTRY_COMPARE(feedback.snackbars(), 1);
        QCOMPARE(feedback.lastSnackbar(), snackbar);
        QCOMPARE(feedback.dialogs(), 0);
        QVERIFY(!m_state->busy());
        // Nothing is lost: the dialog stays open with both texts, and no reload follows.
        QVERIFY(m_state->postOpen());
        QCOMPARE(m_state->postSubject(), QStringLiteral("DUES"));
        QCOMPARE(m_state->postMessage(), QStringLiteral("Due on Friday"));
        QCOMPARE(m_server->requestsTo("getActivity.php").size(), 1);
    }

    void failedLoadOffersARetry()
    {
        // The first load gets the queued 500, and the routed feed answers the retry.
        m_server->enqueue("getActivity.php", Reply::statusOnly(500));
        m_server->route("getActivity.php", Reply::json(200, feed));
        ActivityHomeState state;
        Fixtures::Feedback feedback(&state);
        state.start();
        // The failed load is reported once as a load failure with a fixed message.
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(feedback.lastLoadFailure(), QStringLiteral("Failed to load data!"));

        QSignalSpy loading(&state, &ActivityHomeState::loadingChanged);
        // refresh is the retry, and it brings in all four alerts.
        state.refresh();
        QVERIFY(loading.wait());
        QCOMPARE(state.alerts()->count(), 4);
    }

    void listModelIsConsistent()
    {
        start();
        // The tester checks the model's signals and indexes at every change below: an order, a
        // search, an order over the search, clearing the search and a reload.
        QAbstractItemModelTester tester(m_state->alerts(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_state->orderAlerts(QStringLiteral("UserName"));
        m_state->filterAction(QStringLiteral("m"));
        m_state->orderAlerts(QStringLiteral("Category Desc"));
        m_state->filterAction(QString());
        QSignalSpy replaced(m_state->alerts(), &QAbstractItemModel::modelReset);
        m_state->refresh();
        QVERIFY(replaced.wait());
        QCOMPARE(m_state->alerts()->count(), 4);
    }

    // The tab as the workspace shows it: the stored view mode picks tiles or cards, and the
    // chat button opens the dialog with the texts kept from before.
    void viewShowsTheModeAndOpensTheDialog_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("entry");
        QTest::newRow("timeline") << false << "activityTile_0";
        QTest::newRow("plain cards") << true << "activityCard_0";
    }

    void viewShowsTheModeAndOpensTheDialog()
    {
        QFETCH(bool, list);
        QFETCH(QString, entry);
        // Set before the scene loads, since the screen reads the view option once and the dialog
        // fields show the carried texts.
        Session::instance().setDeviceOption(Session::DeviceOption::TimeLine, list);
        Session::instance().carried().postSubject = QStringLiteral("AGM");
        Session::instance().carried().postMessage = QStringLiteral("Saturday at ten");
        m_server->route("getActivity.php", Reply::json(200, feed));
        ScreenScene scene;
        QVERIFY(scene.load("ActivityHome"));
        QQuickWindow *window = scene.window();
        QCOMPARE(scene.item(QStringLiteral("headerTitle"))->property("text").toString(),
                 QStringLiteral("Activity"));
        QQuickItem *first = nullptr;
        // Polls until the first entry exists after the feed arrives. The entry's name tells which
        // mode built it.
        QTRY_VERIFY((first = scene.item(entry)));
        QCOMPARE(findItem(first, QStringLiteral("nameText"))->property("text").toString(),
                 QStringLiteral("Wanjiku Kamau"));
        QCOMPARE(findItem(first, QStringLiteral("titleText"))->property("text").toString(),
                 QStringLiteral("Meeting on Saturday"));
        QCOMPARE(findItem(first, QStringLiteral("categoryText"))->property("text").toString(),
                 QStringLiteral("Admin Broadcast"));
        // The other mode's first entry must not exist.
        QVERIFY(!scene.item(list ? QStringLiteral("activityTile_0")
                                 : QStringLiteral("activityCard_0")));

        QQuickItem *chat = scene.item(QStringLiteral("chatButton"));
        QVERIFY(chat);
        // Clicks the centre of the chat button, mapped to scene coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          chat->mapToScene(QPointF(chat->width() / 2, chat->height() / 2))
                              .toPoint());
        // The dialog is found by object name among the window's children.
        auto *dialog = window->findChild<QObject *>(QStringLiteral("postDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *subject = scene.item(QStringLiteral("postSubjectField"));
        QCOMPARE(subject->property("text").toString(), QStringLiteral("AGM"));
        QCOMPARE(scene.item(QStringLiteral("postMessageField"))->property("text").toString(),
                 QStringLiteral("Saturday at ten"));

        // What is typed in the subject shows, and is kept, in capitals.
        subject->forceActiveFocus();
        // The lower-case key shows as "S" both in the field and in the carried subject.
        QTest::keyClick(window, 's');
        QCOMPARE(subject->property("text").toString(), QStringLiteral("AGMS"));
        QCOMPARE(Session::instance().carried().postSubject, QStringLiteral("AGMS"));

        QQuickItem *cancel = scene.item(QStringLiteral("postButtonCancel"));
        QVERIFY(cancel);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2))
                              .toPoint());
        // The state is the one the scene created, found among the window's children.
        auto *state = window->findChild<ActivityHomeState *>();
        // Cancel closes the post in the state and hides the dialog. Both are polled.
        QTRY_VERIFY(!state->postOpen());
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
};

// Uses the GUI main, unlike the session tests, because this file builds a Quick window.
QTEST_MAIN(TestActivityHome)
#include "tst_activityhome.moc"
