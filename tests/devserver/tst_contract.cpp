// The client's own catalogue and records against the real devserver: every endpoint is sent
// through Endpoints / Webservice and every answer read by the client's readers, so a change of
// wire shape on either side fails here. One devserver with the demo data serves the whole run;
// the test functions run in order and build on one another (a new account, its group, ...).

#include "activity.h"
#include "dashboarddata.h"
#include "devserverprocess.h"
#include "endpoints.h"
#include "group.h"
#include "member.h"
#include "personaldashboarddata.h"
#include "pictures.h"
#include "profiledata.h"
#include "reportmodel.h"
#include "serviceaddress.h"
#include "session.h"
#include "transaction.h"
#include "webservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Runs the client's own request builders and answer readers against a devserver seeded with demo
// data, one server for the whole run. Each request goes through send(), which picks the acting
// phone (asActor's override, else a user-naming field, else the previous actor). It logs that
// phone in once, keeping the token in g_tokens, then waits for the Endpoints::send callback. Tests
// build on each other: account() creates kNewPhone and groups() stores the new group in
// m_newGroup, so the slots' declared order matters. kWaitMs bounds each wait, in milliseconds.
constexpr int kWaitMs = 30000;

// Demo accounts (PIN 1234) and groups.
const QString kPin = QStringLiteral("1234");
const QString kAdmin = QStringLiteral("0712345678");   // administrator of Umoja
const QString kManager = QStringLiteral("0723456789"); // manager of Umoja, admin of Kilimani
const QString kMember = QStringLiteral("0734567890");  // ordinary member of Umoja and Boda Boda
// Group codes are five digits. groups() relies on this when it picks the new code out of the
// creation message with \b(\d{5})\b.
const QString kUmoja = QStringLiteral("48213");
const QString kKilimani = QStringLiteral("57390");
const QString kBodaBoda = QStringLiteral("61724");

// The account this run creates.
const QString kNewPhone = QStringLiteral("0745000001");

// The service takes the acting user from the session, as the client's screens have it after a
// login. Each request here acts as the user it names (the fields the service checks against the
// session), as the one asActor() names for the next request, or as the user of the request before.
QHash<QString, QString> g_tokens; // phone -> token of a login this run
// Starts as the administrator. A request that names no user acts as whoever acted last, and
// everyCategoryListReads sets it directly.
QString g_actor = kAdmin;
// Set by asActor; the next send() that is not a login uses it once, then clears it.
QString g_nextActor;

// Searches by name in the list's order, so the earliest listed name wins. A call carrying both
// "approver" and "phone" returns the approver. It returns an empty string when no field matches.
QString namedUser(const Endpoints::Call &call)
{
    static const QStringList naming = {QStringLiteral("approver"),     QStringLiteral("createdby"),
                                       QStringLiteral("creator"),      QStringLiteral("groupCreator"),
                                       QStringLiteral("userPhone"),    QStringLiteral("phone")};
    // Query fields, then form fields, then an upload's text fields all count.
    Wire::Fields fields = call.query + call.form;
    if (call.upload)
        fields += call.upload->texts;
    for (const QString &name : naming) {
        for (const Wire::Field &field : fields) {
            if (field.name == name)
                return field.value;
        }
    }
    return {};
}

// The next request acts as phone (an administrator's call names its target, not its actor).
template <typename A> Endpoints::Request<A> asActor(Endpoints::Request<A> request, const QString &phone)
{
    // Only a global changes and the request is returned untouched, so the override applies to
    // whichever send() comes next. Pass the result straight to send().
    g_nextActor = phone;
    return request;
}

QString describe(const Failure &failure)
{
    return QStringLiteral("failure kind %1, status %2: %3 %4")
        .arg(int(failure.kind))
        .arg(failure.httpStatus)
        .arg(failure.message, failure.detail);
}

// Hands start a callback that fills result, then spins the event loop until it is set. After
// kWaitMs without a callback, it returns a Timeout failure with status 0.
template <typename T> Result<T> waitFor(const std::function<void(Webservice::Done<T>)> &start)
{
    std::optional<Result<T>> result;
    start([&result](Result<T> r) { result.emplace(std::move(r)); });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, kWaitMs))
        return Failure{Failure::Kind::Timeout, 0, QStringLiteral("no callback"), {}};
    return std::move(*result);
}

template <typename A> Result<A> sendInSession(const Endpoints::Request<A> &request)
{
    // Context object for the call, alive only for this wait.
    QObject context;
    return waitFor<A>(
        [&](Webservice::Done<A> done) { Endpoints::send(request, &context, std::move(done)); });
}

