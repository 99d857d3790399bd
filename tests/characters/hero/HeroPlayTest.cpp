#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base/CharAnimations.h"
#include "characters/hero/HeroController.h"
#include "characters/hero/TargetController.h"
#include "characters/looks/CharacterTemplates.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/HeroStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "rules/CombatTestSupport.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Hero.h"
#include "scenes/audio/CharSounds.h"
#include "world/level/PoolManager.h"
#include "world/projectiles/ProjectilePhysicsController.h"
#include "world/weapons/WeaponController.h"

namespace kvl::testing {
namespace {

// The play tests' hero model: the generic humanoid, with its animator and named parts.
KVL2_TEMPLATE("Characters/Fantasy/TestHero/TestHero", CharacterTemplates::BuildGenericHumanoid);

// The hero from its template in a game scene over flat ground, driven by injected touch input.
class HeroPlayTest : public ArenaTest {
protected:
    HeroPlayTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.set_layer(ZTContext::Layers::Environment);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
        record->Init();
        record->PrefabFolder = "TestHero";
        record->PrefabName.clear();
        record->HPCurrent = record->GetMaxHealthPoints();
        record->MPCurrent = 100;
        sword = Card(ZTConsts::EquipCardTypes::FantasySword1H);
        sword->Effects.Damage = 10;
        record->EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, sword);
    }

    static std::shared_ptr<GameCardEquipment> Card(ZTConsts::EquipCardTypes type) {
        auto card = std::make_shared<GameCardEquipment>(type, 1, 1, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        card->Suffixes.clear();
        return card;
    }

    // The scene's first frame generates the hero of the slot; a few more let it settle on the ground.
    HeroController& Play() {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->Hero = record;
        engine.RunFrames(5);
        EXPECT_TRUE(scene->heroController);
        return *scene->heroController;
    }

    EnemyController& Dummy(const std::string& name, Vector3 at, int health = 1000) {
        auto& enemy = SpawnEnemy(name, at, health);
        enemy.gameObject().set_layer(ZTContext::Layers::Enemy);
        auto& capsule = enemy.gameObject().AddComponent<CapsuleCollider>();
        capsule.set_height(1.8f);
        capsule.set_radius(0.4f);
        capsule.set_center({0, 0.9f, 0});
        return enemy;
    }

    // Runs frames until the hero can act again, counting the health losses of each dummy.
    void SwingAndCount(HeroController& hero, const std::vector<EnemyController*>& dummies, std::vector<int>& hits) {
        hits.assign(dummies.size(), 0);
        std::vector<int> last;
        for (auto* d : dummies) last.push_back(d->Char->HPCurrent);
        TouchInput::Tap("Attack");
        for (int frame = 0; frame < 300 && (!hero.canAction || frame < 10); ++frame) {
            engine.RunFrame();
            for (std::size_t i = 0; i < dummies.size(); ++i) {
                if (dummies[i]->Char->HPCurrent < last[i]) ++hits[i];
                last[i] = dummies[i]->Char->HPCurrent;
            }
        }
    }

    static float AnimFloat(HeroController& hero, const char* name) { return hero.mainAnimator->GetFloat(name); }

    std::shared_ptr<Hero> record = std::make_shared<Hero>();
    std::shared_ptr<GameCardEquipment> sword;
};

TEST_F(HeroPlayTest, StickMovesAtItsShareOfFullSpeedAndCombatAngleIgnoresCamera) {
    // Guards against a stick whose deflection does not scale the speed, and a combat "MoveAngle" that turns
    // with the camera.
    HeroController& hero = Play();
    ASSERT_TRUE(hero.mainAnimator);
    const float startY = hero.transform().position().y;
    TouchInput::SetAxis("Horizontal", -0.5f);
    engine.RunFor(2.0f);
    EXPECT_NEAR(hero.currSpeed, 0.5f, 0.01f);
    EXPECT_NEAR(hero.currSpeedAbsolute, 0.5f * hero.runSpeed, 0.05f);
    EXPECT_LT(hero.transform().position().x, -4.0f);
    EXPECT_NEAR(hero.transform().position().y, startY, 0.05f);  // stands on the ground, its own gravity held

    camera->transform().set_rotation(Quaternion::Euler(0, 45, 0));
    hero.SetCombatMode(true, true);
    TouchInput::SetAxis("Horizontal", 1);
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(AnimFloat(hero, "MoveAngle"), 90);
}

TEST_F(HeroPlayTest, RollNeedsMoreThanOneChargeAndWinsOverAttack) {
    // Guards against a roll allowed at exactly one charge, and against the attack taking a frame the roll
    // had priority on.
    HeroController& hero = Play();
    struct Case {
        float charge;
        bool rolls;
    };
    for (const Case& c : {Case{1.0f, false}, Case{1.01f, true}}) {
        hero.RollingCurrentCharge = c.charge;
        hero.Roll();
        EXPECT_EQ(hero.isRolling, c.rolls) << c.charge;
        EXPECT_NEAR(hero.RollingCurrentCharge, c.rolls ? 0.01f : 1.0f, 1e-4f) << c.charge;
        engine.RunFor(1.0f);
    }

    hero.RollingCurrentCharge = 3;
    TouchInput::Press("Attack");
    TouchInput::Tap("Roll");
    engine.RunFrames(1);
    EXPECT_TRUE(hero.isRolling);
    EXPECT_TRUE(hero.canAction);  // the attack waits for the next frame
    engine.RunFrames(1);
    EXPECT_FALSE(hero.canAction);
    EXPECT_NEAR(hero.RollingCurrentCharge, 2.0f, 0.05f);
}

TEST_F(HeroPlayTest, ASwingHitsOnlyTheEnemyInItsArcOnceAtEitherSpeed) {
    // Guards against a melee hit test that reaches behind the hero, and against a fast game (the auto-play
    // speed) landing a swing twice or never.
    auto& front = Dummy("Front", {0, 0, 1.8f});
    auto& behind = Dummy("Behind", {0, 0, -3});
    HeroController& hero = Play();
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        std::vector<int> hits;
        SwingAndCount(hero, {&front, &behind}, hits);
        EXPECT_EQ(hits[0], 1);
        EXPECT_EQ(hits[1], 0);
        Time::set_timeScale(1);
        engine.RunFor(1.5f);
    }
}

