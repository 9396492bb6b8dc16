/*
 * Runs the service transport end to end against scripted local HTTP and HTTPS servers. It covers
 * list parsing and HTTP status failures, query encoding, the mapping of each fault to one typed
 * Failure, charset decoding, cookies, TLS trust, capped document downloads, and picture addresses.
 * It also checks callbacks across the life of their context object. Capture collects a callback's
 * Result and counts calls, and its wait returns false on timeout. `Webservice::resetSettings()` in
 * init keeps the timeouts and caps that one row sets from reaching the next.
 */
#include "capture.h"
#include "endpoints.h"
#include "myhttpoverrides.h"
#include "pictures.h"
#include "scriptedserver.h"
#include "serviceaddress.h"
#include "testtls.h"
#include "webservice.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// Registered so that Reply can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Reply)

namespace {

// A list endpoint whose records hold the "title" of each element.
Endpoints::Request<QList<ReportModel>> reports()
{
    // A fixed list request whose answer parses into `ReportModel` records, reused wherever the
    // endpoint itself does not matter.
    return Endpoints::reportList(QStringLiteral("12345"), QStringLiteral("1"));
}

// Reduces records to their titles, so one QCOMPARE shows the whole list on failure.
QStringList titles(const QList<ReportModel> &reports)
{
    QStringList out;
    for (const ReportModel &report : reports)
        out << report.title;
    return out;
}

// Ends inside the second element (moc miscounts braces in raw strings, hence the escapes).
const QByteArray kCutJson = "[{\"title\":\"a\"},{\"ti";

// Appends 29-byte records until the size reaches the target, then swaps the trailing comma for the
// closing bracket. For 64 * 1024 that is 2260 records, giving 1 + 2260 * 29 = 65541 bytes. For a
// positive target the result is at least that target and at most 28 bytes over it.
QByteArray bigJson(qsizetype bytes)
{
    QByteArray body = "[";
    while (body.size() < bytes)
        body += R"({"title":"0123456789abcdef"},)";
    body.chop(1);
    return body + "]";
}

} // namespace

class TestWebservice : public QObject
{
    Q_OBJECT

private slots:
    void init() { Webservice::resetSettings(); }
    void cleanupTestCase() { Webservice::resetSettings(); }

