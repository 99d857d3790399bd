#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/EngineTestSupport.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/locations/LevelHelper.h"
#include "support/StateGuard.h"
#include "world/level/LevelHelperScene.h"
#include "world/weapons/WeaponController.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl::testing {
namespace {

using Grades = ZTConsts::CharacterGrades;
using Merchants = ZTConsts::MerchantTypes;
using Eras = ZTConsts::Environments;

class LevelHelperTest : public testing::StateGuardTest {
protected:
    LevelHelperTest() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->Hero = std::make_shared<Hero>(true);
    }
    void HeroLevel(int level) { ZTContext::Slot->Hero->CharLevel = level; }
};

// Guards the grade bonus: factor x level rounded half away from zero within the grade's bounds, uncapped.
TEST_F(LevelHelperTest, EnemyLevelByGrade) {
    struct Case {
        int heroLevel;
        Grades grade;
        int expected;
    };
    const Case cases[] = {{1, Grades::normal, 1},    {10, Grades::normal, 12}, {40, Grades::normal, 43},
                          {10, Grades::boss, 13},    {40, Grades::boss, 49},   {1, Grades::boss, 4},
                          {50, Grades::leader, 56},  {1, Grades::leader, 3},   {10, Grades::miniboss, 13},
                          {50, Grades::miniboss, 58}};
    for (const Case& c : cases) {
        HeroLevel(c.heroLevel);
        EXPECT_EQ(LevelHelper::GetEnemyLevel(nullptr, "L", {}, {}, c.grade), c.expected)
            << c.heroLevel << " " << EnumName(c.grade);
    }
}

// Guards the levels that follow the hero, the quest ally two below at least 1, and the extraction price.
TEST_F(LevelHelperTest, LevelsAndExtractionPrice) {
    HeroLevel(2);
    EXPECT_EQ(LevelHelper::GetQuestAllyLevel("L"), 1);
    HeroLevel(17);
    EXPECT_EQ(LevelHelper::GetQuestAllyLevel("L"), 15);
    EXPECT_EQ(LevelHelper::GetRewardAreaLevel(), 17);
    EXPECT_EQ(LevelHelper::GetMonstersAreaLevel(), 17);
    EXPECT_EQ(LevelHelper::GetMercenaryMonstersAreaLevel(nullptr, nullptr), 17);
    EXPECT_EQ(LevelHelper::GetMercenaryRewardAreaLevel(nullptr), 17);

    for (auto [level, kelvars] : {std::pair{0, 1}, {1, 1}, {4, 4}}) {
        EquipmentAffix affix;
        affix.Level = level;
        int gold = -1, cost = -1;
        LevelHelper::GetExtractSocketsCosts(affix, gold, cost);
        EXPECT_EQ(gold, 0);
        EXPECT_EQ(cost, kelvars) << level;
    }
}

// Guards the merchant eras: post-apocalyptic and science-fiction merchants count as the underworld's.
TEST_F(LevelHelperTest, MerchantEras) {
    struct Case {
        Merchants merchant;
        Eras era;
        bool vehicles, hollows;
    };
    const Case cases[] = {
        {Merchants::Underworld1, Eras::Underworld, false, true},
        {Merchants::Underworld2, Eras::Underworld, false, true},
        {Merchants::FantasyBlacksmith1, Eras::Fantasy, false, false},
        {Merchants::FantasyViking, Eras::Fantasy, false, false},
        {Merchants::Samurai1, Eras::Samurai, false, false},
        {Merchants::Pirate1, Eras::Pirate, false, false},
        {Merchants::WesternBusiness, Eras::Western, false, false},
        {Merchants::Modern1, Eras::Modern, true, false},
        {Merchants::PostApo1, Eras::Underworld, false, true},
        {Merchants::SciFi1, Eras::Underworld, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.merchant));
        EXPECT_EQ(LevelHelper::GetMerchantEnvironment(c.merchant), c.era);
        EXPECT_EQ(LevelHelper::MerchantHasVehicles(c.merchant), c.vehicles);
        EXPECT_EQ(LevelHelper::MerchantHasHollows(c.merchant), c.hollows);
    }
}

