/*
 * Checks what keyboard and screen-reader users meet in the QML screens, loaded either alone in a
 * ScreenScene or as the whole app in an AppRoot. init logs in, opens a group and gives a
 * ScriptedServer fixed answers for groups, dashboards and the profile, so that screens show loaded
 * data. The data-driven screens test loads each screen, clicks through to a state, optionally
 * narrows the check to one popup, and then requires every interactive item to have a name and the
 * Tab order to match the reading order. The other tests fill in the login by keys alone, work the
 * other controls by keys, check the Swahili texts and check which locales install. cleanup
 * reinstalls the C locale so that one test's language does not reach the next.
 */
#include "accessibility.h"
#include "appfonts.h"
#include "approot.h"
#include "fixtures.h"
#include "navigator.h"
#include "screenscene.h"
#include "screenstate.h"
#include "scriptedserver.h"
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Imports the statically linked QML plugin so that the app's QML types resolve when a screen
// loads.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

// What keyboard and screen-reader users meet on the shared controls, the account screens and
// the group screens; and the same screens in Swahili.

namespace {

const QString phone = QStringLiteral("0712345678");
const QString code = QStringLiteral("48213");

// Two groups, so the group list's header counts 2 and a card named groupCard_48213 exists.
const QByteArray groups =
    "[{\"groupCode\":\"48213\",\"groupName\":\"Umoja Women Chama\",\"groupImage\":\"\","
    "\"groupMembers\":\"12\",\"groupCreateDate\":\"2023-04-01 09:30:00\",\"userRole\":\"1\","
    "\"userActive\":\"1\"},"
    "{\"groupCode\":\"57390\",\"groupName\":\"Kilimani Welfare Group\",\"groupImage\":\"\","
    "\"groupMembers\":\"1\",\"groupCreateDate\":\"2024-01-15 10:00:00\",\"userRole\":\"3\","
    "\"userActive\":\"1\"}]";

// The group totals behind the amounts expected on the home and workspace strips.
// total_contribution is the 12,500 on the first workspace tile.
const QByteArray groupTotals =
    "[{\"total_contribution\":\"12500\",\"interest_paid_so_far\":\"300\",\"total_fines\":\"50\","
    "\"total_repayed_loans\":\"2000\",\"total_taken_loans\":\"5000\",\"totalUnPaidLoans\":\"3000\","
    "\"interest_this_month\":\"20\"}]";

// Its total_contribution is the KES 2,500.00 expected on the personal account strip.
const QByteArray personalTotals = "[{\"total_contribution\":\"2500\",\"total_taken_loans\":\"900\","
                                  "\"yourTotalUnPaidFines\":\"15\"}]";

const QByteArray profile =
    "[{\"fname\":\"Amina\",\"lname\":\"Otieno\",\"email\":\"amina@example.com\","
    "\"title\":\"Treasurer\",\"image\":\"\",\"phone\":\"0712345678\"}]";

// A login answer with code 1, after which the app is expected to move on to MyGroups.
const QByteArray loggedIn =
    "{\"code\":1,\"message\":\"Welcome\",\"userdetails\":[{\"fname\":\"Amina\","
    "\"lname\":\"Otieno\",\"phone\":\"0712345678\",\"image\":\"\"}]}";

// A failure message names each item by its objectName (or type when it has none).
QStringList namesOf(const QList<QQuickItem *> &items)
{
    QStringList names;
    for (const QQuickItem *item : items)
        names << (item->objectName().isEmpty()
                      ? QString::fromLatin1(item->metaObject()->className())
                      : item->objectName());
    return names;
}

// The item a popup draws in: what its background, header, content and footer hang under.
QQuickItem *popupItem(QObject *popup)
{
    auto *background = popup ? popup->property("background").value<QQuickItem *>() : nullptr;
    // Null when the popup is null or has no background; screens() checks for that with QVERIFY.
    return background ? background->parentItem() : nullptr;
}

bool activate(QQuickWindow *window)
{
    // Key events go to the active window, so the tests wait until the window is active before
    // pressing keys.
    window->requestActivate();
    return QTest::qWaitForWindowActive(window);
}

// Presses Tab until focus is in the item (at most presses times).
bool tabTo(QQuickWindow *window, QQuickItem *item, int presses = 12)
{
    // Focus is checked after each press, so it stops on the first press that reaches the item.
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        if (item->hasActiveFocus())
            return true;
    }
    return false;
}