// Opens the client's session as phone, logging it in (PIN 1234) unless this run already did.
void actAs(const QString &phone)
{
    // A phone is logged in once per run. Later calls reuse its token from g_tokens; only a code-1
    // answer stores one.
    if (!g_tokens.contains(phone)) {
        // The session is cleared before the login request goes out.
        Session::instance().reset();
        const auto answer = sendInSession(Endpoints::login(phone, kPin, QString()));
        if (answer.ok() && answer.value().code == 1)
            g_tokens.insert(phone, answer.value().token);
    }
    // Same fixed names for every phone; only the phone and token differ between actors.
    const LoggedInUser user{QStringLiteral("Test"), QStringLiteral("User"), phone,
                            QStringLiteral("null")};
    // QVERIFY here returns from actAs, not from the calling test. The failure is still recorded
    // and the caller carries on.
    QVERIFY(Session::instance().logIn(user, g_tokens.value(phone)));
}

template <typename A> Result<A> send(const Endpoints::Request<A> &request)
{
    // Login calls skip actor selection and run with the session as it is.
    if (request.call.path.endsWith(QLatin1String("login.php"))) {
        const auto answer = sendInSession(request);
        // Only a LoginAnswer has a token and user, hence the compile-time branch. A successful
        // login with a token stores it under the phone the answer names, so a later actAs reuses
        // it.
        if constexpr (std::is_same_v<A, LoginAnswer>) {
            if (answer.ok() && answer.value().code == 1 && !answer.value().token.isEmpty())
                g_tokens.insert(answer.value().user->phone, answer.value().token);
        }
        return answer;
    }
    const QString named = namedUser(request.call);
    // Priority is asActor's override, then a user named in the request, then the previous actor.
    // activateOrDeactivate(kMember, ...) wrapped in asActor(..., kAdmin) acts as kAdmin.
    g_actor = !g_nextActor.isEmpty() ? g_nextActor : !named.isEmpty() ? named : g_actor;
    // Cleared so the override lasts exactly one request.
    g_nextActor.clear();
    actAs(g_actor);
    return sendInSession(request);
}

// Not routed through send(), so it uses whatever session is current; activityAndReports calls
// actAs before its downloads.
Result<QByteArray> download(const QUrl &url)
{
    QObject context;
    return waitFor<QByteArray>([&](Webservice::Done<QByteArray> done) {
        Webservice::download(url, &context, {}, std::move(done));
    });
}

// Empty when the answer arrived, was read and has the code; otherwise what went wrong.
template <typename A> QString unexpected(const Result<A> &result, int code)
{
    // A transport or reading failure is reported before any code check.
    if (!result.ok())
        return describe(result.failure());
    if (result.value().code != code)
        return QStringLiteral("code %1 instead of %2: %3")
            .arg(result.value().code ? QString::number(*result.value().code)
                                     : QStringLiteral("none"))
            .arg(code)
            .arg(result.value().message);
    return {};
}

template <typename T> QString failed(const Result<T> &result)
{
    return result.ok() ? QString() : describe(result.failure());
}

} // namespace

// Lets the data table hold a whole built request as a column.
Q_DECLARE_METATYPE(Endpoints::Request<CommandAnswer>)

// Runs a command and requires the given code, printing the service's message otherwise.
#define EXPECT_CODE(request, code)                                                                 \
    do {                                                                                           \
        const QString why_ = unexpected(send(request), code);                                      \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                \
    } while (false)

// Loads a list into `var`, requiring success.
#define LOAD(var, request)                                                                         \
    const auto var##Result = send(request);                                                        \
    QVERIFY2(var##Result.ok(), qPrintable(failed(var##Result)));                                   \
    const auto &var = var##Result.value()

class TestContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void login_data();
    void login();
    // QtTest runs the slots in declared order, and this shared state depends on it. account()
    // creates kNewPhone before groups() makes it a group administrator. groups() sets m_newGroup
    // before groupSettings() uses it.
    void account();
    void groups();
    void members();
    void adminCallsNeedAnAdministrator_data();
    void adminCallsNeedAnAdministrator();
    void transactions();
    void everyCategoryListReads();
    void groupSettings_data();
    void groupSettings();
    void administration();
    void activityAndReports();

private:
    Result<QList<Group>> specificGroup(const QString &code)
    {
        return send(Endpoints::getSpecificGroup(code));
    }
    // The member's record, or an empty one when the list fails or lacks the member.
    Member memberOf(const QString &code, const QString &phone);
    std::optional<Transaction>
    transactionWithReceipt(const Endpoints::Request<QList<Transaction>> &list,
                           const QString &receipt);
    QString writePicture(const QString &name, Qt::GlobalColor colour);

    // Started with the demo seed in initTestCase; its root directory also holds the pictures the
    // tests upload.
    DevServerProcess m_server;
    QString m_newGroup; // created by groups()
};

void TestContract::initTestCase()
{
    // The session writes the logged-in user through to the device's preferences.
    QStandardPaths::setTestModeEnabled(true);
    // The "demo" seed supplies the accounts and groups named in the constants above.
    QVERIFY2(m_server.start({QStringLiteral("--seed"), QStringLiteral("demo")}),
             m_server.log().constData());
    QString error;
    // setOrigin reports why it refused an origin through error, which becomes the failure message.
    QVERIFY2(ServiceAddress::setOrigin(m_server.origin(), &error), qPrintable(error));
}

