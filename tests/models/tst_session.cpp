/*
 * Checks the Session singleton against the preferences store behind it. Each test drives Session
 * through logIn, openGroup, setDeviceOption, reset or endSession, then compares what Session
 * reports with what Prefs reads back. All tests share one Session instance, and reset is the call
 * that makes it read the store again.
 */
#include "fixtures.h"
#include "prefkeys.h"
#include "prefs.h"
#include "session.h"

#include <QSignalSpy>
#include <QTest>

class TestSession : public QObject
{
    Q_OBJECT

    static Session &session() { return Session::instance(); }

private slots:
    // QtTest calls init before each test slot, so the preferences are isolated anew for every
    // test.
    void init() { Fixtures::isolatePreferences(); }

    // The store is read when the session starts; what others write to it later is not seen
    // until the next start.
    void readsTheStoreOnceAtStart()
    {
        Prefs().saveLoggedUser({QStringLiteral("Jane"), QStringLiteral("Doe"),
                                QStringLiteral("0712345678"), QStringLiteral("jane.png")});
        Prefs().addBooleanToSF(PrefKeys::isTimeLine, true);
        // The record is in the store but not yet seen, because the session still holds what it
        // read before.
        QCOMPARE(session().phone(), QString());
        QVERIFY(!session().deviceOption(Session::DeviceOption::TimeLine));

        // reset makes the session read the store again, which now holds Jane's record and the
        // timeline option.
        session().reset();
        QCOMPARE(session().phone(), QStringLiteral("0712345678"));
        QCOMPARE(session().firstName(), QStringLiteral("Jane"));
        QVERIFY(session().deviceOption(Session::DeviceOption::TimeLine));
    }

    void loginWritesThrough()
    {
        QSignalSpy changed(&session(), &Session::userChanged);
        const LoggedInUser user{QStringLiteral("Amina"), QStringLiteral("Otieno"),
                                QStringLiteral("0723456789"), QStringLiteral("a.png")};
        QVERIFY(session().logIn(user));
        // One logIn gives exactly one userChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session().user(), user);
        // The store reads back the same user at once.
        QCOMPARE(Prefs().getLoggedUser(), user);

        // setImage writes the new image to the store as well as to the session.
        session().setImage(QStringLiteral("b.png"));
        QCOMPARE(Prefs().getLoggedUser().image, QStringLiteral("b.png"));
        QCOMPARE(session().image(), QStringLiteral("b.png"));
    }

    // A user the store refuses part of is held as the store holds it, not as it was given.
    void partialUserIsHeldAsStored()
    {
        const LoggedInUser partial{QStringLiteral("Amina"), std::nullopt,
                                   QStringLiteral("0723456789"), QStringLiteral("a.png")};
        // logIn returns false for a user with no last name, yet the session still takes up the
        // parts the store kept, such as the phone.
        QVERIFY(!session().logIn(partial));
        // The session's user equals what the store reads back, not the partial value it was given.
        QCOMPARE(session().user(), Prefs().getLoggedUser());
        QCOMPARE(session().phone(), QStringLiteral("0723456789"));
        QCOMPARE(session().lastName(), QString());
    }

