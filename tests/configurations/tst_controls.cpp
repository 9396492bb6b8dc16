/*
 * Tests the app's QML controls and its C++ upper-case formatter. Each test builds a small
 * ApplicationWindow from a QML snippet, drives it with synthetic mouse and key events, and checks
 * item properties. Scene owns the engine and the window, and finds objects by objectName,
 * including popups. ProbeState makes ScreenState's show and hide calls and its loadFailed signal
 * reachable from the tests. A test first assigns a ProbeState as a ScreenPage's screenState and
 * then uses it to raise dialogs, snackbars and the load-failure view. Data-driven tests get their
 * rows from the matching `_data` slot.
 */
#include "appfonts.h"
#include "screenstate.h"
#include "uppercasetextformatter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Imports the static Kovalo plugin so that `import Kovalo` in every snippet resolves to the app's
// controls.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

// Lifts ScreenState's show and hide members into public scope so the tests can drive a page the
// way screen logic would.
class ProbeState : public ScreenState
{
public:
    using ScreenState::hideLoading;
    using ScreenState::showLoading;
    using ScreenState::showResult;
    using ScreenState::showSnackbar;

    // Emits the state's own loadFailed signal. snackbarAndRetry uses it to bring up the page's
    // load-failure view.
    void failLoad(const QString &message) { emit loadFailed(message); }
};

// One window made from a QML snippet (the body of an ApplicationWindow), shown offscreen.
class Scene
{
public:
    // Wraps the body in a visible 400x700 ApplicationWindow. Returns false if the component fails,
    // if the root is not a window, or if the window never gets exposed.
    bool load(const QByteArray &body)
    {
        // Adds the qrc root as an import path before setData, because the imports are resolved
        // when the data is loaded.
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        // The body is joined as raw bytes. This lets a snippet hold several top-level
        // declarations, such as a property plus items.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovalo\n"
                          "ApplicationWindow {\n width: 400; height: 700; visible: true\n" +
                              body + "\n}\n",
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        // qobject_cast yields null when creation failed or the root is not a QQuickWindow, so both
        // cases end at the check below.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            // Prints the QML errors so a failing QVERIFY on load shows why.
            qWarning() << component.errorString();
            return false;
        }
        // Input sent before the window is exposed could be lost, so load waits for exposure.
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    QQuickWindow *window() const { return m_window.get(); }

    // Objects by objectName, also inside popups, whose items live in the window's overlay.
    template <typename T = QObject> T *find(const QString &name) const
    {
        // Searches the window's own QObject children first and then the content item's. The first
        // match wins, so each name must be unique within a scene.
        if (auto *found = m_window->findChild<T *>(name))
            return found;
        return m_window->contentItem()->findChild<T *>(name);
    }

    // Returns null for objects that are not items, such as Popups. Those must be looked up with
    // find instead.
    QQuickItem *item(const QString &name) const { return find<QQuickItem>(name); }

