// Guessing limits and session lifetimes of kovalo-devserver, over real loopback sockets. Time is
// moved forward through the service's test clock file, never by sleeping.
#include "devserverclient.h"

#include <QFile>
#include <QtTest>

// Shares one server, started in initTestCase, and one clock offset across all test functions, so
// each test makes fresh accounts through account() to keep holds and counts from earlier tests out
// of its way.
class TestDevServerThrottle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_clockDir;
    std::unique_ptr<DevServer> m_server;
    // Running total of seconds written to the clock file; it is never reset, so every server
    // started here sees the same shifted time.
    qint64 m_offset = 0;
    // Counter behind account(), so that each test gets a phone never used before; the first is
    // 0730000001.
    int m_nextPhone = 0;

    QString clockFile() const { return m_clockDir.filePath(QStringLiteral("clock")); }

    // Rewrites the whole file with the running total rather than the step: after advance(60) and
    // advance(5) it holds "65". Truncate keeps a shorter number from leaving old digits behind.
    void advance(qint64 seconds)
    {
        m_offset += seconds;
        QFile file(clockFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(m_offset));
    }

    // The clock file path always comes before any extra arguments; callers check started()
    // themselves.
    std::unique_ptr<DevServer> start(const QStringList &args = {})
    {
        auto server = std::make_unique<DevServer>(
            QStringList{QStringLiteral("--test-clock-file"), clockFile()} + args);
        return server;
    }

    QString account(DevServer &server)
    {
        // The tests rely on a signed-up account accepting the PIN "1234".
        return server.signUp(QStringLiteral("07%1").arg(30000000 + ++m_nextPhone),
                             QStringLiteral("Njoki"), QStringLiteral("Wambui"));
    }

    static RawAnswer login(DevServer &server, const QString &phone, const QString &pin)
    {
        // No token is sent, as before any login.
        return server.postWith(QString(), QStringLiteral("login.php"),
                               {{"phone", phone}, {"password", pin}, {"key", ""}});
    }

    static RawAnswer requestCode(DevServer &server, const QString &phone)
    {
        // resetOption 0 with empty OTP and newPIN asks for a code rather than completing a reset.
        return server.postWith(QString(), QStringLiteral("passwordrecover.php"),
                               {{"resetOption", "0"},
                                {"emailORPassword", phone},
                                {"OTP", ""},
                                {"newPIN", ""}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_clockDir.isValid());
        // Writes "0" so the clock file exists before the server first reads it.
        advance(0);
        m_server = start();
        QVERIFY2(m_server->started(), m_server->log().constData());
    }

    // After five wrong PINs the phone is held back, even with the right PIN, for a time that
    // doubles with each further wrong PIN up to an hour.
    void wrongPinsHoldTheAccountBack_data()
    {
        QTest::addColumn<int>("furtherWrongPins");
        QTest::addColumn<QString>("wait");
        // Five wrong PINs and no more give the base hold of 60 seconds.
        QTest::newRow("6th try after 5 wrong PINs") << 0 << "1 minute";
        QTest::newRow("one more wrong PIN after the hold") << 1 << "2 minutes";
        QTest::newRow("two more") << 2 << "4 minutes";
        QTest::newRow("five more") << 5 << "32 minutes";
        QTest::newRow("six more: an hour at most") << 6 << "60 minutes";
        QTest::newRow("eight more: still an hour") << 8 << "60 minutes";
    }

    void wrongPinsHoldTheAccountBack()
    {
        QFETCH(int, furtherWrongPins);
        QFETCH(QString, wait);
        auto &s = *m_server;
        const QString phone = account(s);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(login(s, phone, QStringLiteral("9999")).code(), 5);
        // Tracks the expected hold: 60, 120, 240 seconds and so on. After five further PINs it is
        // 1920 s (32 minutes); a sixth would make 3840, capped at 3600.
        qint64 hold = 60;
        for (int i = 0; i < furtherWrongPins; ++i) {
            // Each further wrong PIN is sent only once the current hold has run out, so it counts
            // as wrong (code 5) instead of being held (code 0).
            advance(hold);
            QCOMPARE(login(s, phone, QStringLiteral("9999")).code(), 5);
            hold = qMin<qint64>(hold * 2, 3600);
        }
        const auto held = login(s, phone, QStringLiteral("1234"));
        QCOMPARE(held.code(), 0);
        QCOMPARE(held.message(), QStringLiteral("Too many wrong PINs. Try again in %1.").arg(wait));
        QVERIFY(held.object().value(QStringLiteral("token")).isUndefined());
        // Still held a moment before the end, free after it; the right PIN clears the count.
        advance(hold - 5);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 0);
        advance(5);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 1);
        // Four wrong PINs stay under five, so the right PIN still works, showing the earlier
        // success reset the count.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(login(s, phone, QStringLiteral("9999")).code(), 5);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 1);
    }

    // The hold is per phone: another account logs in meanwhile.
    void holdIsPerPhone()
    {
        auto &s = *m_server;
        const QString guessed = account(s);
        const QString other = account(s);
        for (int i = 0; i < 5; ++i)
            login(s, guessed, QStringLiteral("0000"));
        // Five wrong PINs put `guessed` on hold.
        QCOMPARE(login(s, guessed, QStringLiteral("1234")).code(), 0);
        QCOMPARE(login(s, other, QStringLiteral("1234")).code(), 1);
        // Lets any hold end before later tests, which share the clock.
        advance(3600);
    }

    // Logins and reset requests from one address are capped per minute, whatever the phone.
    void addressCapCountsLoginsAndResets()
    {
        // A separate server with a cap of 4, so these attempts do not count against m_server; both
        // read the same clock file.
        auto server = start({QStringLiteral("--attempts-per-minute"), QStringLiteral("4")});
        QVERIFY2(server->started(), server->log().constData());
        auto &s = *server;
        const QString phone = account(s);
        // Line the attempts up at the start of a minute so that all fall within it.
        advance(60 - (QDateTime::currentSecsSinceEpoch() + m_offset) % 60);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 1);
        // An unknown phone answers code 10 but still counts: login, unknown login, reset and login
        // use up the four, so the fifth is refused.
        QCOMPARE(login(s, QStringLiteral("0799999999"), QStringLiteral("1234")).code(), 10);
        QCOMPARE(requestCode(s, phone).code(), 1);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 1);
        const auto capped = login(s, phone, QStringLiteral("1234"));
        QCOMPARE(capped.code(), 0);
        QCOMPARE(capped.message(),
                 QStringLiteral("Too many attempts from this device. Try again in a minute."));
        // Reset requests share the same cap.
        QCOMPARE(requestCode(s, phone).code(), 0);
        advance(60);
        QCOMPARE(login(s, phone, QStringLiteral("1234")).code(), 1);
    }

    void threeResetCodesAnHour()
    {
        auto &s = *m_server;
        const QString phone = account(s);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(requestCode(s, phone).code(), 1);
            advance(60);
        }
        // Comparing snapshots shows a refused request changes no server state.
        const auto before = s.snapshot();
        const auto fourth = requestCode(s, phone);
        QCOMPARE(fourth.code(), 0);
        // Codes went out at 0, 60 and 120 s and this request comes at 180 s. The first leaves the
        // hour at 3600 s, 3420 s from now, which is 57 minutes.
        QCOMPARE(fourth.message(), QStringLiteral("Too many reset codes were requested for this "
                                                  "account. Try again in 57 minutes."));
        QCOMPARE(s.snapshot(), before);
        // An hour after the first, one more may be issued.
        advance(3600 - 180);
        // Only the first code has left the window here, so exactly one more is allowed.
        QCOMPARE(requestCode(s, phone).code(), 1);
        QCOMPARE(requestCode(s, phone).code(), 0);
    }

    // A token works until it is idle for 30 minutes or 12 hours old, whichever comes first.
    void sessionsEnd_data()
    {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("alive");
        // 22 × 29 minutes is 10 h 38 min. Every gap is below 30 minutes and the total is below 12
        // hours.
        QTest::newRow("used every 29 minutes for 11 hours") << qint64(29 * 60) << 22 << true;
        QTest::newRow("idle for 30 minutes") << qint64(30 * 60) << 1 << false;
        // 29 × 25 minutes is 12 h 5 min, and each gap stays under 30, so age alone ends the
        // session.
        QTest::newRow("used every 25 minutes for 12 hours") << qint64(25 * 60) << 29 << false;
    }

    void sessionsEnd()
    {
        QFETCH(qint64, step);
        QFETCH(int, steps);
        QFETCH(bool, alive);
        auto &s = *m_server;
        const QString phone = account(s);
        const QString token = s.login(phone);
        QVERIFY(!token.isEmpty());
        const Fields query{{"phone", phone}};
        // Every step but the last must succeed; only the final request is checked against `alive`.
        for (int i = 0; i < steps - 1; ++i) {
            advance(step);
            QCOMPARE(s.getWith(token, QStringLiteral("getgroups.php"), query).status, 200);
        }
        advance(step);
        const auto last = s.getWith(token, QStringLiteral("getgroups.php"), query);
        QCOMPARE(last.status, alive ? 200 : 401);
        if (!alive) {
            QCOMPARE(last.code(), 0);
            // An ended session does not stop a fresh login.
            QVERIFY(!s.login(phone).isEmpty());
        }
    }

    // A PIN change ends the account's other sessions; the tokens never reach the log.
    void pinChangeEndsOtherSessions()
    {
        auto &s = *m_server;
        const QString phone = account(s);
        const QString elsewhere = s.login(phone);
        const QString here = s.login(phone);
        // Two logins give two separate tokens.
        QVERIFY(!elsewhere.isEmpty() && !here.isEmpty() && elsewhere != here);
        QCOMPARE(s.postWith(here, QStringLiteral("updatepassword.php"),
                            {{"phone", phone}, {"password", "5678"}, {"category", "password"}})
                     .code(),
                 1);
        const Fields query{{"phone", phone}};
        // The session whose token was not used for the change is ended.
        QCOMPARE(s.getWith(elsewhere, QStringLiteral("getgroups.php"), query).status, 401);
        QCOMPARE(s.getWith(here, QStringLiteral("getgroups.php"), query).status, 200);
        // One extra character makes an unknown token, which is refused.
        QCOMPARE(s.getWith(here + QStringLiteral("0"), QStringLiteral("getgroups.php"), query)
                     .status,
                 401);
        const QByteArray log = s.log();
        // Neither raw token may appear anywhere in the server's log.
        QVERIFY(!log.contains(here.toLatin1()) && !log.contains(elsewhere.toLatin1()));
    }
};

// QTEST_MAIN supplies main() and runs the private slots in declaration order, so state from
// earlier tests carries forward.
QTEST_MAIN(TestDevServerThrottle)
#include "tst_throttle.moc"
