/*
 * Drives ManageTransactionsState and ManagePersonalPendingTransactionsState through their shared
 * TransactionListState interface, with no QML, against a ScriptedServer that records each request.
 * init logs in, opens group 48213 and routes the type names. start() then routes the list answer,
 * builds one of the two states and waits for its first load. The tests check the list query,
 * search, orders and card texts, and the form each status, edit and delete action sends. They also
 * check how success, refusal and unusable answers end, what a load failure does, and whether the
 * model stays consistent. open() and confirm() map an Action to the matching ask and confirm
 * calls, so one data-driven test covers all three actions.
 */
#include "fixtures.h"
#include "managepersonalpendingtransactions.h"
#include "scriptedserver.h"
#include "transactionmanagement.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

// Used as the logged-in phone and expected in the list query and in the approver form field.
const QString phone = QStringLiteral("0712345678");
// Group code that the list query is expected to carry as groupCode=48213.
const QString code = QStringLiteral("48213");

// Builds one transaction object with the fields the list answer uses. lname is always "Member" and
// image is the tid plus ".png", so transactionJson("9", ...) gives "image":"9.png". The default
// description is a single space, which the card treats as blank.
QByteArray transactionJson(const QByteArray &tid, const QByteArray &fname, const QByteArray &amount,
                           const QByteArray &receipt, const QByteArray &loanID,
                           const QByteArray &type, const QByteArray &status,
                           const QByteArray &created, const QByteArray &description = " ")
{
    return R"({"t_id":")" + tid + R"(","t_type":")" + type + R"(","amount":")" + amount +
           R"(","loanID":")" + loanID + R"(","description":")" + description +
           R"(","created_date":")" + created + R"(","fname":")" + fname +
           R"(","lname":"Member","status":")" + status + R"(","receipt":")" + receipt +
           R"(","image":")" + tid + R"(.png"})";
}

QByteArray list(const QList<QByteArray> &items)
{
    // An empty list gives "[]".
    return "[" + items.join(',') + "]";
}

// Amounts, codes, IDs and names that overlap, so a search shows which fields it looks in.
const QByteArray mixed = list({
    transactionJson("101", "wanjiku", "250", "QAB12X", "LN-7", "Loan Payment", "Approved",
                    "2024-03-01 10:00:00", "paid at the meeting"),
    transactionJson("102", "Achieng", "1500.5", "", "", "Contribution Payment", "Waiting",
                    "2024-01-15 08:00:00"),
    transactionJson("250", "Muthoni", "75", "RZ250K", "", "Lateness Fine", "Waiting",
                    "2024-02-10 12:00:00"),
    transactionJson("903", "Baraka", "4000", "PK9", "BM-1", "Interest Payment", "Approved",
                    "2023-12-31 23:59:59"),
});

// Three names served for every test by init's route, in this order.
const QByteArray types = R"([{"type_name":"Loan Payment"},{"type_name":"Interest Payment"},)"
                         R"({"type_name":"Contribution Payment"}])";

// For example, command(1, "Set") gives {"code":1,"message":"Set"}. The tests read code 1 as
// success, 0 as a refusal shown in an error dialog, and 3 as an unusable answer.
QByteArray command(int answerCode, const QByteArray &message)
{
    return R"({"code":)" + QByteArray::number(answerCode) + R"(,"message":")" + message + "\"}";
}

// Reads the rows in display order; a record without t_id shows as an empty string.
QStringList shownIds(const TransactionListState &state)
{
    QStringList ids;
    for (int row = 0; row < state.transactionList().count(); ++row)
        ids.append(state.transactionList().recordAt(row)->t_id.value_or(QString()));
    return ids;
}

// Selects which of the three card actions open() and confirm() perform.
enum class Action { Status, Edit, Delete };

} // namespace

// Needed so Reply and Action can be QTest data columns.
Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(Action)