    void openGroupWritesThrough_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("loans");
        QTest::addColumn<bool>("administrator");
        // Role "0" is a plain member. "1" is an administrator, here with the loans module on. "2"
        // also counts as an administrator, here with loans off.
        QTest::newRow("member") << "0" << false << false;
        QTest::newRow("administrator") << "1" << true << true;
        QTest::newRow("manager") << "2" << false << true;
    }

    void openGroupWritesThrough()
    {
        QFETCH(QString, role);
        QFETCH(bool, loans);
        QFETCH(bool, administrator);
        QSignalSpy changed(&session(), &Session::groupChanged);
        QVERIFY(
            session().openGroup(Fixtures::group(QStringLiteral("57390"), role, {.loans = loans})));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session().groupCode(), QStringLiteral("57390"));
        QCOMPARE(session().role(), role);
        QCOMPARE(session().isAdministrator(), administrator);
        QCOMPARE(session().groupOption(Session::GroupOption::LoansModule), loans);
        // Only loans is given to the fixture group, so the fines module reads false in every row.
        QCOMPARE(session().groupOption(Session::GroupOption::FinesModule), false);
        // The opened group is written to the store as the clicked group.
        QCOMPARE(session().currentGroup(), Prefs().getClickedGroup());
    }

    void deviceOptionsWriteThroughAndSignal()
    {
        QSignalSpy changed(&session(), &Session::deviceOptionChanged);
        session().setDeviceOption(Session::DeviceOption::MpesaCode, true);
        // Setting the same value again emits nothing: two calls give one signal.
        session().setDeviceOption(Session::DeviceOption::MpesaCode, true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(Prefs().getBooleanValuesSF(PrefKeys::isMpesaCode));
        // Only the key of the option that was set changes, and isRemember stays false.
        QVERIFY(!Prefs().getBooleanValuesSF(PrefKeys::isRemember));
    }

    // Carried values live for the process; reset forgets them and keeps what is stored.
    void resetForgetsCarriedValuesOnly()
    {
        Fixtures::logIn(QStringLiteral("0712345678"));
        session().carried().joinGroupCode = QStringLiteral("48213");
        session().carried().pinResetMode = 1;
        // reset clears the carried values back to an empty code and mode 0, while the phone read
        // again from the store stays.
        session().reset();
        QCOMPARE(session().carried().joinGroupCode, QString());
        QCOMPARE(session().carried().pinResetMode, 0);
        QCOMPARE(session().phone(), QStringLiteral("0712345678"));
    }

    // The token belongs to one login: the next login replaces it (with none when the service
    // gave none), the end of the session forgets it, and the store never holds it.
    void tokenLivesForItsSession()
    {
        const LoggedInUser user{QStringLiteral("Amina"), QStringLiteral("Otieno"),
                                QStringLiteral("0723456789"), QStringLiteral("a.png")};
        QVERIFY(!session().loggedIn());
        // Before any login the session id is 0.
        QCOMPARE(session().sessionId(), quint64(0));

        QVERIFY(session().logIn(user, QStringLiteral("first-token")));
        QCOMPARE(session().token(), QStringLiteral("first-token"));
        const quint64 first = session().sessionId();
        QVERIFY(first != 0);
        // A login with no token clears the earlier one, yet the user is still logged in.
        QVERIFY(session().logIn(user));
        QVERIFY(session().token().isEmpty());
        QVERIFY(session().loggedIn());
        QVERIFY(session().logIn(user, QStringLiteral("second-token")));
        // Each login gets a new session id.
        QVERIFY(session().sessionId() != first);

        // Every stored value is scanned, and none may contain the word token.
        QSettings store;
        for (const QString &key : store.allKeys())
            QVERIFY2(!store.value(key).toString().contains(QLatin1String("token")),
                     qPrintable(key));
    }

    // The service refused the open session: it ends once, forgetting its token and the open
    // group; the user's record stays for the login screen. A refusal of an earlier session, or
    // a second one, ends nothing.
    void endSessionOnceForTheOpenSession()
    {
        QSignalSpy ended(&session(), &Session::sessionEnded);
        // With no session open, ending session 0 does nothing and returns false.
        QVERIFY(!session().endSession(0));
        session().logIn({QStringLiteral("Amina"), QStringLiteral("Otieno"),
                         QStringLiteral("0723456789"), QStringLiteral("a.png")},
                        QStringLiteral("first-token"));
        const quint64 earlier = session().sessionId();
        session().logIn({QStringLiteral("Amina"), QStringLiteral("Otieno"),
                         QStringLiteral("0723456789"), QStringLiteral("a.png")},
                        QStringLiteral("second-token"));
        Fixtures::openGroup(QStringLiteral("48213"), QStringLiteral("1"));
        // The id of a session that a later login replaced ends nothing, and the current token
        // stays.
        QVERIFY(!session().endSession(earlier));
        QCOMPARE(session().token(), QStringLiteral("second-token"));
        QCOMPARE(ended.count(), 0);

        const quint64 open = session().sessionId();
        QVERIFY(session().endSession(open));
        // A second end with the same id returns false and emits nothing more.
        QVERIFY(!session().endSession(open));
        QCOMPARE(ended.count(), 1);
        QVERIFY(session().token().isEmpty());
        QVERIFY(!session().loggedIn());
        QCOMPARE(session().sessionId(), quint64(0));
        // Ending forgets the open group, but the user's phone stays.
        QCOMPARE(session().groupCode(), QString());
        QCOMPARE(session().phone(), QStringLiteral("0723456789"));
    }
};

// No GUI is needed, so the test runs under a core application only.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
