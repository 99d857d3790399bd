#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcMerchantController.h"
#include "characters/npc/NpcPointsResetController.h"
#include "characters/population/GuardsManager.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/Vehicle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "game/LocationSceneFixture.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/alerts/AlertCanvas.h"
#include "hud/panels/FacebookRewardPanel.h"
#include "hud/panels/GameActiveTaskInfoPanel.h"
#include "hud/panels/GameLevelUpPanel.h"
#include "hud/panels/VideoRewardPanel.h"
#include "scenes/audio/CharSounds.h"
#include "support/BoatRig.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/HeroBoatController.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;

// A location on its first frame, with helpers for the merchants and the points-reset character standing in it.
class SceneInputAndMerchantsTest : public LocationSceneTest {
protected:
    GameScene& Play() {
        LocationGameScene& location = BuildLocation("FAN_CITY01");
        engine.RunFrames(2);
        return location;
    }

    // A merchant below the scene; with a marker, the hero's spot at `at`.
    NpcMerchantController& AddMerchant(GameScene& scene, const std::string& id, std::optional<Vector3> at) {
        GameObject& object = GameObject::Create("Merchant_" + id, &scene.transform());
        object.SetActive(false);
        auto& merchant = object.AddComponent<NpcMerchantController>();
        merchant.MerchantId = id;
        merchant.MerchantType = ZTConsts::MerchantTypes::FantasyDwarf;
        if (at) {
            GameObject& spot = object.AddChild("HeroSpot");
            spot.transform().set_position(*at);
            merchant.HeroPlaceholder = &spot.AddComponent<CharPlaceholder>();
        }
        object.SetActive(true);
        return merchant;
    }

    Vector3 HeroAt(GameScene& scene) const { return scene.heroController->transform().position(); }
};

// Guards against switching input off leaving the wanted stars, the reward buttons, a sliding level-up banner,
// the hero's sounds or the task panel up, and against switching it on again without giving the stars and the
// buttons back.
TEST_F(SceneInputAndMerchantsTest, InputOffAndOnReachesStarsRewardsBannerSoundsAndTaskPanel) {
    GameScene& scene = Play();
    ASSERT_TRUE(scene.GuardsManager && scene.GuardsManager->alertCanvas);
    ASSERT_TRUE(scene.heroController->sounds && scene.heroController->sounds->steps);
    ASSERT_TRUE(scene.levelUpPanel && scene.activeTaskPanel);
    AlertCanvas& stars = *scene.GuardsManager->alertCanvas;
    scene.GuardsManager->CurrentLevel = 2;
    stars.UpdateCurrentLevel(2, true);
    scene.videoRewardPanel = &GameObject::Create("Video", &scene.transform()).AddComponent<VideoRewardPanel>();
    scene.facebookRewardPanel = &GameObject::Create("Social", &scene.transform()).AddComponent<FacebookRewardPanel>();
    AudioSource& steps = *scene.heroController->sounds->steps;
    const bool taskActive = ZTContext::ActiveTask() != nullptr;

    struct Case {
        bool input, camera, extras;
    };
    for (const Case& c :
         {Case{false, true, true}, Case{true, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.input) + std::to_string(c.camera) + std::to_string(c.extras));
        scene.levelUpPanel->ShowLevelUp(12);
        steps.set_clip(AudioClip::Create("steps", 100));
        steps.Play();
        scene.EnableUserIteraction(c.input, c.camera, c.extras);
        EXPECT_EQ(stars.Shown, c.input);
        EXPECT_EQ(stars.Level, 2);
        EXPECT_EQ(scene.videoRewardPanel->gameObject().activeSelf(), c.input);
        EXPECT_EQ(scene.facebookRewardPanel->gameObject().activeSelf(), c.input);
        EXPECT_EQ(scene.levelUpPanel->isDisplaying, c.input);
        EXPECT_EQ(steps.isPlaying(), c.input);
        EXPECT_EQ(scene.activeTaskPanel->gameObject().activeSelf(), c.extras && taskActive);
    }

    // Without a wanted level, giving input back shows no stars.
    scene.GuardsManager->CurrentLevel = 0;
    scene.EnableUserIteraction(false);
    scene.EnableUserIteraction(true);
    EXPECT_FALSE(stars.Shown);
}

