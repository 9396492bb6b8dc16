/*
 * Tests CategoryTransactionsState, which loads one category of transactions for the group or for
 * the logged-in member from a ScriptedServer. The state then searches, orders and formats the rows
 * and lets an unpaid personal item be paid with a code. start() routes both list endpoints to one
 * answer, builds a state for category 2 and waits for its first loadingChanged. shownTids() reads
 * the model in display order, so searches and orders compare as id lists over the five-item mixed
 * answer. The static helpers are checked directly, the payment flow through submitPressed() and
 * acknowledgeResult(), and the QML page through ScreenScene.
 */
#include "approot.h"
#include "categorytransactions.h"
#include "fixtures.h"
#include "myhttpoverrides.h"
#include "navigator.h"
#include "screenscene.h"
#include "scriptedserver.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(KovaloPlugin)

namespace {

const QString phone = QStringLiteral("0712345678");
const QString code = QStringLiteral("48213");
// The state's scope setter and the data columns take int, so the Navigator enum values are
// converted once here.
constexpr int group = int(Navigator::Scope::Group);
constexpr int personal = int(Navigator::Scope::Personal);

// One transaction as the service lists it. The defaults give receipt "-", no loan ID, paid "1" and
// a one-space description, so each row in mixed states only what differs.
struct Tx
{
    QByteArray tid;
    QByteArray type;
    QByteArray amount;
    QByteArray fname;
    QByteArray created;
    QByteArray receipt = "-";
    QByteArray loanID = "";
    QByteArray isPaid = "1";
    QByteArray description = " ";
};

// Every field is written as a JSON string, amount included, and values are not escaped. lname and
// status are the same for every row, and image is tid + ".jpg", which cardValues checks in the
// picture URL.
QByteArray json(const Tx &t)
{
    const auto field = [](const char *key, const QByteArray &value) {
        return QByteArray("\"") + key + "\":\"" + value + "\"";
    };
    return "{" + field("t_id", t.tid) + "," + field("t_type", t.type) + "," +
           field("amount", t.amount) + "," + field("loanID", t.loanID) + "," +
           field("description", t.description) + "," + field("created_date", t.created) + "," +
           field("fname", t.fname) + "," + field("lname", "Wafula") + "," +
           field("status", "Approved") + "," + field("isPaid", t.isPaid) + "," +
           field("receipt", t.receipt) + "," + field("image", t.tid + ".jpg") + "}";
}

// An empty list gives "[]".
QByteArray list(const QList<Tx> &transactions)
{
    QList<QByteArray> items;
    for (const Tx &t : transactions)
        items.append(json(t));
    return "[" + items.join(',') + "]";
}

// In the service's order: amounts, names, dates and types that each order differently, with
// upper case before lower case in character-code order.
const QByteArray mixed = list({
    {"101", "Loan Payment", "250", "amina", "2024-03-05 09:00:00", "QKA12BCD9X", "LN-7", "0"},
    {"102", "Contribution Payment", "1500.5", "Baraka", "2024-01-20 18:30:00", "RXT55"},
    {"103", "Lateness Fine", "75", "Chebet", "2024-02-11 07:15:00", "-", "", "0"},
    {"104", "Group Expense", "12000", "Zawadi", "2023-12-31 23:59:59", "QK9ZZ"},
    {"105", "Loan Interest", "25.75", "baraka", "2024-03-05 08:00:00", "PLM250", "JD-745"},
});

// Walks the model's rows in display order. A row without a t_id shows as an empty string.
QStringList shownTids(const CategoryTransactionsState &state)
{
    QStringList tids;
    for (int row = 0; row < state.transactionList().count(); ++row)
        tids.append(state.transactionList().recordAt(row)->transaction.t_id.value_or(QString()));
    return tids;
}

} // namespace

