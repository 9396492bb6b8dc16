/*
 * Loads each app screen against a scripted server and checks two accessibility rules on it. The
 * `Screen` table gives each case its QML, the user's role in the group, group options, the item
 * that marks it as loaded and an optional step that opens a dialog. `screen_data` turns the table
 * into test rows by index. `init` routes the endpoints to fixed answers built by the helpers above
 * it. `screen` opens the group, loads the QML, waits for the ready item, runs the open step and,
 * when the row names a popup, narrows the checked tree to that popup before comparing names and
 * tab order.
 */
#include "accessibility.h"
#include "appfonts.h"
#include "fixtures.h"
#include "screenscene.h"
#include "scriptedserver.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>
#include <memory>

// Imports the statically linked QML plugin so the types named in the table can be created.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

// What a keyboard or screen-reader user meets on the transaction, administration and report
// screens, each shown with its normal content and with its dialogs open: every interactive
// item has a name, and Tab reaches the inputs in reading order.

namespace {

const QString phone = QStringLiteral("0712345678");
// Matches the groupCode that getspecificgroup.php answers with in groupJson.
const QString code = QStringLiteral("48213");

// Joins already encoded JSON values with commas inside brackets; nothing is escaped, and an empty
// list gives "[]".
QByteArray list(const QList<QByteArray> &items)
{
    return "[" + items.join(',') + "]";
}

// Arguments are pasted between quotes without escaping, so they must not contain a quote or
// backslash; the other fields are the same for every transaction.
QByteArray transactionJson(const QByteArray &tid, const QByteArray &fname, const QByteArray &type,
                           const QByteArray &status, const QByteArray &isPaid)
{
    return R"({"t_id":")" + tid + R"(","t_type":")" + type +
           R"(","amount":"250","loanID":"LN-7","description":"paid at the meeting",)"
           R"("created_date":"2024-03-01 10:00:00","fname":")" +
           fname + R"(","lname":"Wafula","status":")" + status + R"(","isPaid":")" + isPaid +
           R"(","receipt":"QAB12X","image":""})";
}

// Answers all three transaction endpoints; the ready items "transactionCard_101" follow the first
// t_id.
const QByteArray transactions =
    list({transactionJson("101", "Amina", "Loan Payment", "Approved", "0"),
          transactionJson("102", "Baraka", "Contribution Payment", "Waiting", "1")});

QByteArray memberJson(const QByteArray &fname, const QByteArray &phone, const QByteArray &role)
{
    return R"({"fname":")" + fname + R"(","lname":"Kamau","phone":")" + phone +
           R"(","email":"a@b.co","userRole":")" + role +
           R"(","title":"Member","image":"","join_date":"2024-01-01 10:00:00",)"
           R"("userActive":"1","memberID":"7"})";
}

// Two members with role strings "2" and "0".
const QByteArray members = list({memberJson("Achieng", "0723456789", "2"),
                                 memberJson("Muthoni", "0734567890", "0")});

// The type names the add-transaction screen offers, including "Loan Payment", which one row
// selects.
const QByteArray types =
    R"([{"type_name":"Contribution Payment"},{"type_name":"Loan Payment"}])";

// Two activities, so "activityTile_0" exists once the feed arrives.
const QByteArray feed = R"([
 {"activityTitle":"Meeting on Saturday","description":"Bring your passbooks","fname":"Wanjiku",
  "lname":"Kamau","image":"","activityTime":"2024-03-02 10:00:00","category":"Admin Broadcast"},
 {"activityTitle":"New Member","description":"Achieng joined the group","fname":"Achieng",
  "lname":"Otieno","image":"","activityTime":"2024-01-15 08:30:00","category":"Membership"}
])";

// The raw string stops before the closing brace so the flags can be appended, each with its own
// leading comma.
QByteArray groupJson()
{
    QByteArray json = R"([{"groupCode":"48213","groupName":"Umoja Women Chama",
        "groupImage":"","groupCreateDate":"2024-01-02 10:00:00","groupMembers":"24",
        "userRole":"1","userActive":"1","groupSize":"30","groupInterestRate":"10",
        "InterestRateType":"compound","InterestRateFrequency":"monthly",
        "contributionReminderDate":"12")";
    // Every module flag is "1", so the screens show all their sections.
    for (const char *flag : {"loansModule", "membeshipFee", "groupExpenses", "groupFines",
                             "alertToAll", "contributionReminders", "downloadReport",
                             "accessAllReports", "adminRecords", "contributionEvents",
                             "adminSelfApprove"})
        json += ",\"" + QByteArray(flag) + "\":\"1\"";
    // Closes the one group object and the array.
    return json + "}]";
}

