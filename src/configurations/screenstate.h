#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The feedback every screen gives: snackbars, the modal loading dialog, and a result dialog
// with one "Ok" button. Screen states derive from this; ScreenPage.qml renders it with the
// shared controls, so no screen re-implements them.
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

    explicit ScreenState(QObject *parent = nullptr);

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString busyMessage() const { return m_busyMessage; }
    [[nodiscard]] QString busyHeading() const { return m_busyHeading; }

    // The view calls this when the user presses "Ok" on the result dialog.
    Q_INVOKABLE void acknowledgeResult();

signals:
    void busyChanged();
    void snackbarRequested(const QString &message);
    void resultDialogRequested(ScreenState::ResultKind kind, const QString &title,
                               const QString &message);
    // A list or totals load got no usable answer: the view shows the message with a retry
    // action that calls the screen's load again.
    void loadFailed(const QString &message);

protected:
    void showSnackbar(const QString &message);
    void showLoading(const QString &message, const QString &heading);
    void hideLoading();
    // onOk runs when the user presses "Ok".
    void showResult(ResultKind kind, const QString &title, const QString &message,
                    std::function<void()> onOk = {});

private:
    bool m_busy = false;
    QString m_busyMessage;
    QString m_busyHeading;
    std::function<void()> m_onOk;
};