void TestContract::cleanupTestCase()
{
    m_server.stop();
}

// Goes through send(), so the listing acts as whoever send() picks; callers read it right after an
// asActor command.
Member TestContract::memberOf(const QString &code, const QString &phone)
{
    const auto members = send(Endpoints::getMembers(code));
    if (members.ok()) {
        for (const Member &member : members.value()) {
            if (member.phone == phone)
                return member;
        }
    }
    return {};
}

// Returns the first listed transaction whose receipt equals the payment code. It returns nullopt
// when the list fails or has no match.
std::optional<Transaction>
TestContract::transactionWithReceipt(const Endpoints::Request<QList<Transaction>> &list,
                                     const QString &receipt)
{
    const auto transactions = send(list);
    if (!transactions.ok())
        return std::nullopt;
    for (const Transaction &transaction : transactions.value()) {
        if (transaction.receipt == receipt)
            return transaction;
    }
    return std::nullopt;
}

// Writes an 8×8 PNG of one colour into the server's root directory. It returns an empty path when
// saving fails, and tests compare downloaded bytes with this file.
QString TestContract::writePicture(const QString &name, Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(m_server.rootDir()).filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

void TestContract::login_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("code");

    QTest::newRow("administrator") << kAdmin << kPin << 1;
    QTest::newRow("manager") << kManager << kPin << 1;
    QTest::newRow("member") << kMember << kPin << 1;
    // The service answers a wrong PIN with code 5 and an unknown phone with code 10.
    QTest::newRow("wrong PIN") << kAdmin << QStringLiteral("9999") << 5;
    QTest::newRow("no account") << QStringLiteral("0799999999") << kPin << 10;
}

void TestContract::login()
{
    QFETCH(QString, phone);
    QFETCH(QString, pin);
    QFETCH(int, code);

    // A successful login also stores the token through send(), so later actAs calls for these
    // phones need no new login.
    const auto answer = send(Endpoints::login(phone, pin, QString()));
    const QString why = unexpected(answer, code);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(!answer.value().message.isEmpty());
    // A user record comes back only on success.
    QCOMPARE(answer.value().user.has_value(), code == 1);
    if (answer.value().user) {
        QCOMPARE(answer.value().user->phone, phone);
        QVERIFY(!answer.value().user->fname.isEmpty());
        QVERIFY(answer.value().user->image != QLatin1String("null"));
    }
}

// Sign-up, PIN reset through the one-time code, profile, PIN, e-mail and picture changes.
void TestContract::account()
{
    using namespace Endpoints;
    EXPECT_CODE(createAccount(QStringLiteral("Kevin"), QStringLiteral("Ochieng"), kNewPhone,
                              QStringLiteral("kevin@example.com"), kPin, QString(),
                              QStringLiteral("M-901")),
                1);
    // The same phone cannot sign up twice: code 0.
    EXPECT_CODE(createAccount(QStringLiteral("Kevin"), QStringLiteral("Ochieng"), kNewPhone,
                              QString(), kPin, QString(), QString()),
                0);

    // The one-time code goes to the service's log (there is no mail here).
    const qsizetype logSeen = m_server.log().size();
    EXPECT_CODE(passwordRecover(QStringLiteral("0"), kNewPhone, QString(), QString()), 1);
    const QRegularExpression codeLine(
        QStringLiteral("one-time code for %1: (\\d{6})").arg(kNewPhone));
    QRegularExpressionMatch match;
    QVERIFY(QTest::qWaitFor(
        [&] {
            match = codeLine.match(QString::fromUtf8(m_server.log().mid(logSeen)));
            return match.hasMatch();
        },
        kWaitMs));
    // A wrong six-digit code is refused with code 0.
    EXPECT_CODE(passwordRecover(QStringLiteral("1"), kNewPhone, QStringLiteral("000000"),
                                QStringLiteral("5678")),
                0);
    // A wrong try does not void the code.
    EXPECT_CODE(
        passwordRecover(QStringLiteral("1"), kNewPhone, match.captured(1), QStringLiteral("5678")),
        1);
    EXPECT_CODE(Endpoints::login(kNewPhone, QStringLiteral("5678"), QString()), 1);

    // The PIN is changed and proved by a login, then set back to 1234 so later logins with kPin
    // still work.
    EXPECT_CODE(updatePin(kNewPhone, QStringLiteral("4321")), 1);
    EXPECT_CODE(Endpoints::login(kNewPhone, QStringLiteral("4321"), QString()), 1);
    EXPECT_CODE(updatePin(kNewPhone, kPin), 1);

    EXPECT_CODE(updateEmail(kNewPhone, QStringLiteral("kevin.ochieng@example.com")), 1);
    {
        LOAD(profile, Endpoints::getProfile(kNewPhone));
        QCOMPARE(profile.size(), 1);
        QCOMPARE(profile.constFirst().phone.value_or(QString()), kNewPhone);
        QCOMPARE(profile.constFirst().fname.value_or(QString()), QStringLiteral("Kevin"));
        QCOMPARE(profile.constFirst().email.value_or(QString()),
                 QStringLiteral("kevin.ochieng@example.com"));
    }

    const QString picture = writePicture(QStringLiteral("me.png"), Qt::darkGreen);
    QVERIFY(!picture.isEmpty());
    // Uploads through the client's multipart call; the answer carries the HTTP status, which must
    // be 200.
    const auto uploaded = send(updateImage(kNewPhone, picture));
    QVERIFY2(uploaded.ok(), qPrintable(failed(uploaded)));
    QCOMPARE(uploaded.value().status, 200);
    LOAD(profile, Endpoints::getProfile(kNewPhone));
    const QString image = profile.constFirst().image.value_or(QString());
    QVERIFY(!image.isEmpty());
    QVERIFY(!image.contains(QLatin1String("me"))); // the service names the file itself
    const auto served = download(Pictures::profilePicture(image));
    QVERIFY2(served.ok(), qPrintable(failed(served)));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The served picture is byte-for-byte the PNG that was sent.
    QCOMPARE(served.value(), file.readAll());
}