// Guards against a merchant opening the shop from a vehicle, keeping input off after the fade, or opening it
// without hiding the location and its light; and against the slot forgetting which shop is open.
TEST_F(SceneInputAndMerchantsTest, AMerchantOpensTheShopOnFootOnly) {
    GameScene& scene = Play();
    NpcMerchantController& merchant = AddMerchant(scene, "SMITH_EAST", Vector3(5, 0, 5));
    ZTContext::Slot->MerchantId = "OLD";

    scene.ControlsMode = Modes::Vehicle;
    scene.MerchantActivated(merchant);
    engine.RunFor(1.0f);
    EXPECT_EQ(ZTContext::Slot->MerchantId, "OLD");
    EXPECT_EQ(SceneManager::GetSceneByName("ShopScene"), nullptr);

    // The shop shell itself is tested with the shells; here a stand-in of its name shows the load.
    if (!SceneRegistry::Contains("ShopScene"))
        SceneRegistry::Register("ShopScene", -1, [](Scene&) { GameObject::Create("ShopStandIn"); });
    scene.ControlsMode = Modes::Character;
    ZTContext::Slot->MerchantSpawnVehicleId = "CAR01";
    scene.MerchantActivated(merchant);
    EXPECT_FALSE(scene.IsInputEnabled);
    EXPECT_EQ(ZTContext::Slot->MerchantId, "SMITH_EAST");
    EXPECT_EQ(ZTContext::Slot->MerchantType, ZTConsts::MerchantTypes::FantasyDwarf);
    EXPECT_TRUE(ZTContext::Slot->MerchantSpawnVehicleId.empty());
    engine.RunUntil([] { return SceneManager::GetSceneByName("ShopScene") != nullptr; }, 60);
    EXPECT_NE(SceneManager::GetSceneByName("ShopScene"), nullptr);
    EXPECT_TRUE(scene.IsInputEnabled);
    EXPECT_FALSE(scene.gameObject().activeSelf());
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0, 0, 0, 1));
}

// Guards against the shop's return losing the shop save, standing the hero anywhere but at the merchant, or
// leaving the merchants hidden (or never hiding them while the hero is put back).
TEST_F(SceneInputAndMerchantsTest, ReturningFromTheShopStandsTheHeroAtItsMerchant) {
    GameScene& scene = Play();
    NpcMerchantController& east = AddMerchant(scene, "SMITH_EAST", Vector3(5, 0, 5));
    NpcMerchantController& west = AddMerchant(scene, "SMITH_WEST", Vector3(-7, 0, 3));
    ZTContext::Slot->MerchantId = "SMITH_WEST";
    scene.gameObject().SetActive(false);

    scene.HandleShopClosed();
    EXPECT_EQ(ZTContext::Slot->SaveType, ZTConsts::SlotSaveTypes::GameShop);
    EXPECT_EQ(ZTContext::Slot->LocationId, "FAN_CITY01");
    EXPECT_TRUE(scene.gameObject().activeSelf());
    EXPECT_EQ(HeroAt(scene), Vector3(-7, 0, 3));
    EXPECT_FALSE(east.gameObject().activeSelf());
    EXPECT_FALSE(west.gameObject().activeSelf());
    engine.RunFor(0.3f);
    EXPECT_TRUE(east.gameObject().activeSelf());
    EXPECT_TRUE(west.gameObject().activeSelf());
}