// Guards the weighted spawn pick: each entry as many slots as its factor, entries without weight skipped, and
// a list without weight giving no pick instead of reading out of range.
TEST_F(LevelHelperTest, WeightedSpawnPick) {
    using Types = ZTConsts::CharacterTypes;
    using Entry = TypeSpawnPct<Types>;
    const std::vector<Entry> entries = {Entry(Types(1), 3), Entry(Types(2), 0), Entry(Types(3), -2),
                                        Entry(Types(4), 1)};
    for (auto [draw, expected] : {std::pair{0, 1}, {2, 1}, {3, 4}}) {
        ZTGameContext::Rnd.Script({static_cast<double>(draw)});
        auto pick = LevelHelper::GetRandomSpawnType(entries);
        ASSERT_TRUE(pick);
        EXPECT_EQ(static_cast<int>(pick->Type), expected) << draw;
    }
    ZTGameContext::Rnd.Script({4});
    EXPECT_THROW(LevelHelper::GetRandomSpawnType(entries), std::logic_error);  // four slots: 0 to 3
    ZTGameContext::Seed(1);

    EXPECT_FALSE(LevelHelper::GetRandomSpawnType(std::vector<Entry>{}));
    EXPECT_FALSE(LevelHelper::GetRandomSpawnType(std::vector<Entry>{Entry(Types(1), 0)}));

    EXPECT_FALSE(LevelHelper::GetRandomElement(100, {}));
    ZTGameContext::Rnd.Script({100, 1});
    EXPECT_EQ(LevelHelper::GetRandomElement(100, {"a", "b"}), "b");
    ZTGameContext::Rnd.Script({51});
    EXPECT_FALSE(LevelHelper::GetRandomElement(50, {"a", "b"}));
}

// Guards the projectile-name tests, their case rules and the empty name.
TEST_F(LevelHelperTest, ProjectileNames) {
    struct Case {
        const char* name;
        bool arrow, bullet, spell, area;
    };
    const Case cases[] = {{"ArrowFire", true, false, false, false},
                          {"arrow", true, false, false, false},
                          {"BULLET_9mm", false, true, false, false},
                          {"ProjectileSpellIce", false, false, true, false},
                          {"projectilespellice", false, false, false, false},
                          {"spellOrb", false, false, true, false},
                          {"Area", false, false, false, true},
                          {"AREA2", false, false, false, false},
                          {"", false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelHelper::IsArrow(c.name), c.arrow);
        EXPECT_EQ(LevelHelper::IsBullet(c.name), c.bullet);
        EXPECT_EQ(LevelHelper::IsArrowOrBullet(c.name), c.arrow || c.bullet);
        EXPECT_EQ(LevelHelper::IsSpellProjectile(c.name), c.spell);
        EXPECT_EQ(LevelHelper::IsAreaProjectile(c.name), c.area);
    }
}

class LevelHelperSceneTest : public EngineTest {
protected:
    testing::StateGuard guard_;
};

