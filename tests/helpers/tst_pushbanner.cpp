#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "pushmessaging.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// The push client the application uses, for as long as the root lives.
struct PushInstance
{
    explicit PushInstance(PushMessaging *messaging) { PushMessaging::setInstance(messaging); }
    ~PushInstance() { PushMessaging::setInstance(nullptr); }
    PushInstance(const PushInstance &) = delete;
    PushInstance &operator=(const PushInstance &) = delete;
};

// The application root, started with the given push client as the app's instance (the base
// that sets it comes first, so it is in place before the root loads).
class Root : private PushInstance, public AppRoot
{
public:
    explicit Root(PushMessaging *messaging) : PushInstance(messaging) {}
};

} // namespace

class TestPushBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::registerFonts(); }

    void foregroundMessageShowsBanner_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("notification") << "Contribution"
                                      << "Your contribution was approved";
        QTest::newRow("no title") << ""
                                  << "Your contribution was approved";
        QTest::newRow("no body") << "Contribution"
                                 << "";
        QTest::newRow("data only") << ""
                                   << "";
        // The message is the sender's text, never markup: a picture in it must not load.
        QTest::newRow("markup") << "<b>Fines</b> &amp;"
                                << "<img src=\"http://203.0.113.9/t.png\">";
    }

    void foregroundMessageShowsBanner()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);

        Fixtures::PushDouble push;
        Root root(&push);
        QVERIFY(root.window());
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        // Made when the first message arrives.
        QVERIFY(!root.find<QObject>(QStringLiteral("pushBanner")));

        push.deliver(title, body);
        QObject *banner = nullptr;
        QTRY_VERIFY((banner = root.find<QObject>(QStringLiteral("pushBanner"))));
        QTRY_VERIFY(banner->property("opened").toBool());
        auto *titleLine = root.find(QStringLiteral("pushBannerTitle"));
        auto *bodyLine = root.find(QStringLiteral("pushBannerBody"));
        QVERIFY(titleLine && bodyLine);
        QCOMPARE(titleLine->property("text").toString(), title);
        QCOMPARE(bodyLine->property("text").toString(), body);
        QCOMPARE(titleLine->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(bodyLine->property("textFormat").toInt(), int(Qt::PlainText));
        // An empty part still takes its line.
        QVERIFY(titleLine->height() > 0);
        QVERIFY(bodyLine->height() > 0);
        QVERIFY(bodyLine->y() >= titleLine->y() + titleLine->height());
    }

    void absentMessagingNeverShowsBanner()
    {
        AbsentPushMessaging absent;
        Root root(&absent);
        QVERIFY(root.window());
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        // Even a message that somehow arrives is not subscribed to: no banner is made.
        emit absent.foregroundMessage(QStringLiteral("Contribution"), QStringLiteral("approved"));
        QTest::qWait(50);
        QVERIFY(!root.find<QObject>(QStringLiteral("pushBanner")));
    }
};

QTEST_MAIN(TestPushBanner)
#include "tst_pushbanner.moc"
