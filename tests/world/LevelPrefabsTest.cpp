/*
 * Checks how cards, characters and breakable types turn into template paths and icon names, and
 * how the helpers around them prepare effects, mount weapons and tools and build overlay canvases.
 * The first group mostly compares strings, while the tests on PreparationsTest build real objects
 * in a world scene and inspect their components. The templates registered between the tests are
 * found again by path, so each path has to match what the code under test composes. Several tests
 * write shared state such as ZTContext::Slot, ZTContext::Settings and GameScene::Instance before
 * the call that reads it, so the order of lines inside a test matters.
 */
#include <memory>

#include <gtest/gtest.h>

#include "WorldSceneFixture.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/ParticleSystemRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "world/components/DestroyTimed.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/BreakableSpawner.h"
#include "world/weapons/WeaponController.h"

namespace kvl::testing {
namespace {

using Era = ZTConsts::Environments;
using Sub = ZTConsts::EquipSubCategories;
using Cat = ZTConsts::EquipCategories;

class LevelPrefabsTest : public StateGuardTest {};

// Guards the character path: era of an enemy only, the sub-folder unless all share one, the folder as the
// name when there is none.
TEST_F(LevelPrefabsTest, CharacterPaths) {
    Enemy samurai;
    samurai.Environment = Era::Samurai;
    samurai.PrefabFolder = "F";
    samurai.PrefabName = "N";
    // The name appears twice because it is both the character's own sub-folder and the template
    // inside it: folder F and name N give F/N/N. The shared-folder flag below drops the first of
    // the two.
    EXPECT_EQ(LevelPrefabs::CharacterPrefabPath(samurai), "Characters/Samurai/F/N/N");
    samurai.AllPrefabsInSameFolder = true;
    EXPECT_EQ(LevelPrefabs::CharacterPrefabPath(samurai), "Characters/Samurai/F/N");
    // The flag is still set here, so the path keeps only two parts, and the folder F fills the
    // place of the missing name.
    samurai.PrefabName.clear();
    EXPECT_EQ(LevelPrefabs::CharacterPrefabPath(samurai), "Characters/Samurai/F/F");
    Hero hero(true);
    // No era or name is set on the hero, yet the path is complete: the era part reads Fantasy and
    // the folder H doubles as the name. No third H appears, so a missing name adds no sub-folder.
    hero.PrefabFolder = "H";
    EXPECT_EQ(LevelPrefabs::CharacterPrefabPath(hero), "Characters/Fantasy/H/H");
}

// Guards the equipment paths and icons: no template for unarmed cards, the sub-category as folder, two-digit
// variants, accessory "NN", armour "SEX" and "_Static".
TEST_F(LevelPrefabsTest, EquipmentPathsAndIcons) {
    GameCardEquipment sword;
    sword.EquipEnvironment = Era::Fantasy;
    sword.EquipmentSubCategory = Sub::Sword1H;
    sword.EquipmentType = ZTConsts::EquipCardTypes::FantasySword1H;
    // The variant is padded to two digits, so 7 becomes _07. The icon name is the last part of the
    // path alone, which is why a change of folder moves the template but not the icon.
    sword.EquipVariant = 7;
    EXPECT_EQ(LevelPrefabs::WeaponPrefabPath(sword), "Equipment/Fantasy/Sword1H/FantasySword1H_07");
    EXPECT_EQ(LevelPrefabs::EquipmentIconName(&sword), "FantasySword1H_07");
    sword.PrefabFolder = "Blades";
    EXPECT_EQ(LevelPrefabs::WeaponPrefabPath(sword), "Equipment/Fantasy/Blades/FantasySword1H_07");
    // The copy keeps a valid type, variant and folder, so the sub-category alone makes the lookup
    // give up. Callers of GetWeaponPrefab have to expect null for such a card.
    GameCardEquipment fists = sword;
    fists.EquipmentSubCategory = Sub::Unarmed;
    EXPECT_EQ(LevelPrefabs::WeaponPrefabPath(fists), "");
    EXPECT_EQ(LevelPrefabs::GetWeaponPrefab(fists), nullptr);

    GameCardEquipment ring;
    ring.EquipmentCategory = Cat::Accessories;
    // NN is a placeholder for the two-digit variant, so Ring_NN with 12 becomes Ring_12. The
    // accessory path carries no era, and its icon gets no _Static ending.
    ring.ModularPartName = "Ring_NN";
    ring.ModularPartVariant = 12;
    EXPECT_EQ(LevelPrefabs::AccessoriesPrefabPath(ring), "Equipment/Accessories/Ring_12");
    EXPECT_EQ(LevelPrefabs::EquipmentIconName(&ring), "Ring_12");

    // The SEX placeholder is filled from the hero of the current slot, not from the card, so the
    // slot and its hero must exist before the armour icon is asked for. With a female hero and
    // variant 4, Chest_SEX_NN becomes Chest_Female_04, and the body category adds _Static.
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->Hero = std::make_shared<Hero>(true);
    ZTContext::Slot->Hero->IsFemale = true;
    GameCardEquipment armour;
    armour.EquipmentCategory = Cat::Body;
    armour.ModularPartName = "Chest_SEX_NN";
    armour.ModularPartVariant = 4;
    EXPECT_EQ(LevelPrefabs::EquipmentIconName(&armour), "Chest_Female_04_Static");
    EXPECT_EQ(LevelPrefabs::EquipmentIconName(nullptr), "");
}

// Guards the gamepad attack icon by weapon kind.
TEST_F(LevelPrefabsTest, GamepadAttackIcons) {
    struct Case {
        Cat category;
        Sub sub;
        const char* icon;
    };
    // Four of the five rows share the Weapon category, so there the sub-category has to pick the
    // icon. The two-handed sword stands for the melee case, and the rifle is the one row with the
    // Firearm category.
    const Case cases[] = {{Cat::Weapon, Sub::Unarmed, "atk-icon-unarmed"},
                          {Cat::Weapon, Sub::Bow, "atk-icon-bow"},
                          {Cat::Weapon, Sub::Staff2H, "atk-icon-magic"},
                          {Cat::Firearm, Sub::Rifle, "atk-icon-firearm"},
                          {Cat::Weapon, Sub::Sword2H, "atk-icon-sword"}};
    for (const Case& c : cases) {
        GameCardEquipment weapon;
        weapon.EquipmentCategory = c.category;
        weapon.EquipmentSubCategory = c.sub;
        EXPECT_EQ(LevelPrefabs::GamepadAttackIconName(&weapon), c.icon) << c.icon;
    }
    // A missing card counts as bare hands here, so a caller can pass an empty weapon slot without
    // a check of its own.
    EXPECT_EQ(LevelPrefabs::GamepadAttackIconName(nullptr), "atk-icon-unarmed");
}

// Guards the breakable sets by era and the projectile container precedence: special kind, then spell,
// then instant, then physics.
TEST_F(LevelPrefabsTest, BreakablesAndProjectileContainers) {
    // Eras share sets: PostApo reads from the Modern folder, and Underworld below reads from the
    // Fantasy one.
    EXPECT_EQ(LevelPrefabs::BreakablePrefabPath(Era::PostApo, ZTConsts::BreakableTypes::ChestBoss),
              "GameObjects/Breakables/Modern/Chest01");
    // Only the start of the path is pinned down, which leaves the ending free to differ between
    // calls. The repeats check that no draw leaves the Fantasy set.
    for (int i = 0; i < 20; ++i) {
        std::string path = LevelPrefabs::BreakablePrefabPath(Era::Underworld, ZTConsts::BreakableTypes::Breakable);
        EXPECT_TRUE(path.starts_with("GameObjects/Breakables/Fantasy/Breakable")) << path;
    }
    // An explicit name replaces the choice made from the type, but the era still selects the
    // folder.
    EXPECT_EQ(LevelPrefabs::BreakablePrefabPath(Era::Fantasy, ZTConsts::BreakableTypes::ChestHidden, "Chest09"),
              "GameObjects/Breakables/Fantasy/Chest09");

    // One stats object walks down the precedence. IsInstant stays true for the first three checks,
    // so it loses to the special kind, then to the spell flag in the second argument, and wins
    // only when both are out of the way. Clearing it leaves physics as the last resort.
    ProjectileStats stats;
    stats.IsInstant = true;
    stats.ProjectileSpecial = ZTConsts::ProjectileSpecials::GranadeStatic;
    EXPECT_EQ(LevelPrefabs::ProjectileContainerPath(stats, true), "Projectiles/GranadeStaticProjectile");
    stats.ProjectileSpecial = ZTConsts::ProjectileSpecials::None;
    EXPECT_EQ(LevelPrefabs::ProjectileContainerPath(stats, true), "Projectiles/SpellProjectile");
    EXPECT_EQ(LevelPrefabs::ProjectileContainerPath(stats, false), "Projectiles/InstantProjectile");
    stats.IsInstant = false;
    EXPECT_EQ(LevelPrefabs::ProjectileContainerPath(stats, false), "Projectiles/PhysicsProjectile");
    EXPECT_EQ(LevelPrefabs::ProjectileParticlePath("Arrow", true), "Particles/Projectiles/Weapon/Arrow");
    EXPECT_EQ(LevelPrefabs::GetSpellParticlePrefab("*"), nullptr);
    EXPECT_EQ(LevelPrefabs::GetSpellParticlePrefab(""), nullptr);
}

// Builds sample effects whose light, particles and optional sound all sit on a child, so a
// preparation that touched only the root would fail these tests.
class PreparationsTest : public WorldSceneTest {
protected:
    GameObject& Effect(bool withSource) {
        GameObject& effect = GameObject::Create("Effect");
        GameObject& child = effect.AddChild("Glow");
        child.AddComponent<Light>();
        // The scaling mode starts as Local so that the later check for Hierarchy proves a change.
        child.AddComponent<ParticleSystem>().main.scalingMode = ParticleSystemScalingMode::Local;
        child.AddComponent<ParticleSystemRenderer>();
        if (withSource) child.AddComponent<AudioSource>();
        return effect;
    }
};

// Guards the first-time preparation: rays pass through muzzles and explosions, lights and shadows go, and the
// sound follows the settings and flags; an explosion without a timer gets one of 3 s.
TEST_F(PreparationsTest, FirstTimeByKindAndSound) {
    auto clip = AudioClip::Create("boom", 1);
    GameObject& explosion = Effect(false);
    ZTHelper::PrepareProjectileParticlesFirstTime(&explosion, false, false, true, clip, false, false, false, false);
    GameObject& glow = explosion.transform().Find("Glow")->gameObject();
    EXPECT_EQ(explosion.layer(), ZTContext::Layers::IgnoreRaycast);
    EXPECT_EQ(glow.layer(), ZTContext::Layers::IgnoreRaycast);
    EXPECT_FALSE(glow.GetComponent<Light>()->enabled());
    EXPECT_EQ(glow.GetComponent<ParticleSystem>()->main.scalingMode, ParticleSystemScalingMode::Hierarchy);
    EXPECT_EQ(glow.GetComponent<ParticleSystemRenderer>()->shadowCastingMode, ShadowCastingMode::Off);
    // The sample was built without a source, so the one found on the root was added by the
    // preparation to carry the clip. The timer below was added in the same way.
    auto* source = explosion.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(explosion.GetComponent<DestroyTimed>(), nullptr);
    EXPECT_FLOAT_EQ(explosion.GetComponent<DestroyTimed>()->DestroyTime, 3.0f);

    // The flag before the clip is now false, so this effect is no explosion: it keeps its layer
    // and gets no timer. Its sound differs as well, looping at 0.5 where the explosion plays once
    // at 0.7.
    GameObject& flight = Effect(true);
    ZTHelper::PrepareProjectileParticlesFirstTime(&flight, false, false, false, nullptr, true, true, true, false);
    EXPECT_NE(flight.layer(), ZTContext::Layers::IgnoreRaycast);
    auto* kept = flight.GetComponentInChildren<AudioSource>(true);
    ASSERT_NE(kept, nullptr);  // kept for the template's own clip
    EXPECT_FLOAT_EQ(kept->volume(), 0.5f);
    EXPECT_TRUE(kept->loop);
    EXPECT_EQ(flight.GetComponent<DestroyTimed>(), nullptr);

    // Sound must be off before the effects are prepared, since the setting is read during the
    // call. The two kinds react differently: the projectile effect loses its source, while the
    // generic one keeps it disabled.
    ZTContext::Settings->IsSoundOn = false;
    GameObject& quiet = Effect(true);
    ZTHelper::PrepareProjectileParticlesFirstTime(&quiet, true, true, false, clip, true, false, false, false);
    EXPECT_EQ(quiet.GetComponentInChildren<AudioSource>(true), nullptr);  // not pooled: the source goes
    GameObject& generic = Effect(true);
    GameObject& unlayered = generic.AddChild("IgnoreLayer_Glow");  // keeps its own layer, as every layer walk does
    ZTHelper::PrepareGenericParticles(&generic);
    EXPECT_EQ(generic.layer(), ZTContext::Layers::IgnoreRaycast);
    EXPECT_EQ(unlayered.layer(), 0);
    EXPECT_FALSE(generic.GetComponentInChildren<AudioSource>(true)->enabled());
    ZTHelper::PrepareProjectileParticlesFirstTime(nullptr, false, false, false, nullptr, false, false, false, false);
}

// Guards the reuse preparation: the sound plays only with sound on and not skipped.
TEST_F(PreparationsTest, FromPoolPlaysUnlessSkipped) {
    GameObject& effect = Effect(true);
    auto* source = effect.GetComponentInChildren<AudioSource>(true);
    source->set_clip(AudioClip::Create("whoosh", 1));
    ZTHelper::PrepareProjectileFromPool(&effect, true);
    EXPECT_FALSE(source->isPlaying());
    ZTHelper::PrepareProjectileFromPool(&effect, false);
    EXPECT_TRUE(source->isPlaying());
    // Without this stop the sound started by the previous call would still be playing, and the
    // last check could not tell whether the sound setting was respected.
    source->Stop();
    ZTContext::Settings->IsSoundOn = false;
    ZTHelper::PrepareProjectileFromPool(&effect, false);
    EXPECT_FALSE(source->isPlaying());
    ZTHelper::PrepareProjectileFromPool(nullptr, false);
}

// The path is the one composed for a Fantasy Sword1H card of variant 3, which is how the mounting
// test reaches this template. TIP sits two levels down so that a search of direct children would
// miss it.
KVL2_TEMPLATE("Equipment/Fantasy/Sword1H/FantasySword1H_03", [](GameObject& root) {
    root.AddChild("Blade").AddChild("TIP");
    root.AddChild("HandPosition");
});
// This template has no HandPosition, so the mounted bow must end up with an empty grip.
KVL2_TEMPLATE("Equipment/Fantasy/Bow/FantasyBow_01", [](GameObject& root) { root.AddChild("TIP"); });
KVL2_TEMPLATE("Tests/Pickaxe", [](GameObject& root) { root.AddChild("Head"); });

// Guards the mounting: the weapon under the model with its layer, scaled by the skeleton, its tip and grip
// found at any depth, trails only for a melee weapon in the right hand; a tool takes the layer too.
TEST_F(PreparationsTest, WeaponAndToolMounting) {
    GameObject& model = GameObject::Create("Model");
    // The layer is set before mounting because the weapon copies it from the model at that moment,
    // down to its children.
    model.set_layer(ZTContext::Layers::Enemy);
    auto record = std::make_shared<FightChar>();
    record->SkeletonScale = 2;
    auto sword = std::make_shared<GameCardEquipment>();
    sword->EquipEnvironment = Era::Fantasy;
    sword->EquipmentSubCategory = Sub::Sword1H;
    sword->EquipmentType = ZTConsts::EquipCardTypes::FantasySword1H;
    sword->EquipVariant = 3;
    auto& points = model.AddComponent<MountPoints>();
    WeaponController* weapon = LevelHelper::MountWeapon(record, model, &points, "RHand", sword, false, false);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Equipment, sword);
    ASSERT_TRUE(weapon->Tip);
    EXPECT_EQ(weapon->Tip->gameObject().name(), "TIP");
    ASSERT_TRUE(weapon->HandPosition);
    EXPECT_EQ(weapon->gameObject().layer(), ZTContext::Layers::Enemy);
    EXPECT_EQ(weapon->Tip->gameObject().layer(), ZTContext::Layers::Enemy);
    EXPECT_EQ(weapon->transform().localScale(), Vector3(2, 2, 2));