// A one-page PDF the viewer can show.
QByteArray onePagePdf()
{
    // Objects are numbered from 1 in list order, so 1 is the catalog, 2 the page tree and 3 the
    // single page.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is written, because the cross-reference table must
        // give the byte where each object starts.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Byte position of the table, written after startxref at the end.
    const qsizetype xref = pdf.size();
    // One entry more than there are objects, because entry 0 is the free head; here that is "0 4".
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // /Size repeats the entry count (4), and /Root points at object 1, the catalog.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A null item counts as hidden, so `QTRY_VERIFY` keeps polling until the item both exists and is
// visible.
bool shown(const QQuickItem *item)
{
    return item && item->isVisible();
}

// The screen's state, by its objectName: a child of the page's item.
QObject *stateOf(ScreenScene &scene, const QString &name)
{
    QObject *found = nullptr;
    // A generic lambda cannot name itself, so it receives itself as `self` to recurse.
    const auto walk = [&](const auto &self, QQuickItem *item) -> void {
        // Once a match is found every remaining call returns at once, so the first match in
        // depth-first order wins.
        if (found)
            return;
        // Only direct children are searched here because the walk itself descends; `findChild`
        // matches any `QObject`, not only items.
        found = item->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            self(self, child);
    };
    // Starts at the window's content item; the result is null when no child has that objectName.
    walk(walk, scene.window()->contentItem());
    return found;
}

// The popup an item is shown in.
QQuickItem *popupHolding(QQuickItem *item)
{
    // Walks up the parent items; the popup's item class is matched by name with `inherits`. Null
    // means the item is not inside a popup.
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickPopupItem"))
            return at;
    }
    return nullptr;
}

// Declared in one of the shared controls (the app bar's own buttons, the calendar's days),
// which name themselves and are checked with the shared controls, or inside one of Qt's own
// views (the text selection areas of the PDF view), which the app cannot name.
// An item made in C++ (a view's content item) belongs to the view around it.
const QQmlContext *declaredIn(QQuickItem *item)
{
    // The nearest ancestor with a QML context answers, so a C++-made item takes the context of the
    // view around it; null if no ancestor has one.
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (const QQmlContext *context = qmlContext(at))
            return context;
    }
    return nullptr;
}

// True when the declaring context's base URL lies under "qrc:/qt-project.org/".
bool declaredElsewhere(QQuickItem *item)
{
    const QQmlContext *context = declaredIn(item);
    // An item with no context anywhere above it is not exempt and is checked like any other.
    if (!context)
        return false;
    const QUrl url = context->baseUrl();
    return url.toString().startsWith(QLatin1String("qrc:/qt-project.org/"));
}

// One test row; rows are looked up by index in the static table.
struct Screen
{
    // The data tag shown in the test output.
    const char *name;
    // The QML handed to `scene.load`: a bare type name or an object with properties set, such as
    // category and heading.
    QByteArray type;
    // The user's role as the string `Fixtures::group` takes.
    QString role;
    Fixtures::GroupOptions options;
    // Both flags are written as "1" or "0" onto the group after `Fixtures::group` builds it, so
    // they replace whatever the options put there.
    bool contributionEvents = false;
    bool downloadReport = false;
    // What the screen shows once loaded.
    QString ready;
    // Run once it is ready: opens a dialog or a section.
    std::function<void(ScreenScene &)> open;
    // The item of an open popup: the row is about that popup alone.
    QString inPopup;
};

// Finds the state object by objectName and invokes a method without arguments; the test fails if
// either step fails.
void call(ScreenScene &scene, const char *state, const char *method)
{
    QObject *target = stateOf(scene, QString::fromLatin1(state));
    // `QVERIFY` returns only from this helper, which is why `screen()` checks
    // `QTest::currentTestFailed()` after the open step.
    QVERIFY2(target, state);
    QVERIFY(QMetaObject::invokeMethod(target, method));
}

// Invokes a state method taking one int.
void callWith(ScreenScene &scene, const char *state, const char *method, int value)
{
    QObject *target = stateOf(scene, QString::fromLatin1(state));
    QVERIFY2(target, state);
    QVERIFY(QMetaObject::invokeMethod(target, method, Q_ARG(int, value)));
}

// `setProperty` returns false for a property the object does not declare, so a misspelt name fails
// the row.
void set(ScreenScene &scene, const char *state, const char *property, const QVariant &value)
{
    QObject *target = stateOf(scene, QString::fromLatin1(state));
    QVERIFY2(target, state);
    QVERIFY(target->setProperty(property, value));
}