TEST_F(HeroPlayTest, HitStopGivesBackOnlyTheScaleNobodyChanged) {
    // Guards against the hit stop writing 1 over a pause opened during it, or leaving the game at 0.1.
    for (bool pauseDuring : {true, false}) {
        SCOPED_TRACE(pauseDuring);
        GameObject* old = GameObject::Find("Victim");
        if (old) DestroyImmediate(old);
        auto& victim = Dummy("Victim", {0, 0, 1.8f}, 1);
        HeroController& hero = scene->heroController ? *scene->heroController : Play();
        TouchInput::Tap("Attack");
        ASSERT_TRUE(engine.RunUntil([] { return Time::timeScale() == 0.1f; }, 90));
        EXPECT_TRUE(victim.IsDead());
        if (pauseDuring) scene->SetGamePaused(true, false);
        engine.RunFrames(15);  // half a second of real time
        EXPECT_FLOAT_EQ(Time::timeScale(), pauseDuring ? 0.0f : 1.0f);
        if (pauseDuring) scene->SetGamePaused(false, false);
        engine.RunUntil([&] { return hero.canAction; }, 200);
        engine.RunFor(1.5f);
    }
}

TEST_F(HeroPlayTest, AMultiShotVolleyFansOutFromTheAim) {
    // Guards against a fan that turns one way only or shares one direction, and against a volley costing more
    // than one round.
    auto bow = Card(ZTConsts::EquipCardTypes::FantasyBow);
    bow->EquipmentSubCategory = ZTConsts::EquipSubCategories::Bow;
    if (bow->RangedStats.ProjectileStats.ProjectileType.empty())
        bow->RangedStats.ProjectileStats.ProjectileType = "ArrowStd";
    record->EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, bow);
    auto multiShot = std::make_shared<GameCardSpell>();
    multiShot->IsToggle = multiShot->IsToggleActive = true;
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectType = GameCardSpellTypes::EffectTypes::MultiArrows;
    effect->TargetsCount = 5;
    effect->Value = 0.5f;
    multiShot->Effects.push_back(effect);
    record->Spells.push_back(multiShot);
    HeroController& hero = Play();

    auto active = [&] {
        std::vector<ProjectilePhysicsController*> found;
        for (auto* p : pool->gameObject().GetComponentsInChildren<ProjectilePhysicsController>(false))
            found.push_back(p);
        return found;
    };
    TouchInput::Tap("Attack");
    ASSERT_TRUE(engine.RunUntil([&] { return active().size() >= 5; }, 120));
    auto volley = active();
    ASSERT_EQ(volley.size(), 5u);
    const float aim = volley[0]->transform().eulerAngles().y;
    const float fan[] = {0, 10, -10, 20, -20};
    hero.canMove = false;
    hero.set_enabled(false);
    for (int i = 0; i < 5; ++i) {
        float turn = Mathf::DeltaAngle(aim, volley[static_cast<std::size_t>(i)]->transform().eulerAngles().y);
        EXPECT_NEAR(turn, fan[i], 0.5f) << i;
        EXPECT_EQ(volley[static_cast<std::size_t>(i)]->ProjectileAttackId, volley[0]->ProjectileAttackId);
    }
    EXPECT_FLOAT_EQ(volley[1]->DamageFactor, 0.5f);
    (void)hero;
}

