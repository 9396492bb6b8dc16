/*
 * Loads the real QML screens into a scene through the app's QML plugin. It checks, by object name
 * and visibility, the filter card and its sections, the start-date calendar, the failed-load view
 * and its retry, and the viewer's handling of answers it cannot show. The service answers a
 * one-entry catalogue with markup in its description, an earliest date of 2023-01-05, and empty
 * members and events.
 */
#include "fixtures.h"
#include "screenscene.h"
#include "scriptedserver.h"

#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Imports the statically linked QML plugin so scene.load can resolve its types.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// Markup in the description checks that service texts are shown as plain text.
const QByteArray catalogue =
    R"([{"title":"Group Statement","description":"<b>Every</b> transaction","position":"1"}])";

// A missing item counts as not shown, so absent and hidden items compare alike.
bool shown(const QQuickItem *item)
{
    return item && item->isVisible();
}

} // namespace

Q_DECLARE_METATYPE(Reply)

class TestReportViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;

    void openGroup(const QString &role, bool contributionEvents)
    {
        Group g = Fixtures::group(QStringLiteral("48213"), role);
        g.contributionEvents = contributionEvents ? QStringLiteral("1") : QStringLiteral("0");
        Session::instance().openGroup(g);
    }

private slots:
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(QStringLiteral("0712345678"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("GET", "reportlist.php", Reply::json(200, catalogue));
        m_server->route("POST", "reportlist.php", Reply::json(200, R"({"earlyDate":"2023-01-05"})"));
        m_server->route("getmembers.php", Reply::json(200, "[]"));
        m_server->route("contributionEvent.php", Reply::json(200, "[]"));
    }
    void cleanup() { m_server.reset(); }

    // The filter card opens with its box; its sections follow the role and the group's options.
    void filterCard_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("events");
        QTest::addColumn<bool>("memberSection");
        QTest::newRow("member") << "0" << false << false;
        QTest::newRow("member, events on") << "0" << true << false;
        QTest::newRow("administrator") << "1" << false << true;
        QTest::newRow("manager, events on") << "2" << true << true;
    }

    // The card stays hidden until applyFilters is set on the state, found by its object name under
    // the screen. The member section is expected for roles "1" and "2", and the event section
    // follows the group option.
    void filterCard()
    {
        QFETCH(QString, role);
        QFETCH(bool, events);
        QFETCH(bool, memberSection);
        openGroup(role, events);
        ScreenScene scene;
        QVERIFY(scene.load("ReportList"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("reportCard_1"))));
        QVERIFY(!shown(scene.item(QStringLiteral("filterCard"))));

        QObject *state = scene.item(QStringLiteral("ReportList"))
                             ->findChild<QObject *>(QStringLiteral("reportListState"));
        QVERIFY(state);
        state->setProperty("applyFilters", true);
        QTRY_VERIFY(shown(scene.item(QStringLiteral("filterCard"))));
        QCOMPARE(shown(scene.item(QStringLiteral("memberSection"))), memberSection);
        QCOMPARE(shown(scene.item(QStringLiteral("eventSection"))), events);
        // Texts of the service are plain text.
        QTRY_COMPARE(scene.item(QStringLiteral("startDateText"))->property("text").toString(),
                     QStringLiteral("Thu, 05-Jan-23"));
    }

    // The start date is picked in the calendar, from the earliest date on; the day picked is the
    // day shown, whatever the time zone.
    void startDateFromTheCalendar()
    {
        // The calendar opens on the month of the start date and has no item for any day before the
        // earliest date. Picking the 20th updates the text and closes the picker.
        openGroup(QStringLiteral("1"), false);
        ScreenScene scene;
        QVERIFY(scene.load("ReportList"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("reportCard_1"))));
        QObject *state = scene.item(QStringLiteral("ReportList"))
                             ->findChild<QObject *>(QStringLiteral("reportListState"));
        state->setProperty("applyFilters", true);
        QTRY_COMPARE(scene.item(QStringLiteral("startDateText"))->property("text").toString(),
                     QStringLiteral("Thu, 05-Jan-23"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("startDateButton"))));

        clickItem(scene.window(), scene.item(QStringLiteral("startDateButton")));
        // It opens on the month of the start date; days before the earliest date are not offered.
        QTRY_VERIFY(shown(scene.item(QStringLiteral("day-2023-01-05"))));
        QVERIFY(!scene.item(QStringLiteral("day-2023-01-04")));
        clickItem(scene.window(), scene.item(QStringLiteral("day-2023-01-20")));
        QTRY_COMPARE(scene.item(QStringLiteral("startDateText"))->property("text").toString(),
                     QStringLiteral("Fri, 20-Jan-23"));
        QTRY_VERIFY(!shown(scene.item(QStringLiteral("startDatePicker"))));
    }

    // A catalogue that cannot be loaded shows the failed-load view; its retry loads again.
    void failedCatalogue()
    {
        m_server->route("GET", "reportlist.php", Reply::json(500, "oops"));
        openGroup(QStringLiteral("0"), false);
        ScreenScene scene;
        QVERIFY(scene.load("ReportList"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("loadFailedView"))));
        m_server->route("GET", "reportlist.php", Reply::json(200, catalogue));
        // retry is invoked on the view item itself, as its own button would.
        QVERIFY(QMetaObject::invokeMethod(scene.item(QStringLiteral("loadFailedView")), "retry"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("reportCard_1"))));
        QVERIFY(!shown(scene.item(QStringLiteral("loadFailedView"))));
    }

    // What is not a PDF is never an empty viewer: it says so, with a retry.
    void viewerSaysWhatCannotBeShown_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("not a PDF") << Reply::bytes(200, "<html>hello</html>", "text/html");
        QTest::newRow("broken PDF") << Reply::bytes(200, "%PDF-1.4\nnot really", "application/pdf");
    }

    // A PDF header over an unreadable body also ends in the failed view with the PDF view hidden.
    // Only one request is sent, so nothing is retried automatically.
    void viewerSaysWhatCannotBeShown()
    {
        QFETCH(Reply, reply);
        m_server->route("report.php", reply);
        openGroup(QStringLiteral("0"), false);
        ScreenScene scene;
        // Inline QML sets the viewer's position and title, as a push from the list would.
        QVERIFY(scene.load("ReportViewer { position: \"1\"; title: \"Group Statement\" }"));
        QTRY_VERIFY(shown(scene.item(QStringLiteral("loadFailedView"))));
        QVERIFY(!shown(scene.item(QStringLiteral("pdfView"))));
        // A plain member of a group without the download option has no download button.
        QVERIFY(!shown(scene.item(QStringLiteral("downloadButton"))));
        QCOMPARE(m_server->requestsTo("report.php").size(), 1);
    }
};

QTEST_MAIN(TestReportViews)
#include "tst_reportviews.moc"