    // Copying the sword keeps its era, so the changed sub-category, type and variant lead to
    // Equipment/Fantasy/Bow/FantasyBow_01. The bow is mounted without mount points and with both
    // closing flags true, and still gets no trail because it is not a melee weapon.
    auto bow = std::make_shared<GameCardEquipment>(*sword);
    bow->EquipmentSubCategory = Sub::Bow;
    bow->EquipmentType = ZTConsts::EquipCardTypes::FantasyBow;
    bow->EquipVariant = 1;
    bow->RangedStats.ProjectileStats.ProjectileType = "ArrowStd";
    WeaponController* ranged = LevelHelper::MountWeapon(record, model, nullptr, "RHand", bow, true, true);
    ASSERT_NE(ranged, nullptr);
    EXPECT_FALSE(ranged->HandPosition);
    EXPECT_FALSE(ranged->TrailMedium);

    // Mounting an unarmed card returns null instead of an empty controller, so callers must test
    // the result before using it.
    auto fists = std::make_shared<GameCardEquipment>(*sword);
    fists->EquipmentSubCategory = Sub::Unarmed;
    EXPECT_EQ(LevelHelper::MountWeapon(record, model, &points, "RHand", fists, true, true), nullptr);

    // Unlike the weapon, the tool is handed over as a loaded template rather than looked up from a
    // card. Without mount points it hangs directly under the model.
    GameObject* tool = LevelHelper::MountTool(model, nullptr, "RHand", *Resources::Load("Tests/Pickaxe"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->transform().parent(), &model.transform());
    EXPECT_EQ(tool->transform().Find("Head")->gameObject().layer(), ZTContext::Layers::Enemy);
}

// The last path part must equal the component's type name, because the instance forms append that
// name to the folder they are given. The component sits on a child, which is what separates the
// two forms.
KVL2_TEMPLATE("Tests/UI/DestroyTimed", [](GameObject& root) { root.AddChild("Inner").AddComponent<DestroyTimed>(); });

// Guards the instance forms: the type's name as template name, the component found below the root only by
// the form without a pose, and the overlay canvas's sort order and names.
TEST_F(PreparationsTest, InstancesAndOverlayCanvases) {
    GameObject& parent = GameObject::Create("Parent");
    auto* found = LevelPrefabs::CreateInstance<DestroyTimed>("Tests/UI", &parent.transform());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->transform().parent()->gameObject().name(), "DestroyTimed");
    // The same template as above yields null here, because the form with a pose looks for the
    // component on the root only.
    EXPECT_EQ(
        LevelPrefabs::CreateInstance<DestroyTimed>("Tests/UI", &parent.transform(), {1, 2, 3}, Quaternion::identity),
        nullptr);

