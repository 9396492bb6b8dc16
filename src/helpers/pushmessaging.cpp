#include "pushmessaging.h"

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

void PushMessaging::setInstance(PushMessaging *messaging) { g_instance = messaging; }
