// Who may call what: every session endpoint against callers without a session, outside the
// group, in the group without the role, and with the right to call it; and the takeovers that
// naming a phone used to allow. Over real loopback sockets against the built kovalo-devserver;
// every refusal is checked to have left every table as it was.
#include "devserverclient.h"

#include <QtTest>

#include <optional>

namespace {

// A request's fields with placeholders: {me} the caller's phone (the right caller's when there
// is no session), {admin}, {manager}, {member}, {outsider}, {code} the group, {waiting} a
// waiting contribution of the member, {approved} an approved one, {loan} an approved loan.
struct Call
{
    // send() compares this string: GET goes through getWith, UPLOAD through uploadWith, and any
    // other value is sent as a form-encoded POST.
    QString method; // GET, POST or UPLOAD (multipart with a picture)
    // Relative to the service root; DevServer::url() puts the origin and /kovaloapi/ in front of
    // it.
    QString path;
    // Kept with their placeholders; filled() makes a substituted copy for each row, so one Call
    // can be sent for many callers and teams.
    Fields fields;
};

// These builders keep the table rows short: the path is read as Latin-1 and the fields are moved
// in unchanged, placeholders and all.
Call get(const char *path, Fields fields)
{
    return Call{QStringLiteral("GET"), QString::fromLatin1(path), std::move(fields)};
}

// A POST Call; its fields become the form body, not the query string.
Call post(const char *path, Fields fields)
{
    return Call{QStringLiteral("POST"), QString::fromLatin1(path), std::move(fields)};
}

// send() attaches the same 8×8 PNG to every UPLOAD as a part named image with the file name p.png;
// these fields only add form parts beside it.
Call upload(const char *path, Fields fields)
{
    return Call{QStringLiteral("UPLOAD"), QString::fromLatin1(path), std::move(fields)};
}

// None sends no token at all; each other value is mapped to one of the team's phones by phoneOf().
enum class Caller { None, Outsider, Member, Manager, Admin };
// How a row's answer is judged; matches() turns each value into a test of HTTP status and JSON
// code.
enum class Outcome { Unauthorised, Refused, Done };

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes, and the QList<Call> column
// of the takeover table depends on Call being one.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(Caller)
Q_DECLARE_METATYPE(Outcome)

class TestDevServerAccess : public QObject
{
    Q_OBJECT

private:
    // One server process serves every row of both tables; it is made in initTestCase so that a
    // failed start fails there, with the server's log as the message.
    std::unique_ptr<DevServer> m_server;

    // A group with an administrator, a manager and an ordinary member, an outsider who belongs
    // to another group, and a few transactions of the member.
    struct Team
    {
        // waiting, approved and loan are t_ids answered by DevServer::record(), which answers ""
        // when the service refuses to record.
        QString code, admin, manager, member, outsider, waiting, approved, loan;
    };

    // The table's fixture: refused calls change nothing (each row checks it), so the rows share
    // one team until a call goes through.
    std::optional<Team> m_shared;

    // Always records for and by the member; DevServer::record names the owner in createdby, so the
    // member's own session makes the request.
    QString record(const Team &t, const QString &type, const QString &amount,
                   const QString &loanId = {})
    {
        return m_server->record(t.code, t.member, type, amount, loanId);
    }

    // The approver field names the administrator, so post() sends the administrator's token;
    // answers true only on JSON code 1.
    bool approve(const Team &t, const QString &tid)
    {
        return m_server
                   ->post(QStringLiteral("approveordissapprove.php"),
                          {{"tid", tid}, {"status", "Approved"}, {"approver", t.admin}})
                   .code() == 1;
    }

