#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/CharBaseController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/CombatTestSupport.h"
#include "support/StateGuard.h"
#include "world/level/PoolManager.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl::testing {

// A fighter whose attacks and spells aim at the enemy layer and collide with the environment too.
class TestFighter : public CharBaseController {
public:
    int AttackTargetMask() const override { return ZTContext::Layers::GetLayerMask({ZTContext::Layers::Enemy}); }
    int AttackHitMask() const override {
        return ZTContext::Layers::GetLayerMask({ZTContext::Layers::Enemy, ZTContext::Layers::Environment});
    }
};

// A game scene that records the entry points and answers a ranged hit on a character as a damaging one.
class RecordingScene : public GameScene {
public:
    std::optional<CombatHandlerResult> HandleRangedAttack(CharBaseController* attacker, GameObject* target,
                                                          ProjectilePhysicsController& projectile,
                                                          bool hasExplosion) override {
        GameScene::HandleRangedAttack(attacker, target, projectile, hasExplosion);
        if (!target || !target->GetComponentInParent<CharBaseController>(true)) return std::nullopt;
        CombatHandlerResult result;
        result.IsDamaged = true;
        return result;
    }
    // Marks the struck character on the effect, as the combat rules do for a spell hit.
    void ApplyHitSpellEffects(CharBaseController* caster, GameObject* target,
                              const std::shared_ptr<GameCardSpell>& spell, Vector3 hitPosition,
                              GameObject* explosionPrefab, const std::shared_ptr<const AudioClip>& explosionAudio,
                              float explosionScale) override {
        GameScene::ApplyHitSpellEffects(caster, target, spell, hitPosition, explosionPrefab, explosionAudio,
                                        explosionScale);
        auto* character = target ? target->GetComponentInParent<CharBaseController>(true) : nullptr;
        if (character && character->Char && spell && spell->MainHitEffect())
            spell->MainHitEffect()->AddHitTarget(character->Char->CharId);
    }
    int Calls(EntryCall::Kinds kind, const GameObject* target = nullptr) const {
        int n = 0;
        for (const auto& call : EntryCalls())
            if (call.kind == kind && (!target || call.target.get() == &target->transform())) ++n;
        return n;
    }
};

// A small described world: flat ground, a caster at the origin facing +z, two target capsules ahead of it
// (5 and 10 m), a recording game scene with its pool filled.
class WorldSceneTest : public EngineTest {
protected:
    WorldSceneTest() {
        ZTContext::Settings = std::make_shared<GameSettings>();
        GameObject& root = GameObject::Create("GameScene");
        scene = &root.AddComponent<RecordingScene>();
        GameScene::Instance = scene;
        pool = &root.AddChild("PoolManager").AddComponent<PoolManager>();
        scene->Pool = pool;
        pool->InitalizePool(false);

        GameObject& ground = GameObject::Create("Ground");
        ground.set_layer(ZTContext::Layers::Environment);
        ground.transform().set_position({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().set_size({100, 1, 100});

        caster = &Fighter("Caster", {0, 0, 0}, ZTContext::Layers::Hero);
        first = &Fighter("Target1", {0, 0, 5}, ZTContext::Layers::Enemy);
        second = &Fighter("Target2", {0, 0, 10}, ZTContext::Layers::Enemy);
    }

    TestFighter& Fighter(const std::string& name, Vector3 at, int layer) {
        GameObject& object = GameObject::Create(name);
        object.set_layer(layer);
        object.transform().set_position(at);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.set_center({0, 1, 0});
        capsule.set_height(2);
        capsule.set_radius(0.5f);
        auto& fighter = object.AddComponent<TestFighter>();
        auto record = std::make_shared<FightChar>();
        record->BaseHPMax = record->HPCurrent = 1000;
        fighter.Char = record;
        return fighter;
    }

    /// Takes a projectile from the pool and launches it from the caster's chest along the direction.
    ProjectilePhysicsController* Fire(const ProjectileStats& stats, const std::shared_ptr<GameCardSpell>& spell,
                                      Vector3 direction, GameObject* target, Vector3 targetPosition,
                                      Vector3 from = {0, 1, 0.8f}) {
        ProjectilePhysicsController* p = pool->GetProjectile(stats, nullptr, spell);
        if (!p) return nullptr;
        p->transform().SetPositionAndRotation(from, Quaternion::LookRotation(direction));
        p->ActivateFromPool(caster, target, stats, targetPosition, 0.5f, nullptr, spell, "volley", 0, false, nullptr,
                            false);
        return p;
    }

    StateGuard guard_;
    RecordingScene* scene = nullptr;
    PoolManager* pool = nullptr;
    TestFighter* caster = nullptr;
    TestFighter* first = nullptr;
    TestFighter* second = nullptr;
};

}  // namespace kvl::testing
