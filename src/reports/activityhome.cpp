/*
 * Runs the activity tab. populateAlerts asks the service for the alerts of the user's phone in the
 * open group, and showAlerts wraps each alert with its position in the answer into a Row of a
 * ListModel whose schema gives roles, search fields and sort keys. A drop-down entry sorts through
 * the orderEntries table, and a search first sorts back by position and empties the selected
 * order. The broadcast dialog's texts live in the session's carried values, so they outlast this
 * object; postPressed checks them and submitPost sends them, reloading the alerts and closing the
 * dialog after an answer code of 1 or 0.
 */
#include "activityhome.h"

#include "endpoints.h"
#include "formatting.h"
#include "pictures.h"
#include "session.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Row = ActivityHomeState::Row;
using Model = ListModel<Row>;

// Sort key names shared by the schema and the order table; byPosition appears only in the schema,
// where it restores the answer's order.
const QString byTitle = QStringLiteral("title");
const QString byDescription = QStringLiteral("description");
const QString byTime = QStringLiteral("time");
const QString byName = QStringLiteral("name");
const QString byCategory = QStringLiteral("category");
const QString byPosition = QStringLiteral("position");

// Each post text must hold this many characters, counted as typed.
constexpr qsizetype minimumPostText = 3;

struct OrderEntry
{
    const char *text; // in English; shown translated
    QString key;
    bool descending;
};

const std::array<OrderEntry, 10> &orderEntries()
{
    // Built once; its order is the drop-down's order, and each pair gives one key ascending, then
    // descending.
    static const std::array<OrderEntry, 10> entries{{
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Title"), byTitle, false},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Title Desc"), byTitle, true},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Description"), byDescription, false},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Description Desc"), byDescription, true},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Date Created"), byTime, false},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Date Created Desc"), byTime, true},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "UserName"), byName, false},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "UserName Desc"), byName, true},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Category"), byCategory, false},
        {QT_TRANSLATE_NOOP("ActivityHomeState", "Category Desc"), byCategory, true},
    }};
    return entries;
}

Model::Schema rowSchema()
{
    Model::Schema schema;
    schema.roles = {
        {"name", [](const Row &r) { return QVariant(r.activity.name); }},
        {"title", [](const Row &r) { return QVariant(r.activity.activityTitle); }},
        {"description", [](const Row &r) { return QVariant(r.activity.description); }},
        {"time",
         [](const Row &r) { return QVariant(Formatting::verboseDate(r.activity.activityTime)); }},
        {"category", [](const Row &r) { return QVariant(r.activity.category); }},
        // No address for a member without a picture: the view shows the placeholder at once.
        {"picture",
         [](const Row &r) {
             return QVariant(r.activity.image.isEmpty()
                                 ? QUrl()
                                 : Pictures::profilePicture(r.activity.image));
         }},
    };
    // The field's hint promises the alert type (its title), the name and the message.
    schema.searchFields = {
        [](const Row &r) { return r.activity.activityTitle; },
        [](const Row &r) { return r.activity.description; },
        [](const Row &r) { return r.activity.name; },
    };
    // Each key named here is one that orderAlerts and filterAction can pass to sortBy.
    schema.sortKeys = {
        Model::SortKey::byText(byTitle, [](const Row &r) { return r.activity.activityTitle; }),
        Model::SortKey::byText(byDescription,
                               [](const Row &r) { return r.activity.description; }),
        // "yyyy-MM-dd HH:mm:ss" orders by time as plain text.
        Model::SortKey::byText(byTime, [](const Row &r) { return r.activity.activityTime; }),
        Model::SortKey::byText(byName, [](const Row &r) { return r.activity.name; }),
        Model::SortKey::byText(byCategory, [](const Row &r) { return r.activity.category; }),
        Model::SortKey::byNumber(byPosition, [](const Row &r) { return double(r.position); }),
    };
    return schema;
}

} // namespace

// The model is parented to the state, so it is deleted with it.
ActivityHomeState::ActivityHomeState(QObject *parent)
    : ScreenState(parent), m_list(new ListModel<Row>(rowSchema(), this))
{
}

QStringList ActivityHomeState::orderOptions()
{
    QStringList options;
    // Translated at each call, so the list matches the texts orderAlerts compares against.
    for (const OrderEntry &entry : orderEntries())
        options.append(tr(entry.text));
    return options;
}

QString ActivityHomeState::postSubject()
{
    return Session::instance().carried().postSubject;
}

QString ActivityHomeState::postMessage()
{
    return Session::instance().carried().postMessage;
}

void ActivityHomeState::setPostSubject(const QString &text)
{
    // std::exchange stores the new text and returns the old one, so the signal fires only on a
    // real change.
    if (std::exchange(Session::instance().carried().postSubject, text) != text)
        emit postSubjectChanged();
}

void ActivityHomeState::setPostMessage(const QString &text)
{
    if (std::exchange(Session::instance().carried().postMessage, text) != text)
        emit postMessageChanged();
}

