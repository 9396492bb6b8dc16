/*
 * Tests how ScreenState shows loading, runs its start chain, acknowledges result dialogs and
 * reports failures. ProbeState exposes the protected helpers and counts begin() calls.
 * Fixtures::Feedback counts what reached the user: snackbars, dialogs and load failures.
 * failureWording crosses each failure kind with each policy and checks both the exact text from
 * failureText() and the single channel reportFailure() uses.
 */
#include "fixtures.h"
#include "navigator.h"
#include "screenstate.h"

#include <QSignalSpy>
#include <QTest>

using Policy = ScreenState::FailurePolicy;
using Kind = Failure::Kind;

namespace {

// The using-declarations make the protected showing helpers public so the tests can call them
// directly.
class ProbeState : public ScreenState
{
public:
    using ScreenState::hideLoading;
    using ScreenState::reportFailure;
    using ScreenState::showLoading;
    using ScreenState::showResult;

    int begun = 0;

protected:
    // Counts how often start() reaches begin(). startRunsTheChainOnce expects one call however
    // many times start() is called.
    void begin() override { ++begun; }
};

// How a failure reached the user.
enum class Shown { Nothing, Snackbar, Dialog, LoadFailed };

// The exact user-facing texts. The developer message set on a Failure never appears in them.
const QString unreachable =
    QStringLiteral("Could not reach the service. Check your connection and try again.");
const QString unverified = QStringLiteral("The service's identity could not be verified, so "
                                          "nothing was sent. Check your connection and try again.");
const QString tooSlow = QStringLiteral("The service did not answer in time. Please try again.");
const QString unreadable =
    QStringLiteral("The service sent an answer that could not be read. Please try again.");
const QString errorCode =
    QStringLiteral("The service could not complete the request. Error code: 503");
const QString failedToLoad = QStringLiteral("Failed to load data!");
// Appended, after a newline, to the failure text under the StaleFigures policy.
const QString stale = QStringLiteral("\nThe figures shown are not up to date.");

} // namespace

// Lets Shown be a QTest data column.
Q_DECLARE_METATYPE(Shown)

class TestScreenState : public QObject
{
    Q_OBJECT
private slots:
    void init() { Fixtures::isolatePreferences(); }

    void loadingOpensAndClosesOnce()
    {
        ProbeState state;
        QSignalSpy changed(&state, &ScreenState::busyChanged);
        state.showLoading(QStringLiteral("Please wait as we authenticate you"),
                          QStringLiteral("Authentication"));
        QVERIFY(state.busy());
        QVERIFY(Navigator::instance().loading());
        QCOMPARE(state.busyHeading(), QStringLiteral("Authentication"));
        state.hideLoading();
        state.hideLoading(); // a second close is harmless and not signalled
        QVERIFY(!state.busy());
        QVERIFY(!Navigator::instance().loading());
        // One busyChanged when loading opens and one when it first closes. The redundant close
        // adds none.
        QCOMPARE(changed.count(), 2);
    }

    // A screen closed while its loading dialog shows does not leave the back action held.
    void closedScreenReleasesTheBackAction()
    {
        {
            ProbeState state;
            state.showLoading(QStringLiteral("Please wait"), QStringLiteral("Group"));
            QVERIFY(Navigator::instance().loading());
        }
        // Destroying the state while its loading shows clears Navigator's loading flag, which the
        // navigator tests show holds the back action.
        QVERIFY(!Navigator::instance().loading());
    }

    void startRunsTheChainOnce()
    {
        ProbeState state;
        QCOMPARE(state.begun, 0);
        state.start();
        state.start();
        QCOMPARE(state.begun, 1);
    }

    void okRunsTheDialogActionOnce()
    {
        ProbeState state;
        int runs = 0;
        QSignalSpy shown(&state, &ScreenState::resultDialogRequested);
        state.showResult(ScreenState::ResultKind::Info, QStringLiteral("Login"),
                         QStringLiteral("Wrong PIN"), [&runs] { ++runs; });
        QCOMPARE(shown.count(), 1);
        state.acknowledgeResult();
        state.acknowledgeResult();
        // The action passed to showResult runs on the first acknowledgement only. A second
        // acknowledgement does nothing.
        QCOMPARE(runs, 1);
    }

    // Every kind of failure under every policy: the exact words, and where they are shown.
    void failureWording_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("text");

