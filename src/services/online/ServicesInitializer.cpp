/*
 * Starts the player services when the component awakes and, once they report success, attaches
 * four logging handlers to the sign-in events. A start that fails, by a throw or through its
 * callback, is logged and subscribes nothing.
 */
#include "services/online/ServicesInitializer.h"

#include <functional>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "platform/services/PlayerServices.h"

namespace kvl {

namespace {

// The four handlers, made once per process and subscribed by every instance.
struct Handlers {
    std::function<void()> signedIn = [] {
        // The player id identifies a person: it stays out of release logs.
        LogHelper::LogDebug("PlayerID: " + PlayerServices::PlayerId());
    };
    std::function<void(const RequestFailedException&)> signInFailed = [](const RequestFailedException& e) {
        Debug::LogError(e.what());
    };
    std::function<void()> signedOut = [] { Debug::Log("Player signed out."); };
    std::function<void()> expired = [] { Debug::Log("Player session could not be refreshed and expired."); };
};

const Handlers& SharedHandlers() {
    // Built on the first call and kept until the process ends, so the reference handed out stays
    // valid.
    static const Handlers handlers;
    return handlers;
}

}  // namespace

KVL2_REGISTER_COMPONENT(ServicesInitializer);

void ServicesInitializer::Awake() {
    try {
        // Two try blocks are needed: the outer one catches what the call itself throws, but the
        // callback may run after Awake has returned and has to catch its own errors.
        PlayerServices::InitializeAsync(InitializationOptions{}, [](std::exception_ptr failure) {
            try {
                // A null pointer means success; a failure is rethrown to reach the catch below,
                // which skips the subscription.
                if (failure) std::rethrow_exception(failure);
                SetupEvents();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        });
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void ServicesInitializer::SetupEvents() {
    const Handlers& handlers = SharedHandlers();
    PlayerServices::SignedIn() += handlers.signedIn;
    PlayerServices::SignInFailed() += handlers.signInFailed;
    PlayerServices::SignedOut() += handlers.signedOut;
    PlayerServices::Expired() += handlers.expired;
}

}  // namespace kvl