TEST_F(HeroPlayTest, ACastPaysAndReachesTheScene) {
    // Guards against a cast that skips its price, its cooldown or the scene's on-cast effects.
    auto spell = std::make_shared<GameCardSpell>();
    spell->ButtonBinding = 1;
    spell->MagicCost = 10;
    spell->CooldownTime = 4;
    spell->CasterAnimationTargetLength = 1.5f;
    spell->CasterAnimationLength = 3;
    record->Spells.push_back(spell);
    HeroController& hero = Play();
    const float factor = record->GetSpellCooldownFactor();
    TouchInput::Press("Cast1");
    ASSERT_TRUE(engine.RunUntil([&] { return spell->DisplayCooldownTime > 0; }, 10));
    TouchInput::Release("Cast1");
    EXPECT_EQ(record->MPCurrent, 90);
    EXPECT_FLOAT_EQ(spell->DisplayCooldownTime, 4 * factor);
    EXPECT_FLOAT_EQ(AnimFloat(hero, "CastSpeed"), 2);
    EXPECT_EQ(hero.mainAnimator->GetInteger("CastOption"), 0);
    EXPECT_FALSE(hero.canAction);
    ASSERT_FALSE(scene->EntryCalls().empty());
    const auto& call = scene->EntryCalls().back();
    EXPECT_EQ(call.kind, GameScene::EntryCall::CastSpellEffects);
    EXPECT_EQ(call.attacker.get(), &hero);
    EXPECT_FLOAT_EQ(call.range, 1.5f);
    engine.RunFor(2.0f);
    EXPECT_TRUE(hero.canAction);  // 1.5 s lock, no extra time
}

TEST_F(HeroPlayTest, CastSpeedAndProjectileDelay) {
    // Guards against the cast speed ignoring a missing clip or target length, and the projectile delay
    // falling back in the wrong order.
    HeroController& hero = Play();
    struct Case {
        float targetLength, clipLength, spawnFactor, effectFactor;
        float castSpeed, projectileDelay;
    };
    for (const Case& c : {Case{1.5f, 3, 0, 0, 2, 0.75f}, Case{0, 0, 0, 0, 1, 0.5f}, Case{2, 1, 0.25f, 0.4f, 0.5f, 0.5f},
                          Case{2, 1, 0, 0.4f, 0.5f, 0.8f}}) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->CasterAnimationTargetLength = c.targetLength;
        spell->CasterAnimationLength = c.clipLength;
        spell->CasterEffectsDelayFactor = c.effectFactor;
        spell->ProjectileStats.ProjectileType = "FireBall";
        spell->ProjectileStats.ProjectileSpawnDelayFactor = c.spawnFactor;
        hero.CastSpell(spell, 2);
        EXPECT_FLOAT_EQ(AnimFloat(hero, "CastSpeed"), c.castSpeed) << c.targetLength;
        const float length = c.targetLength != 0 ? c.targetLength : 1;
        float delay = -1;
        hero.CreateSpellProjectile(spell, Vector3::zero, nullptr, Vector3(0, 1, 20), 0, length * c.effectFactor, length,
                                   delay, false);
        EXPECT_FLOAT_EQ(delay, c.projectileDelay) << c.targetLength;
    }
}

