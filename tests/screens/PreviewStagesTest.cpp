#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/device/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/Screen.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "screens/WidgetsFixture.h"
#include "screens/stages/ConsumableDisplayEnv.h"
#include "screens/stages/DisplayEnvBgImage.h"
#include "screens/stages/EquipmentDisplayEnv.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using C = ZTConsts::EquipCategories;
using Env = ZTConsts::Environments;

const Vector3 kPhone(3, 0, 0);
const Vector3 kTablet(-3, 0, 0);

// An equipment stage laid out as a screen has it: container and instance container, camera looking down +z,
// both anchors, both effects with their sounds, a light, and a stand-in hero lending one armour mesh.
class PreviewStagesTest : public WidgetsTest {
protected:
    PreviewStagesTest() {
        Resources::RegisterTemplate("Test/StageHero", [](GameObject& root) {
            GameObject& torso = GameObject::Create("Chr_Torso_Female_03", &root.transform());
            auto& skinned = torso.AddComponent<SkinnedMeshRenderer>();
            skinned.sharedMesh = Mesh::CreatePrimitive("Cube");
        });
    }

    EquipmentDisplayEnv& Stage(int width, int height) {
        Screen::SetResolution(width, height);
        GameObject& root = GameObject::Create("EquipmentStage");
        auto& stage = root.AddComponent<EquipmentDisplayEnv>();
        GameObject& container = GameObject::Create("weaponContainer", &root.transform());
        stage.weaponContainer = &container.transform();
        stage.weaponInstanceContainer =
            &GameObject::Create("weaponInstanceContainer", &container.transform()).transform();
        stage.camera = &GameObject::Create("camera", &root.transform()).AddComponent<Camera>();
        stage.camera->fieldOfView = 60;
        GameObject& phone = GameObject::Create("phoneHolder", &root.transform());
        phone.transform().set_position(kPhone);
        GameObject& tablet = GameObject::Create("tabletHolder", &root.transform());
        tablet.transform().set_position(kTablet);
        stage.phoneHolder = &phone.transform();
        stage.tabletHolder = &tablet.transform();
        for (auto [particles, sound] : {std::pair{&stage.spawnParticles, &stage.spawnSfx},
                                        std::pair{&stage.upgradeParticles, &stage.upgradeSfx}}) {
            GameObject& effect = GameObject::Create("effect", &root.transform());
            effect.AddComponent<ParticleSystem>();
            effect.SetActive(false);
            *particles = &effect;
            *sound = &GameObject::Create("sfx", &root.transform()).AddComponent<AudioSource>();
            (*sound)->set_clip(AudioClip::Create("sfx", 1));
        }
        stage.equipLight = &GameObject::Create("light", &root.transform()).AddComponent<Light>();
        stage.UsableVerticalFactorDef = 1;
        stage.UsableVerticalFactor18_9 = 0.5f;
        stage.UsableVerticalFactor4_3 = 0.25f;
        stage.WeaponRotationWeapons = Vector3(0, 0, 10);
        stage.WeaponRotationRanged = Vector3(0, 0, 20);
        stage.WeaponRotationArmors = Vector3(0, 0, 30);
        stage.WeaponRotationGloves = Vector3(0, 0, 40);
        stage.WeaponRotationBack = Vector3(0, 0, 50);
        stage.WeaponRotationBelt = Vector3(0, 0, 60);
        stage.WeaponRotationAccessories = Vector3(0, 0, 70);
        stage.WeaponOffsetAccessories = Vector3(0, 1, 0);
        stage.PlayerHeroPrefab = "Test/StageHero";
        engine.RunFrames(1);
        return stage;
    }

    // A card whose model is a cube of the given edge, registered at the card's own path.
    static std::shared_ptr<GameCardEquipment> CubeCard(C category, float edge, Env era = Env::Fantasy,
                                                       bool ranged = false) {
        auto card = std::make_shared<GameCardEquipment>();
        card->EquipmentType = ZTConsts::EquipCardTypes::FantasySword1H;
        card->EquipmentCategory = category;
        card->EquipEnvironment = era;
        card->PrefabFolder = "StageTest";
        card->ModularPartName = "Ring_NN";
        if (ranged) card->RangedStats.ProjectileStats.ProjectileType = "Arrow";
        const std::string path = category == C::Accessories ? LevelPrefabs::AccessoriesPrefabPath(*card)
                                                            : LevelPrefabs::WeaponPrefabPath(*card);
        Resources::RegisterTemplate(path, [edge](GameObject& root) {
            GameObject& mesh = GameObject::Create("mesh", &root.transform());
            mesh.AddComponent<MeshFilter>().set_sharedMesh(Mesh::CreatePrimitive("Cube"));
            mesh.AddComponent<MeshRenderer>();
            mesh.transform().set_localScale(Vector3(edge, edge, edge));
        });
        return card;
    }