void typeKeys(QQuickWindow *window, const QString &text)
{
    // Each character is sent as its Latin-1 key, so only Latin-1 text can be typed this way;
    // toLatin1 gives 0 for anything else.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QString textOf(const AppRoot &root, const QString &name, const char *property = "text")
{
    QObject *item = root.find<QObject>(name);
    // A missing item gives "(no name)" instead of an empty string, so a failed comparison shows
    // which item was absent.
    return item ? item->property(property).toString() : QStringLiteral("(no %1)").arg(name);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> m_server;

private slots:
    // Fonts are registered once, before the first test.
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        Fixtures::isolatePreferences();
        // Every test starts logged in as Amina and inside group code. The server routes answer
        // every request to these names with the same body.
        Fixtures::logIn(phone, QStringLiteral("Amina"));
        Fixtures::openGroup(code, QStringLiteral("1"), {true, true, true, true, false});
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("getgroups.php", Reply::json(200, groups));
        m_server->route("usageStatistics.php", Reply::json(200, "{}"));
        m_server->route("dashboard.php", Reply::json(200, groupTotals));
        m_server->route("personal_dashboard.php", Reply::json(200, personalTotals));
        m_server->route("getprofile.php", Reply::json(200, profile));
    }

    void cleanup()
    {
        // The C locale is reinstalled so that Swahili, installed by swahili or languageChoice,
        // does not carry over into the next test.
        m_server.reset();
        Translations::install(*QCoreApplication::instance(), QLocale::c());
    }

    // Every shown interactive item has a name, and Tab visits the inputs in reading order:
    // each screen with its normal content, and the dialogs of the screens with their inputs.
    void screens_data()
    {
        // Either a screen name or inline QML that wraps one component in a Page.
        QTest::addColumn<QByteArray>("screen");
        // Clicked in turn before the check (objectNames).
        QTest::addColumn<QStringList>("clicks");
        // Shown when the check starts, with this text where one is given (loaded totals).
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("readyText");
        // The popup checked alone, opened by the clicks or else by open(); none: the window.
        QTest::addColumn<QString>("popup");

        // An empty click list, used by rows that check a screen as it first appears.
        const QStringList none;
        QTest::newRow("login") << QByteArray("LoginSignUpScreen") << none << "loginButton"
                               << ""
                               << "";
        QTest::newRow("sign-up") << QByteArray("LoginSignUpScreen") << QStringList{"signupTab"}
                                 << "signupButton"
                                 << ""
                                 << "";
        QTest::newRow("reset PIN, asking for a code")
            << QByteArray("LoginSignUpScreen") << QStringList{"resetPinLink"} << "resetAccountField"
            << ""
            << "resetDialog";
        // A second click on haveOtpRadio moves the reset dialog to the step with the new-PIN
        // field.
        QTest::newRow("reset PIN, with the code")
            << QByteArray("LoginSignUpScreen") << QStringList{"resetPinLink", "haveOtpRadio"}
            << "newPinField"
            << ""
            << "resetDialog";
        QTest::newRow("group list") << QByteArray("MyGroups") << none << "groupCard_48213"
                                    << ""
                                    << "";
        QTest::newRow("create group")
            << QByteArray("MyGroups") << QStringList{"createGroupButton"} << "groupSizeField"
            << ""
            << "createGroupDialog";
        QTest::newRow("join group")
            << QByteArray("MyGroups") << QStringList{"joinGroupButton"} << "groupCodeField"
            << ""
            << "joinGroupDialog";
        QTest::newRow("group home") << QByteArray("Home") << none << "stripAmount"
                                    << "KES 9,850.00"
                                    << "";
        QTest::newRow("personal account") << QByteArray("PersonalAccount") << none << "stripAmount"
                                          << "KES 2,500.00"
                                          << "";
        QTest::newRow("workspace") << QByteArray("Workspace") << none << "stripAmount"
                                   << "KES 9,850.00"
                                   << "";
        QTest::newRow("profile") << QByteArray("Profile") << none << "emailField"
                                 << ""
                                 << "";
        QTest::newRow("profile, editing")
            << QByteArray("Profile") << QStringList{"editButton"} << "emailButton"
            << ""
            << "";
        QTest::newRow("settings") << QByteArray("Settings") << none << "mpesaRowSwitch"
                                  << ""
                                  << "";
        // The popup rows put the component in a Page and give it the objectName that the popup
        // column names.
        QTest::newRow("exit question")
            << QByteArray("Page { ExitPopup { objectName: \"exitPopup\" } }") << none << ""
            << ""
            << "exitPopup";
        QTest::newRow("result dialog")
            << QByteArray("Page { ResultDialog { objectName: \"resultDialog\"; "
                          "titleText: \"Login\"; message: \"Welcome\" } }")
            << none << ""
            << ""
            << "resultDialog";
        QTest::newRow("date picker")
            << QByteArray(
                   "Page { DatePickerDialog { objectName: \"datePicker\"; "
                   "from: \"2024-01-01\"; to: \"2024-03-31\"; selectedDay: \"2024-02-10\" } }")
            << none << ""
            << ""
            << "datePicker";
        QTest::newRow("failed load")
            << QByteArray("LoadFailedView { message: \"Failed to load data!\" }") << none
            << "retryButton"
            << ""
            << "";
    }

    void screens()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, clicks);
        QFETCH(QString, ready);
        QFETCH(QString, readyText);
        QFETCH(QString, popup);

        ScreenScene scene;
        QVERIFY(scene.load(screen));
        QVERIFY(activate(scene.window()));
        for (const QString &name : clicks) {
            QQuickItem *target = nullptr;
            // The item is looked up again on each retry because it may be created later, and the
            // name is printed if it never becomes visible.
            QTRY_VERIFY2((target = scene.item(name)) && target->isVisible(), qPrintable(name));
            clickItem(scene.window(), target);
        }
        if (!ready.isEmpty())
            QTRY_VERIFY2(scene.item(ready) && scene.item(ready)->isVisible(), qPrintable(ready));
        if (!readyText.isEmpty())
            QTRY_COMPARE(scene.item(ready)->property("text").toString(), readyText);

        QQuickItem *root = scene.window()->contentItem();
        if (!popup.isEmpty()) {
            auto *dialog = scene.window()->findChild<QObject *>(popup);
            QVERIFY2(dialog, qPrintable(popup));
            // A popup not already shown by the clicks is opened by calling its open() method.
            if (!dialog->property("visible").toBool())
                QMetaObject::invokeMethod(dialog, "open");
            QTRY_VERIFY(dialog->property("opened").toBool());
            // From here on, only the popup's own item and what hangs under it is checked.
            root = popupItem(dialog);
            QVERIFY(root);
        }
        // Let lists lay out their cards.
        QTRY_VERIFY(!Accessibility::interactiveItems(root).isEmpty());

        const QStringList unnamed = Accessibility::unnamedItems(root);
        // A failure lists every unnamed item, by objectName or else by type.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        const QStringList expected = namesOf(Accessibility::inputsInReadingOrder(root));
        // Tab is expected to visit the inputs in exactly the order computed from reading order.
        QCOMPARE(namesOf(Accessibility::tabOrder(scene.window(), root)), expected);
    }

    // The login form filled in and sent with the keyboard alone.
    void keyboardOnlyLogin()
    {
        // Preferences are isolated again, and this test expects AppRoot to open on the login
        // screen.
        Fixtures::isolatePreferences();
        m_server->route("login.php", Reply::json(200, loggedIn));
        AppRoot root;
        QVERIFY(root.show());
        QTRY_COMPARE(root.currentScreen(), QStringLiteral("LoginSignUpScreen"));

        auto *phoneField = root.find(QStringLiteral("phoneField"));
        auto *pinField = root.find(QStringLiteral("pinField"));
        QVERIFY(phoneField && pinField);
        QVERIFY(tabTo(root.window(), phoneField));
        typeKeys(root.window(), phone);
        // A single Tab press must move focus from the phone field to the PIN field.
        QTest::keyClick(root.window(), Qt::Key_Tab);
        QVERIFY(pinField->hasActiveFocus());
        typeKeys(root.window(), QStringLiteral("1234"));
        // Return in the PIN field sends the form.
        QTest::keyClick(root.window(), Qt::Key_Return);

        QVERIFY(root.waitForScreen(QStringLiteral("MyGroups")));
        // The login request is taken to be the first one the server recorded.
        const RecordedRequest sent = m_server->requests().at(0);
        QCOMPARE(Fixtures::formValue(sent.body, QStringLiteral("phone")), phone);
        QCOMPARE(Fixtures::formValue(sent.body, QStringLiteral("password")),
                 QStringLiteral("1234"));
    }

    // Keys reach the controls that are not text fields: Space toggles a check box, Enter
    // chooses a tab and presses a button, Escape closes a pushed page even from a text field.
    void keysWorkTheOtherControls()
    {
        Fixtures::isolatePreferences();
        AppRoot root;
        QVERIFY(root.show());
        auto *remember = root.find(QStringLiteral("rememberCheck"));
        QVERIFY(remember);
        QVERIFY(!remember->property("checked").toBool());
        QVERIFY(tabTo(root.window(), remember));
        // Space on the focused check box must check it.
        QTest::keyClick(root.window(), Qt::Key_Space);
        QTRY_VERIFY(remember->property("checked").toBool());

        auto *signupTab = root.find(QStringLiteral("signupTab"));
        QVERIFY(tabTo(root.window(), signupTab));
        // Return on the focused tab switches to the sign-up form.
        QTest::keyClick(root.window(), Qt::Key_Return);
        QTRY_VERIFY(root.find(QStringLiteral("signupButton"))->isVisible());

        // Enter on the sign-up form sends it: the state's check answers.
        auto *firstName = root.find(QStringLiteral("firstNameField"));
        QVERIFY(tabTo(root.window(), firstName));
        // Return with an empty first name sends the form, and the sign-up check answers with its
        // snackbar.
        QTest::keyClick(root.window(), Qt::Key_Return);
        auto *snackBar = root.find<QObject>(QStringLiteral("snackBar"));
        QVERIFY(snackBar);
        QTRY_COMPARE(snackBar->property("message").toString(),
                     QStringLiteral("Provide First Name"));

        Fixtures::logIn(phone, QStringLiteral("Amina"));
        // After logging in, the group list and then the profile are pushed, so Escape has a page
        // to go back to.
        Navigator::instance().openGroups();
        QVERIFY(root.waitForScreen(QStringLiteral("MyGroups")));
        Navigator::instance().openProfile();
        QVERIFY(root.waitForScreen(QStringLiteral("Profile")));
        // The login screen beneath has an e-mail field of its own.
        QQuickItem *email = findItem(root.currentPage(), QStringLiteral("emailField"));
        QTRY_VERIFY(email && email->isVisible());
        // Focus is put in a text field to show that Escape still closes the page from there.
        email->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(root.window(), Qt::Key_Escape);
        QVERIFY(root.waitForScreen(QStringLiteral("MyGroups")));
    }

    // With the system language Swahili the login, group list and home speak it, amounts keep
    // their format; back to a language without translations, the English texts return.
    void swahili()
    {
        // Installing Swahili reports true because the app carries that language.
        QVERIFY(Translations::install(*QCoreApplication::instance(),
                                      QLocale(QLocale::Swahili, QLocale::Kenya)));
        {
            AppRoot root;
            QVERIFY(root.show());
            QTRY_COMPARE(root.currentScreen(), QStringLiteral("LoginSignUpScreen"));
            QCOMPARE(textOf(root, QStringLiteral("loginButton")), QStringLiteral("Ingia"));
            QCOMPARE(textOf(root, QStringLiteral("phoneField"), "hint"),
                     QStringLiteral("Nambari ya simu"));
            QCOMPARE(textOf(root, QStringLiteral("signupTab"), "label"),
                     QStringLiteral("JISAJILI"));
            // These checks read texts through textOf, so a missing item shows up by name in the
            // failure.
            QCOMPARE(textOf(root, QStringLiteral("resetPinLink")), QStringLiteral("Badilisha PIN"));
        }
        {
            ScreenScene scene;
            QVERIFY(scene.load("MyGroups"));
            QTRY_VERIFY(scene.item(QStringLiteral("groupCard_48213")));
            QCOMPARE(scene.item(QStringLiteral("joinGroupButton"))->property("text").toString(),
                     QStringLiteral("Jiunge na kikundi"));
            QCOMPARE(scene.item(QStringLiteral("groupCodeText"))->property("text").toString(),
                     QStringLiteral("NAMBA YA KIKUNDI: 48213"));
            QCOMPARE(scene.item(QStringLiteral("headerTitle"))->property("text").toString(),
                     QStringLiteral("Vikundi vyako (2)"));
        }
        {
            ScreenScene scene;
            QVERIFY(scene.load("Workspace"));
            // The tiles are made again when the totals come: read them afresh each time.
            const auto tileText = [&scene](const QString &part) {
                QQuickItem *tile = scene.item(QStringLiteral("tile_1"));
                QQuickItem *text = tile ? findItem(tile, part) : nullptr;
                return text ? text->property("text").toString() : QString();
            };
            // An amount keeps its "KES 12,500.00" format under Swahili.
            QTRY_COMPARE(tileText(QStringLiteral("tileValue")), QStringLiteral("KES 12,500.00"));
            QCOMPARE(tileText(QStringLiteral("tileTitle")), QStringLiteral("MICHANGO"));
            QCOMPARE(scene.item(QStringLiteral("tab_home"))->property("text").toString(),
                     QStringLiteral("Nyumbani"));
            QCOMPARE(scene.item(QStringLiteral("adminButton"))->property("text").toString(),
                     QStringLiteral("Msimamizi"));
        }
        Failure failure;
        failure.kind = Failure::Kind::Network;
        // Failure texts are translated too: a network failure shown as a snackbar comes out in
        // Swahili.
        QCOMPARE(ScreenState::failureText(failure, ScreenState::FailurePolicy::Snackbar),
                 QStringLiteral("Imeshindikana kufikia huduma. Angalia mtandao wako kisha ujaribu "
                                "tena."));

        // The C locale has no translation, so install reports false and the English source texts
        // return.
        QVERIFY(!Translations::install(*QCoreApplication::instance(), QLocale::c()));
        AppRoot english;
        QVERIFY(english.show());
        QCOMPARE(textOf(english, QStringLiteral("loginButton")), QStringLiteral("Login"));
    }

    // Only languages the app carries are installed; English is the source itself.
    void languageChoice_data()
    {
        // Each row gives a locale and whether install is expected to report it installed.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("installed");
        QTest::newRow("sw_KE") << QLocale(QLocale::Swahili, QLocale::Kenya) << true;
        QTest::newRow("sw_TZ") << QLocale(QLocale::Swahili, QLocale::Tanzania) << true;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << false;
    }

    void languageChoice()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, installed);
        // install's result must equal the installed column for every locale tried.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), locale), installed);
        // The translation of "Ok" in the ResultDialog context shows whether the Swahili catalogue
        // is the one in effect.
        QCOMPARE(QCoreApplication::translate("ResultDialog", "Ok"),
                 installed ? QStringLiteral("Sawa") : QStringLiteral("Ok"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