TEST_F(HeroPlayTest, ToggleGroupsAndLocks) {
    // Guards against toggles of one group left on together, a toggle refused during a lock, and a normal
    // spell cast through a lock.
    auto toggle = [&](int button, const std::string& group, bool on) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->IsToggle = true;
        spell->IsToggleActive = on;
        spell->ToggleGroup = group;
        spell->ButtonBinding = button;
        record->Spells.push_back(spell);
        return spell;
    };
    auto normal = std::make_shared<GameCardSpell>();
    normal->ButtonBinding = 1;
    normal->CooldownTime = 5;
    record->Spells.push_back(normal);
    auto a = toggle(2, "G", true), b = toggle(3, "G", false), c = toggle(4, "H", true), d = toggle(5, "", true);
    HeroController& hero = Play();
    hero.canAction = false;
    struct Step {
        int button;
        bool a, b, c, d;
    };
    for (const Step& s : {Step{3, false, true, true, true}, Step{3, false, false, true, true},
                          Step{2, true, false, true, true}, Step{5, true, false, true, false}}) {
        hero.Cast(s.button);
        EXPECT_EQ(a->IsToggleActive, s.a) << s.button;
        EXPECT_EQ(b->IsToggleActive, s.b) << s.button;
        EXPECT_EQ(c->IsToggleActive, s.c) << s.button;
        EXPECT_EQ(d->IsToggleActive, s.d) << s.button;
    }
    hero.Cast(1);
    EXPECT_FLOAT_EQ(normal->CurrentCooldown, 0);
    hero.Cast(7);  // bound to nothing: only logged
}

TEST_F(HeroPlayTest, OnlyTheLatestActionsLockReleasesTheHero) {
    // Guards against a stale lock (replaced by a newer attack) giving the hero back its actions early.
    HeroController& hero = Play();
    struct Case {
        std::string lockId;
        bool released;
    };
    for (const Case& c : {Case{"older", false}, Case{"", true}, Case{"newer", true}}) {
        hero.attackId = "newer";
        hero.StartPausableCoroutine(hero.LockMovementAndAttack(0.2f, 0.2f, true, true, false, false, c.lockId));
        EXPECT_FALSE(hero.canAction);
        EXPECT_FALSE(hero.canMove);
        engine.RunFor(0.3f);
        EXPECT_EQ(hero.canAction, c.released) << c.lockId;
        EXPECT_EQ(hero.canMove, c.released) << c.lockId;
        hero.canAction = hero.canMove = true;
    }
}

TEST_F(HeroPlayTest, MarkerColourFollowsBehaviourAndBreakablesAreOutlined) {
    // Guards against every target drawn hostile, and an outline left on a breakable no longer targeted.
    HeroController& hero = Play();
    TargetController* targeting = hero.targetController.get();
    ASSERT_NE(targeting, nullptr);
    const float alpha = 120.0f / 255.0f;
    struct Case {
        ZTConsts::CharacterBehaviours behaviour;
        Color colour;
    };
    for (const Case& c : {Case{ZTConsts::CharacterBehaviours::Passive, Color(38.0f / 255.0f, 1, 0, alpha)},
                          Case{ZTConsts::CharacterBehaviours::Neutral, Color(1, 173.0f / 255.0f, 0, alpha)},
                          Case{ZTConsts::CharacterBehaviours::Aggressive, Color(1, 0, 20.0f / 255.0f, alpha)},
                          Case{ZTConsts::CharacterBehaviours::Default, Color(1, 0, 20.0f / 255.0f, alpha)}}) {
        auto& enemy = Dummy("Villager", {5, 0, 5});
        Fighter(enemy).CharBehaviour = c.behaviour;
        targeting->SetCurrentTarget(&enemy.gameObject());
        EXPECT_EQ(targeting->TargetColor(), c.colour) << static_cast<int>(c.behaviour);
    }

    GameObject& chest = GameObject::Create("Chest");
    chest.set_layer(ZTContext::Layers::Breakable);
    targeting->SetCurrentTarget(&chest);
    EXPECT_EQ(targeting->TargetColor(), Color(1, 0, 20.0f / 255.0f, alpha));
    auto* outline = chest.GetComponent<OutlineHighlight>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->profileLoaded());
    EXPECT_TRUE(outline->highlighted());
    auto& enemy = Dummy("Guard", {5, 0, 5});
    targeting->SetCurrentTarget(&enemy.gameObject());
    EXPECT_FALSE(outline->highlighted());
    EXPECT_EQ(enemy.gameObject().GetComponent<OutlineHighlight>(), nullptr);
}

// Guards against the played hero's own model holding its weapon off its hand or at a hundred times its size:
// the weapon is scaled by the hero's skeleton scale and placed by hand anchors that count in centimetres.
TEST_F(HeroPlayTest, ThePlayedHerosModelHoldsItsWeaponInItsHandAtItsSize) {
    Resources::SetPrefixFallbacks({{"Equipment/", "Equipment/Generic/GenericWeapon"}});
    HeroStatsHelper::InitHeroStats(*record);
    HeroController& hero = Play();
    ASSERT_TRUE(hero.Visual);
    EXPECT_EQ(hero.Visual->name(), "PlayerHero(Clone)");
    ASSERT_TRUE(hero.WeaponVisual);
    auto* animator = hero.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(hand, nullptr);
    const Transform& weapon = hero.WeaponVisual->transform();
    EXPECT_LT((weapon.position() - hand->position()).magnitude(), 0.2f);
    EXPECT_NEAR(weapon.lossyScale().y, 1.0f, 1e-3f);
}

