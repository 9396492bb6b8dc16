/*
 * Drives the Endpoints request builders against a local ScriptedServer that useAsService makes the
 * target, and checks both what each call puts on the wire and how each kind of answer is read.
 * Each test queues or routes canned Replies, sends a request with a short-lived QObject context
 * and a Capture callback, waits on the Capture, then inspects server.requests() and the captured
 * value or Failure. Data-driven slots pair a _data table with a body that QFETCHes its columns.
 * wireForm covers method, path, query and form for the builders in its table. The remaining slots
 * cover multipart uploads, status-only answers, command, login, list and date parsing, and the
 * shared BadBody failure.
 */
#include "capture.h"
#include "endpoints.h"
#include "scriptedserver.h"
#include "webservice.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace std::chrono_literals;

// Registering Call and Reply lets them serve as QTest data columns and be read back with QFETCH;
// Reply is also captured by value in tables.
Q_DECLARE_METATYPE(Endpoints::Call)
Q_DECLARE_METATYPE(Reply)

namespace {

// Every value carries the characters a query or form must protect, and blanks at both ends
// (nothing at this level trims). The number in front shows which parameter went where.
const QString kTricky = QStringLiteral(" x&y#z+w=v Wanjik\u0169 ");
// The percent-encoded form the tests expect on the wire for kTricky. A space becomes %20 rather
// than +, each of & # + = is escaped, and the non-ASCII letter appears as its escaped UTF-8 bytes,
// so a builder that skips or changes any of these escapes fails the byte comparison.
const QByteArray kTrickyEncoded = "%20x%26y%23z%2Bw%3Dv%20Wanjik%C5%A9%20";

// Prefixes the argument number, so v(3) is "3" followed by kTricky. A value that lands in the
// wrong field shows up by its leading digit.
QString v(int n)
{
    return QString::number(n) + kTricky;
}
// Mirrors v on the encoded side, so e(3) is "3%20x%26...". Digits need no escaping, which keeps
// v(n) and e(n) matched for every n.
QByteArray e(int n)
{
    return QByteArray::number(n) + kTrickyEncoded;
}

// name=value&... written out by hand for the expectations.
QByteArray pairs(std::initializer_list<std::pair<const char *, QByteArray>> fields)
{
    // An empty list yields an empty array, which equals the `none` used for an absent query or
    // body.
    QByteArray out;
    // Values are appended verbatim, so callers pass text that is already encoded, such as e(n) or
    // a fixed literal like "%20".
    for (const auto &[name, value] : fields) {
        // The separator goes only between fields: {a=1},{b=2} gives "a=1&b=2", with no leading or
        // trailing &.
        if (!out.isEmpty())
            out += '&';
        out += QByteArray(name) + '=' + value;
    }
    return out;
}

// One multipart section as multipartParts cuts it.
struct Part
{
    // Everything before the first blank line, which is the header lines of the part.
    QByteArray headers;
    // The bytes after the blank line, up to but not including the CRLF that precedes the next
    // delimiter.
    QByteArray body;
};

// Splits a multipart/form-data body on the boundary its Content-Type names.
QList<Part> multipartParts(const QByteArray &contentType, const QByteArray &body)
{
    // The caller checks that the header starts with "multipart/form-data; boundary=", so the
    // search succeeds. The 9 skips the length of "boundary=".
    const qsizetype at = contentType.indexOf("boundary=");
    QByteArray boundary = contentType.mid(at + 9);
    // A quoted boundary loses its first and last characters, which are the quotes.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<Part> parts;
    // Parsing starts at the first delimiter; any preamble before it is ignored.
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        const qsizetype start = pos + delimiter.size();
        // A delimiter followed by "--" is the closing one, so the loop ends without adding a part.
        if (body.mid(start, 2) == "--")
            break;
        // The CRLF before the next delimiter belongs to that delimiter, not to the part. Searching
        // for it keeps the part body free of a trailing CRLF, which the exact comparison against
        // the picture needs.
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        // A missing next delimiter means a truncated body. The parts read so far are returned, and
        // the size check in the test then fails.
        if (next < 0)
            break;
        // Skips the CRLF that ends the delimiter line. The length, next - start - 2, stops right
        // at the CRLF found above.
        const QByteArray chunk = body.mid(start + 2, next - start - 2); // after CRLF
        // The first blank line separates headers from body. Binary bytes after it cannot confuse
        // the split, because only the first match is taken.
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        parts.append({chunk.left(split), chunk.mid(split + 4)});
        // Moves to the "--" of the next delimiter, past its leading CRLF, so the next round's
        // indexOf finds that delimiter at this same position.
        pos = next + 2;
    }
    return parts;
}

// The Content-Type expected on every POST in wireForm, including a POST whose form is empty.
const QByteArray kFormType = "application/x-www-form-urlencoded; charset=utf-8";

// The failure a request ends in; an answer that did read is a failure of the test.
template <typename A> Failure failureOf(const Endpoints::Request<A> &request)
{
    // The context only needs to outlive the wait below, since the function returns after the
    // callback has run.
    QObject context;
    Capture<A> answer;
    Endpoints::send(request, &context, answer.callback());
    // A missing answer becomes a Timeout failure, so a caller that expects BadBody fails its kind
    // comparison instead of hanging.
    if (!answer.wait())
        return Failure{Failure::Kind::Timeout, 0, QStringLiteral("no answer"), {}};
    // A body that parsed when it should not have is turned into a Network failure with an explicit
    // message. The caller's kind and message comparisons then fail and show why.
    if (answer.ok())
        return Failure{Failure::Kind::Network, 0, QStringLiteral("the answer was read"), {}};
    return answer.failure();
}

} // namespace

