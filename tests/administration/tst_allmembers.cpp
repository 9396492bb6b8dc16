/*
 * Tests the all-members screen state against a scripted server that answers getmembers.php with
 * four canned members. Each test starts with isolated preferences, a login as self and group 48213
 * open, then loads through start(), which waits for the first loadingChanged. The tests check the
 * card text of each row, the eight sort choices, search filtering with the title count, that
 * refresh clears search and order, and that a failed load can be retried.
 */
#include "allmembers.h"
#include "fixtures.h"
#include "formatting.h"
#include "scriptedserver.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The user's own phone number, used both to log in and as the first member's phone.
const QString self = QStringLiteral("0712345678");

// Builds one member object by joining raw text, with no escaping, so no argument may contain a
// quote. Every member gets the same role, title, image and active flag.
QByteArray memberJson(const QByteArray &fname, const QByteArray &lname, const QByteArray &phone,
                      const QByteArray &email, const QByteArray &joined, const QByteArray &id)
{
    QByteArray json = R"({"fname":")" + fname + R"(","lname":")" + lname + R"(","phone":")" +
                      phone + R"(","email":")" + email +
                      R"(","userRole":"0","title":"Treasurer","image":"p.png","join_date":")" +
                      joined + R"(","userActive":"1")";
    // A null id leaves the memberID key out entirely, which is how Baraka comes to have no
    // membership number.
    if (!id.isNull())
        json += R"(,"memberID":")" + id + '"';
    // The closing brace is added last because the memberID field before it may or may not be
    // there.
    return json + '}';
}

// Membership numbers that sort differently as text and as numbers, names and addresses in
// mixed case, and the user's own entry.
const QByteArray members =
    "[" +
    QList<QByteArray>{
        memberJson("wanjiku", "Kamau", self.toUtf8(), "wk@umoja.co", "2023-05-02 09:00:00", "9"),
        memberJson("Achieng", "Otieno", "0723456789", "zed@mail.co", "2024-11-30 18:45:00", "10"),
        memberJson("Muthoni", "Njeri", "0734567890", "Bea@post.co", "2022-01-15 12:00:00", "2"),
        memberJson("Baraka", "Mwangi", "0745678901", "baraka@post.co", "2024-11-30 08:00:00",
                   QByteArray()),
    }
        .join(',') +
    "]";

// Reads first names in display order from the member list, with an empty string for a missing
// name, so one comparison checks both the filter and the order.
QStringList shownNames(const MemberListState &state)
{
    QStringList names;
    for (int row = 0; row < state.memberList().count(); ++row)
        names.append(state.memberList().recordAt(row)->fname.value_or(QString()));
    return names;
}

} // namespace

