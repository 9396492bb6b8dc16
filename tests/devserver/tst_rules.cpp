// The service's rules, over real loopback sockets against the built kovalo-devserver.
#include "devserverclient.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class TestDevServerRules : public QObject
{
    Q_OBJECT

private:
    // Shared server started in initTestCase; most tests create new accounts or teams on it instead
    // of starting their own.
    std::unique_ptr<DevServer> m_server;
    // Counts calls to phone(); the numbers themselves come from freshPhone, and the count is used
    // to give groups created in different data rows different names.
    int m_nextPhone = 0;

    QString phone()
    {
        ++m_nextPhone;
        return m_server->freshPhone();
    }

    using Team = DevServer::Team;
    // Tests use the code, admin, manager and member fields of the Team returned here; each test
    // takes its own at the start, and checks such as a personal list of exactly one entry assume
    // it starts without transactions.
    Team team() { return m_server->team(); }

    // Passes through to the server helper's record; callers treat an empty returned id as a
    // refusal.
    QString record(const Team &t, const QString &owner, const QString &type, const QString &amount,
                   const QString &loanId = {})
    {
        return m_server->record(t.code, owner, type, amount, loanId);
    }

    // Turns on the optional modules, so that every transaction type may be recorded.
    void enableAllModules(const Team &t)
    {
        // Each setting is switched on in the administrator's name; the answers are not checked,
        // and later calls depend on the types these settings make available.
        for (const char *setting : {"fines", "expenses", "membership"})
            m_server->post(
                QStringLiteral("updateGroupSettings.php"),
                {{"groupCode", t.code}, {"settings", setting}, {"value", "1"}, {"actor", t.admin}});
    }

    // The transactions of an alltransactions.php scope, by t_id.
    QHash<QString, QJsonObject> listed(const Team &t, const QString &phone, const QString &scope)
    {
        // Collects the listed transactions by their t_id; a repeated t_id keeps only the last
        // entry, and the order of the answer is not kept.
        const auto answer =
            m_server->get(QStringLiteral("alltransactions.php"),
                          {{"groupCode", t.code}, {"phone", phone}, {"scope", scope}});
        QHash<QString, QJsonObject> result;
        for (const auto value : answer.array())
            result.insert(value.toObject().value(QStringLiteral("t_id")).toString(),
                          value.toObject());
        return result;
    }

    // The transaction's row as stored, empty once deleted.
    QSqlRecord stored(const QString &tid)
    {
        // Reads the stored row by id directly from the server's database through a prepared
        // statement with the id bound as an integer.
        QSqlQuery query(m_server->database());
        query.prepare(QStringLiteral("SELECT * FROM transactions WHERE id = ?"));
        query.addBindValue(tid.toLongLong());
        query.exec();
        // A failed query or a missing row both give an empty record, which is how a deleted
        // transaction shows.
        return query.next() ? query.record() : QSqlRecord();
    }

    // Posts the edit form with the code field set to "-"; the optional actor fields are appended,
    // and no session token is sent.
    RawAnswer update(const QString &tid, const QString &type, const QString &amount,
                     const QString &description, const Fields &actor = {})
    {
        Fields fields{{"amount", amount},
                      {"type", type},
                      {"description", description},
                      {"code", "-"},
                      {"tid", tid}};
        return m_server->post(QStringLiteral("updatetransaction.php"), fields + actor);
    }

    // Posts a status change for a transaction in the approver's name; code 1 means the change was
    // accepted.
    RawAnswer setStatus(const QString &tid, const QString &status, const QString &approver)
    {
        return m_server->post(QStringLiteral("approveordissapprove.php"),
                              {{"tid", tid}, {"status", status}, {"approver", approver}});
    }

    QJsonObject totals(const Team &t)
    {
        // The dashboard answers a one-element array; its totals are strings with two decimals,
        // such as "1500.00".
        return m_server->get(QStringLiteral("dashboard.php"), {{"groupCode", t.code}})
            .array()
            .first()
            .toObject();
    }

    // Scans the user's group list for the one with this code; an empty object comes back when the
    // user is not in that group.
    QJsonObject groupFor(const QString &user, const QString &code)
    {
        for (const auto value :
             m_server->get(QStringLiteral("getgroups.php"), {{"phone", user}}).array()) {
            if (value.toObject().value(QStringLiteral("groupCode")).toString() == code)
                return value.toObject();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // One server with default options for the whole case; tests that stop it or need start
        // options create their own.
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->started(), m_server->log().constData());
    }

    // Sign-up with a phone already in use is refused with code 0 and changes nothing; login
    // answers 1 with the user's details, 5 for a wrong PIN and 10 for an unknown phone.
    void signUpRefusesExistingPhoneAndLoginAnswersByCase()
    {
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Njoki"), QStringLiteral("Wambui"));
        const auto before = s.snapshot();
        const auto again = s.post(QStringLiteral("create_account.php"), {{"fname", "Other"},
                                                                         {"lname", "Person"},
                                                                         {"phone", p},
                                                                         {"email", ""},
                                                                         {"password", "5555"},
                                                                         {"key", ""},
                                                                         {"memberID", ""}});
        QCOMPARE(again.code(), 0);
        QVERIFY(!again.message().isEmpty());
        // The refused sign-up left the snapshot as it was, so the earlier account's details are
        // untouched.
        QCOMPARE(s.snapshot(), before);

        // "1234" is the PIN signUp gives new accounts, as this successful login shows.
        const auto ok =
            s.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "1234"}, {"key", ""}});
        QCOMPARE(ok.code(), 1);
        const auto details = ok.object().value(QStringLiteral("userdetails")).toArray();
        QCOMPARE(details.first().toObject().value(QStringLiteral("fname")).toString(),
                 QStringLiteral("Njoki"));
        // A known phone with the wrong PIN is answered 5; an unknown phone with the right PIN is
        // answered 10.
        QCOMPARE(s.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "9999"}}).code(),
                 5);
        QCOMPARE(
            s.post(QStringLiteral("login.php"), {{"phone", "0799999999"}, {"password", "1234"}})
                .code(),
            10);
        // The PIN never reaches the log.
        QVERIFY(!s.log().contains("1234"));
    }

    // Group creation gives a five-character code and the creator role "1"; a second group of the
    // same name in other letter case is answered 3, a group size of 1 is refused, and joining
    // works once, with role "0", and not for an unknown code.
    void groupCreationAndJoining()
    {
        auto &s = *m_server;
        const QString admin = s.signUp(phone(), QStringLiteral("Otieno"), QStringLiteral("Okoth"));
        const QString code = s.createGroup(admin, QStringLiteral("Boda Boda Savings"));
        QCOMPARE(code.size(), 5);
        QCOMPARE(groupFor(admin, code).value(QStringLiteral("userRole")).toString(),
                 QStringLiteral("1"));
        // The name differs only in letter case from the existing group, which the service treats
        // as the same name and answers with code 3.
        const auto duplicate = s.post(
            QStringLiteral("creategroup.php"),
            {{"groupCreator", admin}, {"groupName", "boda boda savings"}, {"groupSize", "20"}});
        QCOMPARE(duplicate.code(), 3);
        QCOMPARE(s.post(QStringLiteral("creategroup.php"),
                        {{"groupCreator", admin}, {"groupName", "Tiny"}, {"groupSize", "1"}})
                     .code(),
                 0);

        const QString member = s.signUp(phone(), QStringLiteral("Juma"), QStringLiteral("Hassan"));
        const auto unknown =
            s.post(QStringLiteral("joingroup.php"), {{"phone", member}, {"groupCode", "00000"}});
        QVERIFY(!unknown.message().isEmpty());
        QCOMPARE(unknown.code(), 0);
        QCOMPARE(s.post(QStringLiteral("joingroup.php"), {{"phone", member}, {"groupCode", code}})
                     .code(),
                 1);
        QCOMPARE(groupFor(member, code).value(QStringLiteral("userRole")).toString(),
                 QStringLiteral("0"));
        // A second join by a member already in the group is refused with code 0.
        QCOMPARE(s.post(QStringLiteral("joingroup.php"), {{"phone", member}, {"groupCode", code}})
                     .code(),
                 0);
    }

    // Checks the order and set of type names: all eight without a group, the first four for a new
    // group, and all eight again once the optional modules are on.
    void typeNamesAreTheClientsOwn()
    {
        const QStringList all{
            QStringLiteral("Contribution Payment"), QStringLiteral("Loan Request"),
            QStringLiteral("Loan Payment"),         QStringLiteral("Interest Payment"),
            QStringLiteral("Lateness Fine"),        QStringLiteral("Fine Payment"),
            QStringLiteral("Group Expense"),        QStringLiteral("Membership Fee")};
        // The lambda sends its fields as query fields of a POST and collects type_name in the
        // order the answer gives.
        const auto names = [this](const Fields &query) {
            QStringList result;
            for (const auto value :
                 m_server->post(QStringLiteral("gettransactioncats.php"), {}, query).array())
                result << value.toObject().value(QStringLiteral("type_name")).toString();
            return result;
        };
        QCOMPARE(names({}), all);
        const Team t = team();
        // A new group has loans only; the other modules add their types.
        QCOMPARE(names({{"groupCode", t.code}}), all.mid(0, 4));
        enableAllModules(t);
        QCOMPARE(names({{"groupCode", t.code}}), all);
    }

    // A recorded contribution waits in its member's pending list and in the group's list for
    // transaction management, and counts in the totals and the contribution lists once approved.
    void recordedContributionReachesEveryList_data()
    {
        QTest::addColumn<bool>("byManager");
        QTest::newRow("recorded by the member") << false;
        QTest::newRow("recorded by a manager for the member") << true;
    }

    // Records a waiting contribution, either by the member or by a manager for them, then follows
    // it through approval into the totals and both position 1 lists, and back out again when it is
    // set to Waiting.
    void recordedContributionReachesEveryList()
    {
        QFETCH(bool, byManager);
        const Team t = team();
        const QString recorder = byManager ? t.manager : t.member;
        // The receipt code sent here is the receipt the member's pending list must show.
        const auto made = m_server->post(QStringLiteral("createloantransaction.php"),
                                         {{"for", t.member},
                                          {"createdby", recorder},
                                          {"amount", "1500"},
                                          {"type", "Contribution Payment"},
                                          {"contributionEvent", "General Contributions"},
                                          {"description", "March"},
                                          {"othernumber", recorder},
                                          {"code", "QCT7000001"},
                                          {"loanid", ""},
                                          {"groupCode", t.code},
                                          {"guarantor", " "},
                                          {"guarantor_approval", "0"},
                                          {"guaranteed_amount", "0"}});
        QCOMPARE(made.code(), 1);

        const auto pending = listed(t, t.member, QStringLiteral("personal"));
        QCOMPARE(pending.size(), 1);
        const QJsonObject waiting = pending.begin().value();
        const QString tid = pending.begin().key();
        QCOMPARE(waiting.value(QStringLiteral("t_type")).toString(),
                 QStringLiteral("Contribution Payment"));
        QCOMPARE(waiting.value(QStringLiteral("status")).toString(), QStringLiteral("Waiting"));
        QCOMPARE(waiting.value(QStringLiteral("receipt")).toString(), QStringLiteral("QCT7000001"));
        // Not the recorder's own pending transaction when recorded for someone else.
        QCOMPARE(listed(t, recorder, QStringLiteral("personal")).contains(tid), !byManager);
        const auto management = listed(t, t.admin, QStringLiteral("group"));
        QVERIFY(management.contains(tid));
        QCOMPARE(management.value(tid).value(QStringLiteral("status")).toString(),
                 QStringLiteral("Waiting"));
        // While waiting, the contribution is left out of the group total.
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("0.00"));

        QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.admin).code(), 1);
        // Once approved the member's pending list is empty, while the management list keeps the
        // transaction with its new status.
        QVERIFY(listed(t, t.member, QStringLiteral("personal")).isEmpty());
        QCOMPARE(listed(t, t.admin, QStringLiteral("group"))
                     .value(tid)
                     .value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("Approved"));
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("1500.00"));
        const auto personal = m_server->get(QStringLiteral("personal_dashboard.php"),
                                            {{"phone", t.member}, {"groupCode", t.code}});
        QCOMPARE(personal.array().first().toObject().value(QStringLiteral("total_contribution")),
                 QJsonValue(QStringLiteral("1500.00")));
        // Both the group's and the member's position 1 list hold exactly this one transaction
        // after approval.
        for (const auto &[path, query] :
             {std::pair{QStringLiteral("alltransactions_bycat.php"),
                        Fields{{"position", "1"}, {"groupCode", t.code}}},
              std::pair{QStringLiteral("alltransactions_bycatandperson.php"),
                        Fields{{"phone", t.member}, {"position", "1"}, {"groupCode", t.code}}}}) {
            const auto tile = m_server->get(path, query).array();
            QCOMPARE(tile.size(), 1);
            QCOMPARE(tile.first().toObject().value(QStringLiteral("t_id")).toString(), tid);
        }

        // Status can also go back to Waiting: the amount leaves the totals and the transaction
        // returns to the member's pending list.
        QCOMPARE(setStatus(tid, QStringLiteral("Waiting"), t.admin).code(), 1);
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("0.00"));
        QVERIFY(listed(t, t.member, QStringLiteral("personal")).contains(tid));
    }

    // Each home tile's list holds what its total counts, by the client's tile numbers.
    void categoryPositionsFollowTheTiles_data()
    {
        // Each row gives a tile position, the type of the one approved entry its lists must hold,
        // the dashboard key and the total expected under it.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("totalKey");
        QTest::addColumn<QString>("total");

        QTest::newRow("1 contributions") << 1 << "Contribution Payment"
                                         << "total_contribution"
                                         << "300.00";
        QTest::newRow("2 loans taken") << 2 << "Loan Request"
                                       << "total_taken_loans"
                                       << "1000.00";
        QTest::newRow("3 loans repaid") << 3 << "Loan Payment"
                                        << "total_repayed_loans"
                                        << "400.00";
        QTest::newRow("4 fines paid") << 4 << "Fine Payment"
                                      << "total_fines"
                                      << "50.00";
        QTest::newRow("5 interest paid") << 5 << "Interest Payment"
                                         << "interest_paid_so_far"
                                         << "30.00";
        // Unpaid loans are the 1000 loan less the 400 repaid, giving 600.00.
        QTest::newRow("6 unpaid loans") << 6 << "Loan Request"
                                        << "totalUnPaidLoans"
                                        << "600.00";
        // Unpaid interest is 10% of the 1000 loan, 100, less the 30 interest paid, giving 70.00;
        // this tile lists the loan itself.
        QTest::newRow("7 unpaid interest") << 7 << "Loan Request"
                                           << "totalUnPaidInterests"
                                           << "70.00";
        // Unpaid fines stay at the 200 fine; the 50 fine payment does not lower this total.
        QTest::newRow("8 unpaid fines") << 8 << "Lateness Fine"
                                        << "totalUnPaidFines"
                                        << "200.00";
        QTest::newRow("9 this month's interest") << 9 << "Interest Payment"
                                                 << "interest_this_month"
                                                 << "30.00";
        QTest::newRow("10 group expenses") << 10 << "Group Expense"
                                           << "total_group_expenses"
                                           << "800.00";
        QTest::newRow("11 membership fees") << 11 << "Membership Fee"
                                            << "membership_fee"
                                            << "250.00";
    }

    // Approves one transaction of each of the eight types for the member, ties the loan payment
    // and interest to loan LN-T1, and adds one waiting entry of the row's type that must change
    // neither the total nor the lists.
    void categoryPositionsFollowTheTiles()
    {
        QFETCH(int, position);
        QFETCH(QString, type);
        QFETCH(QString, totalKey);
        QFETCH(QString, total);
        const Team t = team();
        enableAllModules(t);
        // Records and approves in one step; a refused record or approval fails the test at once
        // and names the type.
        const auto approved = [&](const QString &kind, const QString &amount,
                                  const QString &loanId = {}) {
            const QString tid = record(t, t.member, kind, amount, loanId);
            QVERIFY2(!tid.isEmpty(), qPrintable(kind));
            QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.admin).code(), 1);
        };
        // These eight approved amounts are the values the totals in the data rows are worked from.
        approved(QStringLiteral("Contribution Payment"), QStringLiteral("300"));
        approved(QStringLiteral("Loan Request"), QStringLiteral("1000"), QStringLiteral("LN-T1"));
        approved(QStringLiteral("Loan Payment"), QStringLiteral("400"), QStringLiteral("LN-T1"));
        approved(QStringLiteral("Interest Payment"), QStringLiteral("30"), QStringLiteral("LN-T1"));
        approved(QStringLiteral("Lateness Fine"), QStringLiteral("200"));
        approved(QStringLiteral("Fine Payment"), QStringLiteral("50"));
        approved(QStringLiteral("Group Expense"), QStringLiteral("800"));
        approved(QStringLiteral("Membership Fee"), QStringLiteral("250"));
        // Waiting transactions are in no tile.
        QVERIFY(!record(t, t.member, type, QStringLiteral("9"),
                        type == QLatin1String("Loan Request") ? QStringLiteral("LN-T2")
                        : type.startsWith(QLatin1String("Loan")) ||
                                type.startsWith(QLatin1String("Interest"))
                            ? QStringLiteral("LN-T1")
                            : QString())
                     .isEmpty());

        // The waiting entry of 9 recorded just above uses LN-T2 as a new loan, LN-T1 for loan and
        // interest payments, and no loan otherwise, and the total must still equal the row's
        // value.
        QCOMPARE(totals(t).value(totalKey).toString(), total);
        // Checks the group's list and then the member's list for the position; each must hold only
        // the one approved entry of the row's type.
        for (const bool personal : {false, true}) {
            const auto list =
                personal ? m_server->get(QStringLiteral("alltransactions_bycatandperson.php"),
                                         {{"phone", t.member},
                                          {"position", QString::number(position)},
                                          {"groupCode", t.code}})
                         : m_server->get(
                               QStringLiteral("alltransactions_bycat.php"),
                               {{"position", QString::number(position)}, {"groupCode", t.code}});
            QCOMPARE(list.status, 200);
            QCOMPARE(list.array().size(), 1);
            const auto line = list.array().first().toObject();
            QCOMPARE(line.value(QStringLiteral("t_type")).toString(), type);
            QCOMPARE(line.value(QStringLiteral("status")).toString(), QStringLiteral("Approved"));
        }
        const auto all = m_server->get(QStringLiteral("alltransactions_bycat.php"),
                                       {{"position", "0"}, {"groupCode", t.code}});
        // Position 0 lists all eight approved transactions and leaves out the waiting one.
        QCOMPARE(all.array().size(), 8);
    }

    // A 1000 loan stays open after a 400 payment and is paid once a further 600 brings the
    // repayments to 1000, at which point it leaves the unpaid-loans tile.
    void loanIsPaidWhenRepaymentsReachItsAmount()
    {
        const Team t = team();
        const QString loan = record(t, t.member, QStringLiteral("Loan Request"),
                                    QStringLiteral("1000"), QStringLiteral("LN1"));
        QCOMPARE(setStatus(loan, QStringLiteral("Approved"), t.admin).code(), 1);
        QCOMPARE(totals(t).value(QStringLiteral("totalUnPaidLoans")).toString(),
                 QStringLiteral("1000.00"));
        // The default rate of 10% is charged once on the principal.
        QCOMPARE(totals(t).value(QStringLiteral("totalUnPaidInterests")).toString(),
                 QStringLiteral("100.00"));

        const QString part = record(t, t.member, QStringLiteral("Loan Payment"),
                                    QStringLiteral("400"), QStringLiteral("LN1"));
        QCOMPARE(setStatus(part, QStringLiteral("Approved"), t.admin).code(), 1);
        // Position 6 is the unpaid-loans tile; after the partial payment it still lists the loan,
        // marked with isPaid "0".
        auto unpaid = m_server->get(QStringLiteral("alltransactions_bycat.php"),
                                    {{"position", "6"}, {"groupCode", t.code}});
        QCOMPARE(unpaid.array().size(), 1);
        QCOMPARE(unpaid.array().first().toObject().value(QStringLiteral("isPaid")).toString(),
                 QStringLiteral("0"));

        const QString rest = record(t, t.member, QStringLiteral("Loan Payment"),
                                    QStringLiteral("600"), QStringLiteral("LN1"));
        QCOMPARE(setStatus(rest, QStringLiteral("Approved"), t.admin).code(), 1);
        // 400 plus 600 reaches the principal of 1000, so nothing is unpaid and 1000.00 is counted
        // as repaid.
        QCOMPARE(totals(t).value(QStringLiteral("totalUnPaidLoans")).toString(),
                 QStringLiteral("0.00"));
        QCOMPARE(totals(t).value(QStringLiteral("total_repayed_loans")).toString(),
                 QStringLiteral("1000.00"));
        unpaid = m_server->get(QStringLiteral("alltransactions_bycat.php"),
                               {{"position", "6"}, {"groupCode", t.code}});
        QCOMPARE(unpaid.array().size(), 0);
        // A payment against a loan number the member does not hold is refused.
        QVERIFY(record(t, t.member, QStringLiteral("Loan Payment"), QStringLiteral("5"),
                       QStringLiteral("LN-none"))
                    .isEmpty());
    }

    // Each row names the caller's role, the endpoint and the expected code: 1 when the role may do
    // it, 0 when it is refused.
    void roleRefusals_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("expected");

        QTest::newRow("member approving") << "member"
                                          << "approveordissapprove.php" << 0;
        QTest::newRow("manager approving") << "manager"
                                           << "approveordissapprove.php" << 1;
        QTest::newRow("manager changing settings") << "manager"
                                                   << "updateGroupSettings.php" << 0;
        QTest::newRow("member changing settings") << "member"
                                                  << "updateGroupSettings.php" << 0;
        QTest::newRow("admin changing settings") << "admin"
                                                 << "updateGroupSettings.php" << 1;
        QTest::newRow("manager changing the rate") << "manager"
                                                   << "updateinterestrate.php" << 0;
        QTest::newRow("member deactivating a member") << "member"
                                                      << "activateordeactivate.php" << 0;
        QTest::newRow("manager deactivating a member") << "manager"
                                                       << "activateordeactivate.php" << 0;
        QTest::newRow("admin deactivating a member") << "admin"
                                                     << "activateordeactivate.php" << 1;
        QTest::newRow("member changing roles") << "member"
                                               << "toorfromadmin.php" << 0;
        QTest::newRow("member renaming a member") << "member"
                                                  << "updatepassword.php" << 0;
        QTest::newRow("admin renaming a member") << "admin"
                                                 << "updatepassword.php" << 1;
        QTest::newRow("manager broadcasting") << "manager"
                                              << "createpost.php" << 0;
        QTest::newRow("admin broadcasting") << "admin"
                                            << "createpost.php" << 1;
        QTest::newRow("member creating an event") << "member"
                                                  << "contributionEvent.php" << 0;
        QTest::newRow("manager creating an event") << "manager"
                                                   << "contributionEvent.php" << 1;
    }

    // Calls each endpoint in the caller's name given by a field (approver, actor, phone or
    // creator), with no session token, against a member added for the purpose who has a waiting
    // contribution.
    void roleRefusals()
    {
        QFETCH(QString, who);
        QFETCH(QString, path);
        QFETCH(int, expected);
        const Team t = team();
        const QString actor = who == QLatin1String("admin")     ? t.admin
                              : who == QLatin1String("manager") ? t.manager
                                                                : t.member;
        // The third party the call acts on: another member.
        const QString other =
            m_server->signUp(phone(), QStringLiteral("Kerubo"), QStringLiteral("Nyamweya"));
        // The join's answer is not checked; the record after it depends on the member being in the
        // group.
        m_server->post(QStringLiteral("joingroup.php"), {{"phone", other}, {"groupCode", t.code}});
        // The approve row acts on this waiting contribution.
        const QString tid =
            record(t, other, QStringLiteral("Contribution Payment"), QStringLiteral("200"));

        // The final branch covers contributionEvent.php, the only endpoint left in the data.
        Fields fields;
        if (path == QLatin1String("approveordissapprove.php"))
            fields = {{"tid", tid}, {"status", "Approved"}, {"approver", actor}};
        else if (path == QLatin1String("updateGroupSettings.php"))
            fields = {
                {"groupCode", t.code}, {"settings", "fines"}, {"value", "1"}, {"actor", actor}};
        else if (path == QLatin1String("updateinterestrate.php"))
            fields = {{"groupCode", t.code}, {"newRate", "12.5"}, {"actor", actor}};
        else if (path == QLatin1String("activateordeactivate.php"))
            fields = {{"phone", other}, {"groupCode", t.code}, {"active", "0"}, {"actor", actor}};
        else if (path == QLatin1String("toorfromadmin.php"))
            fields = {{"phone", other}, {"groupCode", t.code}, {"role", "2"}, {"actor", actor}};
        else if (path == QLatin1String("updatepassword.php"))
            fields = {{"phone", other},
                      {"firstName", "Kerubo"},
                      {"secondName", "Moraa"},
                      {"category", "adminNameChange"},
                      {"actor", actor}};
        else if (path == QLatin1String("createpost.php"))
            fields = {
                {"phone", actor},      {"description", "Meeting on Saturday"}, {"title", "Meeting"},
                {"groupCode", t.code}, {"category", "Admin Broadcast"},        {"type", "push"}};
        else
            fields = {{"creator", actor},
                      {"memberLinked", ""},
                      {"description", "Harambee"},
                      {"title", "Harambee"},
                      {"groupCode", t.code},
                      {"category", "createContributionEvent"},
                      {"deactivateDate", "2031-07-31 00:00:00.000"}};

        // A refusal must leave the snapshot unchanged and an allowed call must change it.
        const auto before = m_server->snapshot();
        const auto answer = m_server->post(path, fields);
        // Refusals come back with status 200 and code 0, and both outcomes carry a message.
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.code(), expected);
        QVERIFY(!answer.message().isEmpty());
        if (expected == 0)
            QCOMPARE(m_server->snapshot(), before);
        else
            QVERIFY(m_server->snapshot() != before);
    }

    // Rows give the caller, the target member, the endpoint, the value sent (a role, an active
    // flag or a first name) and the expected code.
    void whoMayChangeAMember_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("admin makes a member a manager")
            << "admin" << "member" << "toorfromadmin.php" << "2" << 1;
        QTest::newRow("admin makes a manager a member")
            << "admin" << "manager" << "toorfromadmin.php" << "0" << 1;
        // The role "1" held by a group's creator is not one this endpoint hands out, so asking for
        // it is refused.
        QTest::newRow("admin asks for an unknown role")
            << "admin" << "member" << "toorfromadmin.php" << "1" << 0;
        QTest::newRow("manager changes a role")
            << "manager" << "member" << "toorfromadmin.php" << "2" << 0;
        QTest::newRow("admin changes own role")
            << "admin" << "admin" << "toorfromadmin.php" << "0" << 0;
        QTest::newRow("admin deactivates themselves")
            << "admin" << "admin" << "activateordeactivate.php" << "0" << 0;
        QTest::newRow("admin activates a member")
            << "admin" << "member" << "activateordeactivate.php" << "1" << 1;
        // An empty caller sends no session; the test expects status 401 for such rows.
        QTest::newRow("no session deactivates")
            << "" << "member" << "activateordeactivate.php" << "0" << 0;
        QTest::newRow("member naming the admin makes themselves manager")
            << "member as admin" << "member" << "toorfromadmin.php" << "2" << 0;
        QTest::newRow("admin renames a manager")
            << "admin" << "manager" << "updatepassword.php" << "Atieno" << 1;
        QTest::newRow("manager renames a member")
            << "manager" << "member" << "updatepassword.php" << "Atieno" << 0;
        QTest::newRow("member renames themselves as an administrator")
            << "member" << "member" << "updatepassword.php" << "Atieno" << 0;
        QTest::newRow("administrator of another group renames")
            << "outsider" << "member" << "updatepassword.php" << "Atieno" << 0;
        QTest::newRow("admin sends a blank name")
            << "admin" << "member" << "updatepassword.php" << "" << 0;
        QTest::newRow("no session renames")
            << "" << "member" << "updatepassword.php" << "Atieno" << 0;
        QTest::newRow("manager naming the admin renames")
            << "manager as admin" << "member" << "updatepassword.php" << "Atieno" << 0;
    }

    // Who may change another member's role, membership or names, and what the service takes.
    void whoMayChangeAMember()
    {
        // The caller is named by the session token alone, except in the "as admin" rows, which
        // also put the administrator in an actor field and are still refused.
        QFETCH(QString, who);
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFETCH(QString, value);
        const Team t = team();
        // The outsider administers a group of its own each run; the counter keeps the group names
        // of different rows apart.
        const QString outsider =
            m_server->signUp(phone(), QStringLiteral("Baraka"), QStringLiteral("Mwangi"));
        QVERIFY(!m_server->createGroup(outsider, QStringLiteral("Jirani %1").arg(m_nextPhone))
                     .isEmpty());
        // The first word of the caller selects the phone whose token is used, so "member as admin"
        // sends the member's session.
        const QHash<QString, QString> phones{{QStringLiteral("admin"), t.admin},
                                             {QStringLiteral("manager"), t.manager},
                                             {QStringLiteral("member"), t.member},
                                             {QStringLiteral("outsider"), outsider}};
        // The session names the caller; "x as admin" also names the administrator in "actor".
        const QString token =
            who.isEmpty() ? QString() : m_server->tokenFor(phones.value(who.section(' ', 0, 0)));
        // Only rows ending in " as admin" add the actor field; all of them expect code 0, so that
        // field does not grant the administrator's rights.
        const Fields actor = who.endsWith(QLatin1String(" as admin"))
                                 ? Fields{{QStringLiteral("actor"), t.admin}}
                                 : Fields{};
        Fields fields;
        if (path == QLatin1String("toorfromadmin.php"))
            fields = {{"phone", phones.value(target)}, {"groupCode", t.code}, {"role", value}};
        else if (path == QLatin1String("activateordeactivate.php"))
            fields = {{"phone", phones.value(target)}, {"groupCode", t.code}, {"active", value}};
        else
            fields = {{"phone", phones.value(target)},
                      {"firstName", value},
                      {"secondName", "Otieno"},
                      {"category", "adminNameChange"}};

        const auto before = m_server->snapshot();
        const auto answer = m_server->postWith(token, path, fields + actor);
        // No session is answered 401; every other row is answered 200, whatever the code.
        QCOMPARE(answer.status, who.isEmpty() ? 401 : 200);
        // Compares the code with the row's "expected" column.
        QTEST(answer.code(), "expected");
        QVERIFY(!answer.message().isEmpty());
        // Only refusals are checked for leaving the snapshot unchanged; accepted changes are not
        // inspected here.
        if (answer.code() == 0)
            QCOMPARE(m_server->snapshot(), before);
    }

    // Administrators and managers may change any transaction of their group; an ordinary member
    // only their own while it waits. The session names the caller.
    void whoMayChangeATransaction_data()
    {
        // Rows give the caller, the owner of the transaction, whether it is approved first, the
        // endpoint and the expected code.
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("approved");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("expected");

        QTest::newRow("member edits own waiting")
            << "member"
            << "member" << false << "updatetransaction.php" << 1;
        QTest::newRow("member deletes own waiting")
            << "member"
            << "member" << false << "deltransaction.php" << 1;
        QTest::newRow("member edits own approved")
            << "member"
            << "member" << true << "updatetransaction.php" << 0;
        QTest::newRow("member deletes own approved")
            << "member"
            << "member" << true << "deltransaction.php" << 0;
        QTest::newRow("member edits another's waiting")
            << "member"
            << "other" << false << "updatetransaction.php" << 0;
        QTest::newRow("member deletes another's waiting")
            << "member"
            << "other" << false << "deltransaction.php" << 0;
        QTest::newRow("deactivated member edits own waiting")
            << "deactivated"
            << "deactivated" << false << "updatetransaction.php" << 0;
        QTest::newRow("outsider edits") << "outsider"
                                        << "member" << false << "updatetransaction.php" << 0;
        QTest::newRow("outsider deletes") << "outsider"
                                          << "member" << false << "deltransaction.php" << 0;
        QTest::newRow("admin edits a member's approved")
            << "admin"
            << "member" << true << "updatetransaction.php" << 1;
        QTest::newRow("admin deletes a member's approved")
            << "admin"
            << "member" << true << "deltransaction.php" << 1;
        QTest::newRow("manager edits a member's waiting")
            << "manager"
            << "member" << false << "updatetransaction.php" << 1;
        QTest::newRow("manager deletes a member's approved")
            << "manager"
            << "member" << true << "deltransaction.php" << 1;
        QTest::newRow("no session edits an approved")
            << ""
            << "member" << true << "updatetransaction.php" << 0;
        QTest::newRow("no session deletes an approved")
            << ""
            << "member" << true << "deltransaction.php" << 0;
        QTest::newRow("member naming the admin edits own approved")
            << "member as admin"
            << "member" << true << "updatetransaction.php" << 0;
    }

    // Builds every party, records a 500 contribution for the owner, approves it when the row says
    // so, deactivates one member, then edits or deletes the transaction in the caller's session.
    void whoMayChangeATransaction()
    {
        QFETCH(QString, who);
        QFETCH(QString, owner);
        QFETCH(bool, approved);
        QFETCH(QString, path);
        QFETCH(int, expected);
        const Team t = team();
        QHash<QString, QString> phones{
            {QStringLiteral("admin"), t.admin},
            {QStringLiteral("manager"), t.manager},
            {QStringLiteral("member"), t.member},
            {QStringLiteral("other"),
             m_server->signUp(phone(), QStringLiteral("Kerubo"), QStringLiteral("Nyamweya"))},
            {QStringLiteral("deactivated"),
             m_server->signUp(phone(), QStringLiteral("Chebet"), QStringLiteral("Kiprop"))},
            {QStringLiteral("outsider"),
             m_server->signUp(phone(), QStringLiteral("Baraka"), QStringLiteral("Mwangi"))}};
        // The other member and the member to be deactivated join the team; the outsider does not.
        for (const char *name : {"other", "deactivated"})
            m_server->post(QStringLiteral("joingroup.php"),
                           {{"phone", phones.value(QLatin1String(name))}, {"groupCode", t.code}});
        // The outsider administers a group of their own.
        QVERIFY(!m_server
                     ->createGroup(phones.value(QStringLiteral("outsider")),
                                   QStringLiteral("Jirani %1").arg(m_nextPhone))
                     .isEmpty());
        // The contribution is recorded while every owner is still active, since a deactivated
        // member can no longer record.
        const QString tid = record(t, phones.value(owner), QStringLiteral("Contribution Payment"),
                                   QStringLiteral("500"));
        QVERIFY(!tid.isEmpty());
        if (approved)
            QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.admin).code(), 1);
        // Deactivation comes after the recording, so the deactivated rows edit an existing
        // transaction of their own.
        QCOMPARE(m_server
                     ->post(QStringLiteral("activateordeactivate.php"),
                            {{"phone", phones.value(QStringLiteral("deactivated"))},
                             {"groupCode", t.code},
                             {"active", "0"},
                             {"actor", t.admin}})
                     .code(),
                 1);

        const QString token =
            who.isEmpty() ? QString() : m_server->tokenFor(phones.value(who.section(' ', 0, 0)));
        const Fields actor = who.endsWith(QLatin1String(" as admin"))
                                 ? Fields{{QStringLiteral("actor"), t.admin}}
                                 : Fields{};
        const auto before = m_server->snapshot();
        // A delete sends only the id; an edit changes the amount from 500 to 650 and the
        // description.
        const auto answer =
            path == QLatin1String("deltransaction.php")
                ? m_server->postWith(token, path, Fields{{"tid", tid}} + actor)
                : m_server->postWith(token, path,
                                     Fields{{"amount", "650"},
                                            {"type", "Contribution Payment"},
                                            {"description", "corrected"},
                                            {"code", "-"},
                                            {"tid", tid}} +
                                         actor);
        QCOMPARE(answer.status, who.isEmpty() ? 401 : 200);
        QCOMPARE(answer.code(), expected);
        QVERIFY(!answer.message().isEmpty());
        // A refusal leaves the snapshot as it was, a delete leaves no stored row, and an edit
        // stores 650 as 65000 cents with status Waiting, even when an administrator or manager
        // edited an approved transaction.
        if (expected == 0) {
            QCOMPARE(m_server->snapshot(), before);
        } else if (path == QLatin1String("deltransaction.php")) {
            QVERIFY(stored(tid).isEmpty());
        } else {
            QCOMPARE(stored(tid).value(QStringLiteral("amount_cents")).toLongLong(), 65000);
            QCOMPARE(stored(tid).value(QStringLiteral("status")).toString(),
                     QStringLiteral("Waiting"));
        }
    }

    // An approved transaction that is edited waits for approval again and leaves the totals
    // until it is approved once more; an edit that changes nothing leaves it approved.
    void editingAnApprovedTransactionWaitsAgain_data()
    {
        // Amounts are sent as "1200.0" and "1000.0"; "1000.0" equals the stored 1000, so with the
        // same description it counts as no change.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("total");

        QTest::newRow("amount changed") << "1200.0"
                                        << "March"
                                        << "Waiting"
                                        << "0.00";
        QTest::newRow("comment changed") << "1000.0"
                                         << "March, late"
                                         << "Waiting"
                                         << "0.00";
        QTest::newRow("nothing changed") << "1000.0"
                                         << "March"
                                         << "Approved"
                                         << "1000.00";
    }

    // Records a 1000 contribution, sets its description through the member's own edit, has the
    // manager approve it, then edits it in the administrator's name with the row's amount and
    // description.
    void editingAnApprovedTransactionWaitsAgain()
    {
        QFETCH(QString, amount);
        QFETCH(QString, description);
        QFETCH(QString, status);
        QFETCH(QString, total);
        const Team t = team();
        const QString tid =
            record(t, t.member, QStringLiteral("Contribution Payment"), QStringLiteral("1000"));
        // This first edit gives the description "March", so the "nothing changed" row matches the
        // stored values exactly.
        QVERIFY(update(tid, QStringLiteral("Contribution Payment"), QStringLiteral("1000"),
                       QStringLiteral("March"))
                    .code() == 1);
        QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.manager).code(), 1);

        const auto answer = update(tid, QStringLiteral("Contribution Payment"), amount, description,
                                   {{"actor", t.admin}});
        QCOMPARE(answer.code(), 1);
        QCOMPARE(stored(tid).value(QStringLiteral("status")).toString(), status);
        // approved_by keeps the manager while the transaction stays approved and is emptied when
        // it waits again.
        QCOMPARE(stored(tid).value(QStringLiteral("approved_by")).toString(),
                 status == QLatin1String("Approved") ? t.manager : QString());
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(), total);
        // Back in the member's pending list exactly when it waits again.
        QCOMPARE(listed(t, t.member, QStringLiteral("personal")).contains(tid),
                 status == QLatin1String("Waiting"));
    }

    // The edit form carries no loan number: loans and their payments keep what ties them.
    void typeChangesKeepLoansWhole_data()
    {
        // Rows give the type before and after the edit, the expected code and, on success, the
        // loan id that must be stored.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("loanId");

        QTest::newRow("loan payment to interest payment") << "Loan Payment"
                                                          << "Interest Payment" << 1 << "LN-K1";
        QTest::newRow("loan request to its own payment") << "Loan Request"
                                                         << "Loan Payment" << 0 << "LN-K2";
        // A payment that becomes a loan request is refused, so no loan is left without a request
        // of its own.
        QTest::newRow("loan payment to loan request") << "Loan Payment"
                                                      << "Loan Request" << 0 << "";
        QTest::newRow("interest payment to loan request") << "Interest Payment"
                                                          << "Loan Request" << 0 << "";
        QTest::newRow("contribution to loan request") << "Contribution Payment"
                                                      << "Loan Request" << 0 << "";
        QTest::newRow("contribution to interest payment") << "Contribution Payment"
                                                          << "Interest Payment" << 0 << "";
        // A loan request with no payments may become a contribution; its loan id is then stored
        // empty, as the last column says.
        QTest::newRow("loan request without payments to contribution")
            << "Loan Request"
            << "Contribution Payment" << 1 << "";
        QTest::newRow("contribution to fine") << "Contribution Payment"
                                              << "Lateness Fine" << 1 << "";
    }

    // With an approved loan LN-K1 in place, records a 100 transaction of the "from" type, tied to
    // LN-K1 when it pays a loan or to a new LN-K2 when it is a loan request, then edits only its
    // type.
    void typeChangesKeepLoansWhole()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, expected);
        QFETCH(QString, loanId);
        const Team t = team();
        enableAllModules(t);
        const QString loan = record(t, t.member, QStringLiteral("Loan Request"),
                                    QStringLiteral("1000"), QStringLiteral("LN-K1"));
        QCOMPARE(setStatus(loan, QStringLiteral("Approved"), t.admin).code(), 1);
        const bool paysLoan = from == QLatin1String("Loan Payment") ||
                              from == QLatin1String("Interest Payment");
        const QString tid = record(t, t.member, from, QStringLiteral("100"),
                                   from == QLatin1String("Loan Request") ? QStringLiteral("LN-K2")
                                   : paysLoan                            ? QStringLiteral("LN-K1")
                                                                         : QString());
        QVERIFY(!tid.isEmpty());
        // A refused edit must leave the snapshot as it was; an accepted one is checked for its
        // stored type and loan id.
        const auto before = m_server->snapshot();
        QCOMPARE(update(tid, to, QStringLiteral("100"), QStringLiteral("test")).code(), expected);
        if (expected == 0) {
            QCOMPARE(m_server->snapshot(), before);
            return;
        }
        QCOMPARE(stored(tid).value(QStringLiteral("type")).toString(), to);
        QCOMPARE(stored(tid).value(QStringLiteral("loan_id")).toString(), loanId);
    }

    // The loan ids offered to the member are only the member's own approved loans, newest first; a
    // payment to any other loan id is refused.
    void loanIdsAreTheMembersOwnApprovedLoans()
    {
        const Team t = team();
        // Records a 500 loan request with the given id and approves it when asked.
        const auto loan = [&](const QString &owner, const QString &id, bool approve) {
            const QString tid =
                record(t, owner, QStringLiteral("Loan Request"), QStringLiteral("500"), id);
            QVERIFY(!tid.isEmpty());
            if (approve)
                QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.admin).code(), 1);
        };
        loan(t.member, QStringLiteral("LN-M1"), true);
        loan(t.member, QStringLiteral("LN-M2"), true);
        loan(t.member, QStringLiteral("LN-M3"), false);
        loan(t.manager, QStringLiteral("LN-G1"), true);
        QStringList ids;
        for (const auto value : m_server
                                    ->post(QStringLiteral("getuserLoanIDs.php"), {},
                                           {{"phone", t.member}, {"groupCode", t.code}})
                                    .array())
            ids << value.toObject().value(QStringLiteral("loanID")).toString();
        // LN-M2 comes before LN-M1, the reverse of the order they were recorded; the waiting LN-M3
        // and the manager's LN-G1 are not offered.
        QCOMPARE(ids, (QStringList{QStringLiteral("LN-M2"), QStringLiteral("LN-M1")}));
        // A payment may go only to a loan the list offers.
        QVERIFY(record(t, t.member, QStringLiteral("Loan Payment"), QStringLiteral("50"),
                       QStringLiteral("LN-M3"))
                    .isEmpty());
        // LN-G1 is an approved loan, but the manager's, so the member cannot pay it.
        QVERIFY(record(t, t.member, QStringLiteral("Loan Payment"), QStringLiteral("50"),
                       QStringLiteral("LN-G1"))
                    .isEmpty());
        QVERIFY(!record(t, t.member, QStringLiteral("Loan Payment"), QStringLiteral("50"),
                        QStringLiteral("LN-M1"))
                     .isEmpty());
    }

    // A payment code asks for what is still owed after the payments already waiting.
    void paymentCodeAsksOnlyForWhatIsLeft()
    {
        // On an approved 1000 loan with 400 already waiting as a payment, the first code asks for
        // the 600 left of the loan, the second for the 100 interest, and a third is refused
        // because nothing more is owed.
        const Team t = team();
        const QString loan = record(t, t.member, QStringLiteral("Loan Request"),
                                    QStringLiteral("1000"), QStringLiteral("LN-P1"));
        QCOMPARE(setStatus(loan, QStringLiteral("Approved"), t.admin).code(), 1);
        QVERIFY(!record(t, t.member, QStringLiteral("Loan Payment"), QStringLiteral("400"),
                        QStringLiteral("LN-P1"))
                     .isEmpty());
        const auto submit = [&](const QString &code) {
            // Submits a payment code against the loan's transaction id; an accepted code adds a
            // waiting transaction carrying that code as its receipt.
            return m_server->post(QStringLiteral("submitcodetransaction.php"),
                                  {{"transactionID", loan}, {"mpesacode", code}});
        };
        const auto newest = [&] {
            // The member's pending list; its order is not used, since entries are matched by
            // receipt.
            return listed(t, t.member, QStringLiteral("personal")).values();
        };
        QCOMPARE(submit(QStringLiteral("QPC1000001")).code(), 1);
        QCOMPARE(submit(QStringLiteral("QPC1000002")).code(), 1);
        const auto before = m_server->snapshot();
        QCOMPARE(submit(QStringLiteral("QPC1000003")).code(), 0);
        // The refused third code left the snapshot as it was.
        QCOMPARE(m_server->snapshot(), before);
        QHash<QString, QString> asked;
        for (const auto &line : newest())
            asked.insert(line.value(QStringLiteral("receipt")).toString(),
                         line.value(QStringLiteral("t_type")).toString() + QLatin1Char(' ') +
                             line.value(QStringLiteral("amount")).toString());
        // 1000 less the 400 already waiting gives a loan payment of 600.00.
        QCOMPARE(asked.value(QStringLiteral("QPC1000001")), QStringLiteral("Loan Payment 600.00"));
        // The default 10% of the 1000 principal gives an interest payment of 100.00.
        QCOMPARE(asked.value(QStringLiteral("QPC1000002")),
                 QStringLiteral("Interest Payment 100.00"));
    }

    // A database written with the earlier type names reads as the current ones.
    void earlierTypeNamesAreRenamedOnStart()
    {
        // A server of its own, since this test stops it and rewrites its database file before
        // starting it again.
        DevServer server;
        QVERIFY(server.started());
        const QString admin = server.signUp(QStringLiteral("0722222222"), QStringLiteral("Amani"),
                                            QStringLiteral("Ouma"));
        const QString code = server.createGroup(admin, QStringLiteral("Tumaini"));
        server.post(QStringLiteral("updateGroupSettings.php"),
                    {{"groupCode", code}, {"settings", "fines"}, {"value", "1"}, {"actor", admin}});
        // Records a 700 contribution and a 700 fine with only the fields given here; fines were
        // switched on just above so the fine type is accepted.
        for (const char *type : {"Contribution Payment", "Lateness Fine"}) {
            QCOMPARE(server
                         .post(QStringLiteral("createloantransaction.php"), {{"for", admin},
                                                                             {"createdby", admin},
                                                                             {"amount", "700"},
                                                                             {"type", type},
                                                                             {"groupCode", code}})
                         .code(),
                     1);
        }
        server.stop();
        {
            // The block ends before removeDatabase so no QSqlDatabase copy is still alive; finish
            // and close release the file before the restart.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
            db.setDatabaseName(server.dbPath());
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET type = 'Contribution' "
                                              "WHERE type = 'Contribution Payment'")));
            QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET type = 'Fine' "
                                              "WHERE type = 'Lateness Fine'")));
            // Both rows are approved directly in the file, so after the restart they count in the
            // totals.
            QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET status = 'Approved'")));
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("earlier"));
        // The names are expected to be renamed during this start, before any request is served.
        QVERIFY(server.start());

        QStringList types;
        for (const auto value :
             server
                 .get(QStringLiteral("alltransactions.php"),
                      {{"groupCode", code}, {"scope", "group"}, {"phone", admin}})
                 .array())
            types << value.toObject().value(QStringLiteral("t_type")).toString();
        // Sorted because the order the list comes in is not part of the check.
        types.sort();
        QCOMPARE(types, (QStringList{QStringLiteral("Contribution Payment"),
                                     QStringLiteral("Lateness Fine")}));
        const auto group = server.get(QStringLiteral("dashboard.php"), {{"groupCode", code}})
                               .array()
                               .first()
                               .toObject();
        QCOMPARE(group.value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("700.00"));
        // The renamed fine counts as unpaid at its full 700.
        QCOMPARE(group.value(QStringLiteral("totalUnPaidFines")).toString(),
                 QStringLiteral("700.00"));
    }

    // With adminSelfApprove on, the group list reports the setting as "1", an administrator cannot
    // approve their own transaction, and a manager still can.
    void adminSelfApproveKeepsAdministratorsOffTheirOwn()
    {
        const Team t = team();
        QCOMPARE(
            m_server
                ->post(QStringLiteral("updateGroupSettings.php"), {{"groupCode", t.code},
                                                                   {"settings", "adminSelfApprove"},
                                                                   {"value", "1"},
                                                                   {"actor", t.admin}})
                .code(),
            1);
        QCOMPARE(groupFor(t.admin, t.code).value(QStringLiteral("adminSelfApprove")).toString(),
                 QStringLiteral("1"));
        const QString own =
            record(t, t.admin, QStringLiteral("Contribution Payment"), QStringLiteral("300"));
        QCOMPARE(setStatus(own, QStringLiteral("Approved"), t.admin).code(), 0);
        QCOMPARE(setStatus(own, QStringLiteral("Approved"), t.manager).code(), 1);
    }

    void deactivatedMemberSeesUserActiveZero()
    {
        const Team t = team();
        QCOMPARE(groupFor(t.member, t.code).value(QStringLiteral("userActive")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(m_server
                     ->post(QStringLiteral("activateordeactivate.php"), {{"phone", t.member},
                                                                         {"groupCode", t.code},
                                                                         {"active", "0"},
                                                                         {"actor", t.admin}})
                     .code(),
                 1);
        // After the administrator's deactivation the group list reports userActive "0" for the
        // member.
        QCOMPARE(groupFor(t.member, t.code).value(QStringLiteral("userActive")).toString(),
                 QStringLiteral("0"));
        // A deactivated member can no longer record transactions.
        QVERIFY(record(t, t.member, QStringLiteral("Contribution Payment"), QStringLiteral("100"))
                    .isEmpty());
    }

    // After a contribution, its approval and a member broadcast, the member's activity list must
    // contain the four titles checked below; it may also contain others.
    void activityRecordsWhatHappened()
    {
        const Team t = team();
        const QString tid =
            record(t, t.member, QStringLiteral("Contribution Payment"), QStringLiteral("700"));
        // The approval's answer is not checked; the "Transaction Approved" title below depends on
        // it.
        setStatus(tid, QStringLiteral("Approved"), t.admin);
        m_server->post(QStringLiteral("createpost.php"), {{"phone", t.member},
                                                          {"description", "Asanteni"},
                                                          {"title", "Thanks"},
                                                          {"groupCode", t.code},
                                                          {"category", "Member Broadcast"}});
        QStringList titles;
        for (const auto value : m_server
                                    ->get(QStringLiteral("getActivity.php"),
                                          {{"phone", t.member}, {"groupCode", t.code}})
                                    .array())
            titles << value.toObject().value(QStringLiteral("activityTitle")).toString();
        QVERIFY2(titles.contains(QStringLiteral("New Transaction")), qPrintable(titles.join(',')));
        QVERIFY(titles.contains(QStringLiteral("Transaction Approved")));
        QVERIFY(titles.contains(QStringLiteral("Thanks")));
        QVERIFY(titles.contains(QStringLiteral("New Member")));
    }

    // Asks for a reset code, reads it from the server log, shows a wrong code is refused, resets
    // the PIN to 8642 with the right code, logs in with it, and shows the same code is refused a
    // second time.
    void resetCodeWorksOnceForTheRightCode()
    {
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Nduta"), QStringLiteral("Kariũki"));
        // resetOption "0" asks for a code; the identifier is sent in email form built from the
        // phone.
        QCOMPARE(
            s.post(QStringLiteral("passwordrecover.php"), {{"resetOption", "0"},
                                                           {"emailORPassword", p + "@example.com"},
                                                           {"OTP", ""},
                                                           {"newPIN", ""}})
                .code(),
            1);
        // Takes the six digits the log prints after "one-time code for " and the phone.
        const auto match =
            QRegularExpression(QStringLiteral("one-time code for %1: (\\d{6})").arg(p))
                .match(QString::fromUtf8(s.log()));
        QVERIFY(match.hasMatch());
        const QString code = match.captured(1);
        // The wrong code always differs from the real one: "000000" unless the real code is
        // "000000", then "111111".
        const QString wrong =
            code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        const auto reset = [&](const QString &otp) {
            return s.post(
                QStringLiteral("passwordrecover.php"),
                {{"resetOption", "1"}, {"emailORPassword", p}, {"OTP", otp}, {"newPIN", "8642"}});
        };
        const auto refused = reset(wrong);
        QCOMPARE(refused.code(), 0);
        QVERIFY(!refused.message().isEmpty());
        QCOMPARE(reset(code).code(), 1);
        QCOMPARE(s.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "8642"}}).code(),
                 1);
        QCOMPARE(reset(code).code(), 0); // used once already
        // The new PIN never reaches the log.
        QVERIFY(!s.log().contains("8642"));
    }

    void expiredResetCodeIsRefused()
    {
        // A validity of 0 makes a code expire before it can be used, so the reset below is
        // refused.
        DevServer server({QStringLiteral("--otp-validity"), QStringLiteral("0")});
        QVERIFY(server.started());
        const QString p = server.signUp(QStringLiteral("0711111111"), QStringLiteral("Jeptoo"),
                                        QStringLiteral("Rotich"));
        server.post(QStringLiteral("passwordrecover.php"),
                    {{"resetOption", "0"}, {"emailORPassword", p}, {"OTP", ""}, {"newPIN", ""}});
        const auto match =
            QRegularExpression(QStringLiteral("one-time code for %1: (\\d{6})").arg(p))
                .match(QString::fromUtf8(server.log()));
        QVERIFY(match.hasMatch());
        QCOMPARE(server
                     .post(QStringLiteral("passwordrecover.php"), {{"resetOption", "1"},
                                                                   {"emailORPassword", p},
                                                                   {"OTP", match.captured(1)},
                                                                   {"newPIN", "8642"}})
                     .code(),
                 0);
        // The sign-up PIN still logs in, showing the refused reset changed nothing.
        QCOMPARE(
            server.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "1234"}}).code(),
            1);
    }

    // Approves a 2500 contribution and asks for a filtered report of one member with reserved
    // characters in the title and description; the answer must be a PDF by content type and by its
    // first bytes.
    void reportIsAPdfDocument()
    {
        const Team t = team();
        setStatus(
            record(t, t.member, QStringLiteral("Contribution Payment"), QStringLiteral("2500")),
            QStringLiteral("Approved"), t.admin);
        const auto answer =
            m_server->get(QStringLiteral("report.php"), {{"position", "1"},
                                                         {"groupCode", t.code},
                                                         {"phone", t.admin},
                                                         {"title", "Group Statement & more"},
                                                         {"description", "All #1"},
                                                         {"useFilter", "true"},
                                                         {"type", "report"},
                                                         {"startDate", "2000-01-01 00:00:00.000"},
                                                         {"endDate", "2100-01-01 00:00:00.000"},
                                                         {"selectedMember", t.member},
                                                         {"allevents", "true"},
                                                         {"group", "false"},
                                                         {"selEvent", ""}});
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.contentType.startsWith("application/pdf"));
        QVERIFY(answer.body.startsWith("%PDF"));
        // The earliest date answers the report list's date filter.
        const auto early = m_server->post(QStringLiteral("reportlist.php"), {},
                                          {{"groupCode", t.code}, {"type", "earlyDate"}});
        // The earliest date comes back as a non-empty earlyDate field.
        QVERIFY(!early.object().value(QStringLiteral("earlyDate")).toString().isEmpty());
    }

    // An upload named with "../../" is stored under a 32-hex-digit name in the picture folder and
    // nowhere outside it, and is served back byte for byte; text and oversized uploads are refused
    // and change nothing.
    void uploadsGetServiceChosenNames()
    {
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Zawadi"), QStringLiteral("Mwende"));
        const QByteArray png = DevServer::smallPng();

        QCOMPARE(s.upload(QStringLiteral("updateimage.php"), png, QStringLiteral("../../x.png"),
                          {{"phone", p}})
                     .status,
                 200);
        const QString name = s.get(QStringLiteral("getprofile.php"), {{"phone", p}})
                                 .array()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("image"))
                                 .toString();
        // The stored name is 32 lowercase hex digits followed by ".png", not the name that was
        // uploaded.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.png$")).match(name).hasMatch());
        QVERIFY(QFileInfo::exists(s.filesDir() + QStringLiteral("/profilepics/") + name));
        // The uploaded name resolved against the files folder must not exist, and neither must a
        // file of that name in the root folder.
        QVERIFY(
            !QFileInfo::exists(QDir(s.filesDir()).absoluteFilePath(QStringLiteral("../../x.png"))));
        QVERIFY(!QFileInfo::exists(s.rootDir() + QStringLiteral("/x.png")));
        const auto served = s.get(QStringLiteral("profilepics/") + name);
        QCOMPARE(served.status, 200);
        // The served bytes must equal the small PNG that was uploaded.
        QCOMPARE(served.body, png);

        const auto before = s.snapshot();
        const auto text =
            s.upload(QStringLiteral("updateimage.php"), QByteArrayLiteral("<?php echo 1; ?>"),
                     QStringLiteral("x.png"), {{"phone", p}});
        // Text sent as a ".png" is refused with some status other than 200.
        QVERIFY(text.status != 200);
        QByteArray huge = png;
        // 6 × 1024 × 1024 = 6291456 extra bytes after the PNG, which must be refused as too large
        // with 413.
        huge.append(QByteArray(6 * 1024 * 1024, 'x'));
        const auto big = s.upload(QStringLiteral("updateimage.php"), huge,
                                  QStringLiteral("big.png"), {{"phone", p}});
        QCOMPARE(big.status, 413);
        QCOMPARE(s.snapshot(), before);
        // The picture folder still holds only the one accepted picture.
        QCOMPARE(QDir(s.filesDir() + QStringLiteral("/profilepics")).entryList(QDir::Files).size(),
                 1);
    }

    void pictureNamesCannotLeaveTheirFolder()
    {
        // Encoded "/" and "." in the picture name try to reach the database file, the folder's
        // parent and a system path.
        for (const QString &path :
             {QStringLiteral("profilepics/..%2Ftest.sqlite"), QStringLiteral("chamaimages/%2E%2E"),
              QStringLiteral("profilepics/..%2F..%2Fetc%2Fpasswd")}) {
            const auto answer = m_server->get(path);
            // Either status is accepted, provided no file from outside the picture folder is
            // served.
            QVERIFY2(answer.status == 404 || answer.status == 400, qPrintable(path));
        }
    }
};

// Runs the test case without a GUI application object.
QTEST_GUILESS_MAIN(TestDevServerRules)
#include "tst_rules.moc"
