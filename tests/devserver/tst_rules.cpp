// The service's rules, over real loopback sockets against the built kovalo-devserver.
#include "devserverclient.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

class TestDevServerRules : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    int m_nextPhone = 0;

    QString phone() { return QStringLiteral("07%1").arg(10000000 + ++m_nextPhone); }

    // A group with an administrator, a manager and an ordinary member.
    struct Team
    {
        QString code, admin, manager, member;
    };
    Team team()
    {
        auto &s = *m_server;
        Team t;
        t.admin = s.signUp(phone(), QStringLiteral("Wanjikũ"), QStringLiteral("Kamau"));
        t.manager = s.signUp(phone(), QStringLiteral("Achieng"), QStringLiteral("Otieno"));
        t.member = s.signUp(phone(), QStringLiteral("Muthoni"), QStringLiteral("Njeri"));
        t.code = s.createGroup(t.admin, QStringLiteral("Umoja %1").arg(m_nextPhone));
        for (const QString &p : {t.manager, t.member})
            s.post(QStringLiteral("joingroup.php"), {{"phone", p}, {"groupCode", t.code}});
        s.post(QStringLiteral("toorfromadmin.php"),
               {{"phone", t.manager}, {"groupCode", t.code}, {"role", "2"}, {"actor", t.admin}});
        return t;
    }

    QString record(const Team &t, const QString &owner, const QString &type, const QString &amount,
                   const QString &loanId = {})
    {
        const auto answer = m_server->post(QStringLiteral("createloantransaction.php"),
                                           {{"for", owner},
                                            {"createdby", owner},
                                            {"amount", amount},
                                            {"type", type},
                                            {"contributionEvent", ""},
                                            {"description", "test"},
                                            {"othernumber", owner},
                                            {"code", ""},
                                            {"loanid", loanId},
                                            {"groupCode", t.code},
                                            {"guarantor", " "},
                                            {"guarantor_approval", "0"},
                                            {"guaranteed_amount", "0"}});
        if (answer.code() != 1)
            return {};
        // The newest transaction of the owner is the one just recorded.
        const auto pending =
            m_server->get(QStringLiteral("alltransactions.php"),
                          {{"groupCode", t.code}, {"phone", owner}, {"scope", "personal"}});
        return pending.array().first().toObject().value(QStringLiteral("t_id")).toString();
    }

    RawAnswer setStatus(const QString &tid, const QString &status, const QString &approver)
    {
        return m_server->post(QStringLiteral("approveordissapprove.php"),
                              {{"tid", tid}, {"status", status}, {"approver", approver}});
    }

    QJsonObject totals(const Team &t)
    {
        return m_server->get(QStringLiteral("dashboard.php"), {{"groupCode", t.code}})
            .array()
            .first()
            .toObject();
    }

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
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->started(), m_server->log().constData());
    }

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
        QCOMPARE(s.snapshot(), before);

        const auto ok =
            s.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "1234"}, {"key", ""}});
        QCOMPARE(ok.code(), 1);
        const auto details = ok.object().value(QStringLiteral("userdetails")).toArray();
        QCOMPARE(details.first().toObject().value(QStringLiteral("fname")).toString(),
                 QStringLiteral("Njoki"));
        QCOMPARE(s.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "9999"}}).code(),
                 5);
        QCOMPARE(
            s.post(QStringLiteral("login.php"), {{"phone", "0799999999"}, {"password", "1234"}})
                .code(),
            10);
        // The PIN never reaches the log.
        QVERIFY(!s.log().contains("1234"));
    }

    void groupCreationAndJoining()
    {
        auto &s = *m_server;
        const QString admin = s.signUp(phone(), QStringLiteral("Otieno"), QStringLiteral("Okoth"));
        const QString code = s.createGroup(admin, QStringLiteral("Boda Boda Savings"));
        QCOMPARE(code.size(), 5);
        QCOMPARE(groupFor(admin, code).value(QStringLiteral("userRole")).toString(),
                 QStringLiteral("1"));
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
        QCOMPARE(s.post(QStringLiteral("joingroup.php"), {{"phone", member}, {"groupCode", code}})
                     .code(),
                 0);
    }

    void totalsFollowApproval()
    {
        const Team t = team();
        const QString tid =
            record(t, t.member, QStringLiteral("Contribution"), QStringLiteral("1500"));
        QVERIFY(!tid.isEmpty());
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("0.00"));

        QCOMPARE(setStatus(tid, QStringLiteral("Approved"), t.manager).code(), 1);
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("1500.00"));
        const auto personal = m_server->get(QStringLiteral("personal_dashboard.php"),
                                            {{"phone", t.member}, {"groupCode", t.code}});
        QCOMPARE(personal.array().first().toObject().value(QStringLiteral("total_contribution")),
                 QJsonValue(QStringLiteral("1500.00")));
        const auto tile = m_server->get(QStringLiteral("alltransactions_bycat.php"),
                                        {{"position", "1"}, {"groupCode", t.code}});
        QCOMPARE(tile.array().size(), 1);
        QCOMPARE(tile.array().first().toObject().value(QStringLiteral("amount")).toString(),
                 QStringLiteral("1500.00"));

        QCOMPARE(setStatus(tid, QStringLiteral("Waiting"), t.admin).code(), 1);
        QCOMPARE(totals(t).value(QStringLiteral("total_contribution")).toString(),
                 QStringLiteral("0.00"));
    }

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
        auto unpaid = m_server->get(QStringLiteral("alltransactions_bycat.php"),
                                    {{"position", "6"}, {"groupCode", t.code}});
        QCOMPARE(unpaid.array().size(), 1);
        QCOMPARE(unpaid.array().first().toObject().value(QStringLiteral("isPaid")).toString(),
                 QStringLiteral("0"));

        const QString rest = record(t, t.member, QStringLiteral("Loan Payment"),
                                    QStringLiteral("600"), QStringLiteral("LN1"));
        QCOMPARE(setStatus(rest, QStringLiteral("Approved"), t.admin).code(), 1);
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
        m_server->post(QStringLiteral("joingroup.php"), {{"phone", other}, {"groupCode", t.code}});
        const QString tid = record(t, other, QStringLiteral("Contribution"), QStringLiteral("200"));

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

        const auto before = m_server->snapshot();
        const auto answer = m_server->post(path, fields);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.code(), expected);
        QVERIFY(!answer.message().isEmpty());
        if (expected == 0)
            QCOMPARE(m_server->snapshot(), before);
        else
            QVERIFY(m_server->snapshot() != before);
    }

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
            record(t, t.admin, QStringLiteral("Contribution"), QStringLiteral("300"));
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
        QCOMPARE(groupFor(t.member, t.code).value(QStringLiteral("userActive")).toString(),
                 QStringLiteral("0"));
        // A deactivated member can no longer record transactions.
        QVERIFY(
            record(t, t.member, QStringLiteral("Contribution"), QStringLiteral("100")).isEmpty());
    }

    void activityRecordsWhatHappened()
    {
        const Team t = team();
        const QString tid =
            record(t, t.member, QStringLiteral("Contribution"), QStringLiteral("700"));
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

    void resetCodeWorksOnceForTheRightCode()
    {
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Nduta"), QStringLiteral("Kariũki"));
        QCOMPARE(
            s.post(QStringLiteral("passwordrecover.php"), {{"resetOption", "0"},
                                                           {"emailORPassword", p + "@example.com"},
                                                           {"OTP", ""},
                                                           {"newPIN", ""}})
                .code(),
            1);
        const auto match =
            QRegularExpression(QStringLiteral("one-time code for %1: (\\d{6})").arg(p))
                .match(QString::fromUtf8(s.log()));
        QVERIFY(match.hasMatch());
        const QString code = match.captured(1);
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
        QVERIFY(!s.log().contains("8642"));
    }

    void expiredResetCodeIsRefused()
    {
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
        QCOMPARE(
            server.post(QStringLiteral("login.php"), {{"phone", p}, {"password", "1234"}}).code(),
            1);
    }

    void reportIsAPdfDocument()
    {
        const Team t = team();
        setStatus(record(t, t.member, QStringLiteral("Contribution"), QStringLiteral("2500")),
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
        QVERIFY(!early.object().value(QStringLiteral("earlyDate")).toString().isEmpty());
    }

    void uploadsGetServiceChosenNames()
    {
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Zawadi"), QStringLiteral("Mwende"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");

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
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.png$")).match(name).hasMatch());
        QVERIFY(QFileInfo::exists(s.filesDir() + QStringLiteral("/profilepics/") + name));
        QVERIFY(
            !QFileInfo::exists(QDir(s.filesDir()).absoluteFilePath(QStringLiteral("../../x.png"))));
        QVERIFY(!QFileInfo::exists(s.rootDir() + QStringLiteral("/x.png")));
        const auto served = s.get(QStringLiteral("profilepics/") + name);
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, png);

        const auto before = s.snapshot();
        const auto text =
            s.upload(QStringLiteral("updateimage.php"), QByteArrayLiteral("<?php echo 1; ?>"),
                     QStringLiteral("x.png"), {{"phone", p}});
        QVERIFY(text.status != 200);
        QByteArray huge = png;
        huge.append(QByteArray(6 * 1024 * 1024, 'x'));
        const auto big = s.upload(QStringLiteral("updateimage.php"), huge,
                                  QStringLiteral("big.png"), {{"phone", p}});
        QCOMPARE(big.status, 413);
        QCOMPARE(s.snapshot(), before);
        QCOMPARE(QDir(s.filesDir() + QStringLiteral("/profilepics")).entryList(QDir::Files).size(),
                 1);
    }

    void pictureNamesCannotLeaveTheirFolder()
    {
        for (const QString &path :
             {QStringLiteral("profilepics/..%2Ftest.sqlite"), QStringLiteral("chamaimages/%2E%2E"),
              QStringLiteral("profilepics/..%2F..%2Fetc%2Fpasswd")}) {
            const auto answer = m_server->get(path);
            QVERIFY2(answer.status == 404 || answer.status == 400, qPrintable(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestDevServerRules)
#include "tst_rules.moc"
