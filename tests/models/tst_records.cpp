/*
 * Checks how JSON answers from the service become records such as Group, Transaction, Member, the
 * dashboard totals, reports, activities and profiles. Each parse returns a Result: either the
 * records, or a Failure whose kind is BadBody, whose message is the shared badBodyMessage sentence
 * for people, and whose detail starts with the record name and says what went wrong. The tests pin
 * down defaults for missing or null keys, the text form of flags read by isOn, the literal text
 * kept for numbers, and how fields are joined. They also check that texts packed into memory
 * shared between the records of one answer read back exactly and behave as independent QStrings.
 */
#include "activity.h"
#include "dashboarddata.h"
#include "flags.h"
#include "group.h"
#include "member.h"
#include "personaldashboarddata.h"
#include "profiledata.h"
#include "reportmodel.h"
#include "transaction.h"

#include <QTest>

namespace {

// JSON written with single quotes, so that the test texts stay readable.
QByteArray j(const char *text)
{
    // QByteArray::replace works in place on the temporary and returns it, so the converted text is
    // returned.
    return QByteArray(text).replace('\'', '"');
}

Result<QList<Transaction>> transactions(const QByteArray &body)
{
    return Transaction::listFromJson(body);
}

// A transaction the service would send; callers change one part of it.
QByteArray transactionJson(const QByteArray &amount = j("'1500'"),
                           const QByteArray &names = j("'fname':'Jane','lname':'Doe'"),
                           const QByteArray &extra = {})
{
    // With the defaults this gives {"t_id":"7","t_type":"Contribution","amount":"1500", then the
    // two name keys, then any extra keys, then the closing brace.
    QByteArray json = j("{'t_id':'7','t_type':'Contribution','amount':") + amount + ',' + names;
    if (!extra.isEmpty())
        json += ',' + extra;
    return json + '}';
}

using GroupText = QString Group::*;
// Every text member of Group apart from groupCode. A group sent with only its code must leave all
// of these empty.
const QList<GroupText> groupTexts{
    &Group::groupName,
    &Group::groupImage,
    &Group::groupCreateDate,
    &Group::groupMembers,
    &Group::userRole,
    &Group::userActive,
    &Group::groupSize,
    &Group::loansModule,
    &Group::membeshipFee,
    &Group::groupExpenses,
    &Group::groupFines,
    &Group::alertToAll,
    &Group::contributionReminders,
    &Group::downloadReport,
    &Group::accessAllReports,
    &Group::adminRecords,
    &Group::InterestRateType,
    &Group::InterestRateFrequency,
    &Group::contributionReminderDate,
    &Group::contributionEvents,
};

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void groupWithOnlyItsCodeHasEmptyTextsAndModulesOff()
    {
        const Result<Group> group = Group::fromJson(j("{'groupCode':'12345'}"));
        // The failure detail is read only when the result failed, so the message is built without
        // touching a missing failure.
        QVERIFY2(group.ok(), qPrintable(group.ok() ? QString() : group.failure().detail));
        QCOMPARE(group.value().groupCode, QStringLiteral("12345"));
        for (const GroupText text : groupTexts) {
            QCOMPARE(group.value().*text, QString());
            QVERIFY(!isOn(group.value().*text));
        }
        // These two members are optional, so a missing key gives nullopt rather than an empty
        // text.
        QCOMPARE(group.value().groupInterestRate, std::nullopt);
        QCOMPARE(group.value().adminSelfApprove, std::nullopt);
    }

