#pragma once

// What the screen tests share: isolated preferences and a fresh session, the logged-in user and
// the open group as a login and a tap on a group leave them, a push client the test drives,
// the fields of a sent form, and what a screen state showed.

#include "clickedgroup.h"
#include "group.h"
#include "loggedinuser.h"
#include "navigator.h"
#include "pushmessaging.h"
#include "screenstate.h"
#include "session.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QUrlQuery>

#include <utility>

namespace Fixtures {

// An empty preferences store of the test's own, and a session and navigator that start from
// it: call from init() so each case starts clean.
inline void isolatePreferences()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KovaloTests"));
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(QStringLiteral("kovalo-tests"));
    QSettings().clear();
    Session::instance().reset();
    Navigator::instance().reset();
}

inline void logIn(const QString &phone, const QString &fname = QStringLiteral("Jane"))
{
    Session::instance().logIn({fname, QStringLiteral("Doe"), phone, QStringLiteral("jane.png")});
}

// The group modules and options a test turns on; everything else is off.
struct GroupOptions
{
    bool loans = false;
    bool fines = false;
    bool fee = false;
    bool expenses = false;
    bool ownReportsOnly = false;
};

inline Group group(const QString &code, const QString &role, const GroupOptions &options = {})
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    Group g;
    g.groupCode = code;
    g.groupName = QStringLiteral("Umoja Women Chama");
    g.userRole = role;
    g.userActive = QStringLiteral("1");
    g.groupImage = QStringLiteral("logo.png");
    g.loansModule = flag(options.loans);
    g.groupFines = flag(options.fines);
    g.membeshipFee = flag(options.fee);
    g.groupExpenses = flag(options.expenses);
    g.accessAllReports = flag(options.ownReportsOnly);
    g.alertToAll = flag(false);
    g.adminRecords = flag(false);
    g.contributionEvents = flag(false);
    g.downloadReport = flag(false);
    return g;
}

// Opens the group as a tap on it in the group list does.
inline void openGroup(const QString &code, const QString &role, const GroupOptions &options = {})
{
    Session::instance().openGroup(group(code, role, options));
}

// The phone's push client as the tests drive it: available, and the token and the messages
// arrive when the test says so.
// No Q_OBJECT: it adds no signals of its own, and this header is not run through moc.
class PushDouble final : public PushMessaging
{
public:
    using PushMessaging::PushMessaging;
    [[nodiscard]] bool available() const override { return true; }
    void requestToken() override { ++m_requests; }
    void deliverToken(const QString &token) { emit tokenReceived(token); }
    void deliver(const QString &title, const QString &body) { emit foregroundMessage(title, body); }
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

// One field of a form body, decoded.
inline QString formValue(const QByteArray &body, const QString &name)
{
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue(name, QUrl::FullyDecoded);
}

// What a screen state showed: its snackbars and its result dialogs.
class Feedback
{
public:
    explicit Feedback(ScreenState *state)
        : m_snacks(state, &ScreenState::snackbarRequested),
          m_results(state, &ScreenState::resultDialogRequested),
          m_loadFailures(state, &ScreenState::loadFailed)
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
    [[nodiscard]] int loadFailures() const { return int(m_loadFailures.count()); }
    [[nodiscard]] QString lastLoadFailure() const
    {
        return m_loadFailures.isEmpty() ? QString() : m_loadFailures.last().at(0).toString();
    }

private:
    QSignalSpy m_snacks;
    QSignalSpy m_results;
    QSignalSpy m_loadFailures;
};

} // namespace Fixtures
