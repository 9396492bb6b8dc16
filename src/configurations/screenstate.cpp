/*
 * Base of every screen state. start() runs begin() once. Failures become text in failureText, and
 * reportFailure sends that text to a failed-load view, a result dialog or a snackbar. showLoading
 * and hideLoading keep a busy flag and add or remove one entry in the Navigator's count of open
 * loading dialogs, and the destructor keeps that count balanced. showResult stores a callback that
 * acknowledgeResult runs once.
 */
#include "screenstate.h"

#include "navigator.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The words for a failure that brought no usable answer, whatever the screen.
QString noAnswerText(Failure::Kind kind)
{
    // HttpStatus gets no text here, because the words for an answer with a status depend on the
    // policy, which failureText decides.
    switch (kind) {
    case Failure::Kind::Network:
        return QCoreApplication::translate(
            "ScreenState", "Could not reach the service. Check your connection and try again.");
    case Failure::Kind::Timeout:
        return QCoreApplication::translate("ScreenState",
                                           "The service did not answer in time. Please try again.");
    case Failure::Kind::TooSlow:
        return QCoreApplication::translate(
            "ScreenState", "The service is answering too slowly, so the request was "
                           "stopped. Please try again later.");
    case Failure::Kind::UnsafeAddress:
        return QCoreApplication::translate(
            "ScreenState", "The service address is not safe (plain HTTP), so nothing was "
                           "sent.");
    case Failure::Kind::Tls:
        return QCoreApplication::translate(
            "ScreenState", "The service's identity could not be verified, so nothing was "
                           "sent. Check your connection and try again.");
    case Failure::Kind::InsecureRedirect:
        return QCoreApplication::translate(
            "ScreenState", "The service sent the request to an address that is not safe, so "
                           "it was stopped.");
    case Failure::Kind::BadBody:
    case Failure::Kind::TooLarge:
        return QCoreApplication::translate(
            "ScreenState", "The service sent an answer that could not be read. Please try "
                           "again.");
    case Failure::Kind::LocalFile:
        return QCoreApplication::translate("ScreenState",
                                           "The chosen file could not be read on this device.");
    case Failure::Kind::SessionEnded:
        return QCoreApplication::translate("ScreenState",
                                           "Your session has ended. Please log in again.");
    case Failure::Kind::HttpStatus:
        break;
    }
    return {};
}

// Marked for extraction only. tr() in failureText translates these at run time under the same
// "ScreenState" context.
const char *const failedToLoad = QT_TRANSLATE_NOOP("ScreenState", "Failed to load data!");
const char *const staleFigures =
    QT_TRANSLATE_NOOP("ScreenState", "The figures shown are not up to date.");

} // namespace

ScreenState::ScreenState(QObject *parent) : QObject(parent) {}

ScreenState::~ScreenState()
{
    // A screen closed while its loading dialog showed takes the dialog with it.
    if (m_busy)
        Navigator::instance().loadingHidden();
}

void ScreenState::start()
{
    // The flag is set before begin() runs, so a second call, even one made from inside begin(),
    // returns here.
    if (std::exchange(m_started, true))
        return;
    begin();
}

QString ScreenState::failureText(const Failure &failure, FailurePolicy policy)
{
    const bool load = policy == FailurePolicy::LoadRetry || policy == FailurePolicy::StaleFigures;
    QString text;
    // Examples: a Network failure gives its own text under any policy. Status 404 gives "…Error
    // code: 404" under Dialog, nothing under QuietStatus, and "Failed to load data!" under
    // LoadRetry.
    if (failure.kind != Failure::Kind::HttpStatus)
        text = noAnswerText(failure.kind);
    else if (load)
        text = tr(failedToLoad);
    else if (policy != FailurePolicy::QuietStatus)
        text = tr("The service could not complete the request. Error code: ") +
               QString::number(failure.httpStatus);
    // The stale-figures line is added to no-answer texts too: a Timeout under StaleFigures reads
    // the timeout text, a line break, then that line.
    if (policy == FailurePolicy::StaleFigures)
        text += QLatin1Char('\n') + tr(staleFigures);
    return text;
}

void ScreenState::reportFailure(const Failure &failure, FailurePolicy policy, const QString &title)
{
    // The way back to the login screen is under way and the login screen says why; this screen
    // only lets go of its loading dialog, whatever its policy.
    if (failure.kind == Failure::Kind::SessionEnded) {
        hideLoading();
        return;
    }
    const QString text = failureText(failure, policy);
    // Text is empty only for an answer with a status under QuietStatus, so nothing is shown.
    if (text.isEmpty())
        return;
    const bool status = failure.kind == Failure::Kind::HttpStatus;
    switch (policy) {
    case FailurePolicy::LoadRetry:
    case FailurePolicy::StaleFigures:
        emit loadFailed(text);
        return;
    case FailurePolicy::Dialog:
        showResult(ResultKind::Error, title, text);
        return;
    case FailurePolicy::StatusDialog:
        // StatusDialog uses the dialog only for an answer with a status. A failure with no answer
        // falls through to the snackbar.
        if (status) {
            showResult(ResultKind::Error, title, text);
            return;
        }
        break;
    case FailurePolicy::Snackbar:
    case FailurePolicy::QuietStatus:
        break;
    }
    // Reached by Snackbar, by QuietStatus with a failure that got no answer, and by StatusDialog
    // without a status.
    showSnackbar(text);
}

void ScreenState::showSnackbar(const QString &message)
{
    emit snackbarRequested(message);
}

void ScreenState::showLoading(const QString &message, const QString &heading)
{
    // Only the first call of a busy run counts a dialog with the Navigator. A repeat call while
    // busy only replaces the texts, so one hideLoading balances it.
    if (!m_busy)
        Navigator::instance().loadingShown();
    m_busy = true;
    m_busyMessage = message;
    m_busyHeading = heading;
    emit busyChanged();
}

void ScreenState::hideLoading()
{
    // When not busy this returns early, so repeated calls, such as the one from reportFailure on
    // an ended session, never remove a count twice.
    if (!m_busy)
        return;
    m_busy = false;
    Navigator::instance().loadingHidden();
    emit busyChanged();
}

void ScreenState::showResult(ResultKind kind, const QString &title, const QString &message,
                             std::function<void()> onOk)
{
    // A callback still waiting from an earlier dialog is replaced and never runs.
    m_onOk = std::move(onOk);
    emit resultDialogRequested(kind, title, message);
}

void ScreenState::acknowledgeResult()
{
    // The callback is taken out before it runs, so a second "Ok" does nothing, and a callback that
    // calls showResult keeps its new callback.
    auto onOk = std::exchange(m_onOk, {});
    if (onOk)
        onOk();
}
