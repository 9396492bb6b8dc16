#include "screenstate.h"

#include <utility>

ScreenState::ScreenState(QObject *parent) : QObject(parent) {}

void ScreenState::showSnackbar(const QString &message) { emit snackbarRequested(message); }

void ScreenState::showLoading(const QString &message, const QString &heading)
{
    m_busy = true;
    m_busyMessage = message;
    m_busyHeading = heading;
    emit busyChanged();
}

void ScreenState::hideLoading()
{
    if (!m_busy)
        return;
    m_busy = false;
    emit busyChanged();
}

void ScreenState::showResult(ResultKind kind, const QString &title, const QString &message,
                             std::function<void()> onOk)
{
    m_onOk = std::move(onOk);
    emit resultDialogRequested(kind, title, message);
}

void ScreenState::acknowledgeResult()
{
    auto onOk = std::exchange(m_onOk, {});
    if (onOk)
        onOk();
}
