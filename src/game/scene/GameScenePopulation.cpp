// The scene's side of the population: characters made for spawn regions, guard waves and scene code, and
// the question whether guards are after the hero.

#include <exception>
#include <memory>
#include <string>

#include "characters/population/CharsRegionSpawner.h"
#include "characters/population/CharsSpawner.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/locations/LevelHelper.h"

namespace kvl {

// Works out the level first, from the hero, this scene's location and the type, variant and grade,
// because the record is built with it; then hands a fresh record to the overload below, where the
// behaviour override, the controller and the distance registration are handled.
EnemyController* GameScene::SpawnCharacter(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant,
                                           ZTConsts::CharacterGrades grade,
                                           std::shared_ptr<CharsSpawnProperties> properties, GameObject& object,
                                           float disableDistance, float despawnDistance) {
    const int level = LevelHelper::GetEnemyLevel(hero.get(), SceneLocationId(), type, variant, grade);
    return SpawnCharacter(std::make_shared<Enemy>(type, variant, grade, level), std::move(properties), object,
                          disableDistance, despawnDistance);
}

// A null record gives null and leaves the object untouched. Null properties are replaced by a
// default set, so the code below can read them without a check.
EnemyController* GameScene::SpawnCharacter(std::shared_ptr<Enemy> record,
                                           std::shared_ptr<CharsSpawnProperties> properties, GameObject& object,
                                           float disableDistance, float despawnDistance) {
    if (!record) return nullptr;
    if (!properties) properties = std::make_shared<CharsSpawnProperties>();
    // Default means "no override", so the record keeps its own behaviour. The override has to be
    // written here, because both pointers are moved into GenerateSpawnedCharacter and are empty
    // afterwards.
    if (properties->ForceBehavior != ZTConsts::CharacterBehaviours::Default)
        record->CharBehaviour = properties->ForceBehavior;
    EnemyController& controller = GenerateSpawnedCharacter(std::move(record), std::move(properties), object);
    // The two distances are used only for this registration. Without a manager the character is
    // still created and returned, but no distances are recorded for it.
    if (CharsManager) CharsManager->AddCharacter(controller, disableDistance, despawnDistance);
    return &controller;
}

// Returns null when the prefab cannot be loaded, so callers must test the result before adding a
// controller to it.
GameObject* GameScene::NewSpawnedObject(Transform& container, const std::string& name, Vector3 position) {
    GameObject* prefab = Resources::Load("GameScene/Spawners/CharsSpawner");
    if (!prefab) return nullptr;
    GameObject& object = Instantiate(*prefab, &container);
    object.set_name(name);
    object.transform().set_position(position);
    // Only the spawner's body is wanted: its markers and its own spawning go.
    if (auto* spawner = object.GetComponent<CharsSpawner>()) {
        // The markers are removed through the spawner, so this must come before the spawner itself
        // is destroyed. Immediate destruction means the returned object no longer carries it when
        // a controller is added.
        spawner->DestroyMarkers();
        DestroyImmediate(spawner);
    }
    return &object;
}

EnemyController& GameScene::GenerateSpawnedCharacter(std::shared_ptr<Enemy> record,
                                                     std::shared_ptr<CharsSpawnProperties> properties,
                                                     GameObject& object) {
    // The family's own class when the type has one; the plain controller keeps a type without a family playable.
    EnemyController* controller = nullptr;
    const std::string family = CharStatsHelper::GetCharController(record->Type);
    // The cast yields null for a component that is not an EnemyController, which leads to the same
    // fallback as an empty family name.
    if (!family.empty()) controller = dynamic_cast<EnemyController*>(ComponentRegistry::Add(object, family));
    if (!controller) controller = &object.AddComponent<EnemyController>();
    object.set_layer(ZTContext::Layers::Enemy);
    // The controller receives its record before AddCharacter passes it to the scene, so the scene
    // is not handed a controller that has no character yet.
    controller->SetCharacter(std::move(record), std::move(properties));
    AddCharacter(*controller);
    return *controller;
}

// Does the whole job in one call: record, position, object, controller and activation. The guard
// flag is set on the record before spawning, and AreGuardsActiveInRange later reads it to
// recognise guards whose type is not a guard type.
EnemyController* GameScene::SpawnCharacterAndActivate(Transform& container, const std::string& name, Vector3 position,
                                                      float radius, ZTConsts::CharacterTypes type,
                                                      ZTConsts::CharacterVariants variant,
                                                      ZTConsts::CharacterGrades grade,
                                                      ZTConsts::CharacterBehaviours behaviour, bool isGuard) {
    const int level = LevelHelper::GetEnemyLevel(hero.get(), SceneLocationId(), type, variant, grade);
    auto record = std::make_shared<Enemy>(type, variant, grade, level);
    record->IsSpawnedAsGuard = isGuard;
    Vector3 at;
    if (!ZTHelper::RandomPointOnCircleBounds(position, radius, at)) {
        LogHelper::LogDebug("WARNING! Could not find suitable position to spawn characters.");
        // When no point on the circle fits, the character appears at the centre instead of being
        // dropped.
        at = position;
    }
    GameObject* spawned = NewSpawnedObject(container, name, at);
    if (!spawned) return nullptr;
    GameObject& object = *spawned;
    auto properties = std::make_shared<CharsSpawnProperties>();
    properties->ForceBehavior = behaviour;
    properties->InitialState = ZTConsts::CharacterStates::Idle;
    // Guards get the wider distances, 60 and 90 against 35 and 60 for others, so a guard 50 units
    // away is still inside its disable distance while an ordinary character there is beyond it.
    EnemyController* controller = SpawnCharacter(std::move(record), std::move(properties), object,
                                                 isGuard ? 60.0f : 35.0f, isGuard ? 90.0f : 60.0f);
    if (controller) controller->Activate();
    return controller;
}

// Inactive objects are left out of the search, so a guard that is switched off does not count. An
// exception is logged and the answer is then false.
bool GameScene::AreGuardsActiveInRange() const {
    try {
        for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false)) {
            const auto record = enemy->Enemy();
            if (!record || enemy->IsAllyAny() || record->Status == ZTConsts::CharStatuses::Dead) continue;
            if ((record->IsSpecialTypeGuard() || record->IsSpawnedAsGuard) && enemy->IsInActiveStatus()) return true;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    return false;
}

void GameScene::SpawnRegionsByType(const std::string& regionType, bool wakeEnemies) {
    // Inactive regions are searched too. An empty regionType matches each region spawned by code,
    // otherwise the type must be equal; regions whose spawn is completed are skipped, so a
    // repeated call does not fill them again.
    for (CharsRegionSpawner* region : gameObject().GetComponentsInChildren<CharsRegionSpawner>(true))
        if (region->IsSpawnedByCode && !region->IsSpawnCompleted &&
            (regionType.empty() || region->RegionType == regionType))
            region->SpawnEnemies(wakeEnemies);
}

}  // namespace kvl
