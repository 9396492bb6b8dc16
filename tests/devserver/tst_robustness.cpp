// The service under strain and misuse, over real loopback sockets against the built
// kovalo-devserver: slow work does not hold up other requests, group codes can run out, picture
// uploads are rewritten, secrets in addresses are refused, its files are private.
#include "devserverclient.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

namespace {

// Encodes the image in the given format into a byte array through an in-memory buffer; if saving
// fails the array stays empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A solid 16 by 12 picture; its size is what the rewritten uploads must still decode to.
QImage sample()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// A JPEG carrying an EXIF block (with a text a reader could trace) right after its start marker.
QByteArray jpegWithExif()
{
    const QByteArray jpeg = encoded(sample(), "JPEG");
    QByteArray exif = QByteArrayLiteral("Exif\0\0MM\0*\0\0\0\x08\0\0GPS-SECRET-LOCATION");
    // A JPEG segment's length field counts its own two bytes and the data but not the two marker
    // bytes, so data of N bytes gives a length of N + 2.
    const int length = int(exif.size()) + 2;
    QByteArray segment = QByteArrayLiteral("\xff\xe1");
    // The length goes in as two bytes, high byte first, between the marker and the data.
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    // The first two bytes of the encoded file are its start marker; the new segment goes in after
    // them and the rest of the encoded JPEG follows unchanged.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Bytes appended after a picture in the upload tests; the served file is checked to hold neither
// its first four bytes nor its markup.
const QByteArray payload =
    QByteArrayLiteral("PK\x03\x04<html><script>alert(document.cookie)</script></html>");

// True when none of the group or other read, write or execute bits is set; the owner's bits are
// not looked at, so callers check that the path exists before relying on the result.
bool ownerOnly(const QString &path)
{
    const auto permissions = QFileInfo(path).permissions();
    return !(permissions &
             (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

} // namespace

// Most tests share one default devserver through m_server; tests that stop, restart or start it
// with other options create a DevServer of their own.
class TestDevServerRobustness : public QObject
{
    Q_OBJECT

private:
    // Shared server started in initTestCase and used by the tests that need no options of their
    // own.
    std::unique_ptr<DevServer> m_server;
    // Counter behind phone(); it only grows, so numbers are not reused within one run.
    int m_nextPhone = 0;

    // Gives "07" followed by 20000000 plus the next counter value: the first call returns
    // "0720000001", the second "0720000002".
    QString phone() { return QStringLiteral("07%1").arg(20000000 + ++m_nextPhone); }

    // The picture at path with its headers, which the client helper does not keep.
    static std::pair<RawAnswer, QByteArray> fetchWithSniffing(DevServer &server,
                                                              const QString &path)
    {
        // Sends a plain GET without a session and waits up to 20 seconds; a reply that has not
        // finished by then leaves the status as 0.
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(server.url(path)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(20000);
        RawAnswer answer;
        // The status attribute is read before the body and the header are taken, all while the
        // reply still exists.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        const QByteArray sniffing = reply->rawHeader("X-Content-Type-Options");
        // The header value has already been copied out, so deleting the reply here does not affect
        // what is returned.
        delete reply;
        return {answer, sniffing};
    }

    // Reads the stored picture name from the first object of the profile answer; an empty string
    // comes back when there is no profile or no image field.
    QString profilePicture(const QString &phone)
    {
        return m_server->get(QStringLiteral("getprofile.php"), {{"phone", phone}})
            .array()
            .first()
            .toObject()
            .value(QStringLiteral("image"))
            .toString();
    }

private slots:
    void initTestCase()
    {
        // Default options: no seed, so each test creates the accounts and groups it uses.
        m_server = std::make_unique<DevServer>();
        QVERIFY(m_server->started());
    }

    // A login's PIN hash at its real cost is under way when a read of the group home is sent on
    // another connection: the read is answered first. With the hash inside the service's lock
    // the read would wait for it. The same holds for the rendering of a report.
    void slowWorkDoesNotHoldUpReads_data()
    {
        QTest::addColumn<bool>("report");
        QTest::newRow("login") << false;
        QTest::newRow("report") << true;
    }

    // Starts a login or a report on one connection and, while it is in progress, reads the group
    // home on another; the read must come back while the slow reply has not yet finished.
    void slowWorkDoesNotHoldUpReads()
    {
        QFETCH(bool, report);
        // The demo PIN is hashed at the cost the service uses for real PINs.
        DevServer server;
        // The constructor starts the server, so it is stopped first; the real hashing cost has to
        // be set before the start that follows.
        server.stop();
        server.setFastHash(false);
        // The demo seed supplies the administrator and the group used below, and the PIN "1234"
        // that the login expects to pass with code 1.
        QVERIFY(server.start({QStringLiteral("--seed"), QStringLiteral("demo")}));
        const QString demoAdmin = QStringLiteral("0712345678");
        const QString demoGroup = QStringLiteral("48213");

        // Logged in before the slow request starts: the read below goes in this session.
        const QString token = server.login(demoAdmin);
        QVERIFY(!token.isEmpty());
        server.actAs(demoAdmin);

        QNetworkAccessManager network;
        QNetworkReply *slow = nullptr;
        if (report) {
            // The fields are those the client's report address carries; with useFilter "false" the
            // empty dates are not applied.
            QNetworkRequest reportRequest(server.url(QStringLiteral("report.php"), {{"position", "1"},
                                                                          {"groupCode", demoGroup},
                                                                          {"phone", demoAdmin},
                                                                          {"title", ""},
                                                                          {"description", ""},
                                                                          {"useFilter", "false"},
                                                                          {"type", "report"},
                                                                          {"startDate", ""},
                                                                          {"endDate", ""},
                                                                          {"selectedMember", ""},
                                                                          {"allevents", "true"},
                                                                          {"group", "true"},
                                                                          {"selEvent", ""}}));
            // The report goes in the administrator's session through a bearer header on this
            // separate network manager, apart from the client helper.
            reportRequest.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            slow = network.get(reportRequest);
        } else {
            QNetworkRequest request(server.url(QStringLiteral("login.php")));
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
            // A form-encoded login with the demo PIN; this is the request whose PIN hashing runs
            // at full cost.
            slow = network.post(request, QByteArrayLiteral("phone=0712345678&password=1234&key="));
        }
        QSignalSpy slowDone(slow, &QNetworkReply::finished);
        // A GET has no body to report progress on, so the report case waits a fixed 100 ms, while
        // the login case waits until its body is sent or it has already finished.
        QSignalSpy sent(slow, &QNetworkReply::uploadProgress);
        // Let the slow request reach the service before the read starts (a head start, not a
        // measurement: a read that overtook it would only make this pass without proof).
        if (report)
            QTest::qWait(100);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty() || !slowDone.isEmpty(), 20000);

        // The read runs through the client helper while the slow reply is still pending on the
        // other manager.
        const auto read = server.get(QStringLiteral("dashboard.php"), {{"groupCode", demoGroup}});
        QCOMPARE(read.status, 200);
        // An empty slowDone means the slow request had not finished when the read's answer
        // arrived.
        QVERIFY2(slowDone.isEmpty(), "the read waited for the slow request");

        // wait only sees a new emission, so the OR also accepts a finish recorded before the call.
        QVERIFY(slowDone.wait(60000) || !slowDone.isEmpty());
        QCOMPARE(slow->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QByteArray body = slow->readAll();
        // A finished report is a PDF; a finished login answers code 1.
        if (report)
            QVERIFY(body.startsWith("%PDF"));
        else
            QCOMPARE(QJsonDocument::fromJson(body).object().value(QStringLiteral("code")).toInt(),
                     1);
        // The slow reply is deleted by hand before the network manager goes out of scope.
        delete slow;
    }

    // Codes are handed out until none is left; then creating a group is refused plainly and
    // nothing is written.
    void groupCodesRunOutWithAPlainRefusal()
    {
        // With a code space of 3 the test expects exactly the codes 10000, 10001 and 10002, one
        // per group.
        DevServer server({QStringLiteral("--group-code-space"), QStringLiteral("3")});
        QVERIFY(server.started());
        const QString admin = server.signUp(QStringLiteral("0711000001"), QStringLiteral("Amani"),
                                            QStringLiteral("Kip"));
        QSet<QString> codes;
        for (int i = 0; i < 3; ++i) {
            const QString code = server.createGroup(admin, QStringLiteral("Group %1").arg(i));
            QVERIFY2(QStringList({"10000", "10001", "10002"}).contains(code), qPrintable(code));
            codes.insert(code);
        }
        // Three distinct entries in the set show that no code was handed out twice.
        QCOMPARE(codes.size(), 3);

        // The snapshot taken before the fourth creation must equal the one taken after it, so the
        // refusal wrote nothing that the snapshot covers.
        const auto before = server.snapshot();
        const auto refused = server.post(
            QStringLiteral("creategroup.php"),
            {{"groupCreator", admin}, {"groupName", "One Too Many"}, {"groupSize", "5"}});
        // The refusal is an ordinary 200 answer with code 0 and a message, not an HTTP error
        // status.
        QCOMPARE(refused.status, 200);
        QCOMPARE(refused.code(), 0);
        QCOMPARE(refused.message(), QStringLiteral("No free group code is left."));
        QCOMPARE(server.snapshot(), before);
    }

    // A transaction the ledger cannot place (its owner's account is gone) is answered as not
    // found, and the service goes on serving.
    void paymentCodeForAnUnlistedTransactionIsRefused()
    {
        // Records a contribution through the full creation form, then reads its id back from the
        // creator's personal list, where it is the only entry.
        auto &s = *m_server;
        const QString admin = s.signUp(phone(), QStringLiteral("Baraka"), QStringLiteral("Oduya"));
        const QString code = s.createGroup(admin, QStringLiteral("Orphans"));
        QCOMPARE(
            s.post(QStringLiteral("createloantransaction.php"), {{"for", admin},
                                                                 {"createdby", admin},
                                                                 {"amount", "300"},
                                                                 {"type", "Contribution Payment"},
                                                                 {"contributionEvent", ""},
                                                                 {"description", "x"},
                                                                 {"othernumber", admin},
                                                                 {"code", ""},
                                                                 {"loanid", ""},
                                                                 {"groupCode", code},
                                                                 {"guarantor", " "},
                                                                 {"guarantor_approval", "0"},
                                                                 {"guaranteed_amount", "0"}})
                .code(),
            1);
        const QString tid = s.get(QStringLiteral("alltransactions.php"),
                                  {{"groupCode", code}, {"phone", admin}, {"scope", "personal"}})
                                .array()
                                .first()
                                .toObject()
                                .value(QStringLiteral("t_id"))
                                .toString();
        QVERIFY(!tid.isEmpty());
        {
            // A second, named connection writes straight to the server's database file; the block
            // ends before removeDatabase so that no QSqlDatabase copy of the connection is still
            // alive when it is removed.
            auto writer =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            writer.setDatabaseName(s.dbPath());
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            // Moves the transaction to a phone that has no account, so the service can no longer
            // place its owner.
            QVERIFY(query.exec(
                QStringLiteral("UPDATE transactions SET phone = '0799999999' WHERE id = %1")
                    .arg(tid.toLongLong())));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));

        const auto answer = s.post(QStringLiteral("submitcodetransaction.php"),
                                   {{"transactionID", tid}, {"mpesacode", "QWE123RTY"}});
        // The answer is code 0 with a message naming the id, the same message as for an id that
        // does not exist.
        QCOMPARE(answer.code(), 0);
        QCOMPARE(answer.message(), QStringLiteral("No transaction has the id %1.").arg(tid));
        // A later read still answered with 200 shows the service kept serving after the refusal.
        QCOMPARE(s.get(QStringLiteral("dashboard.php"), {{"groupCode", code}}).status, 200);
    }

    // What is uploaded is decoded and written afresh: metadata and anything hidden after the
    // picture are gone, and pictures are served with no room for type guessing.
    void uploadedPicturesAreRewritten_data()
    {
        // Each row gives the uploaded bytes, the extension the stored name must end with and the
        // size the served picture must decode to.
        QTest::addColumn<QByteArray>("upload");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QSize>("size");

        QTest::newRow("jpeg with exif and a trailing archive")
            << jpegWithExif() + payload << QStringLiteral(".jpg") << sample().size();
        QTest::newRow("png with a trailing page")
            << encoded(sample(), "PNG") + payload << QStringLiteral(".png") << sample().size();
        // Qt reads GIF but does not write it: a one-pixel GIF by hand.
        QTest::newRow("gif becomes png")
            << QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c0000"
                                   "0000010001000002024401003b") +
                   payload
            << QStringLiteral(".png") << QSize(1, 1);
    }

    // Uploads each row under the name "me.jpg" and checks what is served back: the stored name's
    // extension follows the decoded content rather than the uploaded name, the nosniff header is
    // present, none of the metadata or appended bytes remain, and the picture still decodes at the
    // expected size.
    void uploadedPicturesAreRewritten()
    {
        QFETCH(QByteArray, upload);
        QFETCH(QString, extension);
        QFETCH(QSize, size);
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Imani"), QStringLiteral("Wekesa"));
        const auto stored = s.upload(QStringLiteral("updateimage.php"), upload,
                                     QStringLiteral("me.jpg"), {{"phone", p}});
        // Code 1 means the upload was accepted and stored.
        QCOMPARE(stored.code(), 1);
        const QString name = profilePicture(p);
        QVERIFY2(name.endsWith(extension), qPrintable(name));

        // The stored file is fetched at profilepics/ plus its name, without a session, through the
        // helper that keeps the header.
        const auto [served, sniffing] = fetchWithSniffing(s, QStringLiteral("profilepics/") + name);
        QCOMPARE(served.status, 200);
        QCOMPARE(sniffing, QByteArrayLiteral("nosniff"));
        QVERIFY(!served.body.contains("Exif"));
        QVERIFY(!served.body.contains("GPS-SECRET"));
        QVERIFY(!served.body.contains("<html"));
        QVERIFY(!served.body.contains("PK\x03\x04"));
        // A JPEG that begins with its start marker and ends with its end marker has nothing
        // appended after the picture.
        if (extension == QLatin1String(".jpg"))
            QVERIFY(served.body.startsWith("\xff\xd8") && served.body.endsWith("\xff\xd9"));
        // QImage guesses the format from the bytes, so this also shows the served bytes are a
        // picture of the declared kind.
        const QImage image = QImage::fromData(served.body);
        QCOMPARE(image.size(), size);
    }

    // Bytes that are text or only begin like a picture must be refused as unsupported media.
    void undecodablePicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("upload");
        QTest::newRow("text") << QByteArrayLiteral("<?php system($_GET['c']); ?>");
        QTest::newRow("jpeg start, then nothing of a picture")
            << QByteArrayLiteral("\xff\xd8\xff\xe0") + payload;
        QTest::newRow("png signature only") << QByteArrayLiteral("\x89PNG\r\n\x1a\n") + payload;
    }

    void undecodablePicturesAreRefused()
    {
        QFETCH(QByteArray, upload);
        auto &s = *m_server;
        const QString p = s.signUp(phone(), QStringLiteral("Neema"), QStringLiteral("Chebet"));
        const auto before = s.snapshot();
        // The number of files in the picture folder before the upload; afterwards it must be the
        // same, so a refused upload leaves no file behind.
        const int filesBefore =
            QDir(s.filesDir() + QStringLiteral("/profilepics")).entryList(QDir::Files).size();
        const auto answer = s.upload(QStringLiteral("updateimage.php"), upload,
                                     QStringLiteral("me.jpg"), {{"phone", p}});
        // A 415 answer together with an unchanged snapshot and file count shows the refusal wrote
        // nothing.
        QCOMPARE(answer.status, 415);
        QVERIFY(!answer.message().isEmpty());
        QCOMPARE(s.snapshot(), before);
        QCOMPARE(QDir(s.filesDir() + QStringLiteral("/profilepics")).entryList(QDir::Files).size(),
                 filesBefore);
    }

    // A PIN or code in the address is refused before anything reads it, and never logged.
    void secretsInTheQueryAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("secretField");

        QTest::newRow("sign-up PIN") << "create_account.php"
                                     << "password";
        // The capitalised field name shows the check matches names regardless of case.
        QTest::newRow("login PIN, other case") << "login.php"
                                               << "Password";
        QTest::newRow("reset PIN") << "passwordrecover.php"
                                   << "newPIN";
        QTest::newRow("reset code") << "passwordrecover.php"
                                    << "OTP";
        QTest::newRow("PIN change") << "updatepassword.php"
                                    << "password";
    }

    void secretsInTheQueryAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, secretField);
        auto &s = *m_server;
        const QString p = phone();
        // A distinctive value, so finding it in the log can only mean it was logged.
        const QString secret = QStringLiteral("864209");
        // One body serves every listed endpoint; each reads the fields it needs, and the secret
        // goes only in the query part of the address.
        const Fields body{{"fname", "Tumaini"},
                          {"lname", "Achieng"},
                          {"phone", p},
                          {"email", ""},
                          {"key", ""},
                          {"memberID", ""},
                          {"resetOption", "1"},
                          {"emailORPassword", p},
                          {"category", "password"}};
        const auto before = s.snapshot();
        // The third argument carries the query fields, so the secret is in the address while the
        // body stays as above.
        const auto answer = s.post(path, body, {{secretField, secret}});
        // Status 400 with code 0, an unchanged snapshot and a log without the secret together show
        // the request was refused before anything was done with it.
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.code(), 0);
        QCOMPARE(s.snapshot(), before);
        QVERIFY(!s.log().contains(secret.toUtf8()));

        // The same fields in the body are served as usual.
        if (path == QLatin1String("create_account.php")) {
            // Only sign-up is repeated with the PIN in the body; its phone is still unused,
            // because the refused request wrote nothing.
            const auto accepted = s.post(path, body + Fields{{secretField, secret}});
            QCOMPARE(accepted.code(), 1);
        }
    }

    // The database, its journal files and the picture folders are for the owner alone, also
    // when an earlier run left them readable by others.
    void filesAreForTheOwnerOnly()
    {
        // A server of its own, since this test stops it, changes its file permissions and starts
        // it again.
        DevServer server;
        QVERIFY(server.started());
        const QString p = server.signUp(QStringLiteral("0711000002"), QStringLiteral("Jabari"),
                                        QStringLiteral("Mutua"));
        // Uploading a picture makes the picture folder exist, so it can be checked with the
        // others.
        QCOMPARE(server
                     .upload(QStringLiteral("updateimage.php"), encoded(sample(), "PNG"),
                             QStringLiteral("me.png"), {{"phone", p}})
                     .code(),
                 1);
        // The database file, its "-wal" and "-shm" companion files and the picture folder must all
        // exist and carry no group or other permissions.
        const QStringList paths{server.dbPath(), server.dbPath() + QStringLiteral("-wal"),
                                server.dbPath() + QStringLiteral("-shm"),
                                server.filesDir() + QStringLiteral("/profilepics")};
        for (const QString &path : paths) {
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            QVERIFY2(ownerOnly(path), qPrintable(path));
        }

        server.stop();
        // While the server is stopped the database is made readable by group and others, standing
        // in for a file left readable by an earlier run.
        QVERIFY(QFile::setPermissions(server.dbPath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(!ownerOnly(server.dbPath()));
        // After the restart a sign-up writes to the database, so its companion files exist again
        // before they are checked.
        QVERIFY(server.start());
        server.signUp(QStringLiteral("0711000003"), QStringLiteral("Zuri"),
                      QStringLiteral("Mutua"));
        // Only the three database paths are checked again, since the folder's permissions were not
        // changed.
        for (const QString &path : paths.mid(0, 3)) {
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            QVERIFY2(ownerOnly(path), qPrintable(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestDevServerRobustness)
#include "tst_robustness.moc"
