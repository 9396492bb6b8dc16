// The administration calls of the service (settings, interest rate, broadcasts), over real
// loopback sockets against the built kovalo-devserver.
#include "devserverclient.h"
#include "endpoints.h"
#include "session.h"
#include "serviceaddress.h"
#include "webservice.h"

#include <QStandardPaths>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

// Tests the service's administration calls (group settings, interest rate, broadcasts) against one
// DevServer that serves the whole run. Most rows send raw form posts through m_server->post or
// postWith, check the HTTP status and answer code, then read the stored value straight from the
// server's database through groupValue or a direct query. Refusal rows take a snapshot before and
// after to show that nothing was written. initTestCase must run first, because it points
// ServiceAddress at the server's origin, which the broadcast test's client call depends on.
class TestDevServerAdminRoutes : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and destroyed in cleanupTestCase; every other test uses it, so none
    // can run if the start check fails.
    std::unique_ptr<DevServer> m_server;

    using Team = DevServer::Team;
    // Rows call this once each, and the interest-rate rows expect a refused change to leave the
    // rate at 10. So each call must hand back a group whose rate still reads 10, whatever earlier
    // rows changed.
    Team team() { return m_server->team(); }

    // Reads one column of the group row from the server's database directly, bypassing the
    // service. It returns an empty string when no group has the code. The column name and code are
    // pasted into the SQL text, since a column name cannot be a bound value.
    QString groupValue(const QString &code, const QString &column)
    {
        QSqlQuery query(m_server->database());
        query.exec(QStringLiteral("SELECT %1 FROM groups WHERE code = '%2'").arg(column, code));
        return query.next() ? query.value(0).toString() : QString();
    }

    // Sends one setting change with the given phone in the actor field. The "none" and "member as
    // admin" refusal rows do not come here; they build their own postWith calls.
    RawAnswer setting(const Team &t, const QString &name, const QString &value, const QString &actor)
    {
        return m_server->post(
            QStringLiteral("updateGroupSettings.php"),
            {{"groupCode", t.code}, {"settings", name}, {"value", value}, {"actor", actor}});
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        // The server's log is the failure message, so a start that fails shows what the server
        // printed.
        QVERIFY2(m_server->started(), m_server->log().constData());
        // Client-side calls such as Endpoints::send build their URLs from this origin; the
        // broadcast test depends on it.
        ServiceAddress::setOrigin(m_server->origin());
        Webservice::setTransferTimeout(10s);
    }

    void cleanupTestCase() { m_server.reset(); }

    // Each setting the client sends, the value, and the group column the service keeps.
    void settingsAreStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fines") << "fines" << "1" << "groupFines" << "1";
        QTest::newRow("loans off") << "loans" << "0" << "loansModule" << "0";
        QTest::newRow("reports") << "accessreports" << "1" << "accessAllReports" << "1";
        QTest::newRow("alert") << "alertall" << "0" << "alertToAll" << "0";
        // The service does not keep every value as sent: "compoundInterest" is stored as
        // "compound". The flags and the reminder day are kept as sent.
        QTest::newRow("simple") << "simpleORCompound" << "compoundInterest" << "InterestRateType"
                                << "compound";
        QTest::newRow("yearly") << "monthlyORYearly" << "yearly" << "InterestRateFrequency"
                                << "yearly";
        QTest::newRow("day") << "contributionReminderDate" << "17" << "contributionReminderDate"
                             << "17";
    }

    void settingsAreStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        const Team t = team();
        const auto answer = setting(t, name, value, t.admin);
        // Code 1 is the service's success answer; the column is read back only after it.
        QCOMPARE(answer.code(), 1);
        QCOMPARE(groupValue(t.code, column), stored);
    }

    // Who may change settings and the rate, and values the service will not keep.
    void settingsRefusals_data()
    {
        QTest::addColumn<QString>("actor"); // admin, manager, member, none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("manager") << "manager" << "fines" << "1";
        QTest::newRow("member") << "member" << "fines" << "1";
        QTest::newRow("no session") << "none" << "fines" << "1";
        // The member's own token is sent with an actor field naming the administrator. The
        // expected refusal shows the service takes the acting user from the token, not from the
        // field.
        QTest::newRow("member naming the admin") << "member as admin" << "fines" << "1";
        // Days 17 and 15 are accepted elsewhere; 32 must be refused.
        QTest::newRow("day 32") << "admin" << "contributionReminderDate" << "32";
        QTest::newRow("unknown setting") << "admin" << "groupName" << "1";
        // Flags are accepted only as "0" or "1"; "yes" is refused.
        QTest::newRow("flag not 0/1") << "admin" << "fines" << "yes";
    }

    void settingsRefusals()
    {
        QFETCH(QString, actor);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const Team t = team();
        // Empty for "none" and "member as admin"; neither row uses it, since both take the
        // postWith branches below.
        const QString phone = actor == QLatin1String("admin")     ? t.admin
                              : actor == QLatin1String("manager") ? t.manager
                              : actor == QLatin1String("member")  ? t.member
                                                                  : QString();
        // Compared with a second snapshot at the end to prove a refused call wrote nothing at all.
        const QByteArray before = m_server->snapshot();
        const Fields fields{{"groupCode", t.code}, {"settings", name}, {"value", value}};
        // Three ways to ask. With no token at all. With the member's token but an actor field
        // naming the administrator. Or through setting() as the row's actor.
        const auto answer =
            actor == QLatin1String("none")
                ? m_server->postWith(QString(), QStringLiteral("updateGroupSettings.php"), fields)
            : actor == QLatin1String("member as admin")
                ? m_server->postWith(m_server->tokenFor(t.member),
                                     QStringLiteral("updateGroupSettings.php"),
                                     fields + Fields{{"actor", t.admin}})
                : setting(t, name, value, phone);
        // Only a missing session is refused with HTTP 401. Role and value refusals still come back
        // as 200, with code 0 and a non-empty message.
        QCOMPARE(answer.status, actor == QLatin1String("none") ? 401 : 200);
        QCOMPARE(answer.code(), 0);
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(m_server->snapshot(), before);
    }

    void interestRate_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("code");
        QTest::newRow("whole") << "12" << 1;
        QTest::newRow("decimal") << "7.5" << 1;
        QTest::newRow("two points") << "1.2.3" << 0;
        QTest::newRow("over 100") << "150" << 0;
    }

    void interestRate()
    {
        QFETCH(QString, rate);
        QFETCH(int, code);
        const Team t = team();
        const auto answer = m_server->post(QStringLiteral("updateinterestrate.php"),
                                           {{"groupCode", t.code}, {"newRate", rate},
                                            {"actor", t.admin}});
        QCOMPARE(answer.code(), code);
        // An accepted rate is stored as the text sent, so "7.5" reads back "7.5". A refused one
        // leaves the group's starting "10".
        QCOMPARE(groupValue(t.code, QStringLiteral("interest_rate")),
                 code == 1 ? rate : QStringLiteral("10"));
    }

    // The longest broadcast, in text that needs several bytes a character, sent by the client's
    // own catalogue call, is kept exactly as typed.
    void longNonAsciiBroadcastArrivesIntact()
    {
        const Team t = team();
        // The piece mixes characters that take two, three and four UTF-8 bytes. The emoji also
        // takes two UTF-16 units.
        const QString piece = QStringLiteral("Mkutano—ũĩéñ你好🙂 ");
        QString body;
        // Counting in UCS-4 counts characters. QString::size() counts UTF-16 units and would count
        // the emoji twice.
        while (body.toUcs4().size() < 2000)
            body += piece;
        // Cutting the UCS-4 list at exactly 2000 points cannot split the emoji's surrogate pair,
        // as cutting the QString could.
        const QList<uint> points = body.toUcs4().first(2000);
        body = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), 2000);
        // Ends on a letter: the client trims what it sends.
        body[body.size() - 1] = QLatin1Char('x');
        QCOMPARE(body.toUcs4().size(), 2000);
        // The percent-encoded UTF-8 body must exceed 8192 bytes, so the request carries well over
        // that many bytes of form data.
        QVERIFY(QUrl::toPercentEncoding(body.toUtf8()).size() > 8192);
        const QString title = QStringLiteral("MKUTANO WA DHARURA ŨĨ");

        // The client's session, as after the administrator's login on the screen.
        QStandardPaths::setTestModeEnabled(true);
        const LoggedInUser admin{QStringLiteral("Team"), QStringLiteral("Admin"), t.admin,
                                 QStringLiteral("null")};
        // Logs the client session in with a token the server issued for the administrator, so
        // Endpoints::send below carries it.
        QVERIFY(Session::instance().logIn(admin, m_server->tokenFor(t.admin)));

        // Filled by the callback; QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 15 s
        // until it holds a value.
        std::optional<Result<CommandAnswer>> answer;
        Endpoints::send(Endpoints::adminBroadcast(t.admin, body, title, t.code,
                                                  QStringLiteral("sms")),
                        this, [&answer](Result<CommandAnswer> r) { answer = std::move(r); });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 15000);
        // failure() is read only when the answer did not succeed, so the message is built only on
        // failure.
        QVERIFY2(answer->ok(), qPrintable(answer->ok() ? QString() : answer->failure().detail));
        QCOMPARE(answer->value().code, 1);

        QSqlQuery query(m_server->database());
        // ORDER BY id DESC LIMIT 1 picks the group's newest activity row, which is the broadcast
        // just sent.
        query.prepare(QStringLiteral("SELECT title, description, category FROM activity WHERE "
                                     "group_code = ? ORDER BY id DESC LIMIT 1"));
        query.addBindValue(t.code);
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toString(), title);
        QCOMPARE(query.value(1).toString(), body);
        QCOMPARE(query.value(2).toString(), QStringLiteral("Admin Broadcast"));

        // Past the cap the body is not read at all.
        const auto tooLarge = m_server->post(QStringLiteral("createpost.php"),
                                             {{"phone", t.admin},
                                              {"description", QString(40000, QLatin1Char('a'))},
                                              {"title", "BIG"},
                                              {"groupCode", t.code},
                                              {"category", "Admin Broadcast"},
                                              {"type", "push"}});
        QCOMPARE(tooLarge.status, 413);
        QCOMPARE(tooLarge.code(), 0);
    }

    void broadcastRules_data()
    {
        QTest::addColumn<QString>("sender"); // admin, manager, member
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("code");
        // An administrator's broadcast with an empty body is still accepted.
        QTest::newRow("admin, empty body") << "admin" << "Admin Broadcast" << 0 << 1;
        QTest::newRow("manager") << "manager" << "Admin Broadcast" << 10 << 0;
        QTest::newRow("member") << "member" << "Admin Broadcast" << 10 << 0;
        // 2001 characters is refused, while the long test above got exactly 2000 through.
        QTest::newRow("too long") << "admin" << "Admin Broadcast" << 2001 << 0;
        // A member may post under "Member Broadcast" but not under "Admin Broadcast".
        QTest::newRow("member broadcast") << "member" << "Member Broadcast" << 10 << 1;
    }

    void broadcastRules()
    {
        QFETCH(QString, sender);
        QFETCH(QString, category);
        QFETCH(int, length);
        QFETCH(int, code);
        const Team t = team();
        const QString phone = sender == QLatin1String("admin")     ? t.admin
                              : sender == QLatin1String("manager") ? t.manager
                                                                   : t.member;
        // The body repeats ũ, which takes two UTF-8 bytes, so length counts characters: 2001 of
        // them is 4002 bytes.
        Fields fields{{"phone", phone},
                      {"description", QString(length, QChar(u'ũ'))},
                      {"title", "MEETING"},
                      {"groupCode", t.code},
                      {"category", category}};
        // Only the administrator's category carries a delivery type; "push" is the one used here.
        if (category == QLatin1String("Admin Broadcast"))
            fields.append({QStringLiteral("type"), QStringLiteral("push")});
        const auto answer = m_server->post(QStringLiteral("createpost.php"), fields);
        // Every row is answered with HTTP 200; refusals show only in code 0.
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.code(), code);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDevServerAdminRoutes)
#include "tst_adminroutes.moc"