void TestContract::groups()
{
    using namespace Endpoints;
    {
        // The administrator account has role "1" in Umoja and role "0" in Kilimani.
        LOAD(groups, getGroups(kAdmin));
        QStringList roles;
        for (const Group &group : groups)
            roles << group.groupCode + QLatin1Char(':') + group.userRole;
        QVERIFY2(roles.contains(kUmoja + QStringLiteral(":1")), qPrintable(roles.join(u' ')));
        QVERIFY2(roles.contains(kKilimani + QStringLiteral(":0")), qPrintable(roles.join(u' ')));
    }
    {
        LOAD(groups, getSpecificGroup(kUmoja));
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.constFirst().groupName, QStringLiteral("Umoja Women Chama"));
        QVERIFY(groups.constFirst().groupInterestRate.has_value());
    }

    const auto created =
        send(createGroup(kNewPhone, QStringLiteral("Contract Savers"), QStringLiteral("10")));
    const QString why = unexpected(created, 1);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The new code is the first standalone five-digit number in the success message.
    const auto code =
        QRegularExpression(QStringLiteral("\\b(\\d{5})\\b")).match(created.value().message);
    QVERIFY2(code.hasMatch(), qPrintable(created.value().message));
    m_newGroup = code.captured(1);
    // The same creator and name again is answered with code 3.
    EXPECT_CODE(createGroup(kNewPhone, QStringLiteral("Contract Savers"), QStringLiteral("10")), 3);

    // Joining succeeds once; a second join by the same member gets code 0.
    EXPECT_CODE(joinGroup(kMember, m_newGroup), 1);
    EXPECT_CODE(joinGroup(kMember, m_newGroup), 0);
    {
        LOAD(groups, getGroups(kNewPhone));
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.constFirst().groupCode, m_newGroup);
        QCOMPARE(groups.constFirst().userRole, QStringLiteral("1"));
        // Two members: the creator and the member who just joined.
        QCOMPARE(groups.constFirst().groupMembers, QStringLiteral("2"));
    }

    const auto usage = send(usageStatistics(kUmoja, kAdmin));
    QVERIFY2(usage.ok(), qPrintable(failed(usage)));

    // The demo data already has contributions, so both the group total and the member's own total
    // are positive.
    LOAD(totals, Endpoints::dashboard(kUmoja));
    QCOMPARE(totals.size(), 1);
    QVERIFY(totals.constFirst().total_contribution.toDouble() > 0);
    LOAD(own, Endpoints::personalDashboard(kMember, kUmoja));
    QCOMPARE(own.size(), 1);
    QVERIFY(own.constFirst().total_contribution.toDouble() > 0);
}

