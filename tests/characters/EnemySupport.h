#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/Ally.h"

namespace kvl::testing {

// A game scene with a hero that the AI can see and reach, over the fixtures of this folder, with helpers to
// set up enemies and allies the way the spawning does.
class EnemyTest : public ArenaTest {
protected:
    using S = EnemyController::AIStatuses;
    using B = ZTConsts::CharacterBehaviours;

    EnemyTest() {
        Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        // The scene's first frame brings in a hero of its own; ours takes its place.
        engine.RunFrames(2);
        if (HeroController* own = scene->heroController.get()) DestroyImmediate(&own->gameObject());
        hero = &SpawnHero({0, 0, -6});
        Body(hero->gameObject(), 0.5f);
        SceneObjectExtensions::SetLayerRecursively(&hero->gameObject(), ZTContext::Layers::Hero);
        scene->heroController = hero;
    }
    ~EnemyTest() override {
        Time::set_timeScale(1);
        Resources::SetAssetsRoot({});
    }

    // A round body around the aim point of the lines of sight. (A capsule body would do as well, but the
    // engine's rays pass through capsules today.)
    static void Body(GameObject& object, float radius) {
        auto& body = object.AddComponent<SphereCollider>();
        body.set_radius(radius);
        body.set_center({0, radius, 0});
    }
    /// A baked floor of 60 x 60 m around the origin.
    static void Floor() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
    }
    static std::shared_ptr<FightChar> Record(B behaviour, int maxHealth = 1000) {
        auto record = std::make_shared<FightChar>();
        record->BaseHPMax = maxHealth;
        record->HPCurrent = maxHealth;
        record->BaseDamageFactor = 1;
        record->CharBehaviour = behaviour;
        record->OriginalBehaviour = behaviour;
        return record;
    }
    /// Watching spawn settings: both wake checks on.
    static std::shared_ptr<CharsSpawnProperties> Watching() { return std::make_shared<CharsSpawnProperties>(); }

    /// An enemy set up and activated at the point, on the enemy layer with an agent.
    EnemyController& MakeEnemy(const std::string& name, Vector3 at, B behaviour = B::Aggressive,
                               std::shared_ptr<CharsSpawnProperties> props = Watching()) {
        // Below the scene, where its queries of fighting enemies look.
        GameObject& object = GameObject::Create(name, &scene->transform());
        object.set_layer(ZTContext::Layers::Enemy);
        object.transform().set_position(at);
        object.AddComponent<NavMeshAgent>();
        auto& enemy = EnemyController::Generate(object, Record(behaviour), std::move(props));
        scene->AddCharacter(enemy);
        enemy.Activate();
        return enemy;
    }
    /// A hired ally of the party, set up and activated as the scene does: hidden until brought into the game.
    AllyController& MakeAlly(const std::string& name, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.set_layer(ZTContext::Layers::Ally);
        object.transform().set_position(at);
        object.AddComponent<NavMeshAgent>();
        auto record = std::make_shared<Ally>();
        record->BaseHPMax = 1000;
        record->HPCurrent = 1000;
        auto& ally = AllyController::Generate(object, record);
        scene->AddCharacter(ally);
        scene->allyControllers.emplace_back(&ally);
        ally.Activate(hero, false);
        return ally;
    }
    std::shared_ptr<CharTargetController> HeroTarget() const { return std::make_shared<CharTargetController>(hero); }

    HeroController* hero = nullptr;
};

}  // namespace kvl::testing