// One server per test from init(). m_state is replaced by each start() and dropped in cleanup(),
// before the next init() replaces the server it talks to.
class TestCategoryTransactions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedServer> m_server;
    // Held as a member so a second start() in the same test builds a new state over the same
    // server and session.
    std::unique_ptr<CategoryTransactionsState> m_state;

    // Starts a list of the scope at position 2 over the answer and waits until it is shown.
    void start(int scope, const QByteArray &answer = mixed)
    {
        m_server->route("alltransactions_bycat.php", Reply::json(200, answer));
        m_server->route("alltransactions_bycatandperson.php", Reply::json(200, answer));
        m_state = std::make_unique<CategoryTransactionsState>();
        m_state->setCategory(2);
        m_state->setScope(scope);
        m_state->setHeading(QStringLiteral("Loans You Took"));
        // The spy exists before start(), so the first loadingChanged cannot be missed. wait()
        // fails after its default five seconds.
        QSignalSpy loading(m_state.get(), &CategoryTransactionsState::loadingChanged);
        m_state->start();
        QVERIFY(loading.wait());
    }

    // The row showing the transaction with that id.
    [[nodiscard]] int rowOf(const QString &tid) const
    {
        // -1 when the id is not shown.
        return int(shownTids(*m_state).indexOf(tid));
    }