    static std::shared_ptr<GameCardEquipment> ArmourCard(C category, const std::string& part, int variant) {
        auto card = std::make_shared<GameCardEquipment>();
        card->EquipmentType = ZTConsts::EquipCardTypes::FantasySword1H;
        card->EquipmentCategory = category;
        card->ModularPartName = part;
        card->ModularPartVariant = variant;
        return card;
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

// Guards the screen-shape rules: the anchor, the usable share of the view and the background scale per shape,
// with unset wide scales falling back to the next narrower shape.
TEST_F(PreviewStagesTest, ScreenShapePicksAnchorFactorAndBackgroundScale) {
    const Vector3 s43(4, 3, 1), s169(16, 9, 1), s189(18, 9, 1), s209(20, 9, 1), s219(21, 9, 1);
    struct Case {
        int width, height;
        bool set21, set20;
        Vector3 anchor;
        float factor;
        Vector3 scale;
    } cases[] = {
        {1600, 1200, true, true, kTablet, 0.25f, s43},  {2340, 1080, true, true, kPhone, 0.5f, s189},
        {2520, 1080, true, true, kPhone, 0.5f, s219},   {2520, 1080, false, true, kPhone, 0.5f, s209},
        {2520, 1080, false, false, kPhone, 0.5f, s189}, {1920, 1080, true, true, kPhone, 1.0f, s169},
    };
    for (const Case& c : cases) {
        EquipmentDisplayEnv& stage = Stage(c.width, c.height);
        stage.WeaponRotationWeapons = Vector3::zero;
        ExpectNear(stage.weaponContainer->position(), c.anchor);
        // The factor shows in the framing distance of a 1 m cube.
        stage.SetEquipment(CubeCard(C::Weapon, 1), false, false);
        const float distance = EquipmentDisplayEnv::FramingDistance(1, 60, c.factor, 0);
        const Vector3 expected = c.anchor * 2 - Vector3::forward * distance;
        ExpectNear(stage.camera->transform().position(), expected);

        GameObject& quad = GameObject::Create("bg");
        auto& bg = quad.AddComponent<DisplayEnvBgImage>();
        bg.Scale_4_3 = s43;
        bg.Scale_16_9 = s169;
        bg.Scale_18_9 = s189;
        bg.Scale_20_9 = c.set20 ? s209 : Vector3::zero;
        bg.Scale_21_9 = c.set21 ? s219 : Vector3::zero;
        engine.RunFrames(1);
        ExpectNear(quad.transform().localScale(), c.scale);
        Destroy(&stage.gameObject());
        Destroy(&quad);
        engine.RunFrames(1);
    }
}

// Guards the framing arithmetic: a 2 m item at 60 degrees stands 0.2 + 1/tan 30 m away along the camera's
// forward; a tiny ring is framed at the minimum size; a field of view of 0 leaves the camera where it was.
TEST_F(PreviewStagesTest, FramingDistanceFollowsSizeAndFieldOfView) {
    EquipmentDisplayEnv& stage = Stage(1920, 1080);
    stage.WeaponRotationWeapons = Vector3::zero;
    stage.CameraDistance = 1;
    // The camera stands at the bounds' centre plus the model's position, both at the phone anchor.
    stage.SetEquipment(CubeCard(C::Weapon, 2), false, false);
    ExpectNear(stage.camera->transform().position(), kPhone * 2 - Vector3(0, 0, 1.93205f));

    stage.MinObjectSize = 0.5f;
    stage.SetEquipment(CubeCard(C::Weapon, 0.1f), false, false);
    ExpectNear(stage.camera->transform().position(), kPhone * 2 - Vector3(0, 0, 0.05f + 0.25f / std::tan(0.5236f)));

    stage.camera->transform().set_position(Vector3(9, 9, 9));
    stage.camera->fieldOfView = 0;
    stage.SetEquipment(CubeCard(C::Weapon, 2), false, false);
    ExpectNear(stage.camera->transform().position(), Vector3(9, 9, 9));
    EXPECT_TRUE(stage.IsInitialized);
}

// Guards the orientation table: fantasy ranged weapons turn like melee ones, other eras' as ranged; gloves, back,
// belt and accessories (with their offset from the anchor) have their own; shields and armour the armour one.
TEST_F(PreviewStagesTest, EachCategoryTakesItsOrientation) {
    EquipmentDisplayEnv& stage = Stage(1920, 1080);
    struct Case {
        std::shared_ptr<GameCardEquipment> card;
        float z;
        Vector3 offset;
    } cases[] = {
        {CubeCard(C::Weapon, 1, Env::Fantasy, true), 10, Vector3::zero},
        {CubeCard(C::Weapon, 1, Env::Modern, true), 20, Vector3::zero},
        {CubeCard(C::Shield, 1), 30, Vector3::zero},
        {CubeCard(C::Accessories, 1), 70, Vector3(0, 1, 0)},
        {ArmourCard(C::Gloves, "Chr_Torso_SEX_NN", 3), 40, Vector3::zero},
        {ArmourCard(C::Back, "Chr_Torso_SEX_NN", 3), 50, Vector3::zero},
        {ArmourCard(C::Belt, "Chr_Torso_SEX_NN", 3), 60, Vector3::zero},
        {ArmourCard(C::Body, "Chr_Torso_SEX_NN", 3), 30, Vector3::zero},
    };
    Hero()->IsFemale = true;
    for (const Case& c : cases) {
        stage.SetEquipment(c.card, false, false);
        ASSERT_TRUE(stage.EquipmentGO) << c.z;
        EXPECT_NEAR(stage.weaponInstanceContainer->localRotation().eulerAngles().z, c.z, 1e-3f);
        ExpectNear(stage.weaponContainer->localPosition(), kPhone + c.offset);
    }
}

// Guards the armour previews: "SEX" and "NN" resolve against the hero, a missing part leaves the stage empty
// without counting as shown, and showing a card again rebuilds its model.
TEST_F(PreviewStagesTest, ArmourPiecesComeFromTheHiddenHero) {
    EquipmentDisplayEnv& stage = Stage(1920, 1080);
    Hero()->IsFemale = true;
    stage.SetEquipment(ArmourCard(C::Body, "Chr_Torso_SEX_NN", 9), false, false);
    EXPECT_FALSE(stage.EquipmentGO);
    EXPECT_FALSE(stage.IsInitialized);
    ASSERT_TRUE(stage.playerHero);
    EXPECT_FALSE(stage.playerHero->activeSelf());

    auto torso = ArmourCard(C::Body, "Chr_Torso_SEX_NN", 3);
    stage.SetEquipment(torso, false, false);
    ASSERT_TRUE(stage.EquipmentGO);
    EXPECT_EQ(stage.EquipmentGO->name(), "Equip_FantasySword1H");
    ASSERT_TRUE(stage.EquipmentGO->GetComponent<MeshFilter>());
    EXPECT_TRUE(stage.EquipmentGO->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_TRUE(stage.IsInitialized);

    Ref<GameObject> first = stage.EquipmentGO;
    stage.SetEquipment(torso, false, false);
    EXPECT_FALSE(first);
    EXPECT_TRUE(stage.EquipmentGO);
    stage.SetEquipment(nullptr, false, false);
    EXPECT_FALSE(stage.weaponContainer->gameObject().activeSelf());
    EXPECT_FALSE(stage.EquipmentGO);
}

// Guards the effects: with both flags only the upgrade plays, with its sound; with sound off no sound plays.
TEST_F(PreviewStagesTest, UpgradeEffectWinsOverSpawn) {
    EquipmentDisplayEnv& stage = Stage(1920, 1080);
    for (bool soundOn : {true, false}) {
        ZTContext::Settings->IsSoundOn = soundOn;
        stage.SetEquipment(CubeCard(C::Weapon, 1), true, true);
        EXPECT_TRUE(stage.upgradeParticles->activeSelf());
        EXPECT_FALSE(stage.spawnParticles->activeSelf());
        EXPECT_EQ(stage.upgradeSfx->isPlaying(), soundOn);
        EXPECT_FALSE(stage.spawnSfx->isPlaying());
        stage.upgradeSfx->Stop();
    }
}

// Guards the prefab index: two digits before the last "_", and -1 for paths too short or without one.
TEST_F(PreviewStagesTest, PrefabIndexReadsTwoDigitsBeforeTheLastUnderscore) {
    const std::pair<const char*, int> cases[] = {{"Equipment/Fantasy/Sword/Sword07_01", 7},
                                                 {"A12_x", 12},
                                                 {"2_x", -1},
                                                 {"_x", -1},
                                                 {"NoUnderscore", -1},
                                                 {"", -1},
                                                 {"ab_x", -1}};
    for (const auto& [path, index] : cases) EXPECT_EQ(EquipmentDisplayEnv::GetPrefabIndex(path), index) << path;
}

// Guards the stage light: at the lowest quality it brightens to 1.8, otherwise it keeps its own intensity.
TEST_F(PreviewStagesTest, LowQualityBrightensTheStageLight) {
    for (int quality : {ZTConsts::QualityGeneralSettings::Low, ZTConsts::QualityGeneralSettings::High}) {
        ZTContext::Settings->QualityGeneral = quality;
        EquipmentDisplayEnv& stage = Stage(1920, 1080);
        EXPECT_FLOAT_EQ(stage.equipLight->intensity, quality == ZTConsts::QualityGeneralSettings::Low ? 1.8f : 1.0f);
        Destroy(&stage.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the background of the underworld: an era of None counts as the underworld and shows its picture and fog.
TEST_F(PreviewStagesTest, NoEraShowsTheUnderworldWithFog) {
    for (Env era : {Env::None, Env::Fantasy}) {
        ZTContext::CurrentEnvironment = era;
        GameObject& quad = GameObject::Create("bg");
        auto& picture = quad.AddComponent<MeshRenderer>();
        auto& bg = quad.AddComponent<DisplayEnvBgImage>();
        bg.UseEnvironmentBackgrounds = true;
        bg.FogParticles = &GameObject::Create("fog", &quad.transform());
        engine.RunFrames(1);
        EXPECT_EQ(bg.FogParticles->activeSelf(), era == Env::None);
        EXPECT_EQ(picture.sharedMaterial(),
                  Resources::Load<Material>(era == Env::None ? "Environments/Backgrounds/00_Underworld"
                                                             : "Environments/Backgrounds/01_Fantasy"));
        Destroy(&quad);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kvl::testing