void ActivityHomeState::begin()
{
    // The view mode is read once: a change in the settings shows on the next visit.
    const bool list = Session::instance().deviceOption(Session::DeviceOption::TimeLine);
    // Signals only when the option differs from the mode shown before.
    if (std::exchange(m_showList, list) != list)
        emit showListChanged();
    populateAlerts();
}

void ActivityHomeState::populateAlerts()
{
    // The alerts shown stay until the answer replaces them, as on every list screen.
    m_list->search({});
    setSelectedOrder({});
    const Session &session = Session::instance();
    Endpoints::send(Endpoints::getActivity(session.phone(), session.groupCode()), this,
                    [this](Result<QList<Activity>> answer) {
                        if (!answer.ok()) {
                            // A failed load empties the list rather than keeping the old alerts,
                            // and refresh serves as the retry.
                            m_list->setRecords({});
                            setSelectedOrder({});
                            reportFailure(answer.failure(), FailurePolicy::LoadRetry);
                            return;
                        }
                        showAlerts(std::move(answer).value());
                    });
}

void ActivityHomeState::showAlerts(QList<Activity> alerts)
{
    QList<Row> rows;
    rows.reserve(alerts.size());
    // Positions count from 0 in the answer's order, so sorting by byPosition after a title sort
    // brings back rows 0, 1, 2 as they came.
    int position = 0;
    for (Activity &activity : alerts)
        rows.append({std::move(activity), position++});
    m_list->setRecords(std::move(rows));
    setSelectedOrder({});
    // m_loading only goes from true to false, on the first successful answer; later reloads leave
    // it false.
    if (std::exchange(m_loading, false))
        emit loadingChanged();
}

void ActivityHomeState::filterAction(const QString &text)
{
    // A search starts again from the whole list in the service's order; the drop-down stops
    // naming an order the list no longer shows.
    if (!m_selectedOrder.isEmpty()) {
        m_list->sortBy(byPosition);
        setSelectedOrder({});
    }
    m_list->search(text);
}

void ActivityHomeState::orderAlerts(const QString &order)
{
    const auto &entries = orderEntries();
    // Matches the translated text, as orderOptions lists it; for example, the translation of "Date
    // Created Desc" sorts byTime descending.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                    [&order](const OrderEntry &e) { return tr(e.text) == order; });
    if (entry == entries.cend())
        return;
    m_list->sortBy(entry->key, entry->descending);
    setSelectedOrder(order);
}

void ActivityHomeState::setSelectedOrder(const QString &order)
{
    if (std::exchange(m_selectedOrder, order) != order)
        emit selectedOrderChanged();
}

void ActivityHomeState::openPost()
{
    // std::exchange returns the old state, so opening a dialog that is already open emits nothing;
    // closePost mirrors this.
    if (std::exchange(m_postOpen, true))
        return;
    emit postOpenChanged();
}

void ActivityHomeState::closePost()
{
    if (!std::exchange(m_postOpen, false))
        return;
    emit postOpenChanged();
}

void ActivityHomeState::postPressed()
{
    // Reads the carried texts through the static getters; for example, a two-character subject
    // fails, and only the snackbar shows, with no request.
    if (postSubject().size() < minimumPostText || postMessage().size() < minimumPostText) {
        showSnackbar(tr("Provide a post title and the message to be posted"));
        return;
    }
    // The loading overlay shown here is hidden first thing in the answer callback.
    showLoading(tr("Please wait as we post the message .."), tr("Posting..."));
    submitPost();
}

void ActivityHomeState::submitPost()
{
    const Session &session = Session::instance();
    // Both texts are trimmed for sending, and the message comes before the subject in the call.
    Endpoints::send(
        Endpoints::memberBroadcast(session.phone(), postMessage().trimmed(),
                                   postSubject().trimmed(), session.groupCode()),
        this, [this](const Result<CommandAnswer> &result) {
            // Hidden before any branch, so every outcome removes the overlay.
            hideLoading();
            // Without a usable answer the dialog stays open as it was filled in.
            if (!result.ok()) {
                reportFailure(result.failure(), FailurePolicy::Snackbar, tr("Member Broadcast"));
                return;
            }
            const CommandAnswer &answer = result.value();
            // The service's code picks the result: any value other than 1 or 0 is reported as a
            // bad body of createpost.php.
            if (answer.code != 1 && answer.code != 0) {
                reportFailure(Failure::badBody(QStringLiteral("createpost.php"),
                                               QStringLiteral("code is neither 1 nor 0")),
                              FailurePolicy::Snackbar, tr("Member Broadcast"));
                return;
            }
            // 1 shows as success and 0 as information; either way the callback handed to
            // showResult reloads the alerts and closes the dialog, keeping the carried texts.
            showResult(answer.code == 1 ? ResultKind::Success : ResultKind::Info, tr("Member Broadcast"),
                       answer.message, [this] {
                           populateAlerts();
                           closePost();
                       });
        });
}
