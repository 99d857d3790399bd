/*
 * Answers games-service calls through the ServiceDispatcher from state kept in PlayerServices:
 * Authenticate records its outcome there, and RequestServerSideAccess gets a code only while that
 * record says signed in.
 */
#include "platform/services/GamesService.h"

#include "platform/services/PlayerServices.h"
#include "platform/services/ServiceDispatcher.h"

namespace kvl {

void GamesService::Activate() {}

void GamesService::Authenticate(std::function<void(SignInStatus)> callback) {
    ServiceDispatcher::Post(
        [callback = std::move(callback)] {
            // Read when the answer is due, so a Configure during the wait still decides the
            // status.
            SignInStatus status = PlayerServices::settings().gamesSignIn;
            // Recorded before the callback, which therefore finds IsAuthenticated agreeing with
            // its status.
            PlayerServices::SetGamesServiceSignedIn(status == SignInStatus::Success);
            if (callback) callback(status);
        },
        PlayerServices::settings().answerSeconds);
}

void GamesService::RequestServerSideAccess(bool, std::function<void(const std::string&)> callback) {
    ServiceDispatcher::Post(
        [callback = std::move(callback)] {
            std::string code = PlayerServices::IssueAuthorisationCode();
            if (callback) callback(code);
        },
        PlayerServices::settings().answerSeconds);
}

bool GamesService::IsAuthenticated() { return PlayerServices::IsGamesServiceSignedIn(); }

}  // namespace kvl