void TestContract::members()
{
    using namespace Endpoints;
    LOAD(records, Endpoints::getMembers(kUmoja));
    const auto lines = send(getMemberLines(kUmoja));
    QVERIFY2(lines.ok(), qPrintable(failed(lines)));
    // The member records and the member lines list the same number of members.
    QCOMPARE(lines.value().size(), records.size());
    QVERIFY(records.size() > 3);

    // This call names its target member. asActor makes the administrator the one who acts.
    EXPECT_CODE(asActor(activateOrDeactivate(kMember, kUmoja, QStringLiteral("0")), kAdmin), 1);
    QCOMPARE(memberOf(kUmoja, kMember).userActive.value_or(QString()), QStringLiteral("0"));
    {
        // Deactivation also shows in the member's own group list.
        LOAD(groups, getGroups(kMember));
        for (const Group &group : groups) {
            if (group.groupCode == kUmoja)
                QCOMPARE(group.userActive, QStringLiteral("0"));
        }
    }
    EXPECT_CODE(asActor(activateOrDeactivate(kMember, kUmoja, QStringLiteral("1")), kAdmin), 1);
    QCOMPARE(memberOf(kUmoja, kMember).userActive.value_or(QString()), QStringLiteral("1"));

    // Role is set to "2" and back to "0", each read from the member list.
    EXPECT_CODE(asActor(toOrFromAdmin(kMember, kUmoja, QStringLiteral("2")), kAdmin), 1);
    QCOMPARE(memberOf(kUmoja, kMember).userRole.value_or(QString()), QStringLiteral("2"));
    EXPECT_CODE(asActor(toOrFromAdmin(kMember, kUmoja, QStringLiteral("0")), kAdmin), 1);
    QCOMPARE(memberOf(kUmoja, kMember).userRole.value_or(QString()), QStringLiteral("0"));

    // The current last name is kept so it can be restored at the end.
    const QString lname = memberOf(kUmoja, kMember).lname.value_or(QString());
    QVERIFY(!lname.isEmpty());
    EXPECT_CODE(
        asActor(changeMemberName(kMember, QStringLiteral("Muthoni"), QStringLiteral("Wambui")),
                kAdmin),
        1);
    QCOMPARE(memberOf(kUmoja, kMember).lname.value_or(QString()), QStringLiteral("Wambui"));
    EXPECT_CODE(asActor(changeMemberName(kMember, QStringLiteral("Muthoni"), lname), kAdmin), 1);

    // The manager is not an administrator: the service knows who asks.
    EXPECT_CODE(asActor(activateOrDeactivate(kMember, kUmoja, QStringLiteral("0")), kManager), 0);
}

// The service knows who asks from the session: an ordinary member's session is refused.
void TestContract::adminCallsNeedAnAdministrator_data()
{
    QTest::addColumn<Endpoints::Request<CommandAnswer>>("request");
    using namespace Endpoints;
    QTest::newRow("activate") << activateOrDeactivate(kAdmin, kUmoja, QStringLiteral("0"));
    QTest::newRow("role") << toOrFromAdmin(kAdmin, kUmoja, QStringLiteral("0"));
    QTest::newRow("name") << changeMemberName(kAdmin, QStringLiteral("Abc"), QStringLiteral("Def"));
    QTest::newRow("settings") << updateGroupSettings(kUmoja, QStringLiteral("fines"),
                                                     QStringLiteral("0"));
    QTest::newRow("interest rate") << updateInterestRate(kUmoja, QStringLiteral("3"));
}

void TestContract::adminCallsNeedAnAdministrator()
{
    QFETCH(Endpoints::Request<CommandAnswer>, request);
    // Each row names the administrator or only the group. asActor overrides that, so the request
    // is sent from the ordinary member's session.
    EXPECT_CODE(asActor(request, kMember), 0);
}

