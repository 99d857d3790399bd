#include "EngineTestSupport.h"
#include "engine/extras/floatingtext/DamageIndicator.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

using FloatingTextTest = EngineTest;

// Guards the entry's life: Show gives one entry with its text, colour and anchor, gone after the lifetime
// of scaled time, frozen at time scale 0, and gone at the next step once its anchor is destroyed.
TEST_F(FloatingTextTest, EntriesLiveTheirLifetimeOrUntilTheirAnchorGoes) {
    auto& popup = GameObject::Create("Texts").AddComponent<FloatingTextPopup>();
    GameObject& hero = GameObject::Create("Hero");
    hero.transform().set_position({1, 0, 2});
    popup.Show("-42", Color::red, hero.transform(), {0, 2, 0});
    ASSERT_EQ(popup.entries().size(), 1u);
    const FloatingTextEntry& entry = popup.entries()[0];
    EXPECT_EQ(entry.text, "-42");
    EXPECT_EQ(entry.color, Color::red);
    EXPECT_EQ(entry.anchor.get(), &hero.transform());
    EXPECT_EQ(entry.worldPosition(), Vector3(1, 2, 2));
    engine.RunFrames(35);  // 35 of the 36 frames of 1.2 s
    EXPECT_EQ(popup.entries().size(), 1u);
    Time::set_timeScale(0);
    engine.RunFrames(30);
    EXPECT_EQ(popup.entries().size(), 1u);
    Time::set_timeScale(1);
    engine.RunFrame();
    EXPECT_TRUE(popup.entries().empty());

    GameObject& enemy = GameObject::Create("Enemy");
    popup.Show("Miss", Color::white, enemy.transform());
    popup.ShowScreen("Saved");
    Destroy(enemy);
    engine.RunFrame();  // destroyed at the end of this frame
    engine.RunFrame();
    ASSERT_EQ(popup.entries().size(), 1u);
    EXPECT_EQ(popup.entries()[0].text, "Saved");
    EXPECT_EQ(popup.entries()[0].screenPosition(nullptr), Vector3(960, 540, 0));
}

// Guards the follower: its object stays at the offset above the target as the target moves.
TEST_F(FloatingTextTest, AFollowerStaysAboveItsTarget) {
    GameObject& car = GameObject::Create("Car");
    auto& follower = GameObject::Create("Label").AddComponent<FloatingTextFollower>();
    follower.targetRenderer = &car.transform();
    follower.worldOffset = {0, 3, 0};
    car.transform().set_position({5, 0, 5});
    engine.RunFrame();
    EXPECT_EQ(follower.transform().position(), Vector3(5, 3, 5));
}

// Guards the indicator's angle: a hit from the player's right reads 90 degrees, from behind 180, and the
// angle turns with the camera's yaw.
TEST_F(FloatingTextTest, DamageIndicatorAnglesFollowTheViewYaw) {
    GameObject& player = GameObject::Create("Player");
    auto& indicator = GameObject::Create("HUD").AddComponent<DamageIndicator>();
    indicator.localPlayer = &player.transform();
    indicator.ReportDamage({10, 0, 0});
    indicator.ReportDamage({-3, 0, 0});
    indicator.ReportDamage({0, 5, -4});
    ASSERT_EQ(indicator.entries().size(), 3u);
    EXPECT_NEAR(indicator.entries()[0].angle, 90.0f, 1.0f);
    EXPECT_NEAR(indicator.entries()[1].angle, -90.0f, 1.0f);
    EXPECT_NEAR(std::fabs(indicator.entries()[2].angle), 180.0f, 1.0f);

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.set_tag("MainCamera");
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().set_eulerAngles({0, 90, 0});  // looking along +x
    indicator.ReportDamage({10, 0, 0});
    EXPECT_NEAR(indicator.entries()[3].angle, 0.0f, 1.0f);
    engine.RunFor(1.6f);
    EXPECT_TRUE(indicator.entries().empty());
}

}  // namespace
}  // namespace kvl::testing
