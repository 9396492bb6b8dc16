#include "screenstate.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class ProbeState : public ScreenState
{
public:
    using ScreenState::hideLoading;
    using ScreenState::showLoading;
    using ScreenState::showResult;
};

} // namespace

class TestScreenState : public QObject
{
    Q_OBJECT
private slots:
    void loadingOpensAndClosesOnce()
    {
        ProbeState state;
        QSignalSpy changed(&state, &ScreenState::busyChanged);
        state.showLoading(QStringLiteral("Please wait as we authenticate you"),
                          QStringLiteral("Authentication"));
        QVERIFY(state.busy());
        QCOMPARE(state.busyHeading(), QStringLiteral("Authentication"));
        state.hideLoading();
        state.hideLoading(); // a second close is harmless and not signalled
        QVERIFY(!state.busy());
        QCOMPARE(changed.count(), 2);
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
        QCOMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(TestScreenState)
#include "tst_screenstate.moc"