    void flagTextForm_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("string 1") << QByteArray(j("'1'")) << QStringLiteral("1") << true;
        QTest::newRow("number 1") << QByteArray("1") << QStringLiteral("1") << true;
        // The blanks sit outside the JSON value, so the kept text is exactly "1" and the flag is
        // on.
        QTest::newRow("number 1 with blanks") << QByteArray(" 1 \n") << QStringLiteral("1") << true;
        QTest::newRow("string 0") << QByteArray(j("'0'")) << QStringLiteral("0") << false;
        QTest::newRow("number 0") << QByteArray("0") << QStringLiteral("0") << false;
        QTest::newRow("empty") << QByteArray(j("''")) << QString() << false;
        QTest::newRow("null keeps the default") << QByteArray("null") << QString() << false;
        // Numbers and literals keep their own JSON text, and isOn accepts only the exact text "1".
        // So "1.0", "true" and the padded string " 1" are all off.
        QTest::newRow("1.0 is not 1") << QByteArray("1.0") << QStringLiteral("1.0") << false;
        QTest::newRow("true is not 1") << QByteArray("true") << QStringLiteral("true") << false;
        QTest::newRow("padded text") << QByteArray(j("' 1'")) << QStringLiteral(" 1") << false;
    }

    void flagTextForm()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(bool, on);
        const Result<Group> group =
            Group::fromJson(j("{'groupCode':'1','loansModule':") + value + '}');
        QVERIFY(group.ok());
        QCOMPARE(group.value().loansModule, text);
        QCOMPARE(isOn(group.value().loansModule), on);
    }

    void numbersKeepTheirJsonText()
    {
        // 2.50 must stay "2.50", not "2.5", and 1e2 must stay "1e2", not "100". A null for an
        // optional member gives nullopt.
        const Result<Group> group = Group::fromJson(
            j("{'groupInterestRate':2.50,'groupSize':1e2,'adminSelfApprove':null}"));
        QVERIFY(group.ok());
        QCOMPARE(group.value().groupInterestRate, QStringLiteral("2.50"));
        QCOMPARE(group.value().groupSize, QStringLiteral("1e2"));
        QCOMPARE(group.value().adminSelfApprove, std::nullopt);
    }

    void malformedValueFailsTheRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row breaks the whole record: an invalid number, an invalid escape, an unclosed
        // object, a second value after the object, and an array where an object is expected.
        QTest::newRow("not a number") << QByteArray(j("{'groupSize':1x}"));
        QTest::newRow("bad escape") << QByteArray(j("{'groupName':'a\\q'}"));
        QTest::newRow("unclosed") << QByteArray(j("{'groupName':'a'"));
        QTest::newRow("two objects") << QByteArray(j("{'groupName':'a'} {}"));
        QTest::newRow("an array") << QByteArray(j("[{'groupName':'a'}]"));
    }

    void malformedValueFailsTheRecord()
    {
        QFETCH(QByteArray, json);
        const Result<Group> group = Group::fromJson(json);
        QVERIFY(!group.ok());
        QCOMPARE(group.failure().kind, Failure::Kind::BadBody);
        QCOMPARE(group.failure().message, Failure::badBodyMessage());
        // The "group: " prefix tells developers which record type failed.
        QVERIFY2(group.failure().detail.startsWith(QStringLiteral("group: ")),
                 qPrintable(group.failure().detail));
    }

    void dashboardTotalsDefaultToZero()
    {
        const Result<QList<DashBoardData>> totals = DashBoardData::listFromJson("[{}]");
        QVERIFY(totals.ok());
        QCOMPARE(totals.value().size(), 1);
        const DashBoardData &d = totals.value().first();
        // Every missing total must read back as the text "0.0".
        for (const QString &field :
             {d.total_contribution, d.membership_fee, d.total_fines, d.total_group_expenses,
              d.total_taken_loans, d.interest_this_month, d.interest_paid_so_far,
              d.current_month_average_contribution, d.current_month_highest_contribution,
              d.total_repayed_loans, d.totalUnPaidLoans, d.totalUnPaidInterests,
              d.totalUnPaidFines})
            QCOMPARE(field, QStringLiteral("0.0"));

        const Result<QList<PersonalDashBoardData>> mine = PersonalDashBoardData::listFromJson(
            j("[{'total_fines':'250.00','total_contribution':null,'contributors':'9'}]"));
        QVERIFY(mine.ok());
        const PersonalDashBoardData &p = mine.value().first();
        QCOMPARE(p.total_fines, QStringLiteral("250.00"));
        for (const QString &field :
             {p.total_contribution, p.total_taken_loans, p.interest_this_month,
              p.interest_paid_so_far, p.total_paid_loans, p.yourTotalUnPaidLoans,
              p.yourTotalUnPaidInterests, p.yourTotalUnPaidFines})
            QCOMPARE(field, QStringLiteral("0.0"));
    }

    void transactionList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");      // -1: the whole list fails
        QTest::addColumn<QString>("reason"); // for a failure: part of its detail
        const QByteArray good = transactionJson();
        // Success rows leave the reason empty. For failure rows, the reason only has to appear
        // somewhere in the detail.
        const auto row = [](const char *name, const QByteArray &body, int count,
                            const char *reason = "") {
            QTest::newRow(name) << body << count << QString::fromUtf8(reason);
        };
        row("empty array", "[]", 0);
        row("blanks around", " \n[ ]\n", 0);
        row("three", '[' + good + ',' + good + ',' + good + ']', 3);
        // Amounts must be JSON strings. The bare number 1500 fails, and the message names element
        // 1 because the good row is element 0.
        row("numeric amount", '[' + good + ',' + transactionJson("1500") + ']', -1,
            R"(element 1: "amount" is not a string holding a decimal number)");
        // Removes the amount pair from the built JSON, so the key is absent rather than null.
        row("missing amount",
            '[' +
                transactionJson("\"1\"", j("'fname':'a','lname':'b'"))
                    .replace(j("'amount':'1',"), "") +
                ']',
            -1, R"(element 0: "amount" is missing)");
        // The amount text must be a whole finite decimal. Empty text, trailing letters and "inf"
        // all fail, and the detail quotes the text.
        row("amount not a number", '[' + transactionJson(j("'abc'")) + ']', -1,
            R"("amount" is not a decimal number: "abc")");
        row("amount empty", '[' + transactionJson(j("''")) + ']', -1,
            R"("amount" is not a decimal number: "")");
        row("amount null", '[' + transactionJson("null") + ']', -1,
            R"("amount" is not a string holding a decimal number)");
        row("amount with trailing text", '[' + transactionJson(j("'12abc'")) + ']', -1,
            R"("amount" is not a decimal number: "12abc")");
        row("amount infinite", '[' + transactionJson(j("'inf'")) + ']', -1,
            R"("amount" is not a decimal number: "inf")");
        // Both name keys must be present and both must be strings. Null and numbers are rejected.
        row("missing fname", '[' + transactionJson(j("'1'"), j("'lname':'Doe'")) + ']', -1,
            R"("fname" or "lname" is missing)");
        row("null lname", '[' + transactionJson(j("'1'"), j("'fname':'Jane','lname':null")) + ']',
            -1, R"("lname" is not text)");
        row("numeric fname", '[' + transactionJson(j("'1'"), j("'fname':7,'lname':'Doe'")) + ']',
            -1, R"("fname" is not text)");
        row("element not an object", '[' + good + ",42]", -1, "element 1 is not a JSON object");
        row("element an array", '[' + good + ",[]]", -1, "element 1 is not a JSON object");
        // Anything that does not parse as one complete JSON array fails the same way: an object,
        // HTML, an empty body, a cut-off body or text after the array.
        row("not an array", good, -1, "not a JSON array");
        row("not JSON", "<html>error</html>", -1, "not a JSON array");
        row("empty body", QByteArray(), -1, "not a JSON array");
        row("truncated", '[' + good + ',' + good.left(20), -1, "not a JSON array");
        row("text after the array", '[' + good + "] x", -1, "not a JSON array");
    }

    // A list that does not read tells people one sentence and developers what and why.
    void transactionList()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QString, reason);
        const Result<QList<Transaction>> list = transactions(body);
        // A negative count means the whole list is expected to fail. One bad element fails every
        // element.
        if (count < 0) {
            QVERIFY(!list.ok());
            QCOMPARE(list.failure().kind, Failure::Kind::BadBody);
            QCOMPARE(list.failure().message, Failure::badBodyMessage());
            const QString &detail = list.failure().detail;
            // The "transactions: " prefix names the list that failed, and the row's reason says
            // why.
            QVERIFY2(detail.startsWith(QStringLiteral("transactions: ")) && detail.contains(reason),
                     qPrintable(detail));
        } else {
            QVERIFY2(list.ok(), qPrintable(list.ok() ? QString() : list.failure().detail));
            QCOMPARE(list.value().size(), count);
        }
    }

    void transactionFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << transactionJson(j("'1500'"), j("'fname':'Jane','lname':'Doe'"),
                                                  j("'receipt':'QK12AB','description':'May'"))
                               << 1500.0 << "Jane Doe"
                               << "QK12AB"
                               << "May";
        // A missing, null or empty receipt reads as "-", and a missing or null description as a
        // single space.
        QTest::newRow("receipt null")
            << transactionJson(j("'2.50'"), j("'fname':'Jane','lname':'Doe'"), j("'receipt':null"))
            << 2.5 << "Jane Doe"
            << "-"
            << " ";
        QTest::newRow("receipt empty")
            << transactionJson(j("'0'"), j("'fname':'Jane','lname':'Doe'"), j("'receipt':''"))
            << 0.0 << "Jane Doe"
            << "-"
            << " ";
        QTest::newRow("receipt missing") << transactionJson(j("'-40.5'")) << -40.5 << "Jane Doe"
                                         << "-"
                                         << " ";
        // A numeric receipt keeps its JSON text, so 120 reads as "120".
        QTest::newRow("receipt a number")
            << transactionJson(j("'1'"), j("'fname':'Jane','lname':'Doe'"), j("'receipt':120"))
            << 1.0 << "Jane Doe"
            << "120"
            << " ";
        QTest::newRow("names not ASCII")
            << transactionJson(j("'7'"), j("'lname':'Kĩmani','fname':'Wanjikũ'")) << 7.0
            << "Wanjikũ Kĩmani"
            << "-"
            << " ";
        QTest::newRow("escaped names")
            << transactionJson(j("'7'"), j("'fname':'Zo\\u00eb','lname':'O\\'Neil'")) << 7.0
            << "Zoë O\"Neil"
            << "-"
            << " ";
        // The name is fname, a space, then lname, with nothing trimmed. A trailing blank in fname
        // plus an empty lname therefore ends in two blanks.
        QTest::newRow("names kept as sent")
            << transactionJson(j("'7'"), j("'fname':'Jane ','lname':''")) << 7.0 << "Jane  "
            << "-"
            << " ";
        // The amount text is converted to a double, so '1e3' gives 1000.0.
        QTest::newRow("description null")
            << transactionJson(j("'1e3'"), j("'fname':'A','lname':'B'"), j("'description':null"))
            << 1000.0 << "A B"
            << "-"
            << " ";
    }

    void transactionFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, amount);
        QFETCH(QString, name);
        QFETCH(QString, receipt);
        QFETCH(QString, description);
        const Result<Transaction> t = Transaction::fromJson(json);
        QVERIFY2(t.ok(), qPrintable(t.ok() ? QString() : t.failure().detail));
        QCOMPARE(t.value().amount, amount);
        QCOMPARE(t.value().name, name);
        QCOMPARE(t.value().receipt, receipt);
        QCOMPARE(t.value().description, description);
        QCOMPARE(t.value().t_id, QStringLiteral("7"));
        QCOMPARE(t.value().t_type, QStringLiteral("Contribution"));
        // An answer without a status key leaves the optional status empty.
        QCOMPARE(t.value().status, std::nullopt);
    }

    // Values that repeat from row to row are shared between records; each record must still
    // get its own value, also when two values land in the same cache entry, and nothing may
    // leak from one answer into the next.
    void repeatedValuesStayPerRow()
    {
        // Two rounds with shifted statuses show that nothing cached from the first answer reaches
        // the second.
        for (int round = 0; round < 2; ++round) {
            QByteArray body = "[";
            for (int i = 0; i < 300; ++i) {
                if (i)
                    body += ',';
                // Statuses cycle modulo 97, first names modulo 41 and last names modulo 43, so
                // values repeat across 300 rows in different combinations. For example, row 50 in
                // round 0 gets status "S59" (350 % 97), name "F9 L7" and image "p9.jpg".
                const QByteArray status = QByteArray::number((i * 7 + round) % 97);
                const QByteArray member = QByteArray::number(i % 41);
                body += j("{'amount':'1','status':'S") + status + j("','fname':'F") + member +
                        j("','lname':'L") + QByteArray::number(i % 43) + j("','image':'p") +
                        member + j(".jpg'}");
            }
            body += ']';
            const Result<QList<Transaction>> list = transactions(body);
            QVERIFY(list.ok());
            QCOMPARE(list.value().size(), 300);
            for (int i = 0; i < 300; ++i) {
                const Transaction &t = list.value().at(i);
                QCOMPARE(t.status, QStringLiteral("S%1").arg((i * 7 + round) % 97));
                QCOMPARE(t.name, QStringLiteral("F%1 L%2").arg(i % 41).arg(i % 43));
                QCOMPARE(t.image, QStringLiteral("p%1.jpg").arg(i % 41));
            }
        }
    }

    // The texts of an answer are packed into memory shared between its records. Whatever the
    // text, and however it is read (alone per row, repeated from row to row, or joined from
    // two keys), it must read as QString::fromUtf8 reads its bytes.
    void textsReadAsDecoded_data()
    {
        QTest::addColumn<QByteArray>("text"); // UTF-8 as it stands in the answer
        QTest::newRow("ASCII") << QByteArray("QK12AB");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not ASCII") << QByteArray("Wanjikũ Kĩmani");
        QTest::newRow("outside the BMP") << QByteArray("Harambee \xF0\x9F\x8E\x89");
        QTest::newRow("leading byte-order mark") << QByteArray("\xEF\xBB\xBFMay");
        QTest::newRow("byte-order mark after the first character") << QByteArray("ũ\xEF\xBB\xBF");
        QTest::newRow("longer than a block shares") << QByteArray(300, 'x');
        QTest::newRow("long, not ASCII") << QByteArray("ũ").repeated(200);
        QTest::newRow("longer than a whole block") << QByteArray(5000, 'y');
    }

    void textsReadAsDecoded()
    {
        QFETCH(QByteArray, text);
        // Row i uses the text four ways: t_id is text plus i, description is the text alone, and
        // the name joins fname (the text) and lname (the text plus i % 3).
        const auto row = [&](int i) {
            return "{\"t_id\":\"" + text + QByteArray::number(i) + "\",\"amount\":\"1\"," +
                   "\"description\":\"" + text + "\",\"fname\":\"" + text + "\",\"lname\":\"" + text +
                   QByteArray::number(i % 3) + "\"}";
        };
        const auto check = [&](const Transaction &t, int i) {
            QCOMPARE(t.t_id, QString::fromUtf8(text + QByteArray::number(i)));
            QCOMPARE(t.description, QString::fromUtf8(text));
            // An empty text must still give a non-null QString, so callers can tell it from a
            // missing value.
            QVERIFY(!t.description.isNull());
            QCOMPARE(t.name, QString::fromUtf8(text + ' ' + text + QByteArray::number(i % 3)));
        };
        // Parses one record on its own first, then the same rows as a list.
        const Result<Transaction> one = Transaction::fromJson(row(0));
        QVERIFY2(one.ok(), qPrintable(one.ok() ? QString() : one.failure().detail));
        check(one.value(), 0);
        // Enough rows to fill several blocks.
        QByteArray body = "[";
        for (int i = 0; i < 400; ++i)
            body += (i ? "," : "") + row(i);
        const Result<QList<Transaction>> list = transactions(body + ']');
        QVERIFY2(list.ok(), qPrintable(list.ok() ? QString() : list.failure().detail));
        for (int i = 0; i < 400; ++i) {
            check(list.value().at(i), i);
            // QCOMPARE inside the lambda returns only from the lambda. The loop checks for a
            // failure and stops, naming the row.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("row %1").arg(i)));
        }
    }

    // The texts outlive the list they came in; changing one leaves the texts packed next to it
    // as they were; and once a text is the last one left of its answer, its memory is its own:
    // nothing of the answer stays held, and nothing is freed early.
    void textsOutliveTheirListAndChangeAlone()
    {
        QString id;
        QString nextDescription;
        QString name;
        {
            const Result<QList<Transaction>> list = transactions(
                j("[{'t_id':'a1','amount':'1','description':'x','fname':'F','lname':'L'},"
                  "{'t_id':'a2','amount':'1','description':'y','fname':'F','lname':'L'}]"));
            QVERIFY(list.ok());
            // Changing a copy must detach it from the packed memory. The original description and
            // the neighbouring record's t_id must stay as they were.
            QString changed = list.value().at(0).description;
            changed.append(u"zz");
            changed[0] = u'Q';
            QCOMPARE(changed, QStringLiteral("Qzz"));
            QCOMPARE(list.value().at(0).description, QStringLiteral("x"));
            QCOMPARE(list.value().at(1).t_id, QStringLiteral("a2"));
            // t_id is optional, so it is dereferenced to copy the text out before the list goes
            // away.
            id = *list.value().at(0).t_id;
            nextDescription = list.value().at(1).description;
            name = list.value().at(1).name;
        }
        QCOMPARE(id, QStringLiteral("a1"));
        QCOMPARE(nextDescription, QStringLiteral("y"));
        QCOMPARE(name, QStringLiteral("F L"));
        // While other texts from the same answer are still held, id must still share its memory.
        // Once they are released, it must own its memory alone and still take an append.
        QVERIFY(!id.isDetached());
        nextDescription = QString();
        name = QString();
        QVERIFY(id.isDetached());
        id.append(u"23");
        QCOMPARE(id, QStringLiteral("a123"));
    }

    void memberDefaults()
    {
        // The unknown key "tac" is ignored, and the number 1 for userActive counts as on.
        const Result<QList<Member>> members = Member::listFromJson(
            j("[{'fname':'Wanjikũ','phone':'0712','tac':'x'},{'memberID':'M-4','userActive':1}]"));
        QVERIFY(members.ok());
        QCOMPARE(members.value().size(), 2);
        const Member &first = members.value().at(0);
        QCOMPARE(first.fname, QStringLiteral("Wanjikũ"));
        QCOMPARE(first.lname, std::nullopt);
        QCOMPARE(first.userActive, std::nullopt);
        // memberID is a plain text, so a missing key gives an empty string, while the optional
        // lname and userActive give nullopt.
        QCOMPARE(first.memberID, QString());
        QCOMPARE(members.value().at(1).memberID, QStringLiteral("M-4"));
        QVERIFY(isOn(members.value().at(1).userActive));
    }

    void reportActivityAndProfileDefaults()
    {
        const Result<QList<ReportModel>> reports =
            ReportModel::listFromJson(j("[{'title':'Loans','id':'3'}]"));
        QVERIFY(reports.ok());
        QCOMPARE(reports.value().first().title, QStringLiteral("Loans"));
        // Missing report texts default to a single space, not to an empty string.
        QCOMPARE(reports.value().first().description, QStringLiteral(" "));
        QCOMPARE(reports.value().first().position, QStringLiteral(" "));

        const Result<QList<Activity>> activities =
            Activity::listFromJson(j("[{'fname':'Jane','lname':'Doe'}]"));
        QVERIFY(activities.ok());
        const Activity &a = activities.value().first();
        QCOMPARE(a.name, QStringLiteral("Jane Doe"));
        for (const QString &field :
             {a.activityTitle, a.description, a.image, a.activityTime, a.category})
            QCOMPARE(field, QString());
        // An activity without lname fails the whole list, just as a transaction does.
        QVERIFY(!Activity::listFromJson(j("[{'fname':'Jane'}]")).ok());

        const Result<QList<ProfileData>> profile =
            ProfileData::listFromJson(j("[{'phone':'0712','role':'1'}]"));
        QVERIFY(profile.ok());
        QCOMPARE(profile.value().first().phone, QStringLiteral("0712"));
        // Profile fields missing from the answer stay nullopt.
        QCOMPARE(profile.value().first().fname, std::nullopt);
        QCOMPARE(profile.value().first().image, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
