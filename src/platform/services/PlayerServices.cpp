/*
 * Holds the sign-in state shared by the games service and the player services, and posts the
 * answers that change it. The expected order is InitializeAsync, a games-service sign-in recorded
 * by SetGamesServiceSignedIn, a code from IssueAuthorisationCode, then SignInWithGamesServiceAsync
 * with that code. SignOut and ExpireSession end the session at once, without the dispatcher.
 * Settings live apart from the state and are filled on first use.
 */
#include "platform/services/PlayerServices.h"

#include <cstdlib>
#include <optional>

#include "platform/libraries/Guid.h"
#include "platform/services/ServiceDispatcher.h"

namespace kvl {

namespace {

struct State {
    bool initialized = false;
    bool initializing = false;  // a start asked for and not answered yet
    bool gamesAuthenticated = false;
    bool signedIn = false;
    std::string issuedCode;  // the one authorisation code not yet used
    std::string sessionToken;
    Event<> signedInEvent;
    Event<const RequestFailedException&> signInFailedEvent;
    Event<> signedOutEvent;
    Event<> expiredEvent;
};

// A local static is built on first use, so callers do not depend on the order in which globals of
// other source files are initialised.
State& S() {
    static State state;
    return state;
}

// Empty until Configure or the first settings() call, which is how settings() knows whether the
// environment still has to be read.
std::optional<PlayerServices::Settings>& Configured() {
    static std::optional<PlayerServices::Settings> settings;
    return settings;
}

PlayerServices::Settings FromEnvironment() {
    PlayerServices::Settings settings;
    // An unset variable reads as empty text, since building a string from a null pointer is not
    // allowed.
    auto read = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    if (read("KVL2_SERVICES") == "off") settings.startSucceeds = false;
    std::string signIn = read("KVL2_SIGNIN");
    // Any other value, "ok" and an unset variable included, keeps the default of Success.
    if (signIn == "cancel") settings.gamesSignIn = SignInStatus::Canceled;
    if (signIn == "error") settings.gamesSignIn = SignInStatus::InternalError;
    // An empty id keeps the default one, while the name below is taken even when empty, because an
    // empty name has a meaning of its own.
    if (!read("KVL2_PLAYER_ID").empty()) settings.playerId = read("KVL2_PLAYER_ID");
    settings.playerName = read("KVL2_PLAYER_NAME");
    return settings;
}

// Subscribers of SignInFailed hear the failure before the caller does, both with the same code and
// message.
void Fail(const std::function<void(std::exception_ptr)>& callback, int code, const std::string& message) {
    RequestFailedException failure(code, message);
    S().signInFailedEvent.Invoke(failure);
    if (callback) callback(std::make_exception_ptr(failure));
}

}  // namespace

void PlayerServices::Configure(const Settings& settings) { Configured() = settings; }

// The environment is read at most once until Reset; after Configure it is not consulted at all.
// Later changes to the variables therefore have no effect on settings already in force.
const PlayerServices::Settings& PlayerServices::settings() {
    if (!Configured()) Configured() = FromEnvironment();
    return *Configured();
}

void PlayerServices::Reset() {
    S().initialized = false;
    S().initializing = false;
    S().gamesAuthenticated = false;
    S().signedIn = false;
    S().issuedCode.clear();
    S().sessionToken.clear();
    S().signedInEvent.Clear();
    S().signInFailedEvent.Clear();
    S().signedOutEvent.Clear();
    S().expiredEvent.Clear();
    Configured().reset();
}

void PlayerServices::InitializeAsync(const InitializationOptions&, std::function<void(std::exception_ptr)> callback) {
    S().initializing = true;
    ServiceDispatcher::Post(
        [callback = std::move(callback)] {
            // Cleared before either outcome is reported, so a callback no longer sees the start as
            // under way.
            S().initializing = false;
            if (!settings().startSucceeds) {
                if (callback)
                    callback(std::make_exception_ptr(RequestFailedException(1, "The player services could not start")));
                return;
            }
            S().initialized = true;
            if (callback) callback(nullptr);
        },
        settings().answerSeconds);
}

bool PlayerServices::IsInitialized() { return S().initialized; }

bool PlayerServices::IsInitializing() { return S().initializing; }

bool PlayerServices::IsSignedIn() { return S().signedIn; }

std::string PlayerServices::PlayerId() { return S().signedIn ? settings().playerId : std::string(); }

std::string PlayerServices::PlayerName() { return S().signedIn ? settings().playerName : std::string(); }

PlayerInfo PlayerServices::GetPlayerInfo() {
    if (!S().signedIn) return {};
    return {std::string(), {{"android-games", settings().gamesAccountId}}};
}

void PlayerServices::SignInWithGamesServiceAsync(const std::string& authCode,
                                                 std::function<void(std::exception_ptr)> callback) {
    ServiceDispatcher::Post(
        [authCode, callback = std::move(callback)] {
            // Checked when the answer is due, not at the call, so a start that finishes during the
            // wait still counts.
            if (!S().initialized) {
                Fail(callback, 2, "The player services have not been started");
                return;
            }
            // A code is good once; the failure never repeats the code.
            if (authCode.empty() || authCode != S().issuedCode) {
                Fail(callback, 3, "The authorisation code was refused");
                return;
            }
            // Used up before anyone is told; the session is also complete before the event, so
            // handlers can already read PlayerId.
            S().issuedCode.clear();
            S().sessionToken = Guid::NewGuidText();
            S().signedIn = true;
            S().signedInEvent.Invoke();
            if (callback) callback(nullptr);
        },
        settings().answerSeconds);
}

// Does nothing when signed out, so SignedOut is raised once per session. The games-service sign-in
// stays, and a new code can be asked for without Authenticate.
void PlayerServices::SignOut() {
    if (!S().signedIn) return;
    S().signedIn = false;
    S().sessionToken.clear();
    S().signedOutEvent.Invoke();
}

void PlayerServices::ExpireSession() {
    if (!S().signedIn) return;
    // The state changes before the event, so a handler of Expired sees the player as signed out
    // and may start a new sign-in.
    S().signedIn = false;
    S().sessionToken.clear();
    S().expiredEvent.Invoke();
}

Event<>& PlayerServices::SignedIn() { return S().signedInEvent; }
Event<const RequestFailedException&>& PlayerServices::SignInFailed() { return S().signInFailedEvent; }
Event<>& PlayerServices::SignedOut() { return S().signedOutEvent; }
Event<>& PlayerServices::Expired() { return S().expiredEvent; }

std::string PlayerServices::IssueAuthorisationCode() {
    if (!S().gamesAuthenticated) return {};
    // Only one code is kept: issuing a second replaces the first, which is refused from then on.
    S().issuedCode = Guid::NewGuidText();
    return S().issuedCode;
}

void PlayerServices::SetGamesServiceSignedIn(bool signedIn) { S().gamesAuthenticated = signedIn; }

bool PlayerServices::IsGamesServiceSignedIn() { return S().gamesAuthenticated; }

}  // namespace kvl
