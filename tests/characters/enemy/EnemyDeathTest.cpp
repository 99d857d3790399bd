#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/CharHealthBar.h"
#include "characters/enemy/CharSFTurretsController.h"
#include "characters/npc/AllyController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Time.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Ally.h"
#include "world/effects/DissolveEffect.h"

namespace kvl::testing {
namespace {

// A tower: dissolves sooner.
class Tower : public EnemyController {
public:
    bool IsStaticTower() const override { return true; }
};

class EnemyDeathTest : public ArenaTest {
protected:
    static void Arm(EnemyController& character) {
        character.charCollider = &character.gameObject().AddComponent<CapsuleCollider>();
        character.agent = &character.gameObject().AddComponent<NavMeshAgent>();
        character.aiStatus = EnemyController::AIStatuses::Attack;
    }
};

// Guards the kill timings: a body dissolves 3 s after death (0.3 s for a tower) and is gone 1.1 s later; a
// pooled pedestrian is hidden for re-use after 3 s, and a main ally handed back to the scene after 2 s; the
// same in game time at the auto-play speed.
TEST_F(EnemyDeathTest, KillTimingsByKind) {
    struct Case {
        const char* kind;
        float dissolveAt;  // -1: never dissolves
        float endAt;
    };
    const Case cases[] = {{"enemy", 3, 4.1f}, {"tower", 0.3f, 1.4f}, {"pooled", -1, 3}, {"main ally", -1, 2}};
    for (float timeScale : {1.0f, 12.0f})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.kind << " at time scale " << timeScale);
            Time::set_timeScale(timeScale);
            const float frame = timeScale / 30 + 1e-3f;
            const std::string kind = c.kind;
            EnemyController* character = nullptr;
            if (kind == "tower") {
                character = &Spawn<Tower>("Tower", {0, 0, 5}, 100, ZTConsts::CharTypes::Enemy);
            } else if (kind == "main ally") {
                character = &Spawn<AllyController>("Ally", {0, 0, 5}, 100, ZTConsts::CharTypes::Ally);
                auto ally = std::make_shared<Ally>();
                ally->IsActiveInGame = true;
                character->Char = ally;
            } else {
                character = &SpawnEnemy(kind, {0, 0, 5}, 100);
                character->IsPooled = kind == "pooled";
            }
            Arm(*character);
            Ref<EnemyController> ref(character);
            character->Kill(false, false);
            EXPECT_EQ(character->aiStatus, EnemyController::AIStatuses::None);
            EXPECT_FALSE(character->charCollider->enabled());
            // A main ally's agent stays attached for its revival and only stops driving.
            EXPECT_EQ(character->agent->enabled(), kind == "main ally");
            EXPECT_FALSE(character->agent->updatePosition && character->agent->enabled());

            auto ended = [&] {
                if (kind == "pooled") return ref && ref->IsDisabled;
                if (kind == "main ally") return !std::static_pointer_cast<Ally>(ref->Char)->IsActiveInGame;
                return !ref;
            };
            float dissolvedAt = -1;
            const float start = Time::time();
            engine.RunUntil(
                [&] {
                    if (dissolvedAt < 0 && ref && ref->dissolver) dissolvedAt = Time::time() - start;
                    return ended();
                },
                300);
            const float endedAt = Time::time() - start;
            if (c.dissolveAt < 0) {
                EXPECT_LT(dissolvedAt, 0);
            } else {
                EXPECT_NEAR(dissolvedAt, c.dissolveAt, 2 * frame);
            }
            EXPECT_NEAR(endedAt, c.endAt, 2 * frame);
        }
    Time::set_timeScale(1);
}

