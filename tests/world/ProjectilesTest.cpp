#include <memory>

#include "WorldSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/projectiles/ParticleProjectile.h"

namespace kvl::testing {
namespace {

using Kinds = GameScene::EntryCall::Kinds;

// A weapon bolt whose harmless explosion lets it linger for 2 s, with a pooled impact.
KVL2_TEMPLATE("Particles/Projectiles/Weapon/TestBolt", [](GameObject& root) {
    auto& look = root.AddComponent<ParticleProjectile>();
    look.ProjectileDestroyDelay = 2;
    look.ExplosionPrefab = Resources::Load("Particles/Hit/hit_effect_default");
});

ProjectileStats Bolt() {
    ProjectileStats stats;
    stats.ProjectileType = "TestBolt";
    stats.ProjectileSpeed = 1;
    stats.ProjectileLifetime = 3;
    return stats;
}

std::shared_ptr<GameCardSpell> AreaSpell() {
    auto spell = std::make_shared<GameCardSpell>();
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectTrigger = GameCardSpellTypes::EffectTriggers::OnHitTarget;
    effect->Target = GameCardSpellTypes::SpellTargets::Enemy;
    effect->SpecialEffect = ZTConsts::SpellSpecialEffects::Unstoppable;
    spell->Effects.push_back(effect);
    spell->ProjectileStats.ProjectileType = "TestField";
    spell->ProjectileStats.ProjectileSpecial = ZTConsts::ProjectileSpecials::Area;
    spell->ProjectileStats.ProjectileLifetime = 1;
    spell->ProjectileStats.ProjectileSize = 12;
    return spell;
}

// A slow spell bolt that strikes every target on its way and flies on.
std::shared_ptr<GameCardSpell> UnstoppableBolt() {
    auto spell = AreaSpell();
    spell->ProjectileStats.ProjectileType = "TestSpellBolt";
    spell->ProjectileStats.ProjectileSpecial = ZTConsts::ProjectileSpecials::None;
    spell->ProjectileStats.ProjectileSpeed = 1;
    spell->ProjectileStats.ProjectileSize = 0;
    spell->ProjectileStats.ProjectileLifetime = 3;
    return spell;
}

class ProjectilesTest : public WorldSceneTest {};

// Guards the launch push (one force in the default mode: speed × 700 × fixed step / mass), a single report
// of the first target struck, and the return to the pool of a copy whose hit did damage.
TEST_F(ProjectilesTest, BoltFliesHitsOnceAndReturns) {
    ProjectilePhysicsController* bolt = Fire(Bolt(), nullptr, Vector3::forward, &first->gameObject(), {0, 1, 5});
    ASSERT_NE(bolt, nullptr);
    engine.RunFrames(1);
    auto* body = bolt->gameObject().GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity().z, 1 * 700 * Time::fixedDeltaTime() / body->mass(), 1e-3f);

    ASSERT_TRUE(engine.RunUntil([&] { return bolt->isExploded(); }, 60));
    engine.RunFrames(2);
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack), 1);
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack, &first->gameObject()), 1);
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack, &second->gameObject()), 0);
    EXPECT_FALSE(bolt->gameObject().activeSelf());
    EXPECT_EQ(pool->projectiles["TestBolt"].size(), 1u);
}

// Guards the reused copy keeping the earlier shot's zero delay: a miss after a damaging hit lingers for the
// visual's delay, not a frame.
TEST_F(ProjectilesTest, RelaunchedCopyMissingLingersForItsDelay) {
    ProjectilePhysicsController* bolt = Fire(Bolt(), nullptr, Vector3::forward, &first->gameObject(), {0, 1, 5});
    ASSERT_TRUE(engine.RunUntil([&] { return bolt->isExploded(); }, 60));
    engine.RunFrames(1);
    ASSERT_FALSE(bolt->gameObject().activeSelf());

    float launchedAt = Time::time();
    ProjectilePhysicsController* again = Fire(Bolt(), nullptr, Vector3::up, nullptr, {0, 50, 0});
    ASSERT_EQ(again, bolt);  // the first free copy is reused
    EXPECT_FLOAT_EQ(again->destroyProjectileDelay(), 2.0f);
    ASSERT_TRUE(engine.RunUntil([&] { return again->isExploded(); }, 200));
    EXPECT_NEAR(Time::time() - launchedAt, 3.0f, 0.05f);  // its lifetime, to frame precision
    engine.RunFor(1.5f);
    EXPECT_TRUE(again->gameObject().activeSelf());
    engine.RunFor(0.7f);
    EXPECT_FALSE(again->gameObject().activeSelf());
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack), 1);  // the miss reports no hit
}