    void click(QQuickItem *target) const
    {
        // The target's centre is mapped to scene coordinates. For example, a 100x40 button at
        // scene (20,600) is clicked at (70,620).
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private:
    // Declared before m_window so that members are destroyed in reverse order: the window goes
    // first while its engine still exists.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// Types as a keyboard would, one key per character.
void typeText(QWindow *window, const QString &text)
{
    // toLatin1 gives 0 for characters outside Latin-1, so only Latin-1 text can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

bool isOpen(QObject *popup)
{
    // `opened` becomes true only once the enter transition has finished, which is why callers poll
    // it with QTRY.
    return popup && popup->property("opened").toBool();
}
bool isShown(QObject *popup)
{
    // `visible` stays true until the exit transition ends. Tests use it to wait for a popup to be
    // fully gone.
    return popup && popup->property("visible").toBool();
}

QStringList menuActions(QObject *menu)
{
    QStringList names;
    // Reads the entries in menu order through count and itemAt, so the comparison checks both
    // which actions appear and their order.
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        // A failed or null itemAt adds an empty name, so the list length always equals count.
        names << (entry ? entry->objectName() : QString());
    }
    return names;
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    // Registers the app fonts once, before any scene is built.
    void initTestCase() { AppFonts::registerFonts(); }

    void upperCaseFormatter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");

        // With the cursor at the end of the text, it should stay at the end after upper-casing.
        QTest::newRow("typed") << "abc12x" << 6 << "ABC12X" << 6;
        QTest::newRow("cursor in the middle") << "AbC" << 1 << "ABC" << 1;
        QTest::newRow("empty") << "" << 0 << "" << 0;
        // ß upper-cases to SS, so the text grows from 6 to 7 characters while the expected cursor
        // stays at 6.
        QTest::newRow("grows when upper-cased")
            << QStringLiteral("stra\u00dfe") << 6 << "STRASSE" << 6;
    }

    void upperCaseFormatter()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);
        UpperCaseTextFormatter formatter;
        // validate edits text and cursor in place through its reference parameters; the next two
        // checks read them back.
        QCOMPARE(formatter.validate(text, cursor), QValidator::Acceptable);
        QCOMPARE(text, expected);
        QCOMPARE(cursor, expectedCursor);
    }

    void codeFieldShowsCapitalsAndKeepsTheCursor()
    {
        Scene scene;
        QVERIFY(scene.load("BuildCodeTextField { objectName: 'code'; width: 300;"
                           " iconName: 'receipt'; hint: 'Transaction Code' }"));
        auto *field = scene.item(QStringLiteral("code"));
        QVERIFY(field);
        // Focus is needed so that the typed keys reach the field.
        field->forceActiveFocus();

        typeText(scene.window(), QStringLiteral("abc12x"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("ABC12X"));
        QCOMPARE(field->property("cursorPosition").toInt(), 6);

        // Pasting in the middle keeps the cursor right after the pasted text.
        field->setProperty("text", QStringLiteral("XY"));
        // Places the cursor between X and Y.
        field->setProperty("cursorPosition", 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("q1w2"));
        QVERIFY(QMetaObject::invokeMethod(field, "paste"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("XQ1W2Y"));
        // Pasting "q1w2" (4 characters, upper-cased) at position 1 gives "XQ1W2Y", and the cursor
        // moves to 1 + 4 = 5.
        QCOMPARE(field->property("cursorPosition").toInt(), 5);

        typeText(scene.window(), QStringLiteral("z"));
        // The typed "z" lands at 5, which proves the cursor really stayed after the pasted text.
        QCOMPARE(field->property("text").toString(), QStringLiteral("XQ1W2ZY"));
        QCOMPARE(field->property("cursorPosition").toInt(), 6);
    }

    void editMenuAndClipboard_data()
    {
        QTest::addColumn<bool>("obscured");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("mayCopy");

        // Obscured text shows four bullets and offers only paste and select all. Copy and cut must
        // stay blocked.
        QTest::newRow("obscured") << true << QStringLiteral("\u2022\u2022\u2022\u2022")
                                  << QStringList{"paste", "selectAll"} << false;
        QTest::newRow("plain") << false << QStringLiteral("1234")
                               << QStringList{"copy", "cut", "paste", "selectAll"} << true;
    }

    void editMenuAndClipboard()
    {
        QFETCH(bool, obscured);
        QFETCH(QString, shown);
        QFETCH(QStringList, actions);
        QFETCH(bool, mayCopy);

        Scene scene;
        // The obscured flag is spliced into the snippet as a QML boolean literal.
        QVERIFY(scene.load(QByteArray("BuildTextField { objectName: 'pin'; width: 300;"
                                      " iconName: 'lock'; hint: 'PIN'; obscured: ") +
                           (obscured ? "true" : "false") + " }"));
        auto *field = scene.item(QStringLiteral("pin"));
        QVERIFY(field);
        field->forceActiveFocus();
        typeText(scene.window(), QStringLiteral("1234"));
        QCOMPARE(field->property("displayText").toString(), shown);

        // An obscured field must set both the sensitive-data and no-predictive-text hints; a plain
        // field must set neither.
        const auto hints = field->property("inputMethodHints").value<Qt::InputMethodHints>();
        QCOMPARE(hints.testFlag(Qt::ImhSensitiveData), obscured);
        QCOMPARE(hints.testFlag(Qt::ImhNoPredictiveText), obscured);

        // Made when first opened, not with the field.
        QVERIFY(!qvariant_cast<QObject *>(field->property("editMenu")));
        // Opens the menu at position (0,0). The menu object should exist only after this call.
        QVERIFY(QMetaObject::invokeMethod(field, "openEditMenu", Q_ARG(QVariant, 0),
                                          Q_ARG(QVariant, 0)));
        auto *menu = qvariant_cast<QObject *>(field->property("editMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(isOpen(menu));
        QCOMPARE(menuActions(menu), actions);
        QMetaObject::invokeMethod(menu, "close");
        // Waits for the exit transition to end before refocusing, so the shortcuts below go to the
        // field and not to the menu.
        QTRY_VERIFY(!isShown(menu));
        field->forceActiveFocus();

        // The keyboard must not get round the menu.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(QMetaObject::invokeMethod(field, "selectAll"));
        // Copy runs on the whole "1234", which selectAll has just selected.
        QTest::keySequence(scene.window(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 mayCopy ? QStringLiteral("1234") : QStringLiteral("before"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(scene.window(), QKeySequence::Cut);
        // An allowed cut empties the field. A blocked cut leaves "1234" in place.
        QCOMPARE(field->property("text").toString(), mayCopy ? QString() : QStringLiteral("1234"));
    }

    void loadingDialogHoldsUntilHidden()
    {
        Scene scene;
        QVERIFY(scene.load("StackView { objectName: 'stack'; anchors.fill: parent\n"
                           "  initialItem: ScreenPage { objectName: 'page' } }"));
        auto *page = scene.item(QStringLiteral("page"));
        QVERIFY(page);
        ProbeState state;
        // The state is attached after the page exists. The loading dialog should not exist until
        // the first showLoading call.
        page->setProperty("screenState", QVariant::fromValue<QObject *>(&state));
        // Made when first needed, not with the page.
        QVERIFY(!scene.find(QStringLiteral("loadingDialog")));

        // The second argument is the heading, as the check on loadingHeading confirms.
        state.showLoading(QStringLiteral("Please wait as we authenticate you"),
                          QStringLiteral("Authentication"));
        auto *dialog = scene.find(QStringLiteral("loadingDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(isOpen(dialog));
        QCOMPARE(scene.find(QStringLiteral("loadingHeading"))->property("text").toString(),
                 QStringLiteral("Authentication"));

        // A tap at (5,5) must not dismiss the loading dialog; the later isOpen check confirms
        // this.
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(5, 5));
        // A back key nobody accepts makes the phone platform leave the app: the dialog must
        // take it.
        for (const int key : {int(Qt::Key_Back), int(Qt::Key_Escape)}) {
            for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier);
                // QKeyEvent starts out accepted. Clearing the flag first means a true isAccepted
                // afterwards proves that a handler took the key.
                event.setAccepted(false);
                QCoreApplication::sendEvent(scene.window(), &event);
                // The key code is included in the failure message.
                QVERIFY2(event.isAccepted(), qPrintable(QString::number(key)));
            }
        }
        QVERIFY(isOpen(dialog));
        // A depth of 1 shows the back key popped no page off the stack.
        QCOMPARE(scene.item(QStringLiteral("stack"))->property("depth").toInt(), 1);

        state.hideLoading();
        // Only hideLoading is shown to close the dialog.
        QTRY_VERIFY(!isShown(dialog));
    }

    void exitPopupAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("results");
        QTest::addColumn<bool>("quit");
        // `results` is the expected number of finished signals, and `quit` is whether quitAction
        // should have run.
        QTest::newRow("no") << "no" << 1 << false;
        QTest::newRow("tap outside") << "outside" << 1 << false;
        QTest::newRow("escape") << "escape" << 1 << false;
        QTest::newRow("yes") << "yes" << 0 << true;
    }

    void exitPopupAnswers()
    {
        QFETCH(QString, action);
        QFETCH(int, results);
        QFETCH(bool, quit);

        Scene scene;
        // quitAction only records the request in a window property, so a "yes" can be checked
        // without the application quitting.
        QVERIFY(scene.load("property bool quitAsked: false\n"
                           "StackView { objectName: 'stack'; anchors.fill: parent\n"
                           "  initialItem: ScreenPage { objectName: 'page' } }\n"
                           "ExitPopup { objectName: 'exit'; quitAction: function() {"
                           " quitAsked = true } }"));
        auto *popup = scene.find(QStringLiteral("exit"));
        QVERIFY(popup);
        QSignalSpy finished(popup, SIGNAL(finished(bool)));
        QVERIFY(QMetaObject::invokeMethod(popup, "showExitPopup"));
        QTRY_VERIFY(isOpen(popup));

        if (action == QLatin1String("no"))
            scene.click(scene.item(QStringLiteral("exitNo")));
        else if (action == QLatin1String("yes"))
            scene.click(scene.item(QStringLiteral("exitYes")));
        else if (action == QLatin1String("outside"))
            QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::keyClick(scene.window(), Qt::Key_Escape);

        // Each dismissal should emit finished(false) exactly once and then hide the popup. "yes"
        // should run quitAction and emit nothing.
        if (results > 0) {
            QTRY_COMPARE(finished.count(), results);
            QCOMPARE(finished.first().first().toBool(), false);
            QTRY_VERIFY(!isShown(popup));
        } else {
            QCOMPARE(finished.count(), 0);
        }
        QCOMPARE(scene.window()->property("quitAsked").toBool(), quit);
        // The screen beneath stays as it was.
        QCOMPARE(scene.item(QStringLiteral("stack"))->property("depth").toInt(), 1);
    }

    void resultDialogOkAcknowledges_data()
    {
        QTest::addColumn<ScreenState::ResultKind>("kind");
        QTest::addColumn<QString>("icon");
        // Each result kind maps to the icon name shown in resultIcon.
        QTest::newRow("success") << ScreenState::ResultKind::Success << "check_circle";
        QTest::newRow("info") << ScreenState::ResultKind::Info << "info";
        QTest::newRow("error") << ScreenState::ResultKind::Error << "error";
    }

    void resultDialogOkAcknowledges()
    {
        QFETCH(ScreenState::ResultKind, kind);
        QFETCH(QString, icon);

        Scene scene;
        QVERIFY(scene.load("ScreenPage { objectName: 'page'; anchors.fill: parent }"));
        auto *page = scene.item(QStringLiteral("page"));
        ProbeState state;
        page->setProperty("screenState", QVariant::fromValue<QObject *>(&state));

        int oks = 0;
        // The callback captures `oks` by reference, and `oks` outlives the dialog within this
        // test.
        state.showResult(kind, QStringLiteral("Login"), QStringLiteral("Wrong PIN"),
                         [&oks] { ++oks; });
        auto *dialog = scene.find(QStringLiteral("resultDialog"));
        QTRY_VERIFY(isOpen(dialog));
        QCOMPARE(scene.find(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("Login"));
        QCOMPARE(scene.find(QStringLiteral("resultMessage"))->property("text").toString(),
                 QStringLiteral("Wrong PIN"));
        QCOMPARE(scene.find(QStringLiteral("resultIcon"))->property("name").toString(), icon);

        // Only "Ok" ends it.
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(5, 5));
        // A tap at (5,5) must leave the dialog open and must not run the callback.
        QVERIFY(isOpen(dialog));
        QCOMPARE(oks, 0);

        scene.click(scene.item(QStringLiteral("resultOk")));
        // Checked without QTRY, so the callback must run synchronously during the click.
        QCOMPARE(oks, 1);
        QTRY_VERIFY(!isShown(dialog));
    }

    void snackbarAndRetry()
    {
        Scene scene;
        QVERIFY(scene.load("ScreenPage { objectName: 'page'; anchors.fill: parent }"));
        auto *page = scene.item(QStringLiteral("page"));
        ProbeState state;
        page->setProperty("screenState", QVariant::fromValue<QObject *>(&state));

        // Neither the snackbar nor the failure view exists until it is first needed.
        QVERIFY(!scene.find(QStringLiteral("snackBar")));
        QVERIFY(!scene.find(QStringLiteral("loadFailedView")));
        state.showSnackbar(QStringLiteral("Provide a name"));
        // The second message replaces the first, so "Provide PIN" is the one expected on screen.
        state.showSnackbar(QStringLiteral("Provide PIN"));
        QTRY_VERIFY(isOpen(scene.find(QStringLiteral("snackBar"))));
        QCOMPARE(scene.find(QStringLiteral("snackMessage"))->property("text").toString(),
                 QStringLiteral("Provide PIN"));
        // One snackbar per page, made once, the new message replacing the shown one.
        QCOMPARE(page->findChildren<QObject *>(QStringLiteral("snackBar")).size(), 1);

        QSignalSpy retries(page, SIGNAL(retryRequested()));
        state.failLoad(QStringLiteral("Failed to load data!"));
        auto *failed = scene.item(QStringLiteral("loadFailedView"));
        // Polled because the failure view may become visible only after pending events are
        // processed.
        QTRY_VERIFY(failed->isVisible());
        QCOMPARE(scene.find(QStringLiteral("loadFailedMessage"))->property("text").toString(),
                 QStringLiteral("Failed to load data!"));
        scene.click(scene.item(QStringLiteral("retryButton")));
        QCOMPARE(retries.count(), 1);
        // After a retry the view is hidden at once, with no waiting.
        QVERIFY(!failed->isVisible());
    }
};

// QTEST_MAIN creates a GUI application object, which the windows and the clipboard used here need.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
