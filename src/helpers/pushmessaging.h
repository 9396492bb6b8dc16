#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

// Push messaging behind a small interface. Phones bind Firebase Cloud Messaging; desktop
// builds have none ("absent": no subscriptions, no banner, an empty token). Tests use a
// double that delivers foreground messages.
class PushMessaging : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool available READ available CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool available() const = 0;
    // Asks for the device's registration token; tokenReceived follows when one exists.
    virtual void requestToken() = 0;

    // The implementation for this platform (desktop: absent).
    static std::unique_ptr<PushMessaging> createForPlatform();

    // The instance the application uses; set once at start-up, never null afterwards.
    static PushMessaging *instance();
    static void setInstance(PushMessaging *messaging);

    // What the phone bindings register for messages that arrive while the app is in the
    // background: the platform shows those notifications itself, so there is nothing to do.
    // It may run without any view, so it must touch no application state.
    static void backgroundMessageHandler(const QString &title, const QString &body);

signals:
    // A message that arrived while the app is in the foreground. Absent notification parts
    // arrive as empty texts.
    void foregroundMessage(const QString &title, const QString &body);
    void tokenReceived(const QString &token);
};

class AbsentPushMessaging final : public PushMessaging
{
    Q_OBJECT
public:
    using PushMessaging::PushMessaging;
    [[nodiscard]] bool available() const override { return false; }
    void requestToken() override {}
};

// QML sees the application's instance as the singleton PushMessaging. The instance belongs to
// the application (or to a test), never to the engine.
struct PushMessagingForeign
{
    Q_GADGET
    QML_FOREIGN(PushMessaging)
    QML_NAMED_ELEMENT(PushMessaging)
    QML_SINGLETON

public:
    static PushMessaging *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};
