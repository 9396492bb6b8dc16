#pragma once

#include "result.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The base of every screen state: the one start-up rule, and the feedback every screen gives
// (snackbars, the modal loading dialog, a result dialog with one "Ok" button, a failed load
// with a retry action). ScreenPage.qml renders the feedback with the shared controls and
// starts the state once its view is complete, so no screen re-implements either.
//
// Every failure a screen reports goes through reportFailure() with the screen's policy; the
// words for each kind of failure are in one table (failureText), so the same fault reads the
// same on every screen.
class ScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenState is the base of screen states")

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString busyMessage READ busyMessage NOTIFY busyChanged)
    Q_PROPERTY(QString busyHeading READ busyHeading NOTIFY busyChanged)

public:
    // Icon of a result dialog: done (check circle), information, error.
    enum class ResultKind { Success, Info, Error };
    Q_ENUM(ResultKind)

    // How a screen tells the user that a request got no usable answer.
    enum class FailurePolicy {
        // Every failure in a snackbar; the form stays as it was for another try.
        Snackbar,
        // An answer with another status in an error dialog with the screen's title; no
        // answer at all in a snackbar.
        StatusDialog,
        // An answer with another status shows nothing (the form stays for another try); no
        // answer at all in a snackbar.
        QuietStatus,
        // Every failure in an error dialog with the screen's title; the form stays as it was.
        Dialog,
        // A list load: the failed-load view with its retry action.
        LoadRetry,
        // A totals load: the failed-load view, saying the figures shown are not up to date.
        StaleFigures,
    };
    Q_ENUM(FailurePolicy)

    explicit ScreenState(QObject *parent = nullptr);
    ~ScreenState() override;
    ScreenState(const ScreenState &) = delete;
    ScreenState &operator=(const ScreenState &) = delete;

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString busyMessage() const { return m_busyMessage; }
    [[nodiscard]] QString busyHeading() const { return m_busyHeading; }

    // Begins the screen's loads; the view's page calls it once, when the view is complete
    // (tests call it themselves). Later calls do nothing.
    Q_INVOKABLE void start();
    [[nodiscard]] bool started() const { return m_started; }

    // The view calls this when the user presses "Ok" on the result dialog.
    Q_INVOKABLE void acknowledgeResult();

    // The words shown for a failure under a policy; empty when the policy shows nothing.
    static QString failureText(const Failure &failure, FailurePolicy policy);

signals:
    void busyChanged();
    void snackbarRequested(const QString &message);
    void resultDialogRequested(ScreenState::ResultKind kind, const QString &title,
                               const QString &message);
    // A list or totals load got no usable answer: the view shows the message with a retry
    // action that calls the screen's load again.
    void loadFailed(const QString &message);

protected:
    // The screen's chain of start-up steps.
    virtual void begin() {}

    void showSnackbar(const QString &message);
    void showLoading(const QString &message, const QString &heading);
    void hideLoading();
    // onOk runs when the user presses "Ok".
    void showResult(ResultKind kind, const QString &title, const QString &message,
                    std::function<void()> onOk = {});
    // Says what went wrong the policy's way; title names the dialog where the policy has one.
    // An ended session is said once, by the login screen the user is taken back to: here it
    // only closes the loading dialog.
    void reportFailure(const Failure &failure, FailurePolicy policy, const QString &title = {});

private:
    bool m_started = false;
    bool m_busy = false;
    QString m_busyMessage;
    QString m_busyHeading;
    std::function<void()> m_onOk;
};