void TestContract::transactions()
{
    using namespace Endpoints;
    const auto categories = send(getTransactionCategories(kUmoja));
    QVERIFY2(categories.ok(), qPrintable(failed(categories)));
    QVERIFY(categories.value().contains(QStringLiteral("Contribution Payment")));
    QVERIFY(categories.value().contains(QStringLiteral("Loan Request")));
    const auto allCategories = send(getTransactionCategories());
    QVERIFY2(allCategories.ok(), qPrintable(failed(allCategories)));
    // The list for all groups is at least as long as one group's list.
    QVERIFY(allCategories.value().size() >= categories.value().size());
    const auto events = send(getContributionEvents(kUmoja));
    QVERIFY2(events.ok(), qPrintable(failed(events)));
    QVERIFY(!events.value().isEmpty());

    // A member records a contribution; it waits, is edited, then approved by the administrator.
    NewTransaction contribution{kMember,
                                kMember,
                                QStringLiteral("1500"),
                                QStringLiteral("Contribution Payment"),
                                events.value().constFirst(),
                                QStringLiteral("March contribution"),
                                QStringLiteral("QCT1000001"),
                                QString(),
                                kUmoja};
    // Contributions also go through createLoanTransaction. The second send reuses payment code
    // QCT1000001 and is refused.
    EXPECT_CODE(createLoanTransaction(contribution), 1);
    EXPECT_CODE(createLoanTransaction(contribution), 0); // the payment code is used
    // A transaction's receipt is the payment code it was created with.
    auto waiting = transactionWithReceipt(personalPendingTransactions(kUmoja, kMember),
                                          QStringLiteral("QCT1000001"));
    QVERIFY(waiting);
    QVERIFY(waiting->status != QLatin1String("Approved"));
    const QString tid = waiting->t_id.value_or(QString());
    QVERIFY(
        transactionWithReceipt(groupTransactions(kUmoja, kAdmin), QStringLiteral("QCT1000001")));

    // The edit sets 1600.50, read back as the double 1600.5 once approved.
    EXPECT_CODE(
        asActor(updateTransaction(QStringLiteral("1600.50"), QStringLiteral("Contribution Payment"),
                                  QStringLiteral("March contribution, corrected"),
                                  QStringLiteral("QCT1000001"), tid),
                kAdmin),
        1);
    EXPECT_CODE(approveOrDisapprove(tid, QStringLiteral("Approved"), kAdmin), 1);
    // Category position "1" lists the approved contribution, both group-wide and in the member's
    // own list.
    const auto approved = transactionWithReceipt(
        transactionsByCategory(QStringLiteral("1"), kUmoja), QStringLiteral("QCT1000001"));
    QVERIFY(approved);
    QCOMPARE(approved->amount, 1600.5);
    QCOMPARE(approved->status.value_or(QString()), QStringLiteral("Approved"));
    QVERIFY(
        transactionWithReceipt(personalTransactionsByCategory(kMember, QStringLiteral("1"), kUmoja),
                               QStringLiteral("QCT1000001")));

    // A loan: requested, approved, then listed as the member's loan and repaid in part.
    NewTransaction loan = contribution;
    loan.type = QStringLiteral("Loan Request");
    loan.amount = QStringLiteral("5000");
    loan.code = QString();
    loan.loanId = QStringLiteral("LN-CONTRACT-1");
    loan.contributionEvent = QString();
    EXPECT_CODE(createLoanTransaction(loan), 1);
    const auto loans = send(personalPendingTransactions(kUmoja, kMember));
    QVERIFY2(loans.ok(), qPrintable(failed(loans)));
    QString loanTid;
    // The loan is found by its loan id, since it has no receipt.
    for (const Transaction &t : loans.value()) {
        if (t.loanID == loan.loanId)
            loanTid = t.t_id.value_or(QString());
    }
    QVERIFY(!loanTid.isEmpty());
    EXPECT_CODE(approveOrDisapprove(loanTid, QStringLiteral("Approved"), kAdmin), 1);
    const auto loanIds = send(getUserLoanIds(kMember, kUmoja));
    QVERIFY2(loanIds.ok(), qPrintable(failed(loanIds)));
    QVERIFY(loanIds.value().contains(loan.loanId));
    NewTransaction repayment = loan;
    repayment.type = QStringLiteral("Loan Payment");
    repayment.amount = QStringLiteral("2000");
    repayment.code = QStringLiteral("QCT1000002");
    EXPECT_CODE(createLoanTransaction(repayment), 1);

    // The rest of the loan is paid through a payment code.
    EXPECT_CODE(submitCodeTransaction(loanTid, QStringLiteral("QCT1000003")), 1);
    QVERIFY(transactionWithReceipt(personalPendingTransactions(kUmoja, kMember),
                                   QStringLiteral("QCT1000003")));

    // Setting back to waiting, and deleting a waiting transaction.
    EXPECT_CODE(approveOrDisapprove(tid, QStringLiteral("Waiting"), kAdmin), 1);
    EXPECT_CODE(asActor(deleteTransaction(tid), kAdmin), 1);
    QVERIFY(
        !transactionWithReceipt(groupTransactions(kUmoja, kAdmin), QStringLiteral("QCT1000001")));
}

// Every category position the menus send is answered with transactions the client reads, and
// every transaction of the demo data carries a type name the category list offers.
void TestContract::everyCategoryListReads()
{
    const auto names = send(Endpoints::getTransactionCategories());
    QVERIFY2(names.ok(), qPrintable(failed(names)));
    for (const QString &group : {kUmoja, kKilimani, kBodaBoda}) {
        // Read as a member of the group.
        g_actor = group == kUmoja ? kAdmin : group == kKilimani ? kManager : kMember;
        // Positions 0 to 11 are the category positions the menus send; each list must be read
        // without error.
        for (int position = 0; position <= 11; ++position) {
            const auto list =
                send(Endpoints::transactionsByCategory(QString::number(position), group));
            QVERIFY2(list.ok(), qPrintable(QStringLiteral("group %1 position %2: %3")
                                               .arg(group)
                                               .arg(position)
                                               .arg(failed(list))));
        }
        // The group-wide list is the administrators' (no demo login administers Boda Boda).
        if (group == kBodaBoda)
            continue;
        const auto all =
            send(Endpoints::groupTransactions(group, group == kUmoja ? kAdmin : kManager));
        QVERIFY2(all.ok(), qPrintable(failed(all)));
        QVERIFY(!all.value().isEmpty());
        // Each transaction type must be one of the names the all-groups category list offers.
        for (const Transaction &t : all.value())
            QVERIFY2(names.value().contains(t.t_type.value_or(QString())),
                     qPrintable(t.t_type.value_or(QStringLiteral("(none)"))));
    }
    int seen = 0;
    for (int position = 0; position <= 11; ++position) {
        const auto list = send(
            Endpoints::personalTransactionsByCategory(kMember, QString::number(position), kUmoja));
        QVERIFY2(list.ok(),
                 qPrintable(QStringLiteral("position %1: %2").arg(position).arg(failed(list))));
        // Summed over every position; at least one of the member's own lists must be non-empty.
        seen += int(list.value().size());
    }
    QVERIFY(seen > 0);
}