    // Each call signs up four fresh phones and makes a new group, so rows that get a new team
    // never see one another's rows.
    Team team()
    {
        auto &s = *m_server;
        // The base team already has the manager joined and raised to role 2 by the administrator.
        const DevServer::Team base = s.team();
        Team t;
        t.code = base.code;
        t.admin = base.admin;
        t.manager = base.manager;
        t.member = base.member;
        // The outsider gets a group of their own, so they are a logged-in member of some group,
        // just not of this one.
        t.outsider = s.signUp(s.freshPhone(), QStringLiteral("Juma"), QStringLiteral("Hassan"));
        s.createGroup(t.outsider, QStringLiteral("Elsewhere %1").arg(t.outsider));
        // The approved contribution and the loan are recorded and approved before the waiting one:
        // DevServer::record reads the first entry of the member's personal list as the newest.
        t.approved = record(t, QStringLiteral("Contribution Payment"), QStringLiteral("3000"));
        approve(t, t.approved);
        // The loan number LN-<code> is passed through to the loanid field.
        t.loan = record(t, QStringLiteral("Loan Request"), QStringLiteral("1000"),
                        QStringLiteral("LN-%1").arg(t.code));
        approve(t, t.loan);
        // Recorded last and never approved, so it stays waiting for the rows that approve or pay
        // it.
        t.waiting = record(t, QStringLiteral("Contribution Payment"), QStringLiteral("500"));
        return t;
    }

    // None answers an empty phone; the caller-check test puts the member's phone in its place.
    QString phoneOf(const Team &t, Caller caller) const
    {
        switch (caller) {
        case Caller::Outsider:
            return t.outsider;
        case Caller::Member:
            return t.member;
        case Caller::Manager:
            return t.manager;
        case Caller::Admin:
            return t.admin;
        case Caller::None:
            break;
        }
        return {};
    }

    Fields filled(const Fields &fields, const Team &t, const QString &me) const
    {
        Fields result;
        for (auto [name, value] : fields) {
            value.replace(QLatin1String("{me}"), me)
                .replace(QLatin1String("{admin}"), t.admin)
                .replace(QLatin1String("{manager}"), t.manager)
                .replace(QLatin1String("{member}"), t.member)
                .replace(QLatin1String("{outsider}"), t.outsider)
                .replace(QLatin1String("{code}"), t.code)
                .replace(QLatin1String("{waiting}"), t.waiting)
                .replace(QLatin1String("{approved}"), t.approved)
                .replace(QLatin1String("{loan}"), t.loan);
            result.append({name, value});
        }
        return result;
    }

    // Uses the *With methods so exactly this token is sent; a phone named in the fields never
    // chooses the session, as it would through get() or post().
    RawAnswer send(const QString &token, const Call &call, const Fields &fields)
    {
        if (call.method == QLatin1String("GET"))
            return m_server->getWith(token, call.path, fields);
        if (call.method == QLatin1String("UPLOAD"))
            return m_server->uploadWith(token, call.path, DevServer::smallPng(), QStringLiteral("p.png"),
                                        fields);
        return m_server->postWith(token, call.path, fields);
    }

    // Only the first 300 bytes of the body go into a failure message, to keep it readable.
    static QString describe(const RawAnswer &answer)
    {
        return QStringLiteral("HTTP %1: %2").arg(answer.status).arg(QString::fromUtf8(answer.body.left(300)));
    }

    // Refusals are HTTP 401 without a live session; otherwise code 0 for a command (HTTP 200)
    // or HTTP 403 for a list or document.
    static bool matches(const RawAnswer &answer, Outcome outcome)
    {
        // code() is -1 when the body is not a JSON object with a numeric code, for example the
        // array a member list answers.
        switch (outcome) {
        case Outcome::Unauthorised:
            // Requires a JSON body with code 0, not just the status.
            return answer.status == 401 && answer.code() == 0;
        case Outcome::Refused:
            // A refused command keeps HTTP 200 with code 0; a refused list or document answers 403
            // whatever its body.
            return (answer.status == 200 && answer.code() == 0) || answer.status == 403;
        case Outcome::Done:
            // -1 admits lists and documents, which carry no code, as successes.
            return answer.status == 200 && (answer.code() == 1 || answer.code() == -1);
        }
        return false;
    }

private slots:
    // Runs once before all rows; the default DevServer raises the per-address login limit.
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        // The server's log is shown when it does not start.
        QVERIFY2(m_server->started(), m_server->log().constData());
    }

    // Every row expands into several cases, one per kind of caller.
    void everyEndpointChecksTheCaller_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<Outcome>("outcome");

