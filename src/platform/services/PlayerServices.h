#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "platform/services/GamesService.h"

namespace kvl {

// A local stand-in of the online player services and of the platform's games service: start-up, the
// games-service sign-in that yields a one-time authorisation code, the player services' sign-in with that
// code, the signed-in player's id and names, and the sign-in events. Every answer comes on a later frame
// through the ServiceDispatcher. The authorisation code and the session token are never logged, and no
// exception text carries them.

/// A failed request to the player services.
class RequestFailedException : public std::runtime_error {
public:
    RequestFailedException(int errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

/// Options of the services' start.
struct InitializationOptions {
    std::string environmentName;  // empty: the default environment
};

/// A games-service account linked to the player.
struct LinkedIdentity {
    std::string typeId;  // "android-games" or "apple-games"
    std::string userId;
};

/// What the services know of the signed-in player.
struct PlayerInfo {
    std::string Username;
    std::vector<LinkedIdentity> Identities;
};

// The player services: start-up and authentication.
class PlayerServices {
public:
    /// What the stand-in does; read from $KVL2_SERVICES ("off": the start fails), $KVL2_SIGNIN ("ok",
    /// "cancel", "error"), $KVL2_PLAYER_ID and $KVL2_PLAYER_NAME unless set by Configure.
    struct Settings {
        bool startSucceeds = true;
        SignInStatus gamesSignIn = SignInStatus::Success;
        std::string playerId = "local-player";
        std::string playerName;  // empty: the name falls back to the linked identities
        std::string gamesAccountId = "local-games-account";
        float answerSeconds = 0.2f;
    };

    /// Replaces the settings (tests; the command's options).
    static void Configure(const Settings& settings);
    /// The settings in force.
    static const Settings& settings();
    /// Forgets the start, the sign-in and every subscriber (a new process, in tests).
    static void Reset();

    /// Starts the services; callback gets null on success, else the failure.
    static void InitializeAsync(const InitializationOptions& options, std::function<void(std::exception_ptr)> callback);
    /// Whether the services have started.
    static bool IsInitialized();
    /// Whether a start has been asked for and not answered yet.
    static bool IsInitializing();

    // ---- authentication ----
    /// Whether a player is signed in.
    static bool IsSignedIn();
    /// The signed-in player's id; empty when signed out.
    static std::string PlayerId();
    /// The signed-in player's name; may be empty.
    static std::string PlayerName();
    /// What the services know of the player; empty when signed out.
    static PlayerInfo GetPlayerInfo();
    /// Signs in with a games-service authorisation code; callback gets null on success, else the failure
    /// (also raised as SignInFailed).
    static void SignInWithGamesServiceAsync(const std::string& authCode,
                                            std::function<void(std::exception_ptr)> callback);
    /// Signs the player out (SignedOut follows at once).
    static void SignOut();
    /// The session could not be refreshed: the player is signed out and Expired is raised.
    static void ExpireSession();

    /// Issues a one-time authorisation code to a player signed in to the games service (the games service
    /// asks for it); empty when the games service has not signed the player in.
    static std::string IssueAuthorisationCode();
    /// Records the games service's sign-in.
    static void SetGamesServiceSignedIn(bool signedIn);
    /// Whether the games service has signed the player in.
    static bool IsGamesServiceSignedIn();

    static Event<>& SignedIn();
    static Event<const RequestFailedException&>& SignInFailed();
    static Event<>& SignedOut();
    static Event<>& Expired();
};

}  // namespace kvl