class TestTransactionManagement : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Holds either screen's state; cleanup destroys it before the server.
    std::unique_ptr<TransactionListState> m_state;

    // Starts one of the two screens on the given list answer and waits until it is shown.
    void start(bool personal, const QByteArray &transactions)
    {
        // Routed before the state exists, so its first load gets this answer.
        m_server->route("alltransactions.php", Reply::json(200, transactions));
        if (personal)
            m_state = std::make_unique<ManagePersonalPendingTransactionsState>();
        else
            m_state = std::make_unique<ManageTransactionsState>();
        // The spy is attached before start() so the emission is not missed. Loading must be false
        // once it fires, meaning the list was applied.
        QSignalSpy loading(m_state.get(), &TransactionListState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
        QVERIFY(!m_state->loading());
    }

    // Counts every request to the list endpoint, including the first from start(), so 2 means
    // exactly one reload has begun. Gives up after 5 seconds.
    bool waitForLoads(int count)
    {
        return QTest::qWaitFor(
            [&] { return m_server->requestsTo("alltransactions.php").size() >= count; }, 5000);
    }

    // Opens the dialog of action on the card at row (the status change's confirmation, the
    // edit dialog filled in with its type names arrived, or the delete confirmation); edit
    // runs with the dialog open.
    void open(Action action, int row)
    {
        switch (action) {
        case Action::Status:
            m_state->askStatusChange(row);
            break;
        // Edit waits for typeNamesChanged because the names come from a separate request, after
        // the dialog has already opened.
        case Action::Edit: {
            QSignalSpy names(m_state.get(), &TransactionListState::typeNamesChanged);
            m_state->editTransaction(row);
            QVERIFY(names.wait());
            break;
        }
        case Action::Delete:
            m_state->askDelete(row);
            break;
        }
    }

    // The dialog's confirming button.
    void confirm(Action action)
    {
        switch (action) {
        case Action::Status:
            m_state->confirmStatusChange();
            break;
        case Action::Edit:
            m_state->updateTransaction();
            break;
        case Action::Delete:
            m_state->confirmDelete();
            break;
        }
    }

private slots:
    // Only the type names are routed here; each test routes its own list answer through start().
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        Fixtures::openGroup(code, QStringLiteral("1"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
        m_server->route("gettransactioncats.php", Reply::json(200, types));
    }

    void cleanup()
    {
        // The state goes first, then the server it was sending to.
        m_state.reset();
        m_server.reset();
    }

    void screensDiffer_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("orders");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("empty");

        // The two screens build the query in different field orders. The pending screen offers two
        // fewer orders, and its hint has an extra comma.
        QTest::newRow("management")
            << false << QByteArray("groupCode=48213&scope=group&phone=0712345678")
            << "Transaction Management (4)" << 10 << "Pay. code, TID, Name or LoanID"
            << "No transactions added..";
        QTest::newRow("pending") << true
                                 << QByteArray("groupCode=48213&phone=0712345678&scope=personal")
                                 << "Pending Transactions (4)" << 8
                                 << "Pay. code, TID, Name, or LoanID"
                                 << "You have no pending transactions..";
    }

    void screensDiffer()
    {
        QFETCH(bool, personal);
        QFETCH(QByteArray, query);
        start(personal, mixed);
        const QList<RecordedRequest> loads = m_server->requestsTo("alltransactions.php");
        // A single GET at start, with no reload.
        QCOMPARE(loads.size(), 1);
        QCOMPARE(loads.first().method, QByteArray("GET"));
        QCOMPARE(loads.first().query, query);
        QTEST(m_state->title(), "title");
        QTEST(int(m_state->orderOptions().size()), "orders");
        QTEST(m_state->searchHint(), "hint");
        QTEST(m_state->emptyText(), "empty");
        QCOMPARE(m_state->canChangeStatus(), !personal);
        QCOMPARE(shownIds(*m_state), QStringList({"101", "102", "250", "903"}));

        // The pending screen neither offers nor takes the status orders, nor changes a status.
        QSignalSpy asked(m_state.get(), &TransactionListState::statusConfirmRequested);
        // Both calls are no-ops on the pending screen: the order stays empty and no confirmation
        // is requested.
        m_state->orderByTransactions(QStringLiteral("Waiting First"));
        m_state->askStatusChange(0);
        QCOMPARE(m_state->selectedOrder().isEmpty(), personal);
        QCOMPARE(asked.isEmpty(), personal);
    }

    void search_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");

        // "250.0" is read as an amount, so it matches 101 (amount 250) but neither tid 250 nor
        // code RZ250K.
        QTest::newRow("whole amount as a decimal") << false << "250.0" << QStringList{"101"};
        // Plain "250" matches 101's amount, and 250's tid and its code RZ250K.
        QTest::newRow("amount digits, transaction ID and code")
            << false << "250" << QStringList{"101", "250"};
        QTest::newRow("fractional amount") << false << "1500.5" << QStringList{"102"};
        QTest::newRow("code in any case") << false << "qab12x" << QStringList{"101"};
        // The loan ID match ignores case, so "bm-" finds BM-1.
        QTest::newRow("loan ID") << false << "bm-" << QStringList{"903"};
        QTest::newRow("name") << false << "ACHIENG" << QStringList{"102"};
        QTest::newRow("transaction ID") << false << "903" << QStringList{"903"};
        QTest::newRow("nothing") << false << "zzz" << QStringList{};
        QTest::newRow("empty text keeps all")
            << false << "" << QStringList{"101", "102", "250", "903"};
        // The pending screen does not search tids, so "903" finds nothing.
        QTest::newRow("pending: no transaction IDs") << true << "903" << QStringList{};
        QTest::newRow("pending: amount") << true << "250.0" << QStringList{"101"};
        // 250 is still found by its code RZ250K, though not by its tid.
        QTest::newRow("pending: code, not the ID") << true << "250" << QStringList{"101", "250"};
        // "10" occurs only in the tids 101 and 102, which the pending screen does not search.
        QTest::newRow("pending: a code as its ID's digits") << true << "10" << QStringList{};
    }

    void search()
    {
        QFETCH(bool, personal);
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        start(personal, mixed);
        // Searching "a" first shows that a later search replaces the earlier one rather than
        // narrowing it; the empty row then brings all four back.
        m_state->filterAction(QStringLiteral("a"));
        m_state->filterAction(text);
        QCOMPARE(shownIds(*m_state), ids);
        // The title's count follows the number of shown rows.
        QVERIFY(m_state->title().endsWith(QStringLiteral("(%1)").arg(ids.size())));
    }

    void orders_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("ids");

        // Approved rows 101 and 903 come first in service order, then the waiting rows.
        QTest::newRow("Approved First")
            << "Approved First" << QStringList{"101", "903", "102", "250"};
        QTest::newRow("Waiting First")
            << "Waiting First" << QStringList{"102", "250", "101", "903"};
        // Numeric order: 75 (250), 250 (101), 1500.5 (102), 4000 (903).
        QTest::newRow("Amount") << "Amount" << QStringList{"250", "101", "102", "903"};
        QTest::newRow("Amount Desc") << "Amount Desc" << QStringList{"903", "102", "101", "250"};
        // Character code: capitals before "wanjiku".
        QTest::newRow("Member Name") << "Member Name" << QStringList{"102", "903", "250", "101"};
        QTest::newRow("Member Name Desc")
            << "Member Name Desc" << QStringList{"101", "250", "903", "102"};
        // By created_date: 2023-12-31 (903), 2024-01-15 (102), 2024-02-10 (250), 2024-03-01 (101).
        QTest::newRow("Date Created") << "Date Created" << QStringList{"903", "102", "250", "101"};
        QTest::newRow("Date Created Desc")
            << "Date Created Desc" << QStringList{"101", "250", "102", "903"};
        // Alphabetical: Contribution, Interest, Lateness, Loan.
        QTest::newRow("Transaction Type")
            << "Transaction Type" << QStringList{"102", "903", "250", "101"};
        QTest::newRow("Transaction Type Desc")
            << "Transaction Type Desc" << QStringList{"101", "250", "903", "102"};
    }

    void orders()
    {
        QFETCH(QString, choice);
        start(false, mixed);
        m_state->orderByTransactions(choice);
        // A known choice is stored as the selected order.
        QCOMPARE(m_state->selectedOrder(), choice);
        QTEST(shownIds(*m_state), "ids");
    }

    void searchKeepsTheOrderOfTheList()
    {
        start(false, mixed);
        // Right after a load the search keeps the service's order.
        m_state->filterAction(QStringLiteral("e"));
        QCOMPARE(shownIds(*m_state), QStringList({"101", "102", "250", "903"}));

        // An order chosen then orders the later searches too.
        m_state->filterAction({});
        m_state->orderByTransactions(QStringLiteral("Amount"));
        // "2" matches 250 (tid, code), 101 (amount) and 102 (tid), but nothing in 903, so the
        // result is in amount order.
        m_state->filterAction(QStringLiteral("2"));
        QCOMPARE(shownIds(*m_state), QStringList({"250", "101", "102"}));
        // An unknown choice is ignored and the previous order stays selected.
        m_state->orderByTransactions(QStringLiteral("Nonsense"));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("Amount"));

        // A reload forgets search and order and shows the service's order again.
        m_state->refresh();
        QCOMPARE(m_state->selectedOrder(), QString());
        QCOMPARE(m_state->transactions()->searchText(), QString());
        QVERIFY(waitForLoads(2));
        QTRY_COMPARE(shownIds(*m_state), QStringList({"101", "102", "250", "903"}));
    }

    void cardTexts()
    {
        start(false, mixed);
        const RecordListModel &model = *m_state->transactions();
        // Looks up a role by its name through roleNames(), then reads that row's value.
        const auto value = [&](int row, const char *role) {
            return model.data(model.index(row), model.roleNames().key(role));
        };
        // First and last names are shown in capitals.
        QCOMPARE(value(0, "name").toString(), QStringLiteral("WANJIKU MEMBER"));
        // The amount is shown with the KES prefix and two decimals.
        QCOMPARE(value(0, "amountText").toString(), QStringLiteral("KES 250.00"));
        QCOMPARE(value(0, "loanLine").toString(), QStringLiteral("Loan ID: LN-7"));
        QCOMPARE(value(0, "description").toString(), QStringLiteral("paid at the meeting"));
        QVERIFY(value(0, "approved").toBool());
        // No loan line for these types, no chat line for a blank description, "-" for no code.
        QCOMPARE(value(1, "loanLine").toString(), QString());
        QCOMPARE(value(2, "loanLine").toString(), QString());
        QCOMPARE(value(1, "description").toString(), QString());
        // An empty receipt is shown as "-".
        QCOMPARE(value(1, "payCode").toString(), QStringLiteral("-"));
        QVERIFY(!value(1, "approved").toBool());
        QCOMPARE(value(3, "loanLine").toString(), QStringLiteral("Loan ID: BM-1"));
    }

    void statusChangeSendsTheOtherStatus_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("sent");

        // Only the exact "Approved" flips to "Waiting"; an empty status or a lowercase "approved"
        // is sent as "Approved".
        QTest::newRow("approved") << QByteArray("Approved") << "Waiting";
        QTest::newRow("waiting") << QByteArray("Waiting") << "Approved";
        QTest::newRow("empty") << QByteArray("") << "Approved";
        QTest::newRow("other") << QByteArray("approved") << "Approved";
    }

    void statusChangeSendsTheOtherStatus()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, sent);
        start(false, list({transactionJson("77", "Baraka", "10", "X1", "", "Group Expense", status,
                                           "2024-01-01 00:00:00")}));
        Fixtures::Feedback feedback(m_state.get());
        QSignalSpy finished(m_state.get(), &TransactionListState::actionFinished);
        // Setting a search and an order here lets the end of the test show that "Ok" clears both.
        m_state->filterAction(QStringLiteral("bar"));
        m_state->orderByTransactions(QStringLiteral("Amount"));
        // A one-off reply for the status endpoint.
        m_server->enqueue("approveordissapprove.php", Reply::json(200, command(1, "Set")));

        m_state->askStatusChange(0);
        // The status to send is chosen when the confirmation is requested, before anything is
        // sent.
        QCOMPARE(m_state->transactionStatus(), sent);
        m_state->confirmStatusChange();
        QVERIFY(m_state->busy());
        // The busy texts embed the sent word, for example "Please wait as we Approved the
        // transaction.." under the heading "Approved Transaction".
        QCOMPARE(m_state->busyMessage(), "Please wait as we " + sent + " the transaction..");
        QCOMPARE(m_state->busyHeading(), sent + " Transaction");
        QTRY_VERIFY(!m_state->busy());

        const RecordedRequest request = m_server->requestsTo("approveordissapprove.php").first();
        // Form order is tid, status, then approver set to the logged-in phone.
        QCOMPARE(Fixtures::formFields(request.body),
                 (QList<std::pair<QString, QString>>{
                     {"tid", "77"}, {"status", sent}, {"approver", phone}}));
        QCOMPARE(feedback.dialogs(), 1);
        // Code 1 gives a success dialog titled "Transaction" that shows the server's message.
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Success);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Transaction"));
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Set"));

        // "Ok" reloads, which empties the search and the order, and closes the dialog.
        m_state->acknowledgeResult();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_state->transactions()->searchText(), QString());
        QCOMPARE(m_state->selectedOrder(), QString());
        QVERIFY(waitForLoads(2));
    }

    void editSendsWhatTheDialogHolds()
    {
        // No payment code: the field starts with "-", which is sent unless changed.
        start(false, list({transactionJson("55", "Achieng", "300", "", "", "Interest Payment",
                                           "Waiting", "2024-01-01 00:00:00", "late")}));
        Fixtures::Feedback feedback(m_state.get());
        QSignalSpy opened(m_state.get(), &TransactionListState::editRequested);
        QSignalSpy names(m_state.get(), &TransactionListState::typeNamesChanged);

        m_state->editTransaction(0);
        QCOMPARE(opened.count(), 1);
        // The served "300" is shown as "300.0".
        QCOMPARE(m_state->editAmount(), QStringLiteral("300.0"));
        QCOMPARE(m_state->editCode(), QStringLiteral("-"));
        QCOMPARE(m_state->editComments(), QStringLiteral("late"));
        QVERIFY(names.wait());
        QCOMPARE(m_state->typeNames(),
                 QStringList({"Loan Payment", "Interest Payment", "Contribution Payment"}));
        QCOMPARE(m_state->editType(), QStringLiteral("Interest Payment"));
        const RecordedRequest typesRequest = m_server->requestsTo("gettransactioncats.php").first();
        // The type names come from a POST with no query and no body.
        QCOMPARE(typesRequest.method, QByteArray("POST"));
        QCOMPARE(typesRequest.query, QByteArray());
        QCOMPARE(typesRequest.body, QByteArray());

        m_state->setEditAmount(QStringLiteral(" 350 "));
        m_state->setEditComments(QStringLiteral("  corrected  "));
        m_server->enqueue("updatetransaction.php", Reply::json(200, command(0, "Refused")));
        m_state->updateTransaction();
        QCOMPARE(m_state->busyMessage(),
                 QStringLiteral("Please wait as we update the transaction.."));
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Transaction"));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QVERIFY(!m_state->busy());

        const RecordedRequest request = m_server->requestsTo("updatetransaction.php").first();
        // Amount and comments are sent trimmed: " 350 " becomes "350" and "  corrected  " becomes
        // "corrected".
        QCOMPARE(Fixtures::formFields(request.body),
                 (QList<std::pair<QString, QString>>{{"amount", "350"},
                                                     {"type", "Interest Payment"},
                                                     {"description", "corrected"},
                                                     {"code", "-"},
                                                     {"tid", "55"}}));
        // A refusal shows the error icon and still reloads on "Ok".
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Error);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Update Transaction"));
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Refused"));
        m_state->acknowledgeResult();
        QVERIFY(waitForLoads(2));
    }

    void editKeepsTheTransactionsTypeWithoutNames()
    {
        // The names do not arrive: "Update" keeps this transaction's type rather than the one
        // chosen for an earlier transaction.
        start(true, mixed);
        QSignalSpy names(m_state.get(), &TransactionListState::typeNamesChanged);
        m_state->editTransaction(0);
        QVERIFY(names.wait());
        m_state->setEditType(QStringLiteral("Contribution Payment"));

        Fixtures::Feedback feedback(m_state.get());
        // Replaces init's route, so the next names request fails with HTTP 500.
        m_server->route("gettransactioncats.php", Reply::json(500, "[]"));
        m_state->editTransaction(3);
        // The type is taken from the transaction at once, not kept from the earlier choice.
        QCOMPARE(m_state->editType(), QStringLiteral("Interest Payment"));
        QTRY_COMPARE(feedback.snackbars(), 1);
        QCOMPARE(m_state->editType(), QStringLiteral("Interest Payment"));
        // The failure shows a snackbar and keeps the three names loaded before.
        QCOMPARE(m_state->typeNames().size(), 3);
    }

    void deleteOfTheOnlyTransactionLeavesTheEmptyList()
    {
        start(true, list({transactionJson("9", "Muthoni", "20", "AB", "", "Membership Fee",
                                          "Waiting", "2024-01-01 00:00:00")}));
        Fixtures::Feedback feedback(m_state.get());
        QSignalSpy asked(m_state.get(), &TransactionListState::deleteConfirmRequested);
        m_server->enqueue("deltransaction.php", Reply::json(200, command(1, "Deleted")));
        // Replaced before the delete, so the reload after "Ok" finds no transactions.
        m_server->route("alltransactions.php", Reply::json(200, "[]"));

        m_state->askDelete(0);
        QCOMPARE(asked.count(), 1);
        m_state->confirmDelete();
        QCOMPARE(m_state->busyMessage(),
                 QStringLiteral("Please wait as we delete the transaction.."));
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Delete Transaction"));
        QTRY_COMPARE(feedback.dialogs(), 1);
        // The delete form carries only the tid.
        QCOMPARE(Fixtures::formFields(m_server->requestsTo("deltransaction.php").first().body),
                 (QList<std::pair<QString, QString>>{{"tid", "9"}}));
        QCOMPARE(feedback.lastTitle(), QStringLiteral("Transaction"));

        m_state->acknowledgeResult();
        // The empty answer still ends loading and updates the title count to 0 and the empty text.
        QTRY_COMPARE(m_state->transactions()->count(), 0);
        QVERIFY(!m_state->loading());
        QCOMPARE(m_state->title(), QStringLiteral("Pending Transactions (0)"));
        QCOMPARE(m_state->emptyText(), QStringLiteral("You have no pending transactions.."));
    }

    void unusableAnswerKeepsTheDialog_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<Reply>("reply");

        // Three actions times three unusable answers make nine rows: HTTP 500 with a success code,
        // HTTP 200 with code 3, and a connection reset partway through the body.
        const QList<std::tuple<const char *, Action, QByteArray>> actions{
            {"status", Action::Status, "approveordissapprove.php"},
            {"edit", Action::Edit, "updatetransaction.php"},
            {"delete", Action::Delete, "deltransaction.php"},
        };
        for (const auto &[name, action, endpoint] : actions) {
            QTest::addRow("%s: status 500", name)
                << action << endpoint << Reply::json(500, command(1, "ok"));
            QTest::addRow("%s: code 3", name)
                << action << endpoint << Reply::json(200, command(3, "hm"));
            QTest::addRow("%s: connection reset", name)
                << action << endpoint << Reply::resetMidBody(command(1, "ok"));
        }
    }

    void unusableAnswerKeepsTheDialog()
    {
        QFETCH(Action, action);
        QFETCH(QByteArray, endpoint);
        QFETCH(Reply, reply);
        start(false, mixed);
        Fixtures::Feedback feedback(m_state.get());
        QSignalSpy finished(m_state.get(), &TransactionListState::actionFinished);
        // "wanj" leaves only 101 at row 0, so every action targets tid 101.
        m_state->filterAction(QStringLiteral("wanj"));
        m_server->enqueue(endpoint, reply);

        open(action, 0);
        // Called for every action, but only the Edit row checks that the value survives the
        // failure.
        m_state->setEditCode(QStringLiteral("NEWCODE"));
        confirm(action);
        QVERIFY(m_state->busy());
        // A failure shows one snackbar, opens no result dialog, emits no actionFinished and starts
        // no reload.
        QTRY_COMPARE(feedback.snackbars(), 1);
        QVERIFY(!m_state->busy());
        QVERIFY(!feedback.lastSnackbar().isEmpty());
        QCOMPARE(feedback.dialogs(), 0);
        QCOMPARE(finished.count(), 0);
        // The dialog stays as it was, over the list as it was.
        QCOMPARE(m_state->transactions()->searchText(), QStringLiteral("wanj"));
        // Still the single load from start().
        QCOMPARE(m_server->requestsTo("alltransactions.php").size(), 1);
        if (action == Action::Edit) {
            QCOMPARE(m_state->editCode(), QStringLiteral("NEWCODE"));
            // The edit fields keep 101's amount and type.
            QCOMPARE(m_state->editAmount(), QStringLiteral("250.0"));
            QCOMPARE(m_state->editType(), QStringLiteral("Loan Payment"));
        }
        // Another try goes to the same transaction.
        m_server->enqueue(endpoint, Reply::json(200, command(1, "Done")));
        confirm(action);
        QTRY_COMPARE(feedback.dialogs(), 1);
        const QList<RecordedRequest> sent = m_server->requestsTo(endpoint);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().body, sent.first().body);
        QCOMPARE(Fixtures::formValue(sent.last().body, QStringLiteral("tid")),
                 QStringLiteral("101"));
    }

    void failedLoadOffersRetry()
    {
        m_server->route("alltransactions.php", Reply::json(500, "[]"));
        // Built directly rather than through start(), because loading never finishes after a
        // failed load.
        m_state = std::make_unique<ManageTransactionsState>();
        Fixtures::Feedback feedback(m_state.get());
        m_state->start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(feedback.lastLoadFailure(), QStringLiteral("Failed to load data!"));
        // After the failure, loading stays true until a refresh succeeds.
        QVERIFY(m_state->loading());

        m_server->route("alltransactions.php", Reply::json(200, mixed));
        m_state->refresh();
        QTRY_VERIFY(!m_state->loading());
        QCOMPARE(m_state->transactions()->count(), 4);
    }

    void modelStaysConsistent()
    {
        start(false, mixed);
        // The tester checks every change signal the model emits against its row counts, and fails
        // the test on any mismatch.
        QAbstractItemModelTester tester(m_state->transactions(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sorting, a matching search, a search that matches nothing, clearing the search and a
        // reload to one row each change the model differently.
        m_state->orderByTransactions(QStringLiteral("Member Name Desc"));
        m_state->filterAction(QStringLiteral("a"));
        m_state->filterAction(QStringLiteral("zz"));
        m_state->filterAction({});
        m_server->route(
            "alltransactions.php",
            Reply::json(200, list({transactionJson("1", "Zawadi", "5", "C", "", "Loan", "Waiting",
                                                   "2024-01-01 00:00:00")})));
        m_state->refresh();
        QTRY_COMPARE(m_state->transactions()->count(), 1);
    }
};

// States are used without QML, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTransactionManagement)
#include "tst_transactionmanagement.moc"