// Guards the speaker lookup ("CHS0" is the scene's hero; otherwise the first match; none without a list) and
// the portrait camera in front of a character, looking at half its height.
TEST_F(LevelHelperSceneTest, SpeakerAndPortraitCamera) {
    auto& scene = GameObject::Create("GameScene").AddComponent<GameScene>();
    GameScene::Instance = &scene;
    auto& hero = GameObject::Create("Hero").AddComponent<HeroController>();
    scene.heroController = hero;
    auto& first = GameObject::Create("Npc1").AddComponent<CharAnimatedController>();
    auto& second = GameObject::Create("Npc2").AddComponent<CharAnimatedController>();
    first.DialogueCharacterCode = "CHS7";
    second.DialogueCharacterCode = "CHS7";
    std::vector<CharAnimatedController*> speakers{&first, &second};

    EXPECT_EQ(LevelHelper::GetDialogueNpcByCharId(&speakers, "CHS0"), &hero);
    EXPECT_EQ(LevelHelper::GetDialogueNpcByCharId(&speakers, "CHS7"), &first);
    EXPECT_EQ(LevelHelper::GetDialogueNpcByCharId(&speakers, "CHS8"), nullptr);
    EXPECT_EQ(LevelHelper::GetDialogueNpcByCharId(nullptr, "CHS7"), nullptr);

    hero.ColliderHeight = 2;
    hero.transform().set_position({10, 0, 0});
    GameObject& camera = GameObject::Create("PortraitCamera");
    LevelHelper::PlaceCameraOnChar(camera, hero.gameObject());
    EXPECT_NEAR((camera.transform().position() - Vector3(10, 1.5f, 3.5f)).magnitude(), 0, 1e-5f);
    Vector3 look = Vector3(10, 1, 0) - camera.transform().position();
    EXPECT_NEAR(Vector3::Angle(camera.transform().forward(), look), 0, 0.01f);

    LevelHelper::PlaceCameraOnChar(camera, first.gameObject());
    EXPECT_NEAR((camera.transform().position() - Vector3(1, 2, 3.5f)).magnitude(), 0, 1e-5f);
    GameScene::Instance = nullptr;
}

// Guards the mount point of a card: shields on the left shield point, everything else in the right hand.
TEST_F(LevelHelperTest, MountPoints) {
    GameCardEquipment sword(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1, ZTConsts::EquipRarities::A_EnemyDrop);
    EXPECT_EQ(LevelHelper::GetEquipmentMountPoint(sword), "RHand");
    sword.EquipmentCategory = ZTConsts::EquipCategories::Shield;
    EXPECT_EQ(LevelHelper::GetEquipmentMountPoint(sword), "LShield");
}

// Guards the preview light: brightened only at the Low general quality, and a missing light is no fault.
TEST_F(LevelHelperTest, DisplayLightsAreBrightenedAtLowQuality) {
    Engine engine;
    Light& light = GameObject::Create("Light").AddComponent<Light>();
    ZTContext::Settings = std::make_shared<GameSettings>();
    for (int quality : {ZTConsts::QualityGeneralSettings::High, ZTConsts::QualityGeneralSettings::Low}) {
        light.intensity = 1;
        ZTContext::Settings->QualityGeneral = quality;
        LevelHelper::CheckDisplayLights(&light);
        EXPECT_EQ(light.intensity, quality == ZTConsts::QualityGeneralSettings::Low ? 1.8f : 1.0f) << quality;
    }
    LevelHelper::CheckDisplayLights(nullptr);
}

}  // namespace
}  // namespace kvl::testing

namespace kvl::testing {
namespace {

class TrailTest : public EngineTest {
protected:
    testing::StateGuard guard_;

    // The game ships every trail; this folder holds three of them, so that the hero's heavy fire trail is missing.
    TrailTest() { Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures"); }
    ~TrailTest() override { Resources::SetAssetsRoot({}); }
};

// Guards the swing trails: old trails go, an enemy's weapon gets the "_enemy" pair whatever its element, the
// hero's the pair of its element, and a missing template leaves that trail empty.
TEST_F(TrailTest, TrailsByCharacterAndElement) {
    GameObject& model = GameObject::Create("Model");
    auto& weapon = model.AddChild("Sword").AddComponent<WeaponController>();
    Ref<WeaponTrail> old = model.AddChild("OldTrail").AddComponent<WeaponTrail>();
    auto sword = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasySword1H, 1, 1,
                                                     ZTConsts::EquipRarities::A_EnemyDrop);
    auto fire = std::make_shared<EquipmentAffix>();
    fire->Type = ZTConsts::EquipmentAffixesTypes::firedmgV_pct;
    fire->Value = 3;
    sword->Suffixes = {fire};

