#pragma once

#include <functional>
#include <string>

namespace kvl {

/// How the games service's sign-in ended.
enum class SignInStatus { Success, Canceled, InternalError };

// The games service of the device.
class GamesService {
public:
    /// Makes the games service the platform's social service.
    static void Activate();
    /// Signs the player in to the games service; the status comes later.
    static void Authenticate(std::function<void(SignInStatus)> callback);
    /// Asks for a one-time authorisation code for the player services (empty after a failure).
    static void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback);
    /// Whether Authenticate has succeeded.
    static bool IsAuthenticated();
};

}  // namespace kvl