private slots:
    // Role "0" group with code 48213. Creating a new server here destroys the previous test's one.
    void init()
    {
        Fixtures::isolatePreferences();
        Fixtures::logIn(phone);
        Fixtures::openGroup(code, QStringLiteral("0"));
        m_server = std::make_unique<ScriptedServer>();
        m_server->useAsService();
    }
    void cleanup() { m_state.reset(); }

    // Group scope sends position then groupCode; personal scope puts the user's phone first on its
    // own endpoint.
    void requestPerScopeAndPosition_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("group, every category")
            << group << 0 << QByteArray("alltransactions_bycat.php")
            << QByteArray("position=0&groupCode=48213");
        QTest::newRow("group, fines") << group << 4 << QByteArray("alltransactions_bycat.php")
                                      << QByteArray("position=4&groupCode=48213");
        QTest::newRow("personal, every category")
            << personal << 0 << QByteArray("alltransactions_bycatandperson.php")
            << QByteArray("phone=0712345678&position=0&groupCode=48213");
        QTest::newRow("personal, unpaid loans")
            << personal << 6 << QByteArray("alltransactions_bycatandperson.php")
            << QByteArray("phone=0712345678&position=6&groupCode=48213");
    }

    void requestPerScopeAndPosition()
    {
        QFETCH(int, scope);
        QFETCH(int, position);
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, query);
        m_server->route(endpoint, Reply::json(200, mixed));
        CategoryTransactionsState state;
        state.setCategory(position);
        state.setScope(scope);
        state.setHeading(QStringLiteral("Fines"));
        QSignalSpy loading(&state, &CategoryTransactionsState::loadingChanged);
        state.start();
        QVERIFY(loading.wait());
        // One GET only: loading does not ask twice or use another endpoint.
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().at(0).method, QByteArray("GET"));
        QCOMPARE(m_server->requests().at(0).endpoint(), endpoint);
        QCOMPARE(m_server->requests().at(0).query, query);
        // The service's order, and the title with the count.
        QCOMPARE(shownTids(state), QStringList({"101", "102", "103", "104", "105"}));
        QCOMPARE(state.title(), QStringLiteral("Fines (5)"));
    }

    // Amounts are searched as searchAmount() text. "250" finds 101 by its amount "250.0" and 105
    // by its code "PLM250". "75.0" finds 103 but not 105, whose amount reads "25.75". The type is
    // not searched, so "Fine" finds nothing.
    void searchMatchesNameAmountTidCodeAndLoan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tids");
        QTest::newRow("250 finds 250.0, a code and a loan number")
            << "250" << QStringList({"101", "105"});
        QTest::newRow("250.0 only the whole amount") << "250.0" << QStringList({"101"});
        QTest::newRow("decimal part") << ".5" << QStringList({"102"});
        QTest::newRow("integral amount ends .0") << "75.0" << QStringList({"103"});
        QTest::newRow("name, any case") << "BARAKA" << QStringList({"102", "105"});
        QTest::newRow("part of a code, any case") << "qka12" << QStringList({"101"});
        QTest::newRow("tid") << "104" << QStringList({"104"});
        QTest::newRow("loan number") << "jd-7" << QStringList({"105"});
        QTest::newRow("type is not searched") << "Fine" << QStringList();
        QTest::newRow("empty keeps all") << "" << QStringList({"101", "102", "103", "104", "105"});
    }

    void searchMatchesNameAmountTidCodeAndLoan()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tids);
        start(group);
        // Filtering once first means each row also checks that a new search starts from the whole
        // list, not from the earlier result; the empty row checks that clearing restores all five.
        m_state->filterAction(QStringLiteral("x"));
        m_state->filterAction(text);
        QCOMPARE(shownTids(*m_state), tids);
        QCOMPARE(m_state->title(), QStringLiteral("Loans You Took (%1)").arg(tids.size()));
    }

    // At least one decimal is always kept: 250 gives "250.0", 25.75 keeps both decimals, and a
    // million shows with no exponent.
    void searchAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 250.0 << "250.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("one decimal") << 1234.5 << "1234.5";
        QTest::newRow("two decimals") << 25.75 << "25.75";
        QTest::newRow("large, no exponent") << 1000000.0 << "1000000.0";
        QTest::newRow("negative") << -5.0 << "-5.0";
    }

    void searchAmount()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(CategoryTransactionsState::searchAmount(amount), text);
    }

    // Over mixed: amounts ascend 25.75, 75, 250, 1500.5, 12000, giving 105, 103, 101, 102, 104.
    // Dates ascend from 2023-12-31 (104) to 09:00 on 2024-03-05 (101). Types ascend from
    // "Contribution Payment" (102) to "Loan Payment" (101).
    void orders_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("tids");
        QTest::newRow("Amount") << "Amount" << QStringList({"105", "103", "101", "102", "104"});
        QTest::newRow("Amount Desc")
            << "Amount Desc" << QStringList({"104", "102", "101", "103", "105"});
        // Character codes: upper case before lower case.
        QTest::newRow("Member Name")
            << "Member Name" << QStringList({"102", "103", "104", "101", "105"});
        QTest::newRow("Member Name Desc")
            << "Member Name Desc" << QStringList({"105", "101", "104", "103", "102"});
        QTest::newRow("Date Created")
            << "Date Created" << QStringList({"104", "102", "103", "105", "101"});
        QTest::newRow("Date Created Desc")
            << "Date Created Desc" << QStringList({"101", "105", "103", "102", "104"});
        QTest::newRow("Transaction Type")
            << "Transaction Type" << QStringList({"102", "104", "103", "105", "101"});
        QTest::newRow("Transaction Type Desc")
            << "Transaction Type Desc" << QStringList({"101", "105", "103", "104", "102"});
    }

    void orders()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, tids);
        start(group);
        m_state->orderByTransactions(order);
        QCOMPARE(m_state->selectedOrder(), order);
        QCOMPARE(shownTids(*m_state), tids);
    }

    void orderCarriesIntoSearchesOnlyWhenChosenOverTheWholeList()
    {
        start(group);
        // Over the whole list: later searches keep it.
        m_state->orderByTransactions(QStringLiteral("Amount Desc"));
        // Every row matches "a", so the whole list shows, still in Amount Desc.
        m_state->filterAction(QStringLiteral("a"));
        QCOMPARE(shownTids(*m_state), QStringList({"104", "102", "101", "103", "105"}));

        // Over a search's result: that result only; the next search selects from the whole
        // list in its own order again.
        m_state->filterAction(QStringLiteral("bar"));
        m_state->orderByTransactions(QStringLiteral("Amount"));
        QCOMPARE(shownTids(*m_state), QStringList({"105", "102"}));
        // An order chosen over a search does not carry: "ba" shows the service's order again.
        m_state->filterAction(QStringLiteral("ba"));
        QCOMPARE(shownTids(*m_state), QStringList({"102", "105"}));
        m_state->filterAction(QString());
        // Clearing the search brings back the order chosen over the whole list, Amount Desc,
        // although selectedOrder() now reports "Amount".
        QCOMPARE(shownTids(*m_state), QStringList({"104", "102", "101", "103", "105"}));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("Amount"));

        // Chosen after a load, over a search, the service's own order comes back.
        QSignalSpy replaced(m_state->transactions(), &QAbstractItemModel::modelReset);
        // refresh() clears the chosen order at once. The new list arrives later, so the test waits
        // for the model reset.
        m_state->refresh();
        QCOMPARE(m_state->selectedOrder(), QString());
        QVERIFY(replaced.wait());
        m_state->filterAction(QStringLiteral("a"));
        m_state->orderByTransactions(QStringLiteral("Member Name"));
        QCOMPARE(shownTids(*m_state), QStringList({"102", "103", "104", "101", "105"}));
        // 101 matches "b" through its code's B, since case is ignored. The rows stay in the
        // service's order because Member Name was chosen over a search.
        m_state->filterAction(QStringLiteral("b"));
        QCOMPARE(shownTids(*m_state), QStringList({"101", "102", "103", "105"}));

        // "Newest" is not one of the orders, so nothing changes and the last valid choice stays
        // selected.
        m_state->orderByTransactions(QStringLiteral("Newest"));
        QCOMPARE(m_state->selectedOrder(), QStringLiteral("Member Name"));
    }

    // Only these four exact type names have no loan line. Matching is case-sensitive, so "group
    // expense" counts as another type and shows the loan ID.
    void loanLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("Contribution Payment") << "Contribution Payment"
                                              << "";
        QTest::newRow("Lateness Fine") << "Lateness Fine"
                                       << "";
        QTest::newRow("Group Expense") << "Group Expense"
                                       << "";
        QTest::newRow("Membership Fee") << "Membership Fee"
                                        << "";
        QTest::newRow("Loan Payment") << "Loan Payment"
                                      << "Loan ID: LN-7";
        QTest::newRow("Loan Interest") << "Loan Interest"
                                       << "Loan ID: LN-7";
        QTest::newRow("other case is another type") << "group expense"
                                                    << "Loan ID: LN-7";
    }

    void loanLine()
    {
        QFETCH(QString, type);
        QFETCH(QString, line);
        Transaction t;
        t.t_type = type;
        t.loanID = QStringLiteral("LN-7");
        QCOMPARE(CategoryTransactionsState::loanLine(t), line);
    }

    // Descriptions shorter than two characters give an empty line; two or more are shown as they
    // are.
    void descriptionLine_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("line");
        QTest::newRow("the one-space stand-in") << " "
                                                << "";
        QTest::newRow("one character") << "x"
                                       << "";
        QTest::newRow("two characters") << "ok"
                                        << "ok";
        QTest::newRow("a sentence") << "Paid via M-Pesa"
                                    << "Paid via M-Pesa";
    }

    void descriptionLine()
    {
        QFETCH(QString, description);
        QFETCH(QString, line);
        Transaction t;
        t.description = description;
        QCOMPARE(CategoryTransactionsState::descriptionLine(t), line);
    }

    void cardValues()
    {
        // The second row covers edge values: a zero amount, an unparseable date, an empty code and
        // a one-character description.
        start(personal,
              list({{"101", "Loan Payment", "1234.5", "amina", "2024-03-05 09:00:00", "QKA12BCD9X",
                     "LN-7", "0", "ok"},
                    {"104", "Group Expense", "0", "Zawadi", "not a date", "", "", "1", "x"}}));
        const RecordListModel *model = m_state->transactions();
        // Looks a role up by its name. QHash::key() returns 0 for an unknown name, so a misspelled
        // role would read role 0.
        const auto value = [model](int row, const char *role) {
            return model->data(model->index(row), model->roleNames().key(role));
        };
        // The first and last names joined and upper-cased.
        QCOMPARE(value(0, "memberName").toString(), QStringLiteral("AMINA WAFULA"));
        QCOMPARE(value(0, "tid").toString(), QStringLiteral("TID: 101"));
        QCOMPARE(value(0, "type").toString(), QStringLiteral("Loan Payment"));
        // Two decimals with thousands grouping: 1234.5 gives "KES 1,234.50".
        QCOMPARE(value(0, "amount").toString(), QStringLiteral("KES 1,234.50"));
        QCOMPARE(value(0, "loanLine").toString(), QStringLiteral("Loan ID: LN-7"));
        QCOMPARE(value(0, "payCode").toString(), QStringLiteral("Pay. Code: QKA12BCD9X"));
        QVERIFY(!value(0, "created").toString().isEmpty());
        QCOMPARE(value(0, "description").toString(), QStringLiteral("ok"));
        QVERIFY(value(0, "picture")
                    .toUrl()
                    .toString()
                    .endsWith(QStringLiteral("/kovaloapi/profilepics/101.jpg")));
        // isPaid "0" makes the row payable; "1" does not.
        QVERIFY(value(0, "payable").toBool());

        QCOMPARE(value(1, "amount").toString(), QStringLiteral("KES 0.00"));
        QCOMPARE(value(1, "loanLine").toString(), QString());
        // An empty code shows as "-".
        QCOMPARE(value(1, "payCode").toString(), QStringLiteral("Pay. Code: -"));
        QCOMPARE(value(1, "created").toString(), QString());
        QCOMPARE(value(1, "description").toString(), QString());
        QVERIFY(!value(1, "payable").toBool());
    }

    // Only an unpaid item in the personal scope opens the payment dialog.
    void paymentDialogOnlyForUnpaidPersonalItems_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<bool>("opens");
        QTest::newRow("personal, unpaid") << personal << "101" << true;
        QTest::newRow("personal, paid") << personal << "102" << false;
        QTest::newRow("group, unpaid") << group << "101" << false;
        QTest::newRow("group, paid") << group << "102" << false;
    }

    void paymentDialogOnlyForUnpaidPersonalItems()
    {
        QFETCH(int, scope);
        QFETCH(QString, tid);
        QFETCH(bool, opens);
        start(scope);
        QSignalSpy opened(m_state.get(), &CategoryTransactionsState::paymentOpenChanged);
        m_state->openTransaction(rowOf(tid));
        QCOMPARE(m_state->paymentOpen(), opens);
        QCOMPARE(opened.count(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_state->paymentTid(), std::optional<QString>(tid));
        // A row past the list leaves the dialog state as it was.
        m_state->openTransaction(99);
        QCOMPARE(m_state->paymentOpen(), opens);
    }

    void codeIsKeptAcrossOpeningsAndSentTrimmed()
    {
        start(personal);
        m_state->openTransaction(rowOf(QStringLiteral("101")));
        m_state->setCodeText(QStringLiteral(" QKA12BCD "));
        m_state->closePayment();
        QVERIFY(!m_state->paymentOpen());

        // Another transaction, even on another opening of the screen, shows the same code.
        start(personal);
        QCOMPARE(m_state->codeText(), QStringLiteral(" QKA12BCD "));
        m_state->openTransaction(rowOf(QStringLiteral("103")));
        QCOMPARE(m_state->paymentTid(), std::optional<QString>(QStringLiteral("103")));

        // Eight characters after trimming: refused, nothing sent.
        Fixtures::Feedback feedback(m_state.get());
        m_state->submitPressed();
        QCOMPARE(feedback.lastSnackbar(),
                 QStringLiteral("Enter a valid MPESA code, 10 characters long"));
        QVERIFY(!m_state->busy());

        // Nine: sent, with the loading dialog until the answer.
        m_server->enqueue("submitcodetransaction.php",
                          Reply::json(200, R"({"code":1,"message":"Payment received"})"));
        m_state->setCodeText(QStringLiteral(" QKA12BCD9 "));
        QSignalSpy busy(m_state.get(), &ScreenState::busyChanged);
        m_state->submitPressed();
        QVERIFY(m_state->busy());
        QCOMPARE(m_state->busyMessage(), QStringLiteral("Submitting MPESA code..."));
        QCOMPARE(m_state->busyHeading(), QStringLiteral("Payment.."));
        QTRY_COMPARE(feedback.dialogs(), 1);
        QVERIFY(!m_state->busy());
        const QList<RecordedRequest> sent = m_server->requestsTo("submitcodetransaction.php");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, QByteArray("POST"));
        // The code is sent trimmed, with the transaction chosen in the second opening.
        QCOMPARE(Fixtures::formFields(sent.at(0).body),
                 (QList<std::pair<QString, QString>>{{"transactionID", "103"},
                                                     {"mpesacode", "QKA12BCD9"}}));
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Success);
        QCOMPARE(feedback.lastTitle(), QStringLiteral("MPESA Payment"));
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Payment received"));
        // The dialog waits for "Ok", which closes it and loads the list again; the code stays.
        QVERIFY(m_state->paymentOpen());
        // Counted before "Ok" so the reload it starts can be seen as one more request.
        const auto loadsBefore = m_server->requestsTo("alltransactions_bycatandperson.php").size();
        m_state->acknowledgeResult();
        QVERIFY(!m_state->paymentOpen());
        QTRY_COMPARE(m_server->requestsTo("alltransactions_bycatandperson.php").size(),
                     loadsBefore + 1);
        QCOMPARE(m_state->codeText(), QStringLiteral(" QKA12BCD9 "));
    }

    // Answer code 0 gives an Info dialog with the service's message.
    void refusedCodeShowsTheMessage()
    {
        start(personal);
        m_state->openTransaction(rowOf(QStringLiteral("101")));
        m_state->setCodeText(QStringLiteral("QKA12BCD9X"));
        m_server->enqueue("submitcodetransaction.php",
                          Reply::json(200, R"({"code":0,"message":"Code already used"})"));
        Fixtures::Feedback feedback(m_state.get());
        m_state->submitPressed();
        QTRY_COMPARE(feedback.dialogs(), 1);
        QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Info);
        QCOMPARE(feedback.lastMessage(), QStringLiteral("Code already used"));
    }

    // A non-200 status, a code other than 0 or 1, a missing code or a lost connection all give a
    // snackbar and no dialog.
    void unusableAnswerKeepsTheDialogAndSaysSo_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("snackbar");
        QTest::newRow("status 500") << Reply::statusOnly(500)
                                    << "The service could not complete the request. Error code: "
                                       "500";
        QTest::newRow("code 3") << Reply::json(200, R"({"code":3,"message":"?"})")
                                << "The service sent an answer that could not be read. Please "
                                   "try again.";
        QTest::newRow("no code") << Reply::json(200, R"({"message":"?"})")
                                 << "The service sent an answer that could not be read. Please "
                                    "try again.";
        QTest::newRow("connection lost")
            << Reply::resetMidBody(R"({"code":1,"message":"ok"})")
            << "Could not reach the service. Check your connection and try again.";
    }

    void unusableAnswerKeepsTheDialogAndSaysSo()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, snackbar);
        start(personal);
        m_state->openTransaction(rowOf(QStringLiteral("101")));
        m_state->setCodeText(QStringLiteral("QKA12BCD9X"));
        m_server->enqueue("submitcodetransaction.php", reply);
        Fixtures::Feedback feedback(m_state.get());
        m_state->submitPressed();
        QTRY_COMPARE(feedback.snackbars(), 1);
        QCOMPARE(feedback.lastSnackbar(), snackbar);
        QCOMPARE(feedback.dialogs(), 0);
        QVERIFY(!m_state->busy());
        // The payment dialog and the typed code stay, so the user can send again.
        QVERIFY(m_state->paymentOpen());
        QCOMPARE(m_state->codeText(), QStringLiteral("QKA12BCD9X"));
    }

    void failedLoadAsksForRetry()
    {
        // The endpoint queue takes precedence over the route, so the first load gets 500 and every
        // later one the list.
        m_server->enqueue("alltransactions_bycat.php", Reply::statusOnly(500));
        m_server->route("alltransactions_bycat.php", Reply::json(200, mixed));
        CategoryTransactionsState state;
        Fixtures::Feedback feedback(&state);
        state.start();
        QTRY_COMPARE(feedback.loadFailures(), 1);
        QCOMPARE(feedback.lastLoadFailure(), QStringLiteral("Failed to load data!"));
        // After a failed load, loading stays true until the retry.
        QVERIFY(state.loading());

        QSignalSpy loading(&state, &CategoryTransactionsState::loadingChanged);
        state.refresh();
        QVERIFY(loading.wait());
        QCOMPARE(state.transactions()->count(), 5);
    }

    // The tester fails the test on any inconsistent signal as orders, searches and a reload reset
    // the model.
    void listModelIsConsistent()
    {
        start(personal);
        QAbstractItemModelTester tester(m_state->transactions(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_state->orderByTransactions(QStringLiteral("Date Created"));
        m_state->filterAction(QStringLiteral("a"));
        m_state->orderByTransactions(QStringLiteral("Amount Desc"));
        m_state->filterAction(QStringLiteral("ba"));
        m_state->filterAction(QString());
        QSignalSpy replaced(m_state->transactions(), &QAbstractItemModel::modelReset);
        m_state->refresh();
        QVERIFY(replaced.wait());
        QCOMPARE(m_state->transactions()->count(), 5);
    }

    // The page as the navigator pushes it: the tile's values reach the state, and an unpaid
    // card of the member's own list opens the dialog with the code kept from before.
    void viewPassesTheTileAndOpensTheDialog()
    {
        m_server->route("alltransactions_bycatandperson.php", Reply::json(200, mixed));
        // Set before the page loads, so the dialog's field starts with this code.
        Session::instance().carried().mpesaCode = QStringLiteral("QK1");
        ScreenScene scene;
        // The tile's values go in as QML properties, as the navigator pushes the page.
        QVERIFY(scene.load("CategoryTransactions {"
                           " category: 6; scope: Navigator.Personal;"
                           " heading: \"Your Unpaid Loans\" }"));
        QQuickWindow *window = scene.window();
        auto *state = window->findChild<CategoryTransactionsState *>();
        QVERIFY(state);
        QCOMPARE(state->category(), 6);
        QCOMPARE(state->scope(), personal);
        QTRY_COMPARE(state->title(), QStringLiteral("Your Unpaid Loans (5)"));
        QVERIFY(m_server->requestsTo("alltransactions_bycatandperson.php")
                    .at(0)
                    .query.startsWith("phone=0712345678&position=6&"));
        QQuickItem *header = findItem(window->contentItem(), QStringLiteral("headerTitle"));
        QVERIFY(header);
        QCOMPARE(header->property("text").toString(), QStringLiteral("Your Unpaid Loans (5)"));
        QQuickItem *card = nullptr;
        // The card's delegate is created after the list arrives, so the lookup is retried until it
        // exists.
        QTRY_VERIFY((card = findItem(window->contentItem(), QStringLiteral("transactionCard_0"))));
        QCOMPARE(findItem(card, QStringLiteral("loanText"))->property("text").toString(),
                 QStringLiteral("Loan ID: LN-7"));

        // A tap on the unpaid card opens the dialog with the code kept from before.
        const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(state->paymentOpen());
        auto *dialog = window->findChild<QObject *>(QStringLiteral("paymentDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *field = window->findChild<QObject *>(QStringLiteral("mpesaCodeField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("QK1"));
        state->closePayment();
        // closePayment() hides the dialog; the wait covers its closing.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
};

// Q_OBJECT in this .cpp file needs the generated .moc file included after the class.
QTEST_MAIN(TestCategoryTransactions)
#include "tst_categorytransactions.moc"