// Test slots run in declaration order; each slot builds its own server and context, so no state
// carries over between them apart from what init resets.
class TestEndpoints : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before each test function, so settings changed by one test cannot alter the
    // address or other settings that the next one sees.
    void init() { Webservice::resetSettings(); }

    void wireForm_data()
    {
        // Columns: the Call under test, then the expected method, the path below the service
        // prefix, the raw query, and the raw form body.
        QTest::addColumn<Endpoints::Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("form");

        using namespace Endpoints;
        // Feeds one table row; every call gets distinct numbered arguments so a swapped or dropped
        // field changes the bytes.
        auto row = [](const char *name, const Call &call, const char *method, const char *endpoint,
                      const QByteArray &query, const QByteArray &form) {
            QTest::newRow(name) << call << QByteArray(method) << QByteArray(endpoint) << query
                                << form;
        };
        // An empty array stands for "no query" or "no body". The comparison is exact, so a stray
        // "?" or an empty form would fail.
        const QByteArray none;

        // Account
        row("login", login(v(1), v(2), v(3)).call, "POST", "login.php", none,
            pairs({{"phone", e(1)}, {"password", e(2)}, {"key", e(3)}}));
        row("create account", createAccount(v(1), v(2), v(3), v(4), v(5), v(6), v(7)).call, "POST",
            "create_account.php", none,
            pairs({{"fname", e(1)},
                   {"lname", e(2)},
                   {"phone", e(3)},
                   {"email", e(4)},
                   {"password", e(5)},
                   {"key", e(6)},
                   {"memberID", e(7)}}));
        row("password recover", passwordRecover(v(1), v(2), v(3), v(4)).call, "POST",
            "passwordrecover.php", none,
            pairs({{"resetOption", e(1)},
                   {"emailORPassword", e(2)},
                   {"OTP", e(3)},
                   {"newPIN", e(4)}}));
        // A GET carries its fields in the query and sends no body.
        row("get profile", getProfile(v(1)).call, "GET", "getprofile.php", pairs({{"phone", e(1)}}),
            none);
        // The fixed category travels as a plain literal. It has no characters that need escaping,
        // so it is written unencoded.
        row("update PIN", updatePin(v(1), v(2)).call, "POST", "updatepassword.php", none,
            pairs({{"phone", e(1)}, {"password", e(2)}, {"category", "password"}}));
        row("update email", updateEmail(v(1), v(2)).call, "POST", "updateEmail.php", none,
            pairs({{"phone", e(1)}, {"email", e(2)}}));

        // Groups
        row("get groups", getGroups(v(1)).call, "GET", "getgroups.php", pairs({{"phone", e(1)}}),
            none);
        row("get specific group", getSpecificGroup(v(1)).call, "GET", "getspecificgroup.php",
            pairs({{"groupCode", e(1)}}), none);
        row("create group", createGroup(v(1), v(2), v(3)).call, "POST", "creategroup.php", none,
            pairs({{"groupCreator", e(1)}, {"groupName", e(2)}, {"groupSize", e(3)}}));
        row("join group", joinGroup(v(1), v(2)).call, "POST", "joingroup.php", none,
            pairs({{"phone", e(1)}, {"groupCode", e(2)}}));
        row("usage statistics", usageStatistics(v(1), v(2)).call, "POST", "usageStatistics.php",
            none, pairs({{"groupCode", e(1)}, {"userPhone", e(2)}}));
        row("dashboard", dashboard(v(1)).call, "GET", "dashboard.php", pairs({{"groupCode", e(1)}}),
            none);
        row("personal dashboard", personalDashboard(v(1), v(2)).call, "GET",
            "personal_dashboard.php", pairs({{"phone", e(1)}, {"groupCode", e(2)}}), none);

        // Members
        row("members as records", getMembers(v(1)).call, "GET", "getmembers.php",
            pairs({{"groupCode", e(1)}}), none);
        // A POST to the same endpoint as the row above, still with its field in the query and no
        // body. The method alone does not decide where the fields go.
        row("members as lines", getMemberLines(v(1)).call, "POST", "getmembers.php",
            pairs({{"groupCode", e(1)}}), none);
        row("activate or deactivate", activateOrDeactivate(v(1), v(2), v(3)).call, "POST",
            "activateordeactivate.php", none,
            pairs({{"phone", e(1)}, {"groupCode", e(2)}, {"active", e(3)}}));
        row("to or from admin", toOrFromAdmin(v(1), v(2), v(3)).call, "POST", "toorfromadmin.php",
            none, pairs({{"phone", e(1)}, {"groupCode", e(2)}, {"role", e(3)}}));
        // Shares its endpoint with "update PIN", and the fixed category field tells the two apart.
        row("member name change", changeMemberName(v(1), v(2), v(3)).call, "POST",
            "updatepassword.php", none,
            pairs({{"phone", e(1)},
                   {"firstName", e(2)},
                   {"secondName", e(3)},
                   {"category", "adminNameChange"}}));

        // Transactions
        row("categories of a group", getTransactionCategories(v(1)).call, "POST",
            "gettransactioncats.php", pairs({{"groupCode", e(1)}}), none);
        // The overload without a group sends neither a query nor a body, yet as a POST it still
        // expects the form Content-Type with length 0.
        row("categories", getTransactionCategories().call, "POST", "gettransactioncats.php", none,
            none);
        // The fixed category rides in the query after the caller's field.
        row("contribution events", getContributionEvents(v(1)).call, "POST",
            "contributionEvent.php", pairs({{"groupCode", e(1)}, {"category", "getevents"}}), none);
        row("loan numbers", getUserLoanIds(v(1), v(2)).call, "POST", "getuserLoanIDs.php",
            pairs({{"phone", e(1)}, {"groupCode", e(2)}}), none);
        // Takes a braced list of nine values. The createdby value, e(2), is sent again as
        // othernumber. The last three fields are constants: guarantor is a single encoded space,
        // and the two guarantee fields are "0".
        row("create transaction",
            createLoanTransaction({v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9)}).call,
            "POST", "createloantransaction.php", none,
            pairs({{"for", e(1)},
                   {"createdby", e(2)},
                   {"amount", e(3)},
                   {"type", e(4)},
                   {"contributionEvent", e(5)},
                   {"description", e(6)},
                   {"othernumber", e(2)},
                   {"code", e(7)},
                   {"loanid", e(8)},
                   {"groupCode", e(9)},
                   {"guarantor", "%20"},
                   {"guarantor_approval", "0"},
                   {"guaranteed_amount", "0"}}));
        row("submit code", submitCodeTransaction(v(1), v(2)).call, "POST",
            "submitcodetransaction.php", none,
            pairs({{"transactionID", e(1)}, {"mpesacode", e(2)}}));
        // Same endpoint as the next row, but here scope sits between the two fields while there it
        // comes last. Raw queries are compared byte for byte, so the order of parameters is fixed
        // per call.
        row("group transactions", groupTransactions(v(1), v(2)).call, "GET", "alltransactions.php",
            pairs({{"groupCode", e(1)}, {"scope", "group"}, {"phone", e(2)}}), none);
        row("personal pending transactions", personalPendingTransactions(v(1), v(2)).call, "GET",
            "alltransactions.php",
            pairs({{"groupCode", e(1)}, {"phone", e(2)}, {"scope", "personal"}}), none);
        row("transactions by category", transactionsByCategory(v(1), v(2)).call, "GET",
            "alltransactions_bycat.php", pairs({{"position", e(1)}, {"groupCode", e(2)}}), none);
        row("own transactions by category", personalTransactionsByCategory(v(1), v(2), v(3)).call,
            "GET", "alltransactions_bycatandperson.php",
            pairs({{"phone", e(1)}, {"position", e(2)}, {"groupCode", e(3)}}), none);
        row("update transaction", updateTransaction(v(1), v(2), v(3), v(4), v(5)).call, "POST",
            "updatetransaction.php", none,
            pairs({{"amount", e(1)},
                   {"type", e(2)},
                   {"description", e(3)},
                   {"code", e(4)},
                   {"tid", e(5)}}));
        row("delete transaction", deleteTransaction(v(1)).call, "POST", "deltransaction.php", none,
            pairs({{"tid", e(1)}}));
        row("approve or disapprove", approveOrDisapprove(v(1), v(2), v(3)).call, "POST",
            "approveordissapprove.php", none,
            pairs({{"tid", e(1)}, {"status", e(2)}, {"approver", e(3)}}));

        // Administration
        row("group settings", updateGroupSettings(v(1), v(2), v(3)).call, "POST",
            "updateGroupSettings.php", none,
            pairs({{"groupCode", e(1)}, {"settings", e(2)}, {"value", e(3)}}));
        row("interest rate", updateInterestRate(v(1), v(2)).call, "POST", "updateinterestrate.php",
            none, pairs({{"groupCode", e(1)}, {"newRate", e(2)}}));
        row("create contribution event",
            createContributionEvent(v(1), v(2), v(3), v(4), v(5), v(6)).call, "POST",
            "contributionEvent.php", none,
            pairs({{"creator", e(1)},
                   {"memberLinked", e(2)},
                   {"description", e(3)},
                   {"title", e(4)},
                   {"groupCode", e(5)},
                   {"category", "createContributionEvent"},
                   {"deactivateDate", e(6)}}));
        row("admin broadcast", adminBroadcast(v(1), v(2), v(3), v(4), v(5)).call, "POST",
            "createpost.php", none,
            pairs({{"phone", e(1)},
                   {"description", e(2)},
                   {"title", e(3)},
                   {"groupCode", e(4)},
                   {"category", "Admin%20Broadcast"},
                   {"type", e(5)}}));

        // Activity and reports
        row("activity", getActivity(v(1), v(2)).call, "GET", "getActivity.php",
            pairs({{"phone", e(1)}, {"groupCode", e(2)}}), none);
        row("member broadcast", memberBroadcast(v(1), v(2), v(3), v(4)).call, "POST",
            "createpost.php", none,
            pairs({{"phone", e(1)},
                   {"description", e(2)},
                   {"title", e(3)},
                   {"groupCode", e(4)},
                   {"category", "Member%20Broadcast"}}));
        row("report list", reportList(v(1), v(2)).call, "GET", "reportlist.php",
            pairs({{"groupCode", e(1)}, {"type", "list"}, {"userRole", e(2)}}), none);
        // A POST carrying its fields in the query, against the same endpoint as the GET "report
        // list" row.
        row("earliest date", earlyDate(v(1)).call, "POST", "reportlist.php",
            pairs({{"groupCode", e(1)}, {"type", "earlyDate"}}), none);
        // The result of report goes into the Call column directly, with no .call taken. It takes a
        // braced list of twelve values, and a fixed type=report sits between the caller's sixth
        // and seventh values.
        row("report document",
            report({v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(12)}),
            "GET", "report.php",
            pairs({{"position", e(1)},
                   {"groupCode", e(2)},
                   {"phone", e(3)},
                   {"title", e(4)},
                   {"description", e(5)},
                   {"useFilter", e(6)},
                   {"type", "report"},
                   {"startDate", e(7)},
                   {"endDate", e(8)},
                   {"selectedMember", e(9)},
                   {"allevents", e(10)},
                   {"group", e(11)},
                   {"selEvent", e(12)}}),
            none);
    }

    // What reaches the socket: method, path, the raw query (order and escapes) and the body.
    void wireForm()
    {
        QFETCH(Endpoints::Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, form);

        // The server must exist before the send so that useAsService can direct the request to it.
        ScriptedServer server;
        server.useAsService();
        // A 200 with an empty JSON object is enough for the raw HttpAnswer to report success,
        // which lets the recorded request be inspected.
        server.enqueue(Reply::json(200, "{}"));
        QObject context;
        Capture<HttpAnswer> answer;
        // sendCall takes the bare Call, so every row shares one answer type no matter what the
        // builder would normally parse.
        Endpoints::sendCall(call, &context, answer.callback());
        QVERIFY(answer.wait());
        QVERIFY(answer.ok());

        // Exactly one request: a retry or an extra call would show up here before the field
        // checks.
        QCOMPARE(server.requests().size(), 1);
        const RecordedRequest request = server.requests().constFirst();
        QCOMPARE(request.method, method);
        // Each endpoint lives under the same fixed service prefix.
        QCOMPARE(request.path, "/kovaloapi/" + endpoint);
        QCOMPARE(request.query, query);
        QCOMPARE(request.body, form);
        if (method == "POST") {
            // Also a POST without fields says it is a form.
            QCOMPARE(request.header("Content-Type"), kFormType);
            // The length must match the form byte for byte; for the "categories" row that is "0".
            QCOMPARE(request.header("Content-Length"), QByteArray::number(form.size()));
        } else {
            // A GET with a query must not claim a form body.
            QVERIFY(request.header("Content-Type").isEmpty());
        }
    }

    void multipartUpload_data()
    {
        QTest::addColumn<QString>("endpoint");
        // Text fields are expected after the file part, in this order, each carrying v(1) as
        // written.
        QTest::addColumn<QByteArrayList>("textFields"); // after the file, in order
        QTest::newRow("profile picture")
            << QStringLiteral("updateimage.php") << QByteArrayList{"phone"};
        QTest::newRow("group logo")
            << QStringLiteral("updategrouplogo.php") << QByteArrayList{"groupCode"};
    }

    void multipartUpload()
    {
        QFETCH(QString, endpoint);
        QFETCH(QByteArrayList, textFields);

        // The temporary directory and the picture in it are deleted when the test returns.
        QTemporaryDir dir;
        // A blank and a non-ASCII letter in the file name check how the filename parameter is
        // written.
        const QString path = dir.filePath(QStringLiteral("my pic\u0169.png"));
        // 200 * 1024 = 204800 bytes, large enough that the upload reports progress over more than
        // a tiny body.
        QByteArray picture(200 * 1024, '\0');
        // Since 7 and 256 share no factor, each run of 256 bytes holds every byte value. That
        // includes CR, LF and '-', so the part splitting must not trip over them.
        for (qsizetype i = 0; i < picture.size(); ++i)
            picture[i] = char(i * 7);
        {
            // The inner scope closes the file, flushing it to disk before the upload reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(picture);
        }
        // Both builders yield a Request<StatusAnswer>, so one send path serves both rows.
        const Endpoints::Request<StatusAnswer> request =
            endpoint == QLatin1String("updateimage.php") ? Endpoints::updateImage(v(1), path)
                                                         : Endpoints::updateGroupLogo(v(1), path);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::statusOnly(200));
        QObject context;
        Capture<StatusAnswer> answer;
        qint64 lastSent = 0;
        qint64 lastTotal = 0;
        // The fourth argument is a progress callback. Only its last report is kept, to check that
        // the final report covers the whole body.
        Endpoints::send(request, &context, answer.callback(), [&](qint64 sent, qint64 total) {
            lastSent = sent;
            lastTotal = total;
        });
        QVERIFY(answer.wait());
        QVERIFY(answer.ok());
        // The total exceeds 204800 because the boundaries, part headers and text fields add to the
        // file bytes.
        QVERIFY(lastTotal > picture.size());
        QCOMPARE(lastSent, lastTotal);

        const RecordedRequest recorded = server.requests().constFirst();
        QCOMPARE(recorded.method, "POST");
        QCOMPARE(recorded.path, "/kovaloapi/" + endpoint.toLatin1());
        // The text fields travel as parts, so nothing goes in the query.
        QVERIFY(recorded.query.isEmpty());
        const QByteArray contentType = recorded.header("Content-Type");
        QVERIFY(contentType.startsWith("multipart/form-data; boundary="));
        const QList<Part> parts = multipartParts(contentType, recorded.body);
        // One file part plus one part per text field.
        QCOMPARE(parts.size(), 1 + textFields.size());
        // The file name is expected as raw UTF-8 bytes inside quotes, with no percent-encoding.
        // The headers are printed if the check fails.
        QVERIFY2(
            parts[0].headers.contains(
                "Content-Disposition: form-data; name=\"image\"; filename=\"my pic\xC5\xA9.png\""),
            parts[0].headers.constData());
        // The file part is sent as a generic binary type whatever its extension.
        QVERIFY(parts[0].headers.contains("Content-Type: application/octet-stream"));
        QCOMPARE(parts[0].body, picture);
        for (qsizetype i = 0; i < textFields.size(); ++i) {
            const Part &text = parts[1 + i];
            QVERIFY2(text.headers.contains("Content-Disposition: form-data; name=\"" +
                                           textFields[i] + "\""),
                     text.headers.constData());
            // Text parts are not percent-encoded: for i = 0 the body must equal v(1) as UTF-8, the
            // same value passed to the builder.
            QCOMPARE(text.body, v(int(i) + 1).toUtf8());
        }
    }

    void uploadAnswerIsItsStatus_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        // A StatusAnswer reads only the status, so a 200 whose body is HTML still succeeds.
        QTest::newRow("200 with any body") << Reply::bytes(200, "not json", "text/html") << true;
        // A non-success status fails, and the status code is kept in the Failure.
        QTest::newRow("413") << Reply::statusOnly(413) << false;
    }

    void uploadAnswerIsItsStatus()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        // Closing writes the three bytes to disk before the upload opens the file.
        file.close();

        ScriptedServer server;
        server.useAsService();
        server.enqueue(reply);
        QObject context;
        Capture<StatusAnswer> answer;
        Endpoints::send(Endpoints::updateImage(QStringLiteral("0712"), path), &context,
                        answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        if (!ok)
            QCOMPARE(answer.failure().httpStatus, 413);
    }

    // A file that cannot be opened ends in a LocalFile failure before any request is made.
    void unreadablePictureFailsWithoutSending()
    {
        ScriptedServer server;
        // No reply is queued, because the server must never be reached.
        server.useAsService();
        QObject context;
        Capture<StatusAnswer> answer;
        Endpoints::send(Endpoints::updateGroupLogo(QStringLiteral("12345"),
                                                   QStringLiteral("/no/such/dir/logo.png")),
                        &context, answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.failure().kind, Failure::Kind::LocalFile);
        // The empty request log proves the file is read before anything is sent.
        QVERIFY(server.requests().isEmpty());
    }

    void commandAnswer_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        // Kind and status matter only for failure rows; success rows put -1 and 0 there, and the
        // body never reads them.
        QTest::addColumn<int>("failureKind");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<std::optional<int>>("code");
        QTest::addColumn<QString>("message");

        // Every success row is a 200 JSON answer, and only the body varies.
        auto answer = [](const char *name, const QByteArray &body, std::optional<int> code,
                         const QString &message) {
            QTest::newRow(name) << Reply::json(200, body) << true << -1 << 0 << code << message;
        };
        // Failure rows carry no code, and the message column holds the failure's message instead
        // of the answer's.
        auto failed = [](const char *name, const Reply &reply, Failure::Kind kind, int status,
                         const QString &message) {
            QTest::newRow(name) << reply << false << int(kind) << status << std::optional<int>()
                                << message;
        };
        answer("done", R"({"code":1,"message":"Joined"})", 1, QStringLiteral("Joined"));
        answer("refused", R"({"code":0,"message":"No such group"})", 0,
               QStringLiteral("No such group"));
        answer("another code", R"({"code":3,"message":"Exists"})", 3, QStringLiteral("Exists"));
        // Any code that is not an integer in int range reads as no code, while the answer still
        // succeeds, as the rows below show.
        answer("code missing", R"({"message":"hi"})", std::nullopt, QStringLiteral("hi"));
        answer("code as text", R"({"code":"1","message":"hi"})", std::nullopt,
               QStringLiteral("hi"));
        answer("code as fraction", R"({"code":1.5,"message":"hi"})", std::nullopt,
               QStringLiteral("hi"));
        // 99999999999 exceeds the int maximum of 2147483647, so it is dropped rather than
        // truncated.
        answer("code too large", R"({"code":99999999999,"message":"hi"})", std::nullopt,
               QStringLiteral("hi"));
        // A missing message gives a null QString rather than a failure.
        answer("message missing", R"({"code":1})", 1, QString());
        // The body must be a JSON object; HTML, an array and null all end as BadBody with status 0
        // and the shared message.
        failed("not JSON", Reply::bytes(200, "<html>oops</html>", "text/html"),
               Failure::Kind::BadBody, 0, Failure::badBodyMessage());
        failed("JSON but not an object", Reply::json(200, "[1]"), Failure::Kind::BadBody, 0,
               Failure::badBodyMessage());
        failed("JSON null", Reply::json(200, "null"), Failure::Kind::BadBody, 0,
               Failure::badBodyMessage());
        // A 500 fails even with a readable body, so the status is checked before the body is
        // parsed.
        failed("status 500", Reply::json(500, R"({"code":1,"message":"x"})"),
               Failure::Kind::HttpStatus, 500, QStringLiteral("Failed to load data!"));
        failed("status 404", Reply::statusOnly(404), Failure::Kind::HttpStatus, 404,
               QStringLiteral("Failed to load data!"));
    }

    void commandAnswer()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(int, failureKind);
        QFETCH(int, httpStatus);
        QFETCH(std::optional<int>, code);
        QFETCH(QString, message);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(reply);
        QObject context;
        Capture<CommandAnswer> answer;
        // joinGroup stands for the command answers; the phone and group code play no part in the
        // result.
        Endpoints::send(Endpoints::joinGroup(QStringLiteral("0712"), QStringLiteral("12345")),
                        &context, answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        // On success only code and message are compared; on failure only kind, status and message.
        if (ok) {
            QCOMPARE(answer.value().code, code);
            QCOMPARE(answer.value().message, message);
        } else {
            QCOMPARE(int(answer.failure().kind), failureKind);
            QCOMPARE(answer.failure().httpStatus, httpStatus);
            QCOMPARE(answer.failure().message, message);
        }
    }

    void loginAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<int>>("code");
        // An empty list means the answer must carry no user details at all.
        QTest::addColumn<QStringList>("user"); // fname, lname, phone, image; empty: none
        QTest::addColumn<QString>("token");

        const QStringList user{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"),
                               QStringLiteral("i")};
        // A token made of letters, digits and -._~+/= is accepted and returned exactly as sent.
        QTest::newRow("logged in with a token")
            << QByteArray(
                   R"({"code":1,"token":"Ab9-._~+/z==","userdetails":[{"fname":"A","lname":"B","phone":"1","image":"i"}]})")
            << true << std::optional<int>(1) << user << QStringLiteral("Ab9-._~+/z==");
        // Key order does not matter, and a null token reads as an empty token rather than a
        // failure.
        QTest::newRow("token after the details, null")
            << QByteArray(
                   R"({"code":1,"userdetails":[{"fname":"A","lname":"B","phone":"1","image":"i"}],"token":null})")
            << true << std::optional<int>(1) << user << QString();
        // A refused login does not look at the token, so even one containing a line break does not
        // spoil the answer.
        QTest::newRow("refused, token not read")
            << QByteArray(R"({"code":0,"message":"Wrong PIN","token":"a\r\nX-Other: 1"})") << true
            << std::optional<int>(0) << QStringList() << QString();
        // The token goes into a header as it is: a line break or a blank would write another.
        QTest::newRow("token with a line break")
            << QByteArray(R"({"code":1,"token":"a\r\nX-Other: 1","userdetails":[{"fname":"A"}]})")
            << false << std::optional<int>() << QStringList() << QString();
        // A blank in the token is refused like a line break, and so is a token that is not text,
        // in the next row. All of these end as BadBody.
        QTest::newRow("token with a blank")
            << QByteArray(R"({"code":1,"token":"a b","userdetails":[{"fname":"A"}]})") << false
            << std::optional<int>() << QStringList() << QString();
        QTest::newRow("token not text")
            << QByteArray(R"({"code":1,"token":12345,"userdetails":[{"fname":"A"}]})") << false
            << std::optional<int>() << QStringList() << QString();

        // Only the first element of userdetails is read; the second is ignored.
        QTest::newRow("logged in")
            << QByteArray(R"({"code":1,"message":"Welcome","userdetails":[{"fname":"Wanjik\u0169",)"
                          R"("lname":"Kamau","phone":"0712","image":"a.png"},{"fname":"other"}]})")
            << true << std::optional<int>(1)
            << QStringList{QStringLiteral("Wanjik\u0169"), QStringLiteral("Kamau"),
                           QStringLiteral("0712"), QStringLiteral("a.png")}
            << QString();
        // A missing image and a null lname both come out as the text "null", and the number 254712
        // becomes the text "254712".
        QTest::newRow("image missing, phone a number, lname null")
            << QByteArray(R"({"code":1,"message":"Welcome","userdetails":[{"fname":"Ann",)"
                          R"("lname":null,"phone":254712}]})")
            << true << std::optional<int>(1)
            << QStringList{QStringLiteral("Ann"), QStringLiteral("null"), QStringLiteral("254712"),
                           QStringLiteral("null")}
            << QString();
        // Key order does not matter, and unknown keys with nested values are skipped.
        QTest::newRow("details first, code last")
            << QByteArray(R"({"userdetails":[{"image":"b.png","phone":"0723","lname":"Otieno",)"
                          R"("fname":"Achieng","extra":[1,{"a":2}]},{"fname":"other"}],)"
                          R"("message":"Welcome","code":1})")
            << true << std::optional<int>(1)
            << QStringList{QStringLiteral("Achieng"), QStringLiteral("Otieno"),
                           QStringLiteral("0723"), QStringLiteral("b.png")}
            << QString();
        // Details are read only when the code is 1, so a refused answer with a malformed
        // userdetails still succeeds.
        QTest::newRow("refused, details not read")
            << QByteArray(R"({"code":0,"message":"Wrong PIN","userdetails":"none"})") << true
            << std::optional<int>(0) << QStringList() << QString();
        QTest::newRow("refused") << QByteArray(R"({"code":5,"message":"Wrong PIN"})") << true
                                 << std::optional<int>(5) << QStringList() << QString();
        // Code 1 with an empty details list is unreadable, because a successful login must name
        // its user.
        QTest::newRow("code 1 without details")
            << QByteArray(R"({"code":1,"message":"Welcome","userdetails":[]})") << false
            << std::optional<int>() << QStringList() << QString();
    }

    void loginAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(std::optional<int>, code);
        QFETCH(QStringList, user);
        QFETCH(QString, token);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, body));
        QObject context;
        Capture<LoginAnswer> answer;
        // The third argument, the key, is left empty.
        Endpoints::send(Endpoints::login(QStringLiteral("0712"), QStringLiteral("1234"), {}),
                        &context, answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        // Failure rows check only that the answer was unreadable, not the reason.
        if (!ok) {
            QCOMPARE(answer.failure().kind, Failure::Kind::BadBody);
            return;
        }
        QCOMPARE(answer.value().code, code);
        // The user is present exactly when the row expects one.
        QCOMPARE(answer.value().user.has_value(), !user.isEmpty());
        if (answer.value().user) {
            const UserDetails &details = *answer.value().user;
            QCOMPARE(QStringList({details.fname, details.lname, details.phone, details.image}),
                     user);
        }
        QCOMPARE(answer.value().token, token);
    }

    // Whatever the endpoint, an answer that does not read gives people the same sentence and
    // developers what was being read and why.
    void unreadableAnswersFailAlike_data()
    {
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QByteArray>("body");
        // The detail is checked by containment, so rows need only the distinctive part.
        QTest::addColumn<QString>("detail"); // part of it

        const auto row = [](const char *name, const char *endpoint, const QByteArray &body,
                            const char *detail) {
            QTest::newRow(name) << QByteArray(endpoint) << body << QString::fromUtf8(detail);
        };
        row("command not JSON", "joingroup.php", "<html>oops</html>",
            "command answer: not a JSON object");
        // Text after the object makes the whole body unreadable, rather than being ignored.
        row("command followed by text", "joingroup.php", R"({"code":1,"message":"ok"} x)",
            "command answer: not a JSON object");
        row("command code not a number", "joingroup.php", R"({"code":1x,"message":"ok"})",
            R"(command answer: "code" is unreadable)");
        row("login without details", "login.php", R"({"code":1,"userdetails":[]})",
            R"(login answer: "userdetails" is empty)");
        row("login details not a list", "login.php", R"({"code":1,"userdetails":{}})",
            R"(login answer: "userdetails" is not an array)");
        // Elements are counted from 0, so the second element is reported as element 1.
        row("text list element without its key", "gettransactioncats.php",
            R"([{"type_name":"Fine"},{"name":"x"}])",
            R"(list of type_name: element 1: "type_name" is missing)");
        // A numeric memberID is refused, although null or absent ones are accepted in memberLines.
        row("member line with a numeric id", "getmembers.php",
            R"([{"fname":"A","lname":"B","phone":"1","memberID":7}])",
            R"(member lines: element 0: "memberID" is not text)");
        row("earliest date not an object", "reportlist.php", "[]",
            "earliest date: not a JSON object");
        row("group list element not an object", "getgroups.php", "[1]",
            "groups: element 0 is not a JSON object");
        row("transaction without an amount", "alltransactions.php",
            R"([{"fname":"A","lname":"B"}])", R"(transactions: element 0: "amount" is missing)");
    }

    void unreadableAnswersFailAlike()
    {
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, body);
        QFETCH(QString, detail);

        ScriptedServer server;
        server.useAsService();
        // The reply is tied to the row's endpoint, so whichever call the table below picks
        // receives the row's body.
        server.route(endpoint, Reply::json(200, body));
        // Every argument is "1"; only the answer's body matters here.
        const QString any = QStringLiteral("1");
        // Maps each endpoint in the data table to a call that hits it and parses the answer with
        // that call's reader.
        const QHash<QByteArray, std::function<Failure()>> failureFrom{
            {"joingroup.php", [&] { return failureOf(Endpoints::joinGroup(any, any)); }},
            {"login.php", [&] { return failureOf(Endpoints::login(any, any, any)); }},
            {"gettransactioncats.php",
             [&] { return failureOf(Endpoints::getTransactionCategories(any)); }},
            {"getmembers.php", [&] { return failureOf(Endpoints::getMemberLines(any)); }},
            {"reportlist.php", [&] { return failureOf(Endpoints::earlyDate(any)); }},
            {"getgroups.php", [&] { return failureOf(Endpoints::getGroups(any)); }},
            {"alltransactions.php",
             [&] { return failureOf(Endpoints::groupTransactions(any, any)); }},
        };
        // Each row's endpoint needs an entry in the table above, or no call runs.
        const Failure failure = failureFrom.value(endpoint)();
        QCOMPARE(failure.kind, Failure::Kind::BadBody);
        // Every reader shows people the same message, while the detail varies.
        QCOMPARE(failure.message, Failure::badBodyMessage());
        // On mismatch the full detail is printed, so the failing reader is easy to spot.
        QVERIFY2(failure.detail.contains(detail), qPrintable(failure.detail));
    }

    void textList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("names");

        // An empty array is a valid empty list.
        QTest::newRow("empty") << QByteArray("[]") << true << QStringList();
        // Extra keys are ignored and the server's order is kept.
        QTest::newRow("in order")
            << QByteArray(R"([{"type_name":"Loan Request","id":"1"},{"type_name":"Fine"}])") << true
            << QStringList{QStringLiteral("Loan Request"), QStringLiteral("Fine")};
        QTest::newRow("element without the key")
            << QByteArray(R"([{"type_name":"Fine"},{"name":"x"}])") << false << QStringList();
        QTest::newRow("value not text")
            << QByteArray(R"([{"type_name":7}])") << false << QStringList();
        QTest::newRow("element not an object")
            << QByteArray(R"(["Fine"])") << false << QStringList();
        QTest::newRow("not an array")
            << QByteArray(R"({"type_name":"Fine"})") << false << QStringList();
        // The closing bracket is missing, so the JSON does not parse.
        QTest::newRow("malformed")
            << QByteArray(R"([{"type_name":"Fine"})") << false << QStringList();
    }

    void textList()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QStringList, names);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, body));
        QObject context;
        Capture<QStringList> answer;
        // getTransactionCategories reads the "type_name" key of each element into a QStringList.
        Endpoints::send(Endpoints::getTransactionCategories(QStringLiteral("12345")), &context,
                        answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        if (ok)
            QCOMPARE(answer.value(), names);
        else
            QCOMPARE(answer.failure().kind, Failure::Kind::BadBody);
    }

    void otherTextListsReadTheirKey()
    {
        ScriptedServer server;
        server.useAsService();
        // Replies are queued per endpoint, so each of the two requests below gets its own body
        // even though both are in flight before either is awaited.
        server.enqueue("contributionEvent.php", Reply::json(200, R"([{"title":"Harambee"}])"));
        server.enqueue("getuserLoanIDs.php", Reply::json(200, R"([{"loanID":"L-7"}])"));
        QObject context;
        Capture<QStringList> events;
        Capture<QStringList> loans;
        Endpoints::send(Endpoints::getContributionEvents(QStringLiteral("1")), &context,
                        events.callback());
        Endpoints::send(Endpoints::getUserLoanIds(QStringLiteral("1"), QStringLiteral("2")),
                        &context, loans.callback());
        QVERIFY(events.wait());
        QVERIFY(loans.wait());
        // Contribution events read "title" and loan ids read "loanID"; each reader looks only at
        // its own key.
        QCOMPARE(events.value(), QStringList{QStringLiteral("Harambee")});
        QCOMPARE(loans.value(), QStringList{QStringLiteral("L-7")});
    }

    void memberLines_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("memberIds");

        // A null memberID and an absent one both give a null QString; only the first line has an
        // id.
        QTest::newRow("ids, null and absent")
            << QByteArray(R"([{"fname":"A","lname":"B","phone":"1","memberID":"M1"},)"
                          R"({"fname":"C","lname":"D","phone":"2","memberID":null},)"
                          R"({"fname":"E","lname":"F","phone":"3"}])")
            << true << QStringList{QStringLiteral("M1"), QString(), QString()};
        // phone is required, so a line without it fails the whole list.
        QTest::newRow("phone missing")
            << QByteArray(R"([{"fname":"A","lname":"B"}])") << false << QStringList();
    }

    void memberLines()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QStringList, memberIds);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, body));
        QObject context;
        Capture<QList<MemberLine>> answer;
        Endpoints::send(Endpoints::getMemberLines(QStringLiteral("12345")), &context,
                        answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        if (!ok)
            return;
        QStringList ids;
        for (const MemberLine &line : answer.value())
            ids << line.memberID;
        QCOMPARE(ids, memberIds);
        // The other fields of a line are read as given.
        QCOMPARE(answer.value().constFirst().fname, QStringLiteral("A"));
        QCOMPARE(answer.value().constFirst().phone, QStringLiteral("1"));
    }

    void earliestDate_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<QString>>("date");
        // The date text is returned as sent, without parsing.
        QTest::newRow("present") << QByteArray(R"({"earlyDate":"2021-01-31 08:00:00"})") << true
                                 << std::optional<QString>(QStringLiteral("2021-01-31 08:00:00"));
        // A null earlyDate gives an empty optional while the answer still succeeds.
        QTest::newRow("null") << QByteArray(R"({"earlyDate":null})") << true
                              << std::optional<QString>();
        // An array instead of an object fails.
        QTest::newRow("not an object") << QByteArray("[]") << false << std::optional<QString>();
    }

    void earliestDate()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(std::optional<QString>, date);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, body));
        QObject context;
        Capture<EarlyDateAnswer> answer;
        Endpoints::send(Endpoints::earlyDate(QStringLiteral("12345")), &context, answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.ok(), ok);
        if (ok)
            QCOMPARE(answer.value().earlyDate, date);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, whose event loop the Capture waits need for
// network traffic, without any GUI.
QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