    void listLoad_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("httpStatus");
        // The status column is read only on failure rows, so 0 on the success rows is just filler.
        QTest::newRow("empty array") << Reply::json(200, "[]") << true << 0 << 0;
        QTest::newRow("two") << Reply::json(200, R"([{"title":"a"},{"title":"b"}])") << true << 2
                             << 0;
        // A valid JSON body with status 404 still fails, so the status is judged before the body.
        QTest::newRow("404") << Reply::json(404, "[]") << false << 0 << 404;
        QTest::newRow("500") << Reply::bytes(500, "<h1>down</h1>", "text/html") << false << 0
                             << 500;
    }

    void listLoad()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(int, count);
        QFETCH(int, httpStatus);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(reply);
        QObject context;
        Capture<QList<ReportModel>> list;
        Endpoints::send(reports(), &context, list.callback());
        QVERIFY(list.wait());
        QCOMPARE(list.ok(), ok);
        if (ok) {
            QCOMPARE(list.value().size(), count);
        } else {
            QCOMPARE(list.failure().kind, Failure::Kind::HttpStatus);
            QCOMPARE(list.failure().httpStatus, httpStatus);
            // The message is the same fixed text whatever the status.
            QCOMPARE(list.failure().message, QStringLiteral("Failed to load data!"));
        }
    }

    // A list's encoded query reaches the socket byte for byte.
    void listKeepsTheEncodedQuery()
    {
        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, "[]"));
        // The title mixes reserved characters with a non-ASCII letter. The expected query shows
        // spaces as %20 rather than +, `&`, `#`, `+` and `=` escaped, and the letter sent as its
        // percent-encoded UTF-8 bytes.
        const QString title = QStringLiteral("Loans & fines #3 + 1=2 Wanjik\u0169");
        QObject context;
        Capture<QList<Transaction>> list;
        Endpoints::send(Endpoints::transactionsByCategory(title, QStringLiteral("1")), &context,
                        list.callback());
        QVERIFY(list.wait());
        // The raw query as the server recorded it is compared, so any re-encoding on the way would
        // fail here.
        QCOMPARE(server.requests().constFirst().query,
                 "position=Loans%20%26%20fines%20%233%20%2B%201%3D2%20Wanjik%C5%A9&groupCode=1");
    }

    // Every fault ends in exactly one typed failure.
    void faults_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("overTls");
        QTest::addColumn<Failure::Kind>("kind");

        // At 65541 bytes this is about four times the 16 KiB cap that `faults()` sets.
        const QByteArray large = bigJson(64 * 1024);
        // Both timeout rows get the 300 ms transfer timeout, so a reply held back 3000 ms is well
        // past it.
        QTest::newRow("no answer within the limit")
            << Reply::never() << false << Failure::Kind::Timeout;
        QTest::newRow("answer after the limit")
            << Reply::json(200, "[]").after(3000) << false << Failure::Kind::Timeout;
        // The 8 KiB body is under the cap, so the failure can only come from the reset.
        QTest::newRow("connection reset mid-body")
            << Reply::resetMidBody(bigJson(8 * 1024)) << false << Failure::Kind::Network;
        // A body cut short in transit is a network failure, while the same bytes delivered
        // complete, in the next row, are a bad body.
        QTest::newRow("truncated body")
            << Reply::truncated(kCutJson, 4000) << false << Failure::Kind::Network;
        QTest::newRow("malformed JSON")
            << Reply::json(200, kCutJson) << false << Failure::Kind::BadBody;
        // The cap must hold both on a declared length and, in the next row, on bytes counted as
        // they stream without one.
        QTest::newRow("declared larger than the cap")
            << Reply::json(200, large) << false << Failure::Kind::TooLarge;
        QTest::newRow("streamed larger than the cap")
            << Reply::json(200, large).withoutLength() << false << Failure::Kind::TooLarge;
        // `{plain}` is filled in `faults()` with the plain server's port, and the row itself is
        // served over TLS.
        QTest::newRow("redirect from HTTPS to HTTP")
            << Reply::redirect("http://127.0.0.1:{plain}/kovaloapi/elsewhere.php") << true
            << Failure::Kind::InsecureRedirect;
    }

    void faults()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, overTls);
        QFETCH(Failure::Kind, kind);

        // Short only where the limit is the point, so a busy machine cannot fail other rows.
        Webservice::setTransferTimeout(kind == Failure::Kind::Timeout ? 300ms : 10s);
        // A 16 KiB cap sits between the 8 KiB reset body and the 65541-byte large body.
        Webservice::setMaxAnswerSize(16 * 1024);
        // Trust comes before the secure server, so the TLS row fails on the redirect and not on
        // the handshake.
        TestTls::trustTestCa();
        ScriptedServer plain;
        ScriptedServer secure(TestTls::serverConfiguration());
        // The plain server could answer the redirect target successfully, so only the transport's
        // refusal explains a failure and an empty request log.
        plain.route("elsewhere.php", Reply::json(200, "[]"));
        // Binding by reference edits the headers in place, which puts the plain server's real port
        // into the Location.
        for (auto &[name, value] : reply.headers)
            value.replace("{plain}", QByteArray::number(plain.port()));
        (overTls ? secure : plain).enqueue(reply);
        (overTls ? secure : plain).useAsService();

        QObject context;
        Capture<QList<ReportModel>> list;
        Endpoints::send(reports(), &context, list.callback());
        QVERIFY(list.wait(10000));
        QVERIFY(!list.ok());
        QCOMPARE(list.failure().kind, kind);
        // Every failure must carry a message for the user, not only a kind.
        QVERIFY(!list.failure().message.isEmpty());
        QTest::qWait(100); // late socket events must not call back a second time
        QCOMPARE(list.calls(), 1);
        // For the TLS row, the plain-HTTP target received no request at all.
        if (overTls)
            QVERIFY(plain.requests().isEmpty());
    }

    void contextDestroyedDropsTheAnswer()
    {
        ScriptedServer server;
        server.useAsService();
        // The answer is held back 200 ms, which leaves time to delete the context while the
        // request is in flight.
        server.enqueue(Reply::json(200, R"({"code":1,"message":"late"})").after(200));
        auto *context = new QObject;
        Capture<StatusAnswer> answer;
        Endpoints::send(Endpoints::usageStatistics(QStringLiteral("1"), QStringLiteral("2")),
                        context, answer.callback());
        // Waiting until the request has arrived makes the deletion happen mid-request rather than
        // before sending.
        QVERIFY(server.waitForRequests(1));
        delete context;
        // The wait is well past the 200 ms delay, so a callback that was going to run would have
        // run by now.
        QTest::qWait(500);
        QCOMPARE(answer.calls(), 0);
    }

    // A screen may close itself (destroying its state) from inside the callback.
    void callbackMayDestroyItsContext()
    {
        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::json(200, R"({"code":1,"message":"ok"})"));
        // QPointer records the deletion. The lambda captures its own copy, so it can delete the
        // context and the test can still check that the context is gone.
        QPointer<QObject> context = new QObject;
        bool called = false;
        Endpoints::send(Endpoints::deleteTransaction(QStringLiteral("9")), context.data(),
                        [&called, context](Result<CommandAnswer> result) {
                            called = result.ok();
                            delete context.data();
                        });
        // Spins the event loop until the callback has run, or fails after QTRY's default timeout.
        QTRY_VERIFY(called);
        QVERIFY(context.isNull());
        // More event processing, so a later use of the deleted context would show up within this
        // test.
        QTest::qWait(50);
    }

    void charset_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");
        const QString wanjiku = QStringLiteral("Wanjik\u0169");
        QTest::newRow("UTF-8 without charset")
            << QByteArray("Wanjik\xC5\xA9") << QByteArray("application/json") << wanjiku;
        // These bytes are not valid UTF-8, so with no charset given the text falls back to
        // ISO-8859-1.
        QTest::newRow("ISO-8859-1 bytes without charset")
            << QByteArray("Jos\xE9 Kamau") << QByteArray("text/plain")
            << QStringLiteral("Jos\u00E9 Kamau");
        // The invalid byte is the last one, so an incomplete sequence at the end must also fall
        // back rather than be dropped.
        QTest::newRow("ISO-8859-1 letter at the end")
            << QByteArray("Jos\xE9") << QByteArray("text/plain") << QStringLiteral("Jos\u00E9");
        QTest::newRow("charset utf-8") << QByteArray("Wanjik\xC5\xA9")
                                       << QByteArray("application/json; charset=UTF-8") << wanjiku;
        // A declared charset wins even over valid UTF-8: the letter's two bytes become two
        // ISO-8859-1 letters.
        QTest::newRow("charset iso-8859-1 obeyed for UTF-8 bytes")
            << QByteArray("Wanjik\xC5\xA9") << QByteArray("text/plain; charset=iso-8859-1")
            << QStringLiteral("Wanjik\u00C5\u00A9");
    }

    void charset()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, text);

        ScriptedServer server;
        server.useAsService();
        server.enqueue(Reply::bytes(200, body, contentType));
        // A hand-made Call with only a path returns a raw HttpAnswer, whose `text()` applies the
        // decoding under test.
        Endpoints::Call call;
        call.path = QStringLiteral("t.php");
        QObject context;
        Capture<HttpAnswer> answer;
        Endpoints::sendCall(call, &context, answer.callback());
        QVERIFY(answer.wait());
        QCOMPARE(answer.value().text(), text);
    }

    // The service's cookies are never kept, so none is ever sent back: neither by the transport
    // nor by a manager made for the QML engine's pictures.
    void cookiesAreNotKept_data()
    {
        QTest::addColumn<bool>("transport");
        QTest::newRow("transport") << true;
        QTest::newRow("QML engine's manager") << false;
    }

    void cookiesAreNotKept()
    {
        QFETCH(bool, transport);
        ScriptedServer server;
        server.useAsService();
        // Two cookies, one with a path and a lifetime. Any cookie jar that stored them would send
        // them on the second request.
        server.route("reportlist.php",
                     Reply::json(200, R"([{"title":"a"}])")
                         .withHeader("Set-Cookie", "session=abc123; Path=/")
                         .withHeader("Set-Cookie", "tracker=1; Path=/kovaloapi; Max-Age=3600"));
        QObject context;
        // The unique_ptr deletes the manager at the end. It stays null for the transport row,
        // which never uses it.
        std::unique_ptr<QNetworkAccessManager> manager(
            transport ? nullptr : MyHttpOverrides::createHttpClient(nullptr));
        // Two rounds: the first receives the cookies and the second would send them back.
        for (int i = 0; i < 2; ++i) {
            if (transport) {
                Capture<QList<ReportModel>> list;
                Endpoints::send(reports(), &context, list.callback());
                QVERIFY(list.wait());
                QVERIFY(list.ok());
            } else {
                // Asks for the same endpoint the transport row uses, so both rows meet the same
                // Set-Cookie headers.
                QNetworkReply *reply = manager->get(QNetworkRequest(reports().call.url()));
                QSignalSpy finished(reply, &QNetworkReply::finished);
                QVERIFY(finished.wait());
                QCOMPARE(reply->error(), QNetworkReply::NoError);
                reply->deleteLater();
            }
        }
        // Exactly two requests arrived, and neither carried a Cookie header. The header is printed
        // if one did.
        QCOMPARE(server.requests().size(), 2);
        for (const RecordedRequest &request : server.requests())
            QVERIFY2(request.header("Cookie").isEmpty(), request.header("Cookie").constData());
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trustTestCa");
        QTest::newRow("untrusted certificate refused") << false;
        QTest::newRow("trusted test CA accepted") << true;
    }

    void tls()
    {
        QFETCH(bool, trustTestCa);
        if (trustTestCa)
            TestTls::trustTestCa();
        ScriptedServer server(TestTls::serverConfiguration());
        server.useAsService();
        server.route("reportlist.php", Reply::json(200, R"([{"title":"secure"}])"));
        QObject context;
        Capture<QList<ReportModel>> list;
        Endpoints::send(reports(), &context, list.callback());
        QVERIFY(list.wait(10000));
        QCOMPARE(list.ok(), trustTestCa);
        if (trustTestCa) {
            QCOMPARE(titles(list.value()), QStringList{QStringLiteral("secure")});
        } else {
            QCOMPARE(list.failure().kind, Failure::Kind::Tls);
            // No request was recorded, because the handshake fails before any HTTP is sent.
            QVERIFY(server.requests().isEmpty());
        }
    }

    void download_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Failure::Kind>("kind");
        // 9 + 307200 = 307209 bytes, under the 409600-byte download cap. Doubled to 614418, it
        // exceeds that cap.
        const QByteArray pdf = "%PDF-1.4\n" + QByteArray(300 * 1024, 'x');
        QTest::newRow("document") << Reply::bytes(200, pdf, "application/pdf") << true
                                  << Failure::Kind::Network;
        QTest::newRow("larger than the download cap")
            << Reply::bytes(200, pdf + pdf, "application/pdf") << false << Failure::Kind::TooLarge;
        QTest::newRow("404") << Reply::statusOnly(404) << false << Failure::Kind::HttpStatus;
    }

    void download()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(Failure::Kind, kind);

        // A 1 KiB list cap that the 307209-byte document passes shows that downloads are bound
        // only by their own cap.
        Webservice::setMaxAnswerSize(1024); // the list cap does not apply to documents
        Webservice::setMaxDownloadSize(400 * 1024);
        ScriptedServer server;
        server.useAsService();
        server.enqueue(reply);
        Endpoints::ReportQuery query;
        query.title = QStringLiteral("Loans & fines");
        QObject context;
        Capture<QByteArray> document;
        qint64 received = 0;
        // The progress callback keeps the latest byte count, which must end equal to the body
        // size.
        Webservice::download(
            Endpoints::report(query).url(), &context,
            [&received](qint64 done, qint64) { received = done; }, document.callback());
        QVERIFY(document.wait());
        QCOMPARE(document.ok(), ok);
        if (ok) {
            QCOMPARE(document.value(), reply.body);
            QCOMPARE(received, reply.body.size());
        } else {
            QCOMPARE(document.failure().kind, kind);
        }
        // Checked on every row: the encoded title is sent, followed by another parameter.
        QVERIFY(server.requests().constFirst().query.contains("title=Loans%20%26%20fines&"));
    }

    void pictureUrls_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("person") << false << QStringLiteral("0712.png")
                                << QByteArray(
                                       "http://127.0.0.1:8765/kovaloapi/profilepics/0712.png");
        QTest::newRow("logo with a blank")
            << true << QStringLiteral("my logo.jpg")
            << QByteArray("http://127.0.0.1:8765/kovaloapi/chamaimages/my%20logo.jpg");
    }

    void pictureUrls()
    {
        QFETCH(bool, logo);
        QFETCH(QString, value);
        QFETCH(QByteArray, address);
        // A plain-HTTP loopback origin is accepted, and the picture addresses are built on it.
        QVERIFY(ServiceAddress::setOrigin(QStringLiteral("http://127.0.0.1:8765")));
        const QUrl url = logo ? Pictures::groupLogo(value) : Pictures::profilePicture(value);
        // Encoded form is compared, so the blank must come out as %20.
        QCOMPARE(url.toEncoded(), address);
    }
};

// Runs on a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestWebservice)
#include "tst_webservice.moc"