// Guards the area field at both speeds: each target inside it struck once, however long the frames, and the
// field back in the pool once its life ends without a forced explosion.
TEST_F(ProjectilesTest, AreaFieldStrikesEachTargetOnceAtScaleOneAndTwelve) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        auto spell = AreaSpell();
        int before = scene->Calls(Kinds::HitSpellEffects);
        int beforeFirst = scene->Calls(Kinds::HitSpellEffects, &first->gameObject());
        int beforeSecond = scene->Calls(Kinds::HitSpellEffects, &second->gameObject());
        ProjectilePhysicsController* field = Fire(spell->ProjectileStats, spell, Vector3::forward, nullptr, {0, 0, 7});
        ASSERT_NE(field, nullptr);
        field->transform().SetParent(nullptr, true);
        field->transform().set_position({0, 1, 7});
        engine.RunFor(1.6f);
        EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &first->gameObject()) - beforeFirst, 1);
        EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &second->gameObject()) - beforeSecond, 1);
        EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects) - before, 2);
        EXPECT_FALSE(field->gameObject().activeSelf());
        first->Char->CharId = first->Char->CharId + "x";  // a fresh identity for the next run
        second->Char->CharId = second->Char->CharId + "x";
    }
}

// Guards the instant shot: aimed by a ray, it travels to the target and reports the hit without a pooled
// explosion.
TEST_F(ProjectilesTest, InstantShotArrives) {
    ProjectileStats stats;
    stats.ProjectileType = "TestBolt";
    stats.IsInstant = true;
    stats.ProjectileSpeed = 40;
    ProjectilePhysicsController* shot = Fire(stats, nullptr, Vector3::forward, &first->gameObject(), {0, 1, 5});
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return shot->isExploded(); }, 30));
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack, &first->gameObject()), 1);
    EXPECT_LT(Vector3::Distance(shot->transform().position(), {0, 1, 4.5f}), 0.6f);
}

// Guards the collider pulses: with pulse times 0.2 and 0.6 s the colliders are live for 0.15 s from each,
// to frame precision, and off in between.
TEST_F(ProjectilesTest, ColliderPulsesOpenTwoWindows) {
    ProjectileStats stats = Bolt();
    stats.ProjectileSpeed = 0;
    stats.ProjectileColliderDelays = {0.2f, 0.6f};
    ProjectilePhysicsController* p = Fire(stats, nullptr, Vector3::up, nullptr, {0, 5, 0});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->CollidersEnabled());
    struct Sample {
        float at;
        bool live;
    };
    const Sample samples[] = {{0.1f, false}, {0.27f, true},  {0.45f, false},
                              {0.67f, true}, {0.85f, false}, {1.2f, false}};
    for (const Sample& s : samples) {
        engine.RunUntil([&] { return Time::time() >= s.at; }, 100);
        EXPECT_EQ(p->CollidersEnabled(), s.live) << s.at;
    }
}

// Guards the settings of spells sharing a projectile type: each shot applies its own lifetime to the reused
// copy, and the explosion scale of a shot without an effect scale goes back to the visual's.
TEST_F(ProjectilesTest, EachShotAppliesItsOwnSettings) {
    ProjectileStats longer = Bolt();
    longer.ProjectileLifetime = 4;
    ProjectilePhysicsController* p = Fire(longer, nullptr, Vector3::up, nullptr, {0, 5, 0});
    EXPECT_FLOAT_EQ(p->duration(), 4.0f);
    p->Explode(false, true);
    engine.RunFor(2.5f);
    ASSERT_FALSE(p->gameObject().activeSelf());
    ProjectileStats shorter = Bolt();
    shorter.ProjectileLifetime = 0;
    ProjectilePhysicsController* q = Fire(shorter, nullptr, Vector3::up, nullptr, {0, 5, 0});
    ASSERT_EQ(q, p);
    EXPECT_FLOAT_EQ(q->duration(), ProjectilePhysicsController::DEFAULT_LIFETIME);
    EXPECT_FLOAT_EQ(q->explosionScaleFactor(), 0.0f);
    q->Explode(false, true);
    engine.RunFor(2.5f);

    auto scaled = AreaSpell();
    scaled->ProjectileStats = Bolt();
    scaled->Effects[0]->EffectScale = 2;
    ProjectilePhysicsController* big = Fire(Bolt(), scaled, Vector3::up, nullptr, {0, 5, 0});
    EXPECT_FLOAT_EQ(big->explosionScaleFactor(), 2.0f);
    big->Explode(false, true);
    engine.RunFrames(1);
    auto plain = AreaSpell();
    plain->ProjectileStats = Bolt();
    ProjectilePhysicsController* next = Fire(Bolt(), plain, Vector3::up, nullptr, {0, 5, 0});
    ASSERT_EQ(next, big);
    EXPECT_FLOAT_EQ(next->explosionScaleFactor(), 0.0f);  // not the earlier shot's 2
}