// The table is built once, on the first call, and every later call returns the same list, so
// indexes from `screen_data` stay valid in `screen`.
const QList<Screen> &screens()
{
    const QString admin = QStringLiteral("1");
    const QString member = QStringLiteral("0");
    static const QList<Screen> table{
        {"add transaction, for another member", "AddTransaction", QStringLiteral("2"), {}, false, false,
         "typeBox",
         [](ScreenScene &scene) {
             set(scene, "addTransactionState", "postForOthers", true);
             // Switching to posting for others brings in the member cards, which the check must
             // include.
             QTRY_VERIFY(shown(scene.item(QStringLiteral("memberCard0"))));
         },
         {}},
        {"add transaction, loan payment", "AddTransaction", member, {.loans = true}, true, false,
         "typeBox",
         [](ScreenScene &scene) {
             set(scene, "addTransactionState", "selectedType", QStringLiteral("Loan Payment"));
         },
         {}},
        {"category transactions", "CategoryTransactions { category: 2; heading: \"Loans\" }",
         member, {}, false, false, "transactionCard_0", {}, {}},
        {"category transactions, payment dialog",
         "CategoryTransactions { category: 2; scope: 1; heading: \"Loans\" }", member, {}, false,
         false, "transactionCard_0",
         [](ScreenScene &scene) {
             // Opens the dialog for index 0; the row then checks only the popup holding
             // "mpesaCodeField".
             callWith(scene, "categoryTransactionsState", "openTransaction", 0);
         },
         "mpesaCodeField"},
        {"manage transactions", "ManageTransactions", admin, {}, false, false,
         "transactionCard_101", {}, {}},
        {"manage transactions, status dialog", "ManageTransactions", admin, {}, false, false,
         "transactionCard_101",
         [](ScreenScene &scene) {
             // Index 0 in every manage-transactions row picks the first card.
             callWith(scene, "manageTransactionsState", "askStatusChange", 0);
         },
         "setStatusButton"},
        {"manage transactions, edit dialog", "ManageTransactions", admin, {}, false, false,
         "transactionCard_101",
         [](ScreenScene &scene) {
             callWith(scene, "manageTransactionsState", "editTransaction", 0);
         },
         "updateButton"},
        {"manage transactions, delete dialog", "ManageTransactions", admin, {}, false, false,
         "transactionCard_101",
         [](ScreenScene &scene) { callWith(scene, "manageTransactionsState", "askDelete", 0); },
         "confirmDeleteButton"},
        {"pending transactions", "ManagePersonalPendingTransactions", member, {}, false, false,
         "transactionCard_101", {}, {}},
        {"admin panel", "AdminPanel", admin, {}, true, false, "adminTile5", {}, {}},
        {"admin panel, send message", "AdminPanel", admin, {}, true, false, "adminTile4",
         [](ScreenScene &scene) { callWith(scene, "adminPanelState", "openTile", 4); },
         "sendButton"},
        {"admin panel, add event", "AdminPanel", admin, {}, true, false, "adminTile5",
         [](ScreenScene &scene) { callWith(scene, "adminPanelState", "openTile", 5); },
         "addEventButton"},
        {"group settings, editing", "GroupSettings", admin, {}, false, false, "reminderDayPicker",
         [](ScreenScene &scene) { call(scene, "groupSettingsState", "toggleEditMode"); }, {}},
        {"member management", "MemberManagement", admin, {}, false, false, "memberCard_0", {},
         {}},
        {"member management, name editor", "MemberManagement", admin, {}, false, false,
         "memberCard_0",
         [](ScreenScene &scene) {
             callWith(scene, "memberManagementState", "toggleNameEditor", 0);
         },
         {}},
        {"all members", "AllMembers", member, {}, false, false, "memberCard_0", {}, {}},
        {"report list with its filters", "ReportList", admin, {}, true, false, "reportCard_1",
         [](ScreenScene &scene) { set(scene, "reportListState", "applyFilters", true); }, {}},
        {"report list, date picker", "ReportList", admin, {}, true, false, "reportCard_1",
         [](ScreenScene &scene) {
             set(scene, "reportListState", "applyFilters", true);
             // The start-date button appears only after the filters are shown, so the click waits
             // for it.
             QTRY_VERIFY(shown(scene.item(QStringLiteral("startDateButton"))));
             // The calendar shows the earliest date that POST reportlist.php returns (2023-01-05),
             // so the day item "day-2023-01-05" marks the popup.
             clickItem(scene.window(), scene.item(QStringLiteral("startDateButton")));
         },
         "day-2023-01-05"},
        {"report viewer", "ReportViewer { position: \"1\"; title: \"Group Statement\" }", member,
         {}, false, true, "pdfView", {}, {}},
        {"activity home", "ActivityHome", member, {}, false, false, "activityTile_0", {}, {}},
        {"activity home, post dialog", "ActivityHome", member, {}, false, false,
         "activityTile_0", [](ScreenScene &scene) { call(scene, "activityState", "openPost"); },
         "postButton"},
    };
    return table;
}