void TestContract::groupSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("readBack");

    // Adds two rows per flag, "0" then "1", each read back unchanged, so the group ends with every
    // flag at "1".
    auto flag = [](const char *setting, const char *field) {
        for (const char *value : {"0", "1"}) {
            QTest::addRow("%s %s", setting, value)
                << QString::fromLatin1(setting) << QString::fromLatin1(value)
                << QString::fromLatin1(field) << QString::fromLatin1(value);
        }
    };
    flag("loans", "loansModule");
    flag("membership", "membeshipFee");
    flag("expenses", "groupExpenses");
    flag("fines", "groupFines");
    flag("contributionEvents", "contributionEvents");
    flag("downloadReport", "downloadReport");
    flag("accessreports", "accessAllReports");
    flag("adminRecords", "adminRecords");
    flag("adminSelfApprove", "adminSelfApprove");
    flag("alertall", "alertToAll");
    flag("contributionReminders", "contributionReminders");
    QTest::newRow("reminder day") << QStringLiteral("contributionReminderDate")
                                  << QStringLiteral("15")
                                  << QStringLiteral("contributionReminderDate")
                                  << QStringLiteral("15");
    QTest::newRow("monthly") << QStringLiteral("monthlyORYearly") << QStringLiteral("monthly")
                             << QStringLiteral("InterestRateFrequency")
                             << QStringLiteral("monthly");
    QTest::newRow("yearly") << QStringLiteral("monthlyORYearly") << QStringLiteral("yearly")
                            << QStringLiteral("InterestRateFrequency") << QStringLiteral("yearly");
    // "compoundInterest" reads back as "compound" and "simpleInterest" as "simple".
    QTest::newRow("compound") << QStringLiteral("simpleORCompound")
                              << QStringLiteral("compoundInterest")
                              << QStringLiteral("InterestRateType") << QStringLiteral("compound");
    QTest::newRow("simple") << QStringLiteral("simpleORCompound")
                            << QStringLiteral("simpleInterest")
                            << QStringLiteral("InterestRateType") << QStringLiteral("simple");
}

// The administrator changes each setting of the new group; the group record reads it back.
void TestContract::groupSettings()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, field);
    QFETCH(QString, readBack);
    // Empty when groups() did not get a code, and every row would then be meaningless.
    QVERIFY(!m_newGroup.isEmpty());

    // kNewPhone created the group, so it is the administrator who may change it.
    EXPECT_CODE(asActor(Endpoints::updateGroupSettings(m_newGroup, setting, value), kNewPhone), 1);
    const auto groups = specificGroup(m_newGroup);
    QVERIFY2(groups.ok(), qPrintable(failed(groups)));
    const Group &group = groups.value().constFirst();
    // Maps each stored column name to the Group field the client reads it into. adminSelfApprove
    // is optional and becomes empty when absent.
    const QHash<QString, QString> fields{
        {QStringLiteral("loansModule"), group.loansModule},
        {QStringLiteral("membeshipFee"), group.membeshipFee},
        {QStringLiteral("groupExpenses"), group.groupExpenses},
        {QStringLiteral("groupFines"), group.groupFines},
        {QStringLiteral("contributionEvents"), group.contributionEvents},
        {QStringLiteral("downloadReport"), group.downloadReport},
        {QStringLiteral("accessAllReports"), group.accessAllReports},
        {QStringLiteral("adminRecords"), group.adminRecords},
        {QStringLiteral("adminSelfApprove"), group.adminSelfApprove.value_or(QString())},
        {QStringLiteral("alertToAll"), group.alertToAll},
        {QStringLiteral("contributionReminders"), group.contributionReminders},
        {QStringLiteral("contributionReminderDate"), group.contributionReminderDate},
        {QStringLiteral("InterestRateFrequency"), group.InterestRateFrequency},
        {QStringLiteral("InterestRateType"), group.InterestRateType},
    };
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), readBack);
}