// Each test gets a fresh server and a fresh state. init and cleanup bracket every test function.
class TestAllMembers : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Created by start() or by the failure test, and reset in cleanup before the server.
    std::unique_ptr<AllMembersState> m_state;

    // The route is set before start() so the first request is answered. The spy is made before
    // start() so the loadingChanged signal it raises is not missed.
    void start()
    {
        m_server->route("getmembers.php", Reply::json(200, members));
        m_state = std::make_unique<AllMembersState>();
        QSignalSpy loading(m_state.get(), &MemberListState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
    }

private slots:
    // The second argument to openGroup is "0" for this screen.
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(self);
        Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("0"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }

    void cleanup()
    {
        // The state is destroyed before the server it sends requests to.
        m_state.reset();
        m_server.reset();
    }

    void listsEveryoneWithTheirCardTexts()
    {
        start();
        // Checks the model's consistency rules for the rest of this test.
        QAbstractItemModelTester tester(m_state->members());
        QCOMPARE(m_server->requestsTo("getmembers.php").first().query,
                 QByteArray("groupCode=48213"));
        // With no order chosen, rows keep the order the server sent them in.
        QCOMPARE(shownNames(*m_state), QStringList({"wanjiku", "Achieng", "Muthoni", "Baraka"}));
        QCOMPARE(m_state->title(), QStringLiteral("All Members (4)"));
        // Eight options, one for each row of orders_data.
        QCOMPARE(m_state->orderOptions().size(), 8);
        QCOMPARE(m_state->searchHint(), QStringLiteral("Filter by Name, Member ID or Phone"));

        const RecordListModel &model = *m_state->members();
        const auto value = [&](int row, const char *role) {
            return model.data(model.index(row), model.roleNames().key(role)).toString();
        };
        // Each card text starts with a single space, for example " Achieng Otieno".
        QCOMPARE(value(1, "name"), QStringLiteral(" Achieng Otieno"));
        QCOMPARE(value(1, "memberIdLine"), QStringLiteral(" 10"));
        QCOMPARE(value(1, "title"), QStringLiteral(" Treasurer"));
        QCOMPARE(value(1, "phone"), QStringLiteral(" 0723456789"));
        QCOMPARE(value(1, "email"), QStringLiteral(" zed@mail.co"));
        QCOMPARE(value(1, "since"),
                 " Since: " + Formatting::verboseDate(QStringLiteral("2024-11-30 18:45:00")));
        // Without this check, an empty formatted date would still pass the comparison above as "
        // Since: ".
        QVERIFY(!Formatting::verboseDate(QStringLiteral("2024-11-30 18:45:00")).isEmpty());
        // The picture URL ends with profilepics/ followed by the image field "p.png".
        QVERIFY(value(1, "picture").endsWith(QStringLiteral("profilepics/p.png")));
        // No membership number, no line.
        QCOMPARE(value(3, "memberIdLine"), QString());
    }

    void orders_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("names");

        // As text: "10" before "2" before "9"; no number first.
        QTest::newRow("Member ID")
            << "Member ID" << QStringList{"Baraka", "Achieng", "Muthoni", "wanjiku"};
        QTest::newRow("Member ID Desc")
            << "Member ID Desc" << QStringList{"wanjiku", "Muthoni", "Achieng", "Baraka"};
        // Character code: capitals before "wanjiku".
        QTest::newRow("First Name")
            << "First Name" << QStringList{"Achieng", "Baraka", "Muthoni", "wanjiku"};
        QTest::newRow("First Name Desc")
            << "First Name Desc" << QStringList{"wanjiku", "Muthoni", "Baraka", "Achieng"};
        QTest::newRow("Email") << "Email" << QStringList{"Muthoni", "Baraka", "wanjiku", "Achieng"};
        QTest::newRow("Email Desc")
            << "Email Desc" << QStringList{"Achieng", "wanjiku", "Baraka", "Muthoni"};
        // Oldest first: 2022 Muthoni, 2023 wanjiku, then on 2024-11-30 Baraka at 08:00 before
        // Achieng at 18:45.
        QTest::newRow("Date Joined")
            << "Date Joined" << QStringList{"Muthoni", "wanjiku", "Baraka", "Achieng"};
        // The most recently joined first, to the hour on the same day.
        QTest::newRow("Date Joined Desc")
            << "Date Joined Desc" << QStringList{"Achieng", "Baraka", "wanjiku", "Muthoni"};
    }

    // The chosen order must also be echoed back by selectedOrder.
    void orders()
    {
        QFETCH(QString, choice);
        start();
        m_state->orderByMembers(choice);
        QCOMPARE(m_state->selectedOrder(), choice);
        QTEST(shownNames(*m_state), "names");
    }

    // Matching ignores case and covers first and second name, phone, e-mail and membership number.
    // The text is not trimmed.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("first name in any case") << "ACHIENG" << QStringList{"Achieng"};
        QTest::newRow("second name") << "mwangi" << QStringList{"Baraka"};
        QTest::newRow("phone") << "0734" << QStringList{"Muthoni"};
        // Both post.co addresses match, listed in server order.
        QTest::newRow("e-mail, not in the hint") << "@post.co" << QStringList{"Muthoni", "Baraka"};
        QTest::newRow("e-mail in another case") << "bea@" << QStringList{"Muthoni"};
        // Only Achieng's membership number contains "10", and no phone number does.
        QTest::newRow("membership number") << "10" << QStringList{"Achieng"};
        QTest::newRow("not trimmed") << " achieng" << QStringList{};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        QTest::newRow("empty text shows all")
            << "" << QStringList{"wanjiku", "Achieng", "Muthoni", "Baraka"};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        start();
        // Filtering by "a" first shows that a new text replaces the old filter rather than
        // narrowing it. The empty row also shows that the full list comes back.
        m_state->filterAction(QStringLiteral("a"));
        m_state->filterAction(text);
        QCOMPARE(shownNames(*m_state), names);
        // The count in the title follows the filtered rows.
        QCOMPARE(m_state->title(), QStringLiteral("All Members (%1)").arg(names.size()));
    }

    // "ng" matches Achieng by first name and Baraka by his second name, Mwangi, shown in First
    // Name order.
    void refreshClearsSearchAndOrder()
    {
        start();
        m_state->orderByMembers(QStringLiteral("First Name"));
        m_state->filterAction(QStringLiteral("ng"));
        QCOMPARE(shownNames(*m_state), QStringList({"Achieng", "Baraka"}));
        // An unknown order name is ignored, and the earlier choice stays selected.
        m_state->orderByMembers(QStringLiteral("Nonsense"));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("First Name"));

        m_state->refresh();
        // Search and order are cleared at once. The new list then arrives through a second
        // request, in server order.
        QCOMPARE(m_state->selectedOrder(), QString());
        QCOMPARE(m_state->members()->searchText(), QString());
        QTRY_COMPARE(m_server->requestsTo("getmembers.php").size(), 2);
        QTRY_COMPARE(shownNames(*m_state),
                     QStringList({"wanjiku", "Achieng", "Muthoni", "Baraka"}));
    }

    // A 404 is reported once, as a load failure with fixed wording, and leaves the list empty.
    // After the route is fixed, refresh loads all four members.
    void failedLoadOffersRetry()
    {
        m_server->route("getmembers.php", Reply::json(404, R"({"message":"no"})"));
        m_state = std::make_unique<AllMembersState>();
        Fixtures::Feedback feedback(m_state.get());
        m_state->start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(feedback.lastLoadFailure(), QStringLiteral("Failed to load data!"));
        QCOMPARE(m_state->members()->count(), 0);

        m_server->route("getmembers.php", Reply::json(200, members));
        m_state->refresh();
        QTRY_VERIFY(!m_state->loading());
        QCOMPARE(m_state->title(), QStringLiteral("All Members (4)"));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestAllMembers)
#include "tst_allmembers.moc"