        // One failure kind that came without an answer, with the text every policy shows for it.
        struct Row
        {
            const char *name;
            Kind kind;
            QString noAnswer; // the words when no answer came
        };
        const Row kinds[] = {
            {"network", Kind::Network, unreachable},
            {"TLS", Kind::Tls, unverified},
            {"timeout", Kind::Timeout, tooSlow},
            {"answer too slow", Kind::TooSlow,
             QStringLiteral("The service is answering too slowly, so the request was stopped. "
                            "Please try again later.")},
            {"unsafe address", Kind::UnsafeAddress,
             QStringLiteral("The service address is not safe (plain HTTP), so nothing was sent.")},
            {"unreadable body", Kind::BadBody, unreadable},
            {"too large", Kind::TooLarge, unreadable},
        };
        for (const Row &row : kinds) {
            QTest::addRow("%s, snackbar", row.name)
                << row.kind << Policy::Snackbar << Shown::Snackbar << row.noAnswer;
            QTest::addRow("%s, status dialog", row.name)
                << row.kind << Policy::StatusDialog << Shown::Snackbar << row.noAnswer;
            QTest::addRow("%s, quiet status", row.name)
                << row.kind << Policy::QuietStatus << Shown::Snackbar << row.noAnswer;
            QTest::addRow("%s, dialog", row.name)
                << row.kind << Policy::Dialog << Shown::Dialog << row.noAnswer;
            QTest::addRow("%s, list load", row.name)
                << row.kind << Policy::LoadRetry << Shown::LoadFailed << row.noAnswer;
            QTest::addRow("%s, totals load", row.name)
                << row.kind << Policy::StaleFigures << Shown::LoadFailed << row.noAnswer + stale;
        }
        QTest::newRow("status, snackbar")
            << Kind::HttpStatus << Policy::Snackbar << Shown::Snackbar << errorCode;
        QTest::newRow("status, status dialog")
            << Kind::HttpStatus << Policy::StatusDialog << Shown::Dialog << errorCode;
        // QuietStatus shows nothing for a status failure, and its text is empty.
        QTest::newRow("status, quiet status")
            << Kind::HttpStatus << Policy::QuietStatus << Shown::Nothing << QString();
        QTest::newRow("status, dialog")
            << Kind::HttpStatus << Policy::Dialog << Shown::Dialog << errorCode;
        // Load policies replace the status wording with the generic load failure. StaleFigures
        // still appends the stale note.
        QTest::newRow("status, list load")
            << Kind::HttpStatus << Policy::LoadRetry << Shown::LoadFailed << failedToLoad;
        QTest::newRow("status, totals load") << Kind::HttpStatus << Policy::StaleFigures
                                             << Shown::LoadFailed << failedToLoad + stale;
    }

    void failureWording()
    {
        QFETCH(Kind, kind);
        QFETCH(Policy, policy);
        QFETCH(Shown, shown);
        QFETCH(QString, text);

        Failure failure;
        failure.kind = kind;
        // Only the HttpStatus kind gets 503, which appears in the errorCode wording.
        failure.httpStatus = kind == Kind::HttpStatus ? 503 : 0;
        // What the transport or reader says for developers never reaches the user.
        failure.message = QStringLiteral("socket error 104 at offset 12");

        ProbeState state;
        Fixtures::Feedback feedback(&state);
        // failureText() is static and checked on its own before reportFailure() routes the same
        // failure. The title is expected only on the dialog.
        QCOMPARE(ScreenState::failureText(failure, policy), text);
        state.reportFailure(failure, policy, QStringLiteral("Email Update"));

        // Exactly one channel receives the failure, or none for Shown::Nothing. Each count is 0 or
        // 1.
        QCOMPARE(feedback.snackbars(), shown == Shown::Snackbar ? 1 : 0);
        QCOMPARE(feedback.dialogs(), shown == Shown::Dialog ? 1 : 0);
        QCOMPARE(feedback.loadFailures(), shown == Shown::LoadFailed ? 1 : 0);
        switch (shown) {
        case Shown::Snackbar:
            QCOMPARE(feedback.lastSnackbar(), text);
            break;
        case Shown::Dialog:
            QCOMPARE(feedback.lastKind(), ScreenState::ResultKind::Error);
            QCOMPARE(feedback.lastTitle(), QStringLiteral("Email Update"));
            QCOMPARE(feedback.lastMessage(), text);
            break;
        case Shown::LoadFailed:
            QCOMPARE(feedback.lastLoadFailure(), text);
            break;
        case Shown::Nothing:
            break;
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenState)
#include "tst_screenstate.moc"