    auto* inCanvas = LevelPrefabs::CreateUIInstance<DestroyTimed>("Tests/UI", &parent.transform(), 0, "");
    ASSERT_NE(inCanvas, nullptr);
    // The chain upwards runs from Inner to the template's root, then to SafeArea and then to the
    // canvas, so content is placed inside the safe area and not straight on the canvas.
    Transform& safeArea = *inCanvas->transform().parent()->parent();
    EXPECT_EQ(safeArea.gameObject().name(), "SafeArea");
    GameObject& canvas = safeArea.parent()->gameObject();
    EXPECT_EQ(canvas.name(), "CanvasOverlay");  // the template name, as the instance form names it
    EXPECT_EQ(canvas.GetComponent<Canvas>()->sortingOrder(), 0);
    EXPECT_TRUE(canvas.GetComponent<GraphicRaycaster>()->enabled());

    // The final true switches the raycaster off, so this canvas takes no pointer input, while the
    // one above keeps it on.
    auto* sorted =
        LevelPrefabs::CreateUIInstance<DestroyTimed>("Tests/UI", &parent.transform(), 700, "CanvasInventory", true);
    GameObject& named = sorted->transform().parent()->parent()->parent()->gameObject();
    EXPECT_EQ(named.name(), "CanvasInventory");
    EXPECT_EQ(named.GetComponent<Canvas>()->sortingOrder(), 700);
    EXPECT_FALSE(named.GetComponent<GraphicRaycaster>()->enabled());