// Guards against a shop save placing the hero wrongly, or failing silently, when the merchant is unknown,
// markerless or missing.
TEST_F(SceneInputAndMerchantsTest, AShopSavePlacesTheHeroByMerchant) {
    struct Case {
        const char* name;
        std::string slotId;
        bool merchants, marker;
        std::optional<Vector3> expected;  // none: the hero stays where it stood
        const char* logged;
    };
    const Case cases[] = {
        {"the slot's merchant", "SMITH_WEST", true, true, Vector3(-7, 0, 3), nullptr},
        {"an unknown id takes the first", "GONE", true, true, Vector3(5, 0, 5),
         "Merchant ID not found in the scene:GONE"},
        {"no marker", "SMITH_EAST", true, false, std::nullopt, "WARNING! Shop missing hero placeholder."},
        {"no merchant", "SMITH_EAST", false, false, std::nullopt, "cannot find merchants in the scene!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene& scene = Play();
        if (c.merchants) {
            AddMerchant(scene, "SMITH_EAST", c.marker ? std::optional(Vector3(5, 0, 5)) : std::nullopt);
            AddMerchant(scene, "SMITH_WEST", Vector3(-7, 0, 3));
        }
        scene.heroController->transform().set_position({9, 0, 9});
        ZTContext::Slot->MerchantId = c.slotId;
        ZTContext::Slot->SaveType = ZTConsts::SlotSaveTypes::GameShop;
        lines_.clear();
        scene.SetCharactersPosition();
        if (c.expected)
            EXPECT_EQ(HeroAt(scene), *c.expected);
        else
            EXPECT_NE(HeroAt(scene), Vector3(-7, 0, 3));
        if (c.logged) EXPECT_EQ(Logged(c.logged), 1);
        Destroy(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards against a vehicle taken out at the shop being handed over twice, or a stale id going unreported: the
// owned vehicle's copy stands parked at the merchant's vehicle spot, once, and the saved record stays untouched.
TEST_F(SceneInputAndMerchantsTest, TheShopsVehicleIdIsTakenOnce) {
    GameScene& scene = Play();
    NpcMerchantController& merchant = AddMerchant(scene, "SMITH_EAST", Vector3(5, 0, 5));
    GameObject& spot = merchant.gameObject().AddChild("VehicleSpot");
    spot.transform().SetPositionAndRotation({12, 0, -3}, Quaternion::Euler(0, 90, 0));
    merchant.VehicleSpawnPosition = &spot.AddComponent<CharPlaceholder>();
    auto owned = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernVan01);
    owned->CurrentHealthPoints = 3;
    ZTContext::Slot->Vehicles = {owned};
    auto parked = [&] { return scene.gameObject().GetComponentsInChildren<TrafficVehicleController>(); };
    struct Case {
        std::string id;
        int missingLogs;
    };
    for (const Case& c : {Case{owned->VehicleId, 0}, Case{"NOT-OWNED", 1}}) {
        SCOPED_TRACE(c.id);
        lines_.clear();
        ZTContext::Slot->MerchantSpawnVehicleId = c.id;
        scene.SpawnMerchantVehicle(merchant);
        EXPECT_TRUE(ZTContext::Slot->MerchantSpawnVehicleId.empty());
        EXPECT_EQ(Logged("ATTENTION! Cannot find vehicle id: " + c.id), c.missingLogs);
        scene.SpawnMerchantVehicle(merchant);
        ASSERT_EQ(parked().size(), 1u);
    }
    EXPECT_EQ(ZTContext::Slot->Vehicles.size(), 1u);
    TrafficVehicleController& car = *parked().front();
    ASSERT_TRUE(car.Vehicle);
    EXPECT_NE(car.Vehicle, owned);
    EXPECT_EQ(car.Vehicle->VehicleId, owned->VehicleId);
    EXPECT_EQ(car.Vehicle->VehicleType, ZTConsts::VehicleTypes::ModernVan01);
    EXPECT_EQ(car.Vehicle->CurrentHealthPoints, car.Vehicle->MaxHealthPoints);
    EXPECT_EQ(owned->CurrentHealthPoints, 3);
    EXPECT_LT((car.transform().position() - Vector3(12, 0, -3)).magnitude(), 0.05f);
    EXPECT_GT(car.transform().forward().x, 0.99f);
    EXPECT_TRUE(car.IsMovementDisabled);
    EXPECT_TRUE(car.CanBeEntered());
}

// Guards against the hero left where it stood after a points reset, or a markerless points-reset character going
// unnoticed.
TEST_F(SceneInputAndMerchantsTest, PointsResetPlacesTheHeroAtItsMarker) {
    GameScene& scene = Play();
    GameObject& object = GameObject::Create("Respec", &scene.transform());
    auto& respec = object.AddComponent<NpcRespecController>();
    scene.heroController->transform().set_position({9, 0, 9});

    scene.SetRespecCharactersPosition();
    EXPECT_EQ(HeroAt(scene), Vector3(9, 0, 9));
    EXPECT_EQ(Logged("WARNING! Respec missing hero placeholder."), 1);

    GameObject& spot = object.AddChild("HeroSpot");
    spot.transform().set_position({2, 0, -4});
    respec.HeroPlaceholder = &spot.AddComponent<CharPlaceholder>();
    scene.SetRespecCharactersPosition();
    EXPECT_EQ(HeroAt(scene), Vector3(2, 0, -4));
}

// Guards against the leave-boat button following a dock's zone while the hero is not sailing, or not following
// it while sailing.
TEST_F(SceneInputAndMerchantsTest, TheLeaveBoatButtonFollowsTheDockWhileSailing) {
    GameScene& scene = Play();
    BoatDockController& dock = BuildDock(scene.transform(), "Dock", {0, 0, 40});
    Collider& zone = *dock.GetComponent<Collider>();
    BoatVisualController& boat = BuildBoat(scene.transform(), "Boat", {0, 0, -40});
    HeroBoatController& steering = HeroBoatController::CreateHeroBoat(scene.transform(), boat);
    ASSERT_TRUE(scene.actionsPanel && scene.actionsPanel->boatBtnExitBoat);
    GameObject& button = scene.actionsPanel->boatBtnExitBoat->gameObject();
    struct Case {
        Modes mode;
        bool enters;  // the boat enters the zone, else leaves it
        bool shown;   // in character control the button keeps what it had (hidden)
    };
    for (const Case& c :
         {Case{Modes::Character, true, false}, Case{Modes::Boat, true, true}, Case{Modes::Boat, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        button.SetActive(false);
        scene.ControlsMode = c.mode;
        if (c.enters)
            steering.OnTriggerEnter(zone);
        else
            steering.OnTriggerExit(zone);
        EXPECT_EQ(scene.currentBoatDock.get(), c.enters ? &dock : nullptr);
        EXPECT_EQ(button.activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace kvl::testing