// For failure messages; an item without an objectName shows as an empty entry.
QString describe(const QList<QQuickItem *> &items)
{
    QStringList names;
    for (QQuickItem *item : items)
        names << item->objectName();
    return names.join(QStringLiteral(", "));
}

} // namespace

class TestScreenAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;

private slots:
    // Registered once, before any row.
    void initTestCase() { AppFonts::registerFonts(); }

    void init()
    {
        // Each row starts from fresh preferences and a logged-in user.
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        // A new server for each row, so routes and recorded requests never carry over.
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("gettransactioncats.php", Reply::json(200, types));
        m_server->route("getmembers.php", Reply::json(200, members));
        m_server->route("getuserLoanIDs.php", Reply::json(200, R"([{"loanID":"JD-712"}])"));
        m_server->route("contributionEvent.php", Reply::json(200, R"([{"title":"Harambee"}])"));
        m_server->route("alltransactions.php", Reply::json(200, transactions));
        m_server->route("alltransactions_bycat.php", Reply::json(200, transactions));
        m_server->route("alltransactions_bycatandperson.php", Reply::json(200, transactions));
        m_server->route("getspecificgroup.php", Reply::json(200, groupJson()));
        m_server->route("getActivity.php", Reply::json(200, feed));
        // reportlist.php answers by method: GET lists the one report, POST gives the earliest date
        // for the date picker.
        m_server->route("GET", "reportlist.php",
                        Reply::json(200, R"([{"title":"Group Statement",)"
                                         R"("description":"Every transaction","position":"1"}])"));
        m_server->route("POST", "reportlist.php",
                        Reply::json(200, R"({"earlyDate":"2023-01-05"})"));
        // The report viewer row waits for "pdfView", which shows this document.
        m_server->route("report.php", Reply::bytes(200, onePagePdf(), "application/pdf"));
    }
    // Drops the row's server before the next `init` makes another.
    void cleanup() { m_server.reset(); }

    void screen_data()
    {
        // Only the index goes into the data, so `Screen` with its `std::function` needs no
        // meta-type.
        QTest::addColumn<int>("row");
        for (int row = 0; row < screens().size(); ++row)
            QTest::newRow(screens()[row].name) << row;
    }

    void screen()
    {
        QFETCH(int, row);
        const Screen &screen = screens()[row];
        Group group = Fixtures::group(code, screen.role, screen.options);
        group.contributionEvents = screen.contributionEvents ? QStringLiteral("1")
                                                             : QStringLiteral("0");
        group.downloadReport = screen.downloadReport ? QStringLiteral("1") : QStringLiteral("0");
        // The group is opened before the screen is loaded.
        Session::instance().openGroup(group);

        ScreenScene scene;
        QVERIFY(scene.load(screen.type));
        // Waits for the row's ready item before anything is opened or checked.
        QTRY_VERIFY(shown(scene.item(screen.ready)));
        if (screen.open)
            screen.open(scene);
        // Stops the row when a helper inside the open step has already failed.
        if (QTest::currentTestFailed())
            return;

        // By default the whole window is checked; a popup row narrows the check to the popup
        // alone.
        QQuickItem *root = scene.window()->contentItem();
        if (!screen.inPopup.isEmpty()) {
            QTRY_VERIFY(shown(scene.item(screen.inPopup)));
            // The popup's own item, found by walking up from the named item inside it.
            root = popupHolding(scene.item(screen.inPopup));
            QVERIFY(root);
            // Opened and settled where it shows.
            QTRY_COMPARE(root->opacity(), 1.0);
        }
        // Whatever loads after the first answer (pictures, type names, members) has arrived.
        QTest::qWait(200);

        // Each entry reads as class, quoted objectName and the file name of the declaring context,
        // which is empty when there is none.
        QStringList unnamed;
        const auto items = Accessibility::interactiveItems(root);
        for (QQuickItem *item : items) {
            // An item is reported only when it is not exempt and its announced name is empty.
            if (!declaredElsewhere(item) && Accessibility::announcedName(item).isEmpty())
                unnamed << QStringLiteral("%1 \"%2\" of %3")
                               .arg(QString::fromLatin1(item->metaObject()->className()),
                                    item->objectName(),
                                    declaredIn(item) ? declaredIn(item)->baseUrl().fileName()
                                                     : QString());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        // Tab order, walked from the window within the root, must equal the reading order exactly,
        // including its length.
        const QList<QQuickItem *> inputs = Accessibility::inputsInReadingOrder(root);
        const QList<QQuickItem *> visited = Accessibility::tabOrder(scene.window(), root);
        // On a mismatch both orders are printed by objectName.
        QVERIFY2(visited == inputs, qPrintable(QStringLiteral("tab: %1\nreading: %2")
                                                   .arg(describe(visited), describe(inputs))));
    }
};

QTEST_MAIN(TestScreenAccess)
#include "tst_screenaccess.moc"
