/*
 * Checks the table of location scenes row by row, then builds scenes from it and reads back their
 * constants, camera, fog, bloom, regeneration, reward buttons and controls. Except for the table
 * test and one hand-built level, scenes come from BuildLocation, which takes a location id. Inputs
 * go through state shared by scenes and cases: ZTContext holds the settings, the save slot and the
 * current era, and RenderSettings holds the fog. Cases therefore write the inputs they depend on
 * before the scene is built or set up again, because a value left by an earlier case would
 * otherwise carry over.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/VideoRewardStatus.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/ui/events/EventSystem.h"
#include "game/LocationSceneFixture.h"
#include "game/locations/LocationGameScene.h"
#include "game/locations/LocationScenes.h"
#include "rules/characters/Hero.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl::testing {
namespace {

// Guards against a location scene that no location record can load, or a record whose era the scene
// silently changes.
TEST(LocationScenesTableTest, EveryRowIsALoadableLocationOfItsEra) {
    // The row count is pinned, so adding or removing a location means changing this number too.
    EXPECT_EQ(LocationScenes::All().size(), 54u);
    std::set<std::string> ids, classes;
    for (const LocationSceneInfo& row : LocationScenes::All()) {
        SCOPED_TRACE(row.SceneLocationId);
        // insert().second is false for a value already in the set, so a repeated id or scene class
        // fails at the second row that has it.
        EXPECT_TRUE(ids.insert(row.SceneLocationId).second);
        EXPECT_TRUE(classes.insert(row.SceneClass).second);
        // Addresses are compared, not contents: Find has to return the very row that All()
        // iterates, so neither may hand out copies.
        EXPECT_EQ(LocationScenes::Find(row.SceneLocationId), &row);
        auto record = QuestsHelper::GetLocationById(row.SceneLocationId);
        // This row must have no location record, and the checks below would dereference a null
        // one, so it leaves the loop body here.
        if (std::string(row.SceneLocationId) == "XXX") {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        // ASSERT leaves the whole test, as the next lines read the record; rows after a missing
        // record are not checked in that run.
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->SceneName.empty());
        // These two scenes must report Fantasy whatever era their record holds; the other rows
        // must agree with their record.
        const bool playsFantasy = std::string(row.SceneLocationId) == "MOD_FIRE_DUNGEON" ||
                                  std::string(row.SceneLocationId) == "MOD_ICE_CAVE";
        EXPECT_EQ(row.SceneEnvironment, playsFantasy ? ZTConsts::Environments::Fantasy : record->Environment);
    }
    EXPECT_EQ(LocationScenes::Find("NOWHERE"), nullptr);
}

using LocationConstantsTest = LocationSceneTest;

// Guards against a location losing the game scene's defaults, or its own row's values, in what it reports.
TEST_F(LocationConstantsTest, AnUnknownLocationKeepsTheDefaultsAndAKnownOneItsRow) {
    LocationGameScene& plain = BuildLocation("NOWHERE");
    // Without a row the getters have nothing of their own to report, so the values below are the
    // defaults.
    EXPECT_EQ(plain.Row(), nullptr);
    EXPECT_FLOAT_EQ(plain.HeroAgentStepOffset(), 0.4f);
    EXPECT_FLOAT_EQ(plain.HeroAgentSlopeLimit(), 40.0f);
    EXPECT_FLOAT_EQ(plain.ChractersScaleFactor(), 1.0f);
    EXPECT_EQ(plain.SceneSfxHeroSteps(), "steps-hero-std");
    EXPECT_TRUE(plain.SceneHasFog());
    EXPECT_TRUE(plain.SceneHasBloom());
    EXPECT_FALSE(plain.SceneHasSSAO());
    EXPECT_FLOAT_EQ(plain.BloomThreshold(), 0.6f);
    EXPECT_FLOAT_EQ(plain.BloomIntensity(), 0.4f);
    EXPECT_FLOAT_EQ(plain.BloomBlurSize(), 0.0f);
    EXPECT_FLOAT_EQ(plain.BoatAdditionalMaxCameraFarClipDistance(), 20.0f);
    EXPECT_FLOAT_EQ(plain.VehicleAdditionalMaxCameraFarClipDistance(), 20.0f);
    EXPECT_FALSE(plain.IsBaseLocation());
    EXPECT_EQ(plain.GetHeroAgentStepOffset(), plain.HeroAgentStepOffset());

    struct Case {
        const char* id;
        ZTConsts::Environments era;
        // farClipExtra may be negative: FAN_GOBLIN_CAMP has -5, which pulls the far clip nearer.
        float step, slope, farClipExtra, vehicleFarClipExtra, blur;
        bool fog, vehicles, boats, actionsDisabled, base;
    };
    using Env = ZTConsts::Environments;
    for (const Case& c :
         {Case{"MOD_ICE_CAVE", Env::Fantasy, 0.45f, 45, 0, 20, 0, true, false, false, false, false},
          Case{"MOD_OPENWORLD", Env::Modern, 0.35f, 40, 30, 50, 0, true, true, false, false, false},
          Case{"UWORLD_BASE", Env::Underworld, 0.4f, 45, 0, 20, 0, true, false, false, true, true},
          Case{"SCI_CITY", Env::SciFi, 0.4f, 45, 20, 20, 1, true, false, false, false, false},
          Case{"SCI_BASE", Env::SciFi, 0.4f, 40, 30, 20, 0, false, false, false, false, false},
          Case{"PIR_OPENWORLD", Env::Pirate, 0.35f, 40, 10, 20, 0, true, false, true, false, false},
          Case{"FAN_GOBLIN_CAMP", Env::Fantasy, 0.45f, 45, -5, 20, 0, true, false, false, false, false}}) {
        SCOPED_TRACE(c.id);
        LocationGameScene& scene = BuildLocation(c.id);
        EXPECT_EQ(scene.SceneEnvironment(), c.era);
        // The current era is global and is replaced by the scene just built. Neighbouring cases
        // mostly differ in era, so a stale value shows up, except at SCI_BASE, which follows
        // another SciFi scene.
        EXPECT_EQ(ZTContext::CurrentEnvironment, c.era);
        EXPECT_FLOAT_EQ(scene.HeroAgentStepOffset(), c.step);
        EXPECT_FLOAT_EQ(scene.HeroAgentSlopeLimit(), c.slope);
        EXPECT_FLOAT_EQ(scene.AdditionalMaxCameraFarClipDistance(), c.farClipExtra);
        EXPECT_FLOAT_EQ(scene.VehicleAdditionalMaxCameraFarClipDistance(), c.vehicleFarClipExtra);
        EXPECT_FLOAT_EQ(scene.BloomBlurSize(), c.blur);
        EXPECT_EQ(scene.SceneHasFog(), c.fog);
        EXPECT_EQ(scene.SceneHasVehicles(), c.vehicles);
        EXPECT_EQ(scene.SceneHasBoats(), c.boats);
        EXPECT_EQ(scene.IsActionsDisabledInScene(), c.actionsDisabled);
        EXPECT_EQ(scene.IsBaseLocation(), c.base);
        // Where the hero may not fight, the pool holds no hit effects.
        EXPECT_EQ(scene.Pool->hitEffects.empty(), c.actionsDisabled);
    }
}

// Guards against far clips outside the tuned range, including the jump from above 100 to 110 that the levels
// rely on, and fog that ends beyond the far clip.
TEST_F(LocationConstantsTest, TheFarClipFollowsModeViewDistanceAndLimits) {
    using Mode = ZTConsts::GameControlModes;
    struct Case {
        const char* id;
        Mode mode;
        int viewDistance;
        float sceneFarClip;
        float expected;
    };
    // Some expected numbers traced: FAN_GOBLIN_CAMP gives 100 - 5 = 95. MOD_OPENWORLD in a vehicle
    // gives 40 + 50 = 90, so the vehicle extra stands in for the 30 used on foot instead of adding
    // to it. On foot at view distance 0 it gives 40 + 30 - 20 = 50. For FAN_CITY01 the same 20 off
    // 50 would be 30, and 40 is expected as the lower limit. Exactly 100 stays 100, while results
    // above it become 110.
    for (const Case& c :
         {Case{"FAN_CITY01", Mode::Character, 0, 50, 40}, Case{"FAN_CITY01", Mode::Boat, 2, 95, 110},
          Case{"FAN_CITY01", Mode::Character, 1, 80, 70}, Case{"FAN_CITY01", Mode::Character, 2, 100, 100},
          Case{"FAN_CITY01", Mode::Vehicle, 2, 81, 110}, Case{"FAN_GOBLIN_CAMP", Mode::Character, 2, 100, 95},
          Case{"MOD_OPENWORLD", Mode::Vehicle, 2, 40, 90}, Case{"MOD_OPENWORLD", Mode::Character, 0, 40, 50}}) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.viewDistance) + " " + std::to_string(c.sceneFarClip));
        ZTContext::Settings->QualityCameraViewDistance = c.viewDistance;
        LocationGameScene& scene = BuildLocation(c.id);
        // Mode and original far clip belong to the built scene, so they are set after
        // BuildLocation and before the InitCamera call that computes from them.
        scene.ControlsMode = c.mode;
        scene.cameraOriginalFarClipPane = c.sceneFarClip;
        Camera* camera = scene.gameCamera->GetCamera();
        // 500 lies outside all the expected results, so an InitCamera that left the plane alone
        // would fail.
        camera->farClipPlane = 500;
        RenderSettings::set_fog(true);
        scene.InitCamera(camera);
        EXPECT_FLOAT_EQ(camera->farClipPlane, c.expected);
        // Fog has to be complete 3 units before the far clip, for example at 37 for a far clip of
        // 40, so that geometry is hidden before it is cut off.
        EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), c.expected - 3);
    }
}

// Guards against a scene without fog drawing it, and a paused fog that comes back where the scene has none.
TEST_F(LocationConstantsTest, FogFollowsTheSceneWhenPausedAndResumed) {
    LocationGameScene& fogless = BuildLocation("SCI_BASE");
    fogless.InitQualitySettings();
    EXPECT_FALSE(RenderSettings::fog());
    // Resuming without a pause before it must not switch fog on in a scene that has none.
    fogless.ResumeFog();
    EXPECT_FALSE(RenderSettings::fog());
    LocationGameScene& foggy = BuildLocation("FAN_CITY01");
    foggy.InitQualitySettings();
    // The fog flag is global and was off for the scene before, so true here has to come from this
    // scene's own set-up.
    EXPECT_TRUE(RenderSettings::fog());
    foggy.PauseFog();
    EXPECT_FALSE(RenderSettings::fog());
    foggy.ResumeFog();
    EXPECT_TRUE(RenderSettings::fog());
}

// Guards against bloom left on where the settings turn it off, and bloom regions that cannot restore the
// scene's own values.
TEST_F(LocationConstantsTest, BloomFollowsTheSettingsTheSceneAndItsRegions) {
    ZTContext::Settings->QualityGeneral = 1;
    LocationGameScene& city = BuildLocation("SCI_CITY");
    city.InitQualitySettings();
    Camera* camera = city.gameCamera->GetCamera();
    Bloom* bloom = camera->GetComponent<Bloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_TRUE(bloom->enabled());
    // These differ from the defaults of 0.6, 0.4 and 0, which proves that the row's values reached
    // the component.
    EXPECT_FLOAT_EQ(bloom->threshold, 0.55f);
    EXPECT_FLOAT_EQ(bloom->intensity, 1.3f);
    EXPECT_FLOAT_EQ(bloom->blurSize, 1.0f);
    city.OverrideBloom(false, 0.1f, 2.0f);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.1f);
    EXPECT_FLOAT_EQ(bloom->intensity, 2.0f);
    // With true the two numbers are ignored and the scene's own values return: the threshold goes
    // back to 0.55, not to 0.
    city.OverrideBloom(true, 0, 0);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.55f);
    EXPECT_FLOAT_EQ(bloom->intensity, 1.3f);

    ZTContext::Settings->QualityGeneral = 0;
    city.InitQualitySettings();
    EXPECT_FALSE(bloom->enabled());
    // While bloom is disabled an override must leave the component untouched, so the threshold
    // stays 0.55 instead of becoming 0.1.
    city.OverrideBloom(false, 0.1f, 2.0f);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.55f);
}

// Guards against a hero who rests at the base at the plain regeneration rate: the running scene tells the
// rules where the hero is.
TEST_F(LocationConstantsTest, CharactersRegenerateFasterInABaseLocation) {
    // Starts the hero at 1 HP and returns what 20 steps of 0.1 s give back. Stats are initialised
    // inside, after the caller has built the location, so both measurements start alike and differ
    // by place.
    auto regainedOverTwoSeconds = [](const std::shared_ptr<Hero>& hero) {
        hero->HPCurrent = 1;
        hero->InitGameCharacterStats();
        for (int i = 0; i < 20; ++i) hero->UpdateCharacterRegen(0.1f);
        return hero->HPCurrent - 1;
    };
    const auto& hero = ZTContext::Slot->Hero;
    BuildLocation("FAN_CITY01");
    const auto inTown = regainedOverTwoSeconds(hero);
    BuildLocation("UWORLD_BASE");
    const auto atBase = regainedOverTwoSeconds(hero);
    // Needed beside the next check: with nothing regained in town, any gain at the base would pass
    // as more than ten times as much.
    EXPECT_GT(inTown, 0);
    EXPECT_GT(atBase, inTown * 10);
}

// Guards against reward buttons offered outside the base, during the first two underworld quests, or again
// for a quest whose video reward was taken.
TEST_F(LocationConstantsTest, RewardButtonsAppearAtTheBaseDuringLaterPrimaryQuests) {
    struct Case {
        const char* location;
        const char* questId;
        bool videoTaken;
        bool likedPage;
        bool video, social;
    };
    // The two buttons are decided separately: the second case loses just the video button, the
    // third just the social one. The last three have neither reward used up, so the quest or the
    // place alone must hide both.
    for (const Case& c : {Case{"UWORLD_BASE", "FAN_P03", false, false, true, true},
                          Case{"UWORLD_BASE", "FAN_P03", true, false, false, true},
                          Case{"UWORLD_BASE", "FAN_P03", false, true, true, false},
                          Case{"UWORLD_BASE", "UND_P01", false, false, false, false},
                          Case{"UWORLD_BASE", "UND_P02", false, false, false, false},
                          Case{"FAN_CITY01", "FAN_P03", false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.location) + " " + c.questId);
        ZTContext::Slot->ActiveQuest->QuestId = c.questId;
        // The slot outlives a case: the reward added in the second would otherwise still hide the
        // video button in the third, which has the same quest.
        ZTContext::Slot->VideoRewards.clear();
        if (c.videoTaken) {
            auto reward = std::make_shared<VideoRewardStatus>();
            reward->QuestId = c.questId;
            ZTContext::Slot->VideoRewards.push_back(reward);
        }
        ZTContext::PurchasedItems->HasLikedFacebook = c.likedPage;
        // The scene decides on its buttons while it is built, so quest, rewards and liked flag
        // must be in place by now.
        LocationGameScene& scene = BuildLocation(c.location);
        EXPECT_EQ(static_cast<bool>(scene.videoRewardPanel), c.video);
        EXPECT_EQ(static_cast<bool>(scene.facebookRewardPanel), c.social);
        // Asked again when a quest-completed window closes, the scene keeps the one button it has.
        VideoRewardPanel* first = scene.videoRewardPanel;
        // Where no button was made, first is null, and this second call must not create one
        // either.
        scene.InitRewardVideo();
        EXPECT_EQ(scene.videoRewardPanel.get(), first);
    }
}

// Guards against a level's own controls losing their event system, and stray event systems taking the
// touches from the controls the scene creates.
TEST_F(LocationConstantsTest, OnlyALevelWithoutControlsLosesItsEventSystems) {
    GameObject& stray = GameObject::Create("StrayEvents");
    stray.AddComponent<EventSystem>();
    LocationGameScene& bare = BuildLocation("FAN_CITY01");
    // The stray object is looked up after a frame has run, which gives the scene time to remove
    // it.
    engine.RunFrames(1);
    EXPECT_EQ(GameObject::Find("StrayEvents"), nullptr);
    ASSERT_TRUE(bare.actionsPanel);
    EXPECT_NE(bare.actionsPanel->GetComponentInChildren<EventSystem>(), nullptr);

    GameObject& kept = GameObject::Create("LevelEvents");
    kept.AddComponent<EventSystem>();
    GameObject& root = GameObject::Create("Location");
    // The level is put together by hand and kept inactive until its controls and location id are
    // in place, so that the scene finds both when it wakes.
    root.SetActive(false);
    auto& own = root.AddChild("Controls").AddComponent<GameActionsPanel>();
    auto& scene = root.AddComponent<LocationGameScene>();
    scene.SceneLocationIdValue = "FAN_CITY01";
    root.SetActive(true);
    engine.RunFrames(1);
    // Compared by address: the scene must adopt the level's own panel, not create a second one.
    EXPECT_EQ(scene.actionsPanel.get(), &own);
    EXPECT_NE(GameObject::Find("LevelEvents"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
