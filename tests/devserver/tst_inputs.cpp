// Bad input against the built kovalo-devserver: every call is answered cleanly and a refused
// call leaves the database exactly as it was. Also the demo data set.
#include "devserverclient.h"

#include <QtTest>

// Tests run against one shared DevServer that initTestCase starts and seeds: two accounts, a group
// the admin creates and the member joins, and one 100-unit contribution whose t_id is read back.
// initTestCase must run first, because resolve fills the $ADMIN, $MEMBER, $GROUP and $TID
// placeholders in the data tables from the values it stores. POST rows check that refusals carry
// code 0 and a message, and that the server snapshot is unchanged. GET rows check the HTTP status
// and message, and further slots cover SQL-looking text and an oversized body. The demo-seed test
// starts its own separate server.
class TestDevServerInputs : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot and created in initTestCase, so each row sees whatever state earlier
    // slots and rows left behind.
    std::unique_ptr<DevServer> m_server;
    // Phone numbers act as the account identity in every request; the admin creates the group, and
    // the permission rows that use $MEMBER as actor rely on that difference.
    const QString m_admin = QStringLiteral("0712000001");
    const QString m_member = QStringLiteral("0712000002");
    // Empty until initTestCase stores the code returned by createGroup.
    QString m_group;
    // Set from the first entry of the group-scope transaction list, the contribution recorded in
    // initTestCase.
    QString m_tid;

    // Placeholders in the table's fields stand for values made in initTestCase.
    Fields resolve(const QStringList &pairs) const
    {
        // Turns a flat key/value list into request fields, e.g.
        // {"phone","$MEMBER","groupCode","$GROUP"} becomes {phone, 0712000002} and {groupCode,
        // <m_group>}.
        Fields fields;
        // The i + 1 < size bound drops a trailing key that has no value, so an odd-length list
        // cannot read past the end.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
            QString value = pairs.at(i + 1);
            // Only values are rewritten, never keys, and a placeholder is replaced wherever it
            // appears inside the value, not just when it is the whole value.
            value.replace(QStringLiteral("$ADMIN"), m_admin)
                .replace(QStringLiteral("$MEMBER"), m_member)
                .replace(QStringLiteral("$GROUP"), m_group)
                .replace(QStringLiteral("$TID"), m_tid);
            // Keeps the table's order, so fields are sent in the order the row lists them.
            fields.append({pairs.at(i), value});
        }
        return fields;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        // On a failed start the server's log is printed as the failure message.
        QVERIFY2(m_server->started(), m_server->log().constData());
        // Sign-up and join answers are not checked here; a failure would only show up later
        // through the QVERIFY and QCOMPARE steps.
        m_server->signUp(m_admin, QStringLiteral("Wanjikũ"), QStringLiteral("Kamau"));
        m_server->signUp(m_member, QStringLiteral("Muthoni"), QStringLiteral("Njeri"));
        // The returned code feeds $GROUP; an empty code aborts the whole test case.
        m_group = m_server->createGroup(m_admin, QStringLiteral("Umoja Women Chama"));
        QVERIFY(!m_group.isEmpty());
        m_server->post(QStringLiteral("joingroup.php"),
                       {{"phone", m_member}, {"groupCode", m_group}});
        // Records a paid contribution with a payment code, which gives the later rows an existing
        // transaction and a payment code that is already used.
        const auto made = m_server->post(QStringLiteral("createloantransaction.php"),
                                         {{"for", m_member},
                                          {"createdby", m_member},
                                          {"amount", "100"},
                                          {"type", "Contribution Payment"},
                                          {"contributionEvent", ""},
                                          {"description", ""},
                                          {"othernumber", m_member},
                                          {"code", "QGH4K7L2PZ"},
                                          {"loanid", ""},
                                          {"groupCode", m_group},
                                          {"guarantor", " "},
                                          {"guarantor_approval", "0"},
                                          {"guaranteed_amount", "0"}});
        // code() 1 marks an accepted command; the refusal rows expect 0.
        QCOMPARE(made.code(), 1);
        // The new group holds only this one transaction, so the first array element is the
        // contribution just recorded.
        m_tid = m_server
                    ->get(QStringLiteral("alltransactions.php"),
                          {{"groupCode", m_group}, {"scope", "group"}, {"phone", m_admin}})
                    .array()
                    .first()
                    .toObject()
                    .value(QStringLiteral("t_id"))
                    .toString();
        QVERIFY(!m_tid.isEmpty());
    }

    // Each row pairs an endpoint with fields still holding $-placeholders;
    // refusedCommandsChangeNothing resolves them when the row runs.
    void refusedCommandsChangeNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fields");

        // One SQL-style string reused as phone, group code, type, transaction id and email, so
        // each field must reject or safely store it.
        const QString injection = QStringLiteral("' OR 1=1 --");
        QTest::newRow("sign-up without phone")
            << "create_account.php"
            << QStringList{"fname", "A", "lname", "B", "email", "", "password", "1234"};
        QTest::newRow("sign-up with letters as phone")
            << "create_account.php"
            << QStringList{"fname", "A", "lname", "B", "phone", "07abc", "password", "1234"};
        QTest::newRow("sign-up with a short PIN")
            << "create_account.php"
            << QStringList{"fname", "A", "lname", "B", "phone", "0712999999", "password", "12"};
        QTest::newRow("sign-up with injected phone")
            << "create_account.php"
            << QStringList{"fname", "A", "lname", "B", "phone", injection, "password", "1234"};
        // groupSize is given as a word instead of a number.
        QTest::newRow("group with text size")
            << "creategroup.php"
            << QStringList{"groupCreator", "$ADMIN", "groupName", "Kilimani", "groupSize", "ten"};
        QTest::newRow("group for unknown creator")
            << "creategroup.php"
            << QStringList{"groupCreator", "0799999999", "groupName", "Kilimani", "groupSize", "9"};
        QTest::newRow("join with injected code")
            << "joingroup.php" << QStringList{"phone", "$MEMBER", "groupCode", injection};
        QTest::newRow("join as unknown phone")
            << "joingroup.php" << QStringList{"phone", injection, "groupCode", "$GROUP"};
        QTest::newRow("transaction without amount")
            << "createloantransaction.php"
            << QStringList{"for",       "$MEMBER", "createdby",
                           "$MEMBER",   "type",    "Contribution Payment",
                           "groupCode", "$GROUP"};
        QTest::newRow("transaction with text amount")
            << "createloantransaction.php"
            << QStringList{"for",       "$MEMBER", "createdby", "$MEMBER",
                           "amount",    "1,500",   "type",      "Contribution Payment",
                           "groupCode", "$GROUP"};
        QTest::newRow("transaction with negative amount")
            << "createloantransaction.php"
            << QStringList{"for",       "$MEMBER", "createdby", "$MEMBER",
                           "amount",    "-5",      "type",      "Contribution Payment",
                           "groupCode", "$GROUP"};
        QTest::newRow("transaction of unknown type")
            << "createloantransaction.php"
            << QStringList{"for", "$MEMBER", "createdby", "$MEMBER",   "amount",
                           "5",   "type",    injection,   "groupCode", "$GROUP"};
        // A known transaction type that the group does not accept, so the row expects refusal.
        QTest::newRow("transaction of a disabled module")
            << "createloantransaction.php"
            << QStringList{"for", "$MEMBER", "createdby",     "$MEMBER",   "amount",
                           "5",   "type",    "Group Expense", "groupCode", "$GROUP"};
        QTest::newRow("transaction in unknown group")
            << "createloantransaction.php"
            << QStringList{"for",       "$MEMBER", "createdby", "$MEMBER",
                           "amount",    "5",       "type",      "Contribution Payment",
                           "groupCode", "99999"};
        // createdby is the ordinary member while for is the admin, so one member records on
        // another's behalf.
        QTest::newRow("member recording for another")
            << "createloantransaction.php"
            << QStringList{"for",       "$ADMIN", "createdby", "$MEMBER",
                           "amount",    "5",      "type",      "Contribution Payment",
                           "groupCode", "$GROUP"};
        // Same payment code as initTestCase but in lower case; the row expects it still to count
        // as reused.
        QTest::newRow("reused payment code")
            << "createloantransaction.php"
            << QStringList{"for",    "$MEMBER",    "createdby", "$MEMBER",
                           "amount", "5",          "type",      "Contribution Payment",
                           "code",   "qgh4k7l2pz", "groupCode", "$GROUP"};
        QTest::newRow("approve unknown transaction")
            << "approveordissapprove.php"
            << QStringList{"tid", injection, "status", "Approved", "approver", "$ADMIN"};
        // The transaction exists, so only the status value can cause the refusal.
        QTest::newRow("approve with odd status")
            << "approveordissapprove.php"
            << QStringList{"tid", "$TID", "status", "Done", "approver", "$ADMIN"};
        QTest::newRow("update with text amount")
            << "updatetransaction.php"
            << QStringList{"amount",      "abc", "type", "Contribution Payment",
                           "description", "",    "code", "",
                           "tid",         "$TID"};
        // An id that is numeric but was never issued.
        QTest::newRow("delete unknown transaction")
            << "deltransaction.php" << QStringList{"tid", "99999999"};
        // The setting name carries SQL text, so it must be rejected as unknown rather than run.
        QTest::newRow("unknown setting")
            << "updateGroupSettings.php"
            << QStringList{"groupCode", "$GROUP", "settings", "name; DROP TABLE groups",
                           "value",     "1",      "actor",    "$ADMIN"};
        QTest::newRow("setting with odd value")
            << "updateGroupSettings.php"
            << QStringList{"groupCode", "$GROUP", "settings", "loans",
                           "value",     "yes",    "actor",    "$ADMIN"};
        QTest::newRow("settings by an ordinary member")
            << "updateGroupSettings.php"
            << QStringList{"groupCode", "$GROUP", "settings", "loans", "value", "0", "actor",
                           "$MEMBER"};
        QTest::newRow("rate that is no number")
            << "updateinterestrate.php"
            << QStringList{"groupCode", "$GROUP", "newRate", "nan", "actor", "$ADMIN"};
        // The row name says only 0 and 2 are valid roles, so 1 must be refused.
        QTest::newRow("role outside 0 and 2")
            << "toorfromadmin.php" << QStringList{"phone", "$MEMBER", "groupCode", "$GROUP",
                                                  "role",  "1",       "actor",     "$ADMIN"};
        QTest::newRow("event without end date")
            << "contributionEvent.php"
            << QStringList{"creator",        "$ADMIN", "title",    "Harambee",
                           "groupCode",      "$GROUP", "category", "createContributionEvent",
                           "deactivateDate", "soon"};
        // A title of spaces only must count as missing.
        QTest::newRow("post without title")
            << "createpost.php"
            << QStringList{"phone", "$MEMBER",   "description", "hello",    "title",
                           "   ",   "groupCode", "$GROUP",      "category", "Member Broadcast"};
        QTest::newRow("email update with bad address")
            << "updateEmail.php" << QStringList{"phone", "$MEMBER", "email", injection};
        QTest::newRow("PIN update for unknown phone")
            << "updatepassword.php"
            << QStringList{"phone", injection, "password", "4321", "category", "password"};
        // $TID was created with a payment code already, so submitting another one must be refused.
        QTest::newRow("payment code on a paid transaction")
            << "submitcodetransaction.php"
            << QStringList{"transactionID", "$TID", "mpesacode", "RKT5H8J2LM"};
        QTest::newRow("reset with unknown option")
            << "passwordrecover.php"
            << QStringList{"resetOption", "7", "emailORPassword", "$MEMBER"};
    }

    // A snapshot is taken before each row, so a row that wrongly writes fails on its own without
    // shifting the baseline of later rows.
    void refusedCommandsChangeNothing()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, fields);
        const auto before = m_server->snapshot();
        const auto answer = m_server->post(path, resolve(fields));
        // Refused commands still answer HTTP 200 and report the refusal in the body; GET list
        // errors instead use 4xx statuses.
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.code(), 0);
        QVERIFY(!answer.message().isEmpty());
        // Equality of the before and after snapshots is the proof that nothing was written.
        QCOMPARE(m_server->snapshot(), before);
    }

    // Read-only requests, each with the exact HTTP status it must return: 400 for malformed input,
    // 403 for callers not allowed to see the data, 404 for targets that do not exist.
    void badListRequestsAreClientErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<int>("status");

        // An empty list resolves to no fields at all, so the request has no query parameters.
        QTest::newRow("groups without phone") << "getgroups.php" << QStringList{} << 400;
        QTest::newRow("dashboard of unknown group")
            << "dashboard.php" << QStringList{"groupCode", "' OR 1=1 --"} << 404;
        QTest::newRow("personal totals of a stranger")
            << "personal_dashboard.php" << QStringList{"phone", "0799999999", "groupCode", "$GROUP"}
            << 403;
        // Together these rows cover both a non-numeric position and a numeric one beyond the
        // accepted range, 13 here.
        QTest::newRow("category with text position")
            << "alltransactions_bycat.php" << QStringList{"position", "x", "groupCode", "$GROUP"}
            << 400;
        QTest::newRow("category out of range")
            << "alltransactions_bycat.php" << QStringList{"position", "13", "groupCode", "$GROUP"}
            << 400;
        QTest::newRow("transactions with odd scope")
            << "alltransactions.php"
            << QStringList{"groupCode", "$GROUP", "scope", "all", "phone", "$ADMIN"} << 400;
        QTest::newRow("report list with odd role")
            << "reportlist.php"
            << QStringList{"groupCode", "$GROUP", "type", "list", "userRole", "9"} << 400;
        QTest::newRow("report for a stranger")
            << "report.php" << QStringList{"position", "1",          "groupCode", "$GROUP",
                                           "phone",    "0799999999", "type",      "report"}
            << 403;
        QTest::newRow("unknown report")
            << "report.php" << QStringList{"position", "99",     "groupCode", "$GROUP",
                                           "phone",    "$ADMIN", "type",      "report"}
            << 404;
        // Position 8 must be refused to a plain member while the admin may read it.
        QTest::newRow("administrators' report for a member")
            << "report.php" << QStringList{"position", "8",       "groupCode", "$GROUP",
                                           "phone",    "$MEMBER", "type",      "report"}
            << 403;
    }

    void badListRequestsAreClientErrors()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, query);
        QFETCH(int, status);
        // GETs need no snapshot check; only the status and the JSON message field are compared.
        const auto answer = m_server->get(path, resolve(query));
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.object().value(QStringLiteral("message")).toString().isEmpty());
    }

    // Signs up a third account, so this slot adds to the shared state that later slots run
    // against.
    void injectionIsJustText()
    {
        // A name full of SQL is stored and answered as typed.
        const QString name = QStringLiteral("Robert'); DROP TABLE users; --");
        // signUp returns the phone that was used, and that phone is then used to fetch the
        // profile.
        const QString p =
            m_server->signUp(QStringLiteral("0712000099"), name, QStringLiteral("Tables"));
        const auto profile = m_server->get(QStringLiteral("getprofile.php"), {{"phone", p}});
        // The SQL-laden first name must come back exactly as typed.
        QCOMPARE(profile.array().first().toObject().value(QStringLiteral("fname")).toString(),
                 name);
        // A classic always-true fragment as the phone must match no account, giving an empty list
        // rather than every group.
        QCOMPARE(m_server->get(QStringLiteral("getgroups.php"), {{"phone", "' OR '1'='1"}})
                     .array()
                     .size(),
                 0);
    }

    // The 6 * 1024 * 1024 = 6,291,456-character description alone makes the body exceed the size
    // the server accepts.
    void oversizedFormBodyIsRefused()
    {
        const auto before = m_server->snapshot();
        const auto answer =
            m_server->post(QStringLiteral("createpost.php"),
                           {{"phone", m_member},
                            {"description", QString(6 * 1024 * 1024, QLatin1Char('a'))},
                            {"title", "Big"},
                            {"groupCode", m_group},
                            {"category", "Member Broadcast"}});
        // The server answers 413 rather than 200, yet the body still carries code 0, and the
        // snapshot shows that nothing was stored.
        QCOMPARE(answer.status, 413);
        QCOMPARE(answer.code(), 0);
        QCOMPARE(m_server->snapshot(), before);
    }

    void demoSeedServesTheDemoGroups()
    {
        // A second, independent server on the demo seed; it is destroyed when this slot returns
        // and never touches m_server.
        DevServer demo({QStringLiteral("--seed"), QStringLiteral("demo")});
        QVERIFY2(demo.started(), demo.log().constData());
        // A demo account with PIN 1234 must be able to log in; an empty key is sent alongside the
        // phone and PIN.
        const auto login = demo.post(QStringLiteral("login.php"),
                                     {{"phone", "0712345678"}, {"password", "1234"}, {"key", ""}});
        QCOMPARE(login.code(), 1);
        QStringList names;
        // Lists the groups of a different demo phone and collects their names, which are printed
        // if the first check fails.
        for (const auto value :
             demo.get(QStringLiteral("getgroups.php"), {{"phone", "0734567890"}}).array())
            names << value.toObject().value(QStringLiteral("groupName")).toString();
        QVERIFY2(names.contains(QStringLiteral("Umoja Women Chama")), qPrintable(names.join(',')));
        QVERIFY(names.contains(QStringLiteral("Boda Boda Savings")));
        // Group code 48213 is expected to belong to a demo group that has contributions.
        const auto totals = demo.get(QStringLiteral("dashboard.php"), {{"groupCode", "48213"}});
        QVERIFY(totals.array()
                    .first()
                    .toObject()
                    .value(QStringLiteral("total_contribution"))
                    .toString()
                    .toDouble() > 0);
    }
};

// Runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestDevServerInputs)
#include "tst_inputs.moc"
