#pragma once

#include "pushmessaging.h"
#include "screenstate.h"

#include <QByteArray>
#include <QList>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QUrlQuery>

#include <utility>

// Shared pieces of the account screens' tests.
namespace AccountFixture {

// The phone's push client as the tests drive it: available, and the token arrives when the
// test says so.
// No Q_OBJECT: it adds no signals of its own, and this header is not run through moc.
class PushDouble final : public PushMessaging
{
public:
    using PushMessaging::PushMessaging;
    [[nodiscard]] bool available() const override { return true; }
    void requestToken() override { ++m_requests; }
    void deliverToken(const QString &token) { emit tokenReceived(token); }
    [[nodiscard]] int tokenRequests() const { return m_requests; }

private:
    int m_requests = 0;
};

// A form body as (name, value) pairs in the order sent.
inline QList<std::pair<QString, QString>> formFields(const QByteArray &body)
{
    const QUrlQuery query(QString::fromUtf8(body));
    QList<std::pair<QString, QString>> fields;
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.append({name, value});
    return fields;
}

inline void isolatePreferences()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

// What a screen state showed: its snackbars and its result dialogs.
class Feedback
{
public:
    explicit Feedback(ScreenState *state)
        : m_snacks(state, &ScreenState::snackbarRequested),
          m_results(state, &ScreenState::resultDialogRequested)
    {
    }

    [[nodiscard]] int snackbars() const { return int(m_snacks.count()); }
    [[nodiscard]] QString lastSnackbar() const
    {
        return m_snacks.isEmpty() ? QString() : m_snacks.last().at(0).toString();
    }
    [[nodiscard]] int dialogs() const { return int(m_results.count()); }
    [[nodiscard]] ScreenState::ResultKind lastKind() const
    {
        return m_results.last().at(0).value<ScreenState::ResultKind>();
    }
    [[nodiscard]] QString lastTitle() const { return m_results.last().at(1).toString(); }
    [[nodiscard]] QString lastMessage() const { return m_results.last().at(2).toString(); }

private:
    QSignalSpy m_snacks;
    QSignalSpy m_results;
};

} // namespace AccountFixture