    LevelHelper::CreateTrail(false, model, weapon, sword);
    engine.RunFrames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(weapon.TrailMedium);
    ASSERT_TRUE(weapon.TrailHeavy);
    EXPECT_EQ(weapon.TrailMedium->name(), "slash_medium_enemy(Clone)");
    EXPECT_FALSE(weapon.TrailMedium->gameObject().activeSelf());

    LevelHelper::CreateTrail(true, model, weapon, sword);
    engine.RunFrames(1);
    ASSERT_TRUE(weapon.TrailMedium);
    EXPECT_EQ(weapon.TrailMedium->name(), "slash_medium_fire(Clone)");
    EXPECT_FALSE(weapon.TrailHeavy);
    EXPECT_EQ(model.GetComponentsInChildren<WeaponTrail>(true).size(), 1u);
}

}  // namespace
}  // namespace kvl::testing

namespace kvl::testing {
namespace {

class HudMarkerTest : public EngineTest {
protected:
    testing::StateGuard guard_;

    HudMarkerTest() {
        Resources::RegisterTemplate("GameScene/Minimap/TestMarker",
                                    [](GameObject& root) { root.AddComponent<HudWayfinderElement>(); });
        // The location's navigation kit, which markers register with.
        Instantiate(*Resources::Load("GameScene/Minimap/NavigationCanvas"));
        Instantiate(*Resources::Load("GameScene/Minimap/HudWayfinder"));
    }
    ~HudMarkerTest() override { Resources::UnloadAll(); }
};

// Guards the marker settings: no indicator on or off screen without an icon, the dock marker at the object's
// foot, the minimap radius ignored with a directional icon; and the two ways of taking markers away.
TEST_F(HudMarkerTest, CreateAndDestroyMarkers) {
    using M = ZTConsts::HudMarkerTypes;
    GameObject& chest = GameObject::Create("Chest");
    auto* plain = LevelHelper::CreateHudMarker(chest, M::chest, "TestMarker", nullptr, nullptr, "");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->showIndicator);
    EXPECT_FALSE(plain->showOffscreenIndicator);
    EXPECT_TRUE(plain->IsInitialized());
    EXPECT_EQ(plain->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(plain->ignoreMinimapRadius);

    GameObject& dock = GameObject::Create("Dock");
    auto* docked = LevelHelper::CreateHudMarker(dock, M::dock, "TestMarker", &dock, nullptr, "Dock", false, 1.5f,
                                                "dock_icon", "dock_arrow", 2);
    ASSERT_NE(docked, nullptr);
    EXPECT_TRUE(docked->showIndicator);
    EXPECT_FALSE(docked->showOffscreenIndicator);
    EXPECT_EQ(docked->transform().localPosition(), Vector3::zero);
    EXPECT_EQ(docked->linkedObject.get(), &dock);
    EXPECT_TRUE(docked->ignoreMinimapRadius);
    EXPECT_FLOAT_EQ(docked->minimapIconScale, 2);

    Ref<HudWayfinderElement> first = plain;
    Ref<HudWayfinderElement> second =
        LevelHelper::CreateHudMarker(chest, M::chest, "TestMarker", nullptr, nullptr, "x");
    LevelHelper::DestroyHudMarker(chest);
    engine.RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    LevelHelper::DestroyHudMarker(chest, true);
    engine.RunFrames(1);
    EXPECT_FALSE(second);

    EXPECT_EQ(LevelHelper::CreateHudMarker(chest, M::chest, "Missing", nullptr, nullptr, ""), nullptr);

    // Without the location's kit the marker is made but stays off and uninitialised.
    KVLNavigationSystem::Instance = nullptr;
    auto* orphan = LevelHelper::CreateHudMarker(chest, M::chest, "TestMarker", nullptr, nullptr, "");
    ASSERT_NE(orphan, nullptr);
    EXPECT_FALSE(orphan->IsInitialized());
    EXPECT_FALSE(orphan->enabled());
}

}  // namespace
}  // namespace kvl::testing
