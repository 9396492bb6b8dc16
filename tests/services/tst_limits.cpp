#include "capture.h"
#include "endpoints.h"
#include "group.h"
#include "scriptedserver.h"
#include "webservice.h"

#include <QTest>

#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

// The highest resident memory of this process so far, in bytes.
qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

QByteArray emptyObjects(qsizetype size)
{
    QByteArray body;
    body.reserve(size);
    body += '[';
    while (body.size() + 4 < size)
        body += "{},";
    body += "{}]";
    return body;
}

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void init() { Webservice::resetSettings(); }
    void cleanupTestCase() { Webservice::resetSettings(); }

    // Millions of empty records must not be made from a few bytes each: the list is refused,
    // or read within a few times the memory of its text.
    void manyTinyRecordsStayWithinMemory()
    {
        constexpr qsizetype size = 16 * 1024 * 1024;
        const QByteArray body = emptyObjects(size);
        QCOMPARE(body.size(), size);
        const qint64 before = peakResidentBytes();
        const Result<QList<Group>> groups = Group::listFromJson(body);
        const qint64 grown = peakResidentBytes() - before;
        if (groups.ok())
            QVERIFY(!groups.value().isEmpty());
        else
            QCOMPARE(groups.failure().kind, Failure::Kind::BadBody);
        QVERIFY2(grown < 8 * size, qPrintable(QStringLiteral("grew by %1 MiB").arg(grown >> 20)));
    }

    // A list of real records as large as the service could send still reads.
    void realRecordsStillRead()
    {
        QByteArray body = "[";
        for (int i = 0; i < 5000; ++i)
            body += "{\"groupCode\":\"" + QByteArray::number(10000 + i) +
                    "\",\"groupName\":\"Group\",\"userRole\":\"member\",\"userActive\":\"1\"},";
        body.back() = ']';
        const Result<QList<Group>> groups = Group::listFromJson(body);
        QVERIFY(groups.ok());
        QCOMPARE(groups.value().size(), 5000);
    }

    // Bytes that keep arriving keep the idle limit away; the overall deadline still ends it.
    void dripEndsAtTheDeadline()
    {
        Webservice::setTransferTimeout(30s);
        Webservice::setRequestDeadline(1s);
        ScriptedServer server;
        server.useAsService();
        server.route("getgroups.php",
                     Reply::drip("[{\"groupCode\":\"12345\",\"groupName\":\"Slow\"}]", 300));
        QObject context;
        Capture<QList<Group>> groups;
        Endpoints::send(Endpoints::getGroups(QStringLiteral("0712345678")), &context,
                        groups.callback());
        QVERIFY(groups.wait(20000));
        QVERIFY(!groups.ok());
        QCOMPARE(groups.failure().kind, Failure::Kind::TooSlow);
        QCOMPARE(groups.calls(), 1);
    }

    // A document may take its announced size at the slowest rate, and never less than the
    // request deadline: a slow large download is awaited, a slow one without a size is not.
    void downloadDeadlineFollowsTheAnnouncedSize_data()
    {
        QTest::addColumn<qint64>("slowestRate");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("ok");
        // 20 bytes, one every 150 ms, against a 1 s request deadline.
        QTest::newRow("size at the slowest rate outlasts the deadline") << 1LL << true << true;
        QTest::newRow("size at the slowest rate within the deadline")
            << qint64(1024 * 1024) << true << false;
        QTest::newRow("no size announced") << 1LL << false << false;
    }

    void downloadDeadlineFollowsTheAnnouncedSize()
    {
        QFETCH(qint64, slowestRate);
        QFETCH(bool, announced);
        QFETCH(bool, ok);
        Webservice::setTransferTimeout(30s);
        Webservice::setRequestDeadline(1s);
        Webservice::setSlowestDownloadRate(slowestRate);
        const QByteArray body = "%PDF-1.4 slow report";
        Reply reply = Reply::drip(body, 150);
        if (!announced)
            reply.withoutLength();
        ScriptedServer server;
        server.useAsService();
        server.route("report.php", reply);
        QObject context;
        Capture<QByteArray> document;
        Webservice::download(Endpoints::report({}).url(), &context, {}, document.callback());
        QVERIFY(document.wait(30000));
        QCOMPARE(document.calls(), 1);
        QCOMPARE(document.ok(), ok);
        if (ok)
            QCOMPARE(document.value(), body);
        else
            QCOMPARE(document.failure().kind, Failure::Kind::TooSlow);
    }
};

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