TEST_F(HeroPlayTest, AModelWithoutAnimatorIsReportedOnce) {
    // Guards against the missing-animator error flooding the log every frame.
    engine.RunFrames(1);  // the scene's own hero first
    int reported = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& message) {
        if (message == "ERROR: There is no animator for character. (Bare)") ++reported;
    });
    // A record naming no model: the played hero's own model animates.
    auto modelless = std::make_shared<Hero>();
    modelless->PrefabFolder = "NoModel";
    HeroController& bare = HeroController::Generate(nullptr, modelless, {10, 0, 10}, Quaternion::identity);
    bare.gameObject().set_name("Bare");
    engine.RunFrames(20);
    token.Unsubscribe();
    EXPECT_EQ(reported, 1);
    EXPECT_FLOAT_EQ(bare.currSpeed, 0);
}

// Guards the weapon's swing sounds: one clip per attack option, named by that option's animation and taken from
// the scene pool's cache, and each attack option swings with its own clip.
TEST_F(HeroPlayTest, EachAttackOptionSwingsWithItsOwnClipFromThePool) {
    ZTContext::Settings = std::make_shared<GameSettings>();
    ZTContext::Settings->IsSoundOn = true;
    HeroController& hero = Play();
    ASSERT_TRUE(hero.animations && hero.sounds && hero.sounds->weapon);
    const int options = hero.MaxAttackOptions();
    ASSERT_GT(options, 1);
    std::vector<std::shared_ptr<const AudioClip>> expected;
    for (int option = 0; option < options; ++option) {
        const std::string path = "Sounds/Sfx/Weapons/" + hero.animations->GetSfx(option, false);
        ASSERT_EQ(pool->clips.count(path), 1u) << path << " is not in the pool's cache";
        expected.push_back(pool->clips.at(path));
    }
    EXPECT_EQ(hero.sounds->weaponClips, expected);
    for (int option = 0; option < options; ++option) {
        hero.sounds->PlayAttackSfx(option, false, false);
        EXPECT_TRUE(hero.sounds->weapon->isPlaying()) << option;
        EXPECT_EQ(hero.sounds->weapon->clip(), expected[static_cast<std::size_t>(option)]) << option;
    }
    EXPECT_FALSE(hero.sounds->reloadGunSfx) << "a sword has no reload";
}

// Guards the firearm's reload sound and the pool's sharing: the clip of the weapon's kind is loaded once, and a
// second character of the same weapon plays the same clips.
TEST_F(HeroPlayTest, AFirearmReloadsWithItsKindsClipSharedThroughThePool) {
    ZTContext::Settings = std::make_shared<GameSettings>();
    ZTContext::Settings->IsSoundOn = true;
    auto pistol = Card(ZTConsts::EquipCardTypes::ModernPistol);
    ASSERT_GT(pistol->Effects.ClipCapacity, 0);
    record->EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, pistol);
    HeroController& hero = Play();
    ASSERT_TRUE(hero.sounds && hero.sounds->others);
    const std::string reload = "Sounds/Sfx/Weapons/Reload/reload_" + EnumName(pistol->EquipmentSubCategory);
    ASSERT_EQ(pool->clips.count(reload), 1u);
    ASSERT_TRUE(hero.sounds->reloadGunSfx);
    EXPECT_EQ(hero.sounds->reloadGunSfx, pool->clips.at(reload));
    hero.sounds->PlayReloadGunSfx();
    EXPECT_TRUE(hero.sounds->others->isPlaying());
    EXPECT_EQ(hero.sounds->others->clip(), hero.sounds->reloadGunSfx);

    const std::size_t cached = pool->clips.size();
    HeroController& second = HeroController::Generate(nullptr, record, {10, 0, 10}, Quaternion::identity);
    engine.RunFrames(3);
    ASSERT_TRUE(second.sounds);
    EXPECT_EQ(second.sounds->reloadGunSfx, hero.sounds->reloadGunSfx);
    EXPECT_EQ(second.sounds->weaponClips, hero.sounds->weaponClips);
    EXPECT_EQ(pool->clips.size(), cached) << "the second character loads nothing new";
}

}  // namespace
}  // namespace kvl::testing
