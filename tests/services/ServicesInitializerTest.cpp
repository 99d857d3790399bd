#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/object/GameObject.h"
#include "platform/services/LocalCloudFileStore.h"
#include "services/online/ServicesInitializer.h"

namespace kvl {
namespace {

using ServicesInitializerTest = testing::ServicesTest;

// Signs the player in through the games service, keeping the authorisation code it was given.
std::string SignIn(Engine& engine) {
    std::string code;
    GamesService::Authenticate([&](SignInStatus status) {
        if (status == SignInStatus::Success)
            GamesService::RequestServerSideAccess(true, [&](const std::string& c) {
                code = c;
                PlayerServices::SignInWithGamesServiceAsync(c, nullptr);
            });
    });
    engine.RunFor(1.0f);
    return code;
}

// Guards the start and the logging rules: events are written after the start, the player id only in debug
// lines, and the authorisation code in none.
TEST_F(ServicesInitializerTest, StartsTheServicesAndLogsSignInEventsWithoutCredentials) {
    GameObject::Create("Services").AddComponent<ServicesInitializer>();
    engine.RunFor(0.5f);
    ASSERT_TRUE(PlayerServices::IsInitialized());
    std::string code = SignIn(engine);
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(PlayerServices::IsSignedIn());
#if !(defined(KVL2_RELEASE) && KVL2_RELEASE)
    EXPECT_TRUE(Logged("PlayerID: local-player"));
#endif
    PlayerServices::SignInWithGamesServiceAsync(code, nullptr);  // a used code is refused
    engine.RunFor(0.5f);
    EXPECT_TRUE(Logged("The authorisation code was refused"));
    PlayerServices::SignOut();
    EXPECT_TRUE(Logged("Player signed out."));
    for (const auto& line : logLines) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

// Guards the cloud store's sign-in: a player signed in to the player services is signed in to the store.
TEST_F(ServicesInitializerTest, TheCloudStoreSignsInWithThePlayerServices) {
    LocalCloudFileStore store([](std::string_view, const std::vector<std::uint8_t>&) {});
    GameObject::Create("Services").AddComponent<ServicesInitializer>();
    engine.RunFor(0.5f);
    EXPECT_FALSE(store.IsSignedIn());
    SignIn(engine);
    EXPECT_TRUE(store.IsSignedIn());
    EXPECT_FALSE(store.ListAllAsync()->Error().has_value());
    PlayerServices::ExpireSession();
    EXPECT_TRUE(Logged("Player session could not be refreshed and expired."));
    EXPECT_FALSE(store.IsSignedIn());
    EXPECT_TRUE(store.ListAllAsync()->Error().has_value());
}

// Guards the failing start: it is logged and nothing is subscribed.
TEST_F(ServicesInitializerTest, AFailingStartIsOnlyLogged) {
    PlayerServices::Settings settings;
    settings.startSucceeds = false;
    PlayerServices::Configure(settings);
    GameObject::Create("Services").AddComponent<ServicesInitializer>();
    engine.RunFor(0.5f);
    EXPECT_FALSE(PlayerServices::IsInitialized());
    EXPECT_TRUE(Logged("could not start"));
    EXPECT_TRUE(PlayerServices::SignedIn().empty());
    EXPECT_TRUE(SignIn(engine).size() > 0);
    EXPECT_FALSE(PlayerServices::IsSignedIn());
}

}  // namespace
}  // namespace kvl
