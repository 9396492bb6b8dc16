#include "appfonts.h"
#include "fixtures.h"
#include "screenscene.h"
#include "scriptedserver.h"
#include "theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

const QString phone = QStringLiteral("0712345678");
const QString code = QStringLiteral("48213");

// The named style of the theme, as views reach it.
QObject *styleOf(ScreenScene &scene, const char *name)
{
    auto *theme =
        scene.engine().singletonInstance<ThemeProvider *>(qmlTypeId("Kovalo", 1, 0, "Theme"));
    return theme ? theme->property(name).value<QObject *>() : nullptr;
}

QByteArray groupList(const QString &name, const QString &members)
{
    const QJsonObject group{{"groupCode", code},
                            {"groupName", name},
                            {"groupImage", "logo.png"},
                            {"groupMembers", members},
                            {"groupCreateDate", "2023-04-01 09:30:00"},
                            {"userRole", "1"},
                            {"userActive", "1"}};
    return QJsonDocument(QJsonArray{group}).toJson(QJsonDocument::Compact);
}

void storeOpenGroup(const QString &name)
{
    Group group;
    group.groupCode = code;
    group.groupName = name;
    group.userRole = QStringLiteral("1");
    group.userActive = QStringLiteral("1");
    group.groupImage = QStringLiteral("logo.png");
    Session::instance().openGroup(group);
}

// What a text item shows and how it reads it, for comparing with plainly(expected).
QString shown(const QQuickItem *text)
{
    if (!text)
        return QStringLiteral("(no such text)");
    return QStringLiteral("%1 [format %2]")
        .arg(text->property("text").toString())
        .arg(text->property("textFormat").toInt());
}

QString plainly(const QString &text)
{
    return QStringLiteral("%1 [format %2]").arg(text).arg(int(Qt::PlainText));
}

bool askedFor(const ScriptedServer &server, const QByteArray &path)
{
    for (const RecordedRequest &request : server.requests()) {
        if (request.path.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// Names come from other members and from the service: on screen they are text, never markup,
// and a picture named in them is never fetched.
class TestGroupViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;

    // The row's text with the scripted server's address put in, so that a fetched picture
    // would show up among its requests.
    [[nodiscard]] QString injected(const QString &text) const
    {
        return QString(text).replace(QStringLiteral("ORIGIN"), m_server->origin());
    }

    // The screen has drawn and fetched its own pictures: anything its texts asked for would
    // have been asked for by now.
    void settle(const QByteArray &picturePath) const
    {
        QVERIFY(QTest::qWaitFor([&] { return askedFor(*m_server, picturePath); }, 5000));
        QTest::qWait(200);
    }

    static void markup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("picture") << "<img src=\"ORIGIN/t.png\">";
        QTest::newRow("entity") << "&amp;";
    }

private slots:
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("usageStatistics.php", Reply::json(200, "{}"));
        m_server->route("dashboard.php", Reply::json(200, "[]"));
        m_server->route("getgroups.php", Reply::json(200, "[]"));
    }

    void cleanup() { m_server.reset(); }

    void groupListShowsNamesLiterally_data() { markup_data(); }

    void groupListShowsNamesLiterally()
    {
        QFETCH(QString, text);
        const QString raw = injected(text);
        m_server->route("getgroups.php", Reply::json(200, groupList(raw, raw)));

        ScreenScene scene;
        QVERIFY(scene.load("MyGroups"));
        QTRY_VERIFY(scene.item(QStringLiteral("groupCard_") + code));
        QQuickItem *card = scene.item(QStringLiteral("groupCard_") + code);
        QCOMPARE(shown(findItem(card, QStringLiteral("groupNameText"))), plainly(raw.toUpper()));
        // Not a number of members: the label keeps the service's text.
        QCOMPARE(shown(findItem(card, QStringLiteral("membersText"))),
                 plainly(raw + QStringLiteral(" MEMBER")));
        settle("/kovaloapi/chamaimages/logo.png");
        QVERIFY(!askedFor(*m_server, "/t.png"));
    }

    void groupHomeShowsItsNameLiterally_data() { markup_data(); }

    void groupHomeShowsItsNameLiterally()
    {
        QFETCH(QString, text);
        const QString raw = injected(text);
        storeOpenGroup(raw);

        ScreenScene scene;
        QVERIFY(scene.load("Home"));
        QTRY_COMPARE(scene.item(QStringLiteral("headerTitle"))->property("text").toString(), raw);
        QCOMPARE(shown(scene.item(QStringLiteral("headerTitle"))), plainly(raw));
        settle("/kovaloapi/profilepics/jane.png");
        QVERIFY(!askedFor(*m_server, "/t.png"));
    }

    // A tile's name and its amount are set apart, and the header and the logo are drawn over
    // the lighter accent colour rather than the primary colour again.
    void tilesAndAccents()
    {
        m_server->route("getgroups.php",
                        Reply::json(200, groupList(QStringLiteral("Umoja"), QStringLiteral("3"))));
        ScreenScene list;
        QVERIFY(list.load("MyGroups"));
        QTRY_VERIFY(list.item(QStringLiteral("groupLogo")));
        QCOMPARE(list.item(QStringLiteral("groupLogo"))->property("fill").value<QColor>(),
                 ThemeProvider::priAccentColor());

        storeOpenGroup(QStringLiteral("Umoja"));
        ScreenScene home;
        QVERIFY(home.load("Home"));
        QTRY_VERIFY(home.item(QStringLiteral("tile_1")));
        auto *tile = home.item(QStringLiteral("tile_1"));
        const auto styleIn = [tile](const char *name) {
            QQuickItem *text = findItem(tile, QString::fromLatin1(name));
            return text ? text->property("textStyle").value<QObject *>() : nullptr;
        };
        QCOMPARE(styleIn("tileTitle"), styleOf(home, "labelPriSmallColorText"));
        QCOMPARE(styleIn("tileValue"), styleOf(home, "smallAccentText"));

        QQmlExpression stops(qmlContext(home.item(QStringLiteral("homeStrip"))),
                             home.item(QStringLiteral("homeStrip")),
                             QStringLiteral("[gradient.stops[0].color, gradient.stops[1].color]"));
        const QVariantList colours = stops.evaluate().toList();
        QCOMPARE(colours.size(), 2);
        QCOMPARE(colours.at(0).value<QColor>(), ThemeProvider::priColor());
        QCOMPARE(colours.at(1).value<QColor>(), ThemeProvider::priAccentColor());
    }
};

QTEST_MAIN(TestGroupViews)
#include "tst_groupviews.moc"
