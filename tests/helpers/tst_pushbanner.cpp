#include "appfonts.h"
#include "pushmessaging.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// Stands in for the phone's push client: it is available and delivers what the test says.
class PushDouble final : public PushMessaging
{
    Q_OBJECT
public:
    using PushMessaging::PushMessaging;
    [[nodiscard]] bool available() const override { return true; }
    void requestToken() override {}
    void deliver(const QString &title, const QString &body) { emit foregroundMessage(title, body); }
};

// The application root, started with the given push client as the app's instance.
class Root
{
public:
    explicit Root(PushMessaging *messaging)
    {
        PushMessaging::setInstance(messaging);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.load(QUrl(QStringLiteral("qrc:/Kovalo/Main.qml")));
    }
    ~Root() { PushMessaging::setInstance(nullptr); }
    Root(const Root &) = delete;
    Root &operator=(const Root &) = delete;

    QQuickWindow *window() const
    {
        const auto roots = m_engine.rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    }

    QObject *find(const QString &name) const
    {
        if (auto *found = window()->findChild<QObject *>(name))
            return found;
        return window()->contentItem()->findChild<QObject *>(name);
    }

private:
    QQmlApplicationEngine m_engine;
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

        PushDouble push;
        Root root(&push);
        QVERIFY(root.window());
        QVERIFY(QTest::qWaitForWindowExposed(root.window()));
        auto *banner = root.find(QStringLiteral("pushBanner"));
        QVERIFY(banner);
        QVERIFY(!banner->property("visible").toBool());

        push.deliver(title, body);
        QTRY_VERIFY(banner->property("opened").toBool());
        auto *titleLine = qobject_cast<QQuickItem *>(root.find(QStringLiteral("pushBannerTitle")));
        auto *bodyLine = qobject_cast<QQuickItem *>(root.find(QStringLiteral("pushBannerBody")));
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
        auto *banner = root.find(QStringLiteral("pushBanner"));
        QVERIFY(banner);

        // Even a message that somehow arrives is not subscribed to.
        emit absent.foregroundMessage(QStringLiteral("Contribution"), QStringLiteral("approved"));
        QTest::qWait(50);
        QVERIFY(!banner->property("visible").toBool());
        QVERIFY(!banner->property("opened").toBool());
    }
};

QTEST_MAIN(TestPushBanner)
#include "tst_pushbanner.moc"