    Transform* pickup = LevelPrefabs::CreateCanvas("", "", &parent.transform(), 50);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->parent()->gameObject().name(), "");
}

// A game scene set in the post-apocalyptic era.
class PostApoScene : public RecordingScene {
public:
    Era SceneEnvironment() const override { return Era::PostApo; }
};

// The template loads but carries no BreakableObject, so a lookup by its name must give null.
KVL2_TEMPLATE("GameObjects/Breakables/Fantasy/TestBareCrate", [](GameObject& root) { root.AddChild("Planks"); });

// Guards the breakable lookup: the set follows the running scene's own era (not a stale global one), the answer
// is the template's breakable, a template without one counts as missing, and a spawner hands its types on.
TEST_F(PreparationsTest, BreakablesFollowTheScenesEraAndCarryTheirBreakable) {
    using Types = ZTConsts::BreakableTypes;
    ASSERT_NE(LevelPrefabs::GetBreakablePrefab(Types::ChestBoss), nullptr);  // the world's scene: the Fantasy set
    EXPECT_EQ(LevelPrefabs::GetBreakablePrefab(Types::ChestBoss)->gameObject().name().find("Chest0"), 0u);
    EXPECT_EQ(LevelPrefabs::GetBreakablePrefab(Types::Breakable, "TestBareCrate"), nullptr);

    GameObject& root = GameObject::Create("PostApoScene");
    GameScene::Instance = &root.AddComponent<PostApoScene>();
    // Written after the new scene is in place, so the global era and the scene's era disagree.
    // Only a lookup that asks the scene can return the Modern chest.
    ZTContext::CurrentEnvironment = Era::Fantasy;  // left over from an earlier scene
    BreakableObject* boss = LevelPrefabs::GetBreakablePrefab(Types::ChestBoss);
    ASSERT_NE(boss, nullptr);
    // The lookup returns the component on the loaded template itself, not a fresh copy. Changing
    // the result would change what later lookups see, so callers have to instantiate it first.
    EXPECT_EQ(boss, Resources::Load("GameObjects/Breakables/Modern/Chest01")->GetComponent<BreakableObject>());
    for (int i = 0; i < 10; ++i) {
        BreakableObject* box = LevelPrefabs::GetBreakablePrefab(Types::Breakable);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->gameObject().name().starts_with("BreakableBox")) << box->gameObject().name();
    }

    GameObject& marker = GameObject::Create("Marker");
    auto& spawner = marker.AddComponent<BreakableSpawner>();
    // The type and the item are set before Spawn because it passes them on to the copy. The test
    // sets only FixedItemType, yet the copy reports UseFixedItemType, so naming an item is enough
    // to switch that on.
    spawner.BreakableType = Types::ChestEnemies;
    spawner.FixedItemType = ZTConsts::ItemCardTypes::PotionHP01;
    spawner.Spawn();
    ASSERT_TRUE(spawner.Breakable);
    EXPECT_NE(spawner.Breakable.get(), LevelPrefabs::GetBreakablePrefab(Types::ChestEnemies));  // a copy
    EXPECT_EQ(spawner.Breakable->transform().parent(), &marker.transform());
    EXPECT_EQ(spawner.Breakable->BreakableType, Types::ChestEnemies);
    EXPECT_TRUE(spawner.Breakable->UseFixedItemType);

    // With no running scene there is no era to ask for, and the lookup returns null even though
    // the global era is still set.
    GameScene::Instance = nullptr;
    EXPECT_EQ(LevelPrefabs::GetBreakablePrefab(Types::ChestBoss), nullptr);
}

}  // namespace
}  // namespace kvl::testing
