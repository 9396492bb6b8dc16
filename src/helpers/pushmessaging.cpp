#include "pushmessaging.h"

#include <QJSEngine>

namespace {
PushMessaging *g_instance = nullptr;
} // namespace

std::unique_ptr<PushMessaging> PushMessaging::createForPlatform()
{
    // Android and iOS builds provide the Firebase binding here; every other platform has none.
    return std::make_unique<AbsentPushMessaging>();
}

PushMessaging *PushMessaging::instance()
{
    if (!g_instance) {
        static AbsentPushMessaging absent;
        g_instance = &absent;
    }
    return g_instance;
}

void PushMessaging::setInstance(PushMessaging *messaging)
{
    g_instance = messaging;
}

void PushMessaging::backgroundMessageHandler(const QString & /*title*/, const QString & /*body*/) {}

PushMessaging *PushMessagingForeign::create(QQmlEngine * /*qmlEngine*/, QJSEngine * /*jsEngine*/)
{
    PushMessaging *messaging = PushMessaging::instance();
    QJSEngine::setObjectOwnership(messaging, QJSEngine::CppOwnership);
    return messaging;
}