void TestContract::administration()
{
    using namespace Endpoints;
    // The rate is read back as the text "12.5".
    EXPECT_CODE(asActor(updateInterestRate(kUmoja, QStringLiteral("12.5")), kAdmin), 1);
    {
        const auto groups = specificGroup(kUmoja);
        QVERIFY2(groups.ok(), qPrintable(failed(groups)));
        QCOMPARE(groups.value().constFirst().groupInterestRate.value_or(QString()),
                 QStringLiteral("12.5"));
    }
    // Only the administrator changes settings, whoever else asks.
    EXPECT_CODE(asActor(updateInterestRate(kUmoja, QStringLiteral("3")), kManager), 0);

    const QString logo = writePicture(QStringLiteral("logo.png"), Qt::darkBlue);
    QVERIFY(!logo.isEmpty());
    // Sent as the administrator; the stored name is then read from the group record and the logo
    // downloaded under it.
    const auto uploaded = send(asActor(updateGroupLogo(kUmoja, logo), kAdmin));
    QVERIFY2(uploaded.ok(), qPrintable(failed(uploaded)));
    const auto withLogo = specificGroup(kUmoja);
    QVERIFY2(withLogo.ok(), qPrintable(failed(withLogo)));
    const QString logoName = withLogo.value().constFirst().groupImage;
    const auto served = download(Pictures::groupLogo(logoName));
    QVERIFY2(served.ok(), qPrintable(failed(served)));
    QFile file(logo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The served logo is byte-for-byte the PNG that was sent.
    QCOMPARE(served.value(), file.readAll());
    // An ordinary member's upload is refused by its status and changes nothing.
    const auto refused = send(asActor(updateGroupLogo(kUmoja, logo), kMember));
    // The member's upload comes back as an HTTP status failure, not as an answer with code 0.
    QVERIFY(!refused.ok());
    QCOMPARE(refused.failure().kind, Failure::Kind::HttpStatus);
    const auto afterRefusal = specificGroup(kUmoja);
    QVERIFY2(afterRefusal.ok(), qPrintable(failed(afterRefusal)));
    // The group still points at the administrator's logo.
    QCOMPARE(afterRefusal.value().constFirst().groupImage, logoName);

    // The manager may create a contribution event; the member's attempt below gets code 0.
    EXPECT_CODE(createContributionEvent(kManager, kMember, QStringLiteral("For the new roof"),
                                        QStringLiteral("Roof Harambee"), kUmoja,
                                        QStringLiteral("2031-07-31 00:00:00.000")),
                1);
    const auto events = send(getContributionEvents(kUmoja));
    QVERIFY2(events.ok(), qPrintable(failed(events)));
    QVERIFY(events.value().contains(QStringLiteral("Roof Harambee")));
    EXPECT_CODE(createContributionEvent(kMember, QString(), QStringLiteral("x"),
                                        QStringLiteral("Not Allowed"), kUmoja,
                                        QStringLiteral("2031-07-31 00:00:00.000")),
                0);

    // Broadcasts succeed with both delivery types.
    for (const QString &type : {QStringLiteral("push"), QStringLiteral("sms")}) {
        EXPECT_CODE(adminBroadcast(kAdmin, QStringLiteral("Meeting on Saturday at 2 pm."),
                                   QStringLiteral("Meeting"), kUmoja, type),
                    1);
    }
    EXPECT_CODE(adminBroadcast(kMember, QStringLiteral("Hi"), QStringLiteral("Hi"), kUmoja,
                               QStringLiteral("push")),
                0);
}

void TestContract::activityAndReports()
{
    using namespace Endpoints;
    // The title holds an ampersand, which would split form fields unless it is encoded; the
    // activity list must show it exactly.
    EXPECT_CODE(memberBroadcast(kMember, QStringLiteral("Thanks for the quick approval!"),
                                QStringLiteral("Thank you & welcome"), kUmoja),
                1);
    {
        LOAD(activity, getActivity(kMember, kUmoja));
        bool found = false;
        for (const Activity &entry : activity)
            found = found || entry.activityTitle == QLatin1String("Thank you & welcome");
        QVERIFY(found);
    }

    const auto early = send(earlyDate(kUmoja));
    QVERIFY2(early.ok(), qPrintable(failed(early)));
    QVERIFY(early.value().earlyDate.has_value());
    // Keeps the first ten characters of the earliest date (year, month, day) and appends midnight,
    // the form the report query takes.
    const QString start = early.value().earlyDate->left(10) + QStringLiteral(" 00:00:00.000");
    const QString end =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd 00:00:00.000"));

    // The service lists by the role of the session's user.
    LOAD(reports, asActor(reportList(kUmoja, QStringLiteral("1")), kAdmin));
    QVERIFY(reports.size() >= 7);
    LOAD(ownReports, asActor(reportList(kUmoja, QStringLiteral("0")), kMember));
    QVERIFY(!ownReports.isEmpty());
    QVERIFY(ownReports.size() < reports.size());

    // download() does not pick an actor, so the administrator's session is opened here for the
    // report downloads.
    actAs(kAdmin);
    for (const ReportModel &report : reports) {
        ReportQuery query{
            report.position,         kUmoja,   kAdmin, report.title, report.description,
            QStringLiteral("true"),  start,    end,    kMember,      QStringLiteral("true"),
            QStringLiteral("false"), QString()};
        const auto document = download(Endpoints::report(query).url());
        QVERIFY2(document.ok(), qPrintable(report.title + QStringLiteral(": ") + failed(document)));
        // Each report must arrive as a PDF, which starts with "%PDF".
        QVERIFY2(document.value().startsWith("%PDF"), qPrintable(report.title));
    }
}

QTEST_GUILESS_MAIN(TestContract)
#include "tst_contract.moc"
