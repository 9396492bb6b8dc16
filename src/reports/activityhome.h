#pragma once

#include "activity.h"
#include "listmodeltyped.h"
#include "screenstate.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The Activity tab of the workspace: the alerts the service keeps for the user in the open
// group, as a timeline or as plain cards (the device's list-view option, read once when the
// tab opens), with a search and ten orders. From it a member posts a Member Broadcast to the
// whole group.
//
// The post dialog's subject and message are carried by the session: a closed dialog, or the
// tab built anew, opens with the last texts again.
class ActivityHomeState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // Roles: name, title, description, time (verbose form, "" when it does not read),
    // category, picture (URL; empty when the member has none).
    Q_PROPERTY(RecordListModel *alerts READ alerts CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // True shows plain cards, false (the default) the timeline.
    Q_PROPERTY(bool showList READ showList NOTIFY showListChanged)
    // "" while the service's order is shown, else an entry of orderOptions.
    Q_PROPERTY(QString selectedOrder READ selectedOrder NOTIFY selectedOrderChanged)
    Q_PROPERTY(QStringList orderOptions READ orderOptions CONSTANT)
    // The Member Broadcast dialog: whether it is open, and its two texts.
    Q_PROPERTY(bool postOpen READ postOpen NOTIFY postOpenChanged)
    Q_PROPERTY(QString postSubject READ postSubject WRITE setPostSubject NOTIFY postSubjectChanged)
    Q_PROPERTY(QString postMessage READ postMessage WRITE setPostMessage NOTIFY postMessageChanged)

public:
    // One alert and its place in the service's answer, which a search restores.
    struct Row
    {
        Activity activity;
        int position = 0;
    };

    explicit ActivityHomeState(QObject *parent = nullptr);

    [[nodiscard]] RecordListModel *alerts() const { return m_list; }
    [[nodiscard]] const ListModel<Row> &alertList() const { return *m_list; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool showList() const { return m_showList; }
    [[nodiscard]] QString selectedOrder() const { return m_selectedOrder; }
    [[nodiscard]] static QStringList orderOptions();
    [[nodiscard]] bool postOpen() const { return m_postOpen; }
    [[nodiscard]] static QString postSubject();
    [[nodiscard]] static QString postMessage();
    void setPostSubject(const QString &text);
    void setPostMessage(const QString &text);

    // The refresh button and the retry of a failed load.
    Q_INVOKABLE void refresh() { populateAlerts(); }
    // Shows the alerts whose title, description or member name contains the text, ignoring
    // case, in the service's order: a search drops an order chosen before it.
    Q_INVOKABLE void filterAction(const QString &text);
    // An entry of orderOptions; anything else changes nothing.
    Q_INVOKABLE void orderAlerts(const QString &order);
    // The add button and the chat button open the dialog; its "Cancel" closes it.
    Q_INVOKABLE void openPost();
    Q_INVOKABLE void closePost();
    // The dialog's "Post".
    Q_INVOKABLE void postPressed();

signals:
    void loadingChanged();
    void showListChanged();
    void selectedOrderChanged();
    void postOpenChanged();
    void postSubjectChanged();
    void postMessageChanged();

private:
    void begin() override;
    void populateAlerts();
    void showAlerts(QList<Activity> alerts);
    void submitPost();
    void setSelectedOrder(const QString &order);

    ListModel<Row> *m_list;
    QString m_selectedOrder;
    bool m_loading = true;
    bool m_showList = false;
    bool m_postOpen = false;
};