        using C = Caller;
        using O = Outcome;
        // For each call: who may make it, and what an ordinary member who may not gets.
        struct Row
        {
            const char *name;
            Call call;
            Caller right;
            bool memberRefused; // an ordinary member of the group is refused (administrative)
        };
        // Each row names the least caller that may make the call; callers above it in the group
        // are not tried.
        const QList<Row> rows = {
            // Calls about one account name the member: only the member may make them.
            {"own profile", get("getprofile.php", {{"phone", "{member}"}}), C::Member, false},
            {"PIN change", post("updatepassword.php", {{"phone", "{member}"}, {"password", "4321"}, {"category", "password"}}), C::Member, false},
            {"name change by an administrator", post("updatepassword.php", {{"phone", "{manager}"}, {"firstName", "Ann"}, {"secondName", "Otieno"}, {"category", "adminNameChange"}}), C::Admin, true},
            {"e-mail change", post("updateEmail.php", {{"phone", "{member}"}, {"email", "new{member}@example.com"}}), C::Member, false},
            {"profile picture", upload("updateimage.php", {{"phone", "{member}"}}), C::Member, false},
            {"own groups", get("getgroups.php", {{"phone", "{member}"}}), C::Member, false},
            {"one group", get("getspecificgroup.php", {{"groupCode", "{code}"}}), C::Member, false},
            {"usage statistics", post("usageStatistics.php", {{"groupCode", "{code}"}, {"userPhone", "{me}"}}), C::Member, false},
            {"group totals", get("dashboard.php", {{"groupCode", "{code}"}}), C::Member, false},
            {"personal totals", get("personal_dashboard.php", {{"phone", "{me}"}, {"groupCode", "{code}"}}), C::Member, false},
            {"member list", get("getmembers.php", {{"groupCode", "{code}"}}), C::Member, false},
            {"member lines", post("getmembers.php", {{"groupCode", "{code}"}}), C::Member, false},
            {"deactivate a member", post("activateordeactivate.php", {{"phone", "{manager}"}, {"groupCode", "{code}"}, {"active", "0"}}), C::Admin, true},
            {"make a manager", post("toorfromadmin.php", {{"phone", "{member}"}, {"groupCode", "{code}"}, {"role", "2"}}), C::Admin, true},
            {"group's transaction types", post("gettransactioncats.php", {{"groupCode", "{code}"}}), C::Member, false},
            {"events", post("contributionEvent.php", {{"groupCode", "{code}"}, {"category", "getevents"}}), C::Member, false},
            {"create an event", post("contributionEvent.php", {{"creator", "{me}"}, {"groupCode", "{code}"}, {"category", "createContributionEvent"}, {"title", "Harambee"}, {"description", ""}, {"memberLinked", ""}, {"deactivateDate", "2031-07-31 00:00:00.000"}}), C::Manager, true},
            {"own loan numbers", post("getuserLoanIDs.php", {{"phone", "{me}"}, {"groupCode", "{code}"}}), C::Member, false},
            {"record a contribution", post("createloantransaction.php", {{"for", "{me}"}, {"createdby", "{me}"}, {"amount", "200"}, {"type", "Contribution Payment"}, {"contributionEvent", ""}, {"description", ""}, {"othernumber", "{me}"}, {"code", ""}, {"loanid", ""}, {"groupCode", "{code}"}}), C::Member, false},
            {"record for the member", post("createloantransaction.php", {{"for", "{member}"}, {"createdby", "{me}"}, {"amount", "200"}, {"type", "Contribution Payment"}, {"contributionEvent", ""}, {"description", ""}, {"othernumber", "{me}"}, {"code", ""}, {"loanid", ""}, {"groupCode", "{code}"}}), C::Manager, false},
            {"payment code for a loan", post("submitcodetransaction.php", {{"transactionID", "{loan}"}, {"mpesacode", "QAC1234567"}}), C::Member, false},
            {"own pending list", get("alltransactions.php", {{"groupCode", "{code}"}, {"phone", "{me}"}, {"scope", "personal"}}), C::Member, false},
            {"transaction management list", get("alltransactions.php", {{"groupCode", "{code}"}, {"phone", "{me}"}, {"scope", "group"}}), C::Manager, true},
            {"home tile", get("alltransactions_bycat.php", {{"position", "1"}, {"groupCode", "{code}"}}), C::Member, false},
            {"personal tile", get("alltransactions_bycatandperson.php", {{"phone", "{me}"}, {"position", "1"}, {"groupCode", "{code}"}}), C::Member, false},
            {"edit an approved transaction", post("updatetransaction.php", {{"amount", "3500"}, {"type", "Contribution Payment"}, {"description", "corrected"}, {"code", "-"}, {"tid", "{approved}"}}), C::Admin, true},
            {"delete an approved transaction", post("deltransaction.php", {{"tid", "{approved}"}}), C::Manager, true},
            {"approve", post("approveordissapprove.php", {{"tid", "{waiting}"}, {"status", "Approved"}, {"approver", "{me}"}}), C::Admin, true},
            {"group setting", post("updateGroupSettings.php", {{"groupCode", "{code}"}, {"settings", "fines"}, {"value", "1"}}), C::Admin, true},
            {"interest rate", post("updateinterestrate.php", {{"groupCode", "{code}"}, {"newRate", "12.5"}}), C::Admin, true},
            {"group logo", upload("updategrouplogo.php", {{"groupCode", "{code}"}}), C::Admin, true},
            {"admin broadcast", post("createpost.php", {{"phone", "{me}"}, {"groupCode", "{code}"}, {"category", "Admin Broadcast"}, {"type", "push"}, {"title", "Meeting"}, {"description", "Saturday"}}), C::Admin, true},
            {"member broadcast", post("createpost.php", {{"phone", "{me}"}, {"groupCode", "{code}"}, {"category", "Member Broadcast"}, {"title", "Hello"}, {"description", ""}}), C::Member, false},
            {"activity", get("getActivity.php", {{"phone", "{me}"}, {"groupCode", "{code}"}}), C::Member, false},
            {"report list", get("reportlist.php", {{"groupCode", "{code}"}, {"type", "list"}, {"userRole", "0"}}), C::Member, false},
            {"earliest date", post("reportlist.php", {{"groupCode", "{code}"}, {"type", "earlyDate"}}), C::Member, false},
            {"own statement", get("report.php", {{"phone", "{me}"}, {"groupCode", "{code}"}, {"type", "report"}, {"position", "7"}}), C::Member, false},
            {"pending transactions report", get("report.php", {{"phone", "{me}"}, {"groupCode", "{code}"}, {"type", "report"}, {"position", "8"}}), C::Admin, true},
            {"create a group", post("creategroup.php", {{"groupCreator", "{me}"}, {"groupName", "New circle"}, {"groupSize", "10"}}), C::Outsider, false},
            {"join a group", post("joingroup.php", {{"phone", "{me}"}, {"groupCode", "{code}"}}), C::Outsider, false},
        };
        // Example: a row whose right caller is Admin gives four cases (no session, outside,
        // ordinary member, allowed); a Member row gives three; an Outsider row gives two.
        for (const Row &row : rows) {
            QTest::addRow("%s: no session", row.name) << row.call << C::None << O::Unauthorised;
            // The outsider is the allowed caller for creating and joining a group, so no
            // outside-the-group case is made for those rows.
            if (row.right != C::Outsider)
                QTest::addRow("%s: outside the group", row.name)
                    << row.call << C::Outsider << O::Refused;
            // Only when the right caller ranks above an ordinary member; memberRefused says
            // whether the member is expected to be refused or to succeed.
            if (row.right != C::Member && row.right != C::Outsider)
                QTest::addRow("%s: ordinary member", row.name)
                    << row.call << C::Member << (row.memberRefused ? O::Refused : O::Done);
            // The allowed case always ends with m_shared reset, so the following row builds a new
            // team.
            QTest::addRow("%s: allowed caller", row.name) << row.call << row.right << O::Done;
        }
    }

    // Rows run in table order and pass the team along, so a row sees what earlier refused rows
    // left, which the snapshots prove is nothing.
    void everyEndpointChecksTheCaller()
    {
        QFETCH(Call, call);
        QFETCH(Caller, caller);
        QFETCH(Outcome, outcome);
        // A new team only when the previous row succeeded or failed a check.
        if (!m_shared)
            m_shared = team();
        const Team t = *m_shared;
        // The next row starts afresh unless this one is refused as it should be.
        m_shared.reset();
        // Guards the placeholders: an empty id would turn {waiting}, {approved} or {loan} into an
        // empty tid.
        QVERIFY(!t.approved.isEmpty() && !t.loan.isEmpty() && !t.waiting.isEmpty());
        // Without a session {me} becomes the member's phone, so the request names a real account
        // of the group while carrying no token.
        const QString me = caller == Caller::None ? t.member : phoneOf(t, caller);
        // tokenFor logs in with the PIN 1234 only the first time and keeps the token, so later
        // rows reuse the session.
        const QString token = caller == Caller::None ? QString() : m_server->tokenFor(me);
        // A caller who cannot log in would make the row test nothing about roles.
        QVERIFY(caller == Caller::None || !token.isEmpty());

        // Taken just before sending, so only this call's writes count.
        const auto before = m_server->snapshot();
        // The placeholders are filled against this row's team and caller.
        const auto answer = send(token, call, filled(call.fields, t, me));
        QVERIFY2(matches(answer, outcome), qPrintable(describe(answer)));
        // Refusals must explain themselves and leave every table as it was; only then is the team
        // handed on to the next row.
        if (outcome != Outcome::Done) {
            QVERIFY(!answer.message().isEmpty());
            QCOMPARE(m_server->snapshot(), before);
            m_shared = t;
        }
    }

    // The takeovers that naming a phone allowed, each sent as an attacker would.
    void namingAPhoneTakesNothingOver_data()
    {
        // The caller making the calls; None sends no token.
        QTest::addColumn<Caller>("attacker");
        // Several calls per row, all sent on one new team with one session.
        QTest::addColumn<QList<Call>>("calls");
        using C = Caller;
        using Calls = QList<Call>;
        // Reused by two rows, one with the outsider's session and one without any.
        const Call pinChange = post("updatepassword.php", {{"phone", "{member}"}, {"password", "0000"}, {"category", "password"}});
        QTest::newRow("PIN change of another member") << C::Outsider << Calls{pinChange};
        QTest::newRow("PIN change without a session") << C::None << Calls{pinChange};
        QTest::newRow("e-mail change of another member")
            << C::Outsider << Calls{post("updateEmail.php", {{"phone", "{member}"}, {"email", "thief@example.com"}})};
        QTest::newRow("picture change of another member")
            << C::Outsider << Calls{upload("updateimage.php", {{"phone", "{member}"}})};
        // Names only the transaction id, so the only guard left is the caller's session and role.
        const Call inflate = post("updatetransaction.php", {{"amount", "999999"}, {"type", "Contribution Payment"}, {"description", "test"}, {"code", "-"}, {"tid", "{approved}"}});
        QTest::newRow("edit an approved contribution to 999999") << C::Outsider << Calls{inflate};
        QTest::newRow("edit an approved contribution to 999999 without a session") << C::None << Calls{inflate};
        // The member owns the contribution but still may not edit it once approved.
        QTest::newRow("edit one's own approved contribution to 999999") << C::Member << Calls{inflate};
        // Three deletes in a row, one per kind of transaction the team holds.
        QTest::newRow("delete any transaction id")
            << C::Outsider
            << Calls{post("deltransaction.php", {{"tid", "{approved}"}}), post("deltransaction.php", {{"tid", "{loan}"}}), post("deltransaction.php", {{"tid", "{waiting}"}})};
        QTest::newRow("submit a payment code on another member's loan")
            << C::Outsider << Calls{post("submitcodetransaction.php", {{"transactionID", "{loan}"}, {"mpesacode", "QXX9999999"}})};
        // The member's session while the fields name the administrator as creator and approver;
        // both must be refused.
        QTest::newRow("record and approve in an administrator's name")
            << C::Member
            << Calls{post("createloantransaction.php", {{"for", "{member}"}, {"createdby", "{admin}"}, {"amount", "50000"}, {"type", "Contribution Payment"}, {"contributionEvent", ""}, {"description", ""}, {"othernumber", "{admin}"}, {"code", ""}, {"loanid", ""}, {"groupCode", "{code}"}}),
                     post("approveordissapprove.php", {{"tid", "{waiting}"}, {"status", "Approved"}, {"approver", "{admin}"}})};
        QTest::newRow("make a member manager by naming an admin")
            << C::Member << Calls{post("toorfromadmin.php", {{"phone", "{member}"}, {"groupCode", "{code}"}, {"role", "2"}, {"actor", "{admin}"}})};
        QTest::newRow("change a setting by naming an admin")
            << C::Member << Calls{post("updateGroupSettings.php", {{"groupCode", "{code}"}, {"settings", "adminSelfApprove"}, {"value", "0"}, {"actor", "{admin}"}})};
        QTest::newRow("broadcast by naming an admin")
            << C::Member << Calls{post("createpost.php", {{"phone", "{admin}"}, {"groupCode", "{code}"}, {"category", "Admin Broadcast"}, {"type", "sms"}, {"title", "Pay me"}, {"description", ""}})};
        QTest::newRow("list members without a session")
            << C::None << Calls{get("getmembers.php", {{"groupCode", "{code}"}})};
        QTest::newRow("list members of another group")
            << C::Outsider << Calls{get("getmembers.php", {{"groupCode", "{code}"}}), post("getmembers.php", {{"groupCode", "{code}"}})};
        QTest::newRow("admin-only report by naming the admin")
            << C::Member << Calls{get("report.php", {{"phone", "{admin}"}, {"groupCode", "{code}"}, {"type", "report"}, {"position", "8"}})};
        // Reading a group or its totals with a correct code but no membership must be refused.
        QTest::newRow("list a group by guessing its code")
            << C::Outsider << Calls{get("getspecificgroup.php", {{"groupCode", "{code}"}}), get("dashboard.php", {{"groupCode", "{code}"}})};
        // The member tries to add the outsider's phone to the group.
        QTest::newRow("join any phone into a group")
            << C::Member << Calls{post("joingroup.php", {{"phone", "{outsider}"}, {"groupCode", "{code}"}})};
    }

    // Unlike the caller-check table, every row builds its own team, so rows never share state.
    void namingAPhoneTakesNothingOver()
    {
        QFETCH(Caller, attacker);
        QFETCH(QList<Call>, calls);
        const Team t = team();
        // For None this is empty; no row here uses {me}.
        const QString me = phoneOf(t, attacker);
        // tokenFor logs the outsider or member in once; later rows reuse the kept session.
        const QString token = attacker == Caller::None ? QString() : m_server->tokenFor(me);
        // One snapshot before all the calls, so a write by any of them fails the row.
        const auto before = m_server->snapshot();
        for (const Call &call : calls) {
            const auto answer = send(token, call, filled(call.fields, t, me));
            // The expected outcome depends only on whether a token is sent: none means 401, any
            // session means refusal.
            QVERIFY2(matches(answer, attacker == Caller::None ? Outcome::Unauthorised
                                                             : Outcome::Refused),
                     qPrintable(call.path + QLatin1Char(' ') + describe(answer)));
            // Every refusal must carry a message, as in the caller-check table.
            QVERIFY(!answer.message().isEmpty());
        }
        // Compared once after the last call of the row.
        QCOMPARE(m_server->snapshot(), before);
        // The member still logs in with their own PIN, and not with the attacker's.
        QCOMPARE(m_server->postWith(QString(), QStringLiteral("login.php"),
                                    {{"phone", t.member}, {"password", "0000"}})
                     .code(),
                 5);
        // Sent with postWith and no token, so this login does not replace the member's kept
        // session; a refused PIN change must leave 1234 working, and the login with 0000 just
        // above must answer code 5, not 1.
        QCOMPARE(m_server->postWith(QString(), QStringLiteral("login.php"),
                                    {{"phone", t.member}, {"password", "1234"}})
                     .code(),
                 1);
    }
};

// Provides the application object under which wait() runs its local event loops for each request.
QTEST_MAIN(TestDevServerAccess)
#include "tst_access.moc"