// Guards against a character killed while its object is inactive lingering invisible for ever: no routine
// runs on an inactive object, so it ends at once (destroyed, or kept hidden in the pool).
TEST_F(EnemyDeathTest, KilledWhileInactiveStillEnds) {
    auto& enemy = SpawnEnemy("Far");
    Arm(enemy);
    enemy.gameObject().SetActive(false);
    Ref<EnemyController> ref(&enemy);
    enemy.Kill(false, false);
    EXPECT_TRUE(enemy.IsDestroyed);
    engine.RunFrame();
    EXPECT_FALSE(ref);

    auto& pooled = SpawnEnemy("Pooled");
    Arm(pooled);
    pooled.IsPooled = true;
    pooled.gameObject().SetActive(false);
    pooled.Kill(false, false);
    engine.RunFrames(3);
    EXPECT_TRUE(pooled.IsDisabled);
    EXPECT_FALSE(pooled.IsDestroyed);
}

// Guards the turret's kill: the enemy's kill runs (AI stopped, collider off, gone after the tower's short
// dissolve) and the death effect the set-up switched off is shown at once.
TEST_F(EnemyDeathTest, KilledTurretShowsItsDeathEffect) {
    auto& turret = Spawn<CharSFTurretsController>("Turret", {0, 0, 5}, 100, ZTConsts::CharTypes::Enemy);
    Arm(turret);
    GameObject& model = turret.gameObject().AddChild("Model");
    model.AddChild("Base").AddChild("Pivot");
    model.AddChild("DeathEffects");
    turret.Visual = &model;
    turret.InitTurret();
    ASSERT_TRUE(turret.deathEffect);
    ASSERT_FALSE(turret.deathEffect->activeSelf());
    Ref<EnemyController> ref(&turret);
    turret.Kill(false, false);
    EXPECT_TRUE(turret.deathEffect->activeSelf());
    EXPECT_EQ(turret.aiStatus, EnemyController::AIStatuses::None);
    EXPECT_FALSE(turret.charCollider->enabled());
    engine.RunUntil([&] { return !ref; }, 300);
    EXPECT_FALSE(ref);
}

// Guards the layer a body ends on: a vehicle's victim stops no rays, a weapon's victim blocks no one, and an
// ally keeps its layer.
TEST_F(EnemyDeathTest, BodyLayerByKiller) {
    const int enemyLayer = LayerMask::NameToLayer("Enemy");
    struct Case {
        bool ally, byVehicle;
        const char* layer;  // null: unchanged
    };
    for (const Case& c : {Case{false, true, "Ignore Raycast"}, Case{false, false, "IgnoreCharacterCollision"},
                          Case{true, false, nullptr}}) {
        EnemyController& character = c.ally ? static_cast<EnemyController&>(Spawn<AllyController>(
                                                  "Ally", {0, 0, 5}, 100, ZTConsts::CharTypes::Ally))
                                            : SpawnEnemy("Enemy");
        character.gameObject().set_layer(enemyLayer);
        GameObject& part = character.gameObject().AddChild("Part");
        part.set_layer(enemyLayer);
        character.Kill(false, c.byVehicle);
        engine.RunFrames(2);
        const int expected = c.layer ? LayerMask::NameToLayer(c.layer) : enemyLayer;
        EXPECT_EQ(character.gameObject().layer(), expected) << (c.layer ? c.layer : "ally");
        EXPECT_EQ(part.layer(), expected);
    }
}

// Guards the full stop: a scripted character at its last destination stands with no AI, agent nor
// colliders, and is not destroyed.
TEST_F(EnemyDeathTest, StopCompletelyLeavesTheCharacterStanding) {
    auto& enemy = SpawnEnemy("Quest");
    Arm(enemy);
    Ref<EnemyController> ref(&enemy);
    enemy.StopCompletely();
    engine.RunFor(5);
    ASSERT_TRUE(ref);
    EXPECT_EQ(enemy.aiStatus, EnemyController::AIStatuses::None);
    EXPECT_FALSE(enemy.charCollider->enabled());
    EXPECT_FALSE(enemy.agent->enabled());
    EXPECT_TRUE(enemy.gameObject().activeSelf());
}

}  // namespace
}  // namespace kvl::testing