// Guards the contact rules by kind: a bolt on a wall explodes without a report, an unstoppable spell bolt
// strikes both targets and flies on until the wall ends it, and an unstoppable field ignores the wall.
TEST_F(ProjectilesTest, ContactCasesByKind) {
    GameObject& wall = GameObject::Create("Wall");
    wall.set_layer(ZTContext::Layers::Environment);
    wall.transform().set_position({0, 1, 14});
    wall.AddComponent<BoxCollider>().set_size({10, 4, 1});

    ProjectilePhysicsController* bolt = Fire(Bolt(), nullptr, Vector3::forward, nullptr, {0, 1, 14}, {0, 1, 12});
    ASSERT_TRUE(engine.RunUntil([&] { return bolt->isExploded(); }, 60));
    EXPECT_EQ(bolt->hitTarget(), nullptr);
    EXPECT_EQ(scene->Calls(Kinds::RangedAttack), 0);
    EXPECT_TRUE(bolt->gameObject().activeSelf());  // a harmless explosion lingers

    auto spell = UnstoppableBolt();
    ProjectilePhysicsController* through = Fire(spell->ProjectileStats, spell, Vector3::forward, nullptr, {0, 1, 14});
    ASSERT_TRUE(engine.RunUntil([&] { return through->isExploded(); }, 90));
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &first->gameObject()), 1);
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &second->gameObject()), 1);
    EXPECT_GT(through->transform().position().z, 12.0f);  // ended by the wall

    auto field = AreaSpell();
    ProjectilePhysicsController* area = Fire(field->ProjectileStats, field, Vector3::forward, nullptr, {0, 1, 14});
    area->transform().SetParent(nullptr, true);
    area->transform().set_position({0, 1, 14});
    engine.RunFor(0.5f);
    EXPECT_FALSE(area->isExploded());  // the wall does not end a field
}

// Guards the spell's memory of struck vehicles: a vehicle the effect already lists by its id is passed through
// like a struck character, and one it has not struck yet is hit.
TEST_F(ProjectilesTest, ASpellPassesThroughAVehicleItAlreadyStruck) {
    GameObject& wall = GameObject::Create("Wall");
    wall.set_layer(ZTContext::Layers::Environment);
    wall.transform().set_position({0, 1, 14});
    wall.AddComponent<BoxCollider>().set_size({10, 4, 1});
    auto vehicle = [](const std::string& id, float z) -> GameObject& {
        GameObject& van = GameObject::Create(id);
        van.transform().set_position({0, 0, z});
        GameObject& body = van.AddChild("Body");
        body.set_layer(ZTContext::Layers::Enemy);  // among the test caster's targets
        body.AddComponent<BoxCollider>().set_size({2, 3, 1});
        auto& controller = van.AddComponent<BaseVehicleController>();
        controller.Vehicle = std::make_shared<Vehicle>();
        controller.Vehicle->VehicleId = id;
        return van;
    };
    GameObject& struck = vehicle("van-struck", 7);
    GameObject& fresh = vehicle("van-fresh", 12);

    auto spell = UnstoppableBolt();
    spell->MainHitEffect()->AddHitTarget("van-struck");
    ProjectilePhysicsController* through = Fire(spell->ProjectileStats, spell, Vector3::forward, nullptr, {0, 1, 14});
    ASSERT_TRUE(engine.RunUntil([&] { return through->isExploded(); }, 90));
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &struck.transform().Find("Body")->gameObject()), 0);
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &fresh.transform().Find("Body")->gameObject()), 1);
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects, &first->gameObject()), 1);
}

// Guards the grenade explosion: at the end of its life, 0.3 above a static grenade, handed to the scene with
// its spell; one without a spell only goes back to the pool.
TEST_F(ProjectilesTest, StaticGrenadeExplodesAtItsEnd) {
    auto spell = AreaSpell();
    spell->Effects[0]->SpecialEffect = ZTConsts::SpellSpecialEffects::None;
    spell->ProjectileStats.ProjectileType = "TestGrenade";
    spell->ProjectileStats.ProjectileSpecial = ZTConsts::ProjectileSpecials::GranadeStatic;
    spell->ProjectileStats.ProjectileSize = 0;
    ProjectilePhysicsController* grenade = Fire(spell->ProjectileStats, spell, Vector3::forward, nullptr, {0, 0, 20});
    grenade->transform().SetParent(nullptr, true);
    grenade->transform().set_position({0, 3, 20});
    float thrownAt = Time::time();
    ASSERT_TRUE(engine.RunUntil([&] { return grenade->isExploded(); }, 60));
    EXPECT_NEAR(Time::time() - thrownAt, 1.0f, 0.05f);
    EXPECT_EQ(grenade->transform().position(), Vector3(0, 3, 20));
    ASSERT_EQ(scene->Calls(Kinds::HitSpellEffects), 1);
    EXPECT_EQ(scene->EntryCalls().back().position, Vector3(0, 3, 20));
    EXPECT_FALSE(grenade->gameObject().activeSelf());

    ProjectilePhysicsController* bare = Fire(spell->ProjectileStats, nullptr, Vector3::forward, nullptr, {0, 0, 20});
    ASSERT_NE(bare, nullptr);
    bare->transform().set_position({0, 3, 20});
    ASSERT_TRUE(engine.RunUntil([&] { return bare->isExploded(); }, 60));
    EXPECT_EQ(scene->Calls(Kinds::HitSpellEffects), 1);
    EXPECT_FALSE(bare->gameObject().activeSelf());
}

}  // namespace
}  // namespace kvl::testing
