#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/population/CharsSpawnProperties.h"
#include "core/consts/ZTConsts.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class AllyController;
class Engine;
class EnemyController;
class GameScene;
class TrafficVehicleController;

// The people of the busy location: on the first frame its scene has a hero, it brings in the hired allies, an
// aggressive enemy at every spot of the enemy group (woken against the hero), a pedestrian of the
// location's population at every spot of the pedestrian group, who starts walking on the next frame, and a
// traffic car at every spawn point of the road's lanes. Nobody dies:
// everyone's health is topped up every frame, so that the fight goes on for as long as it is measured.
class BusyLocationCast : public Behaviour {
public:
    Ref<GameObject> EnemySpots;
    Ref<GameObject> PedestrianSpots;
    Ref<GameObject> Road;              // the lanes round the block
    Ref<GameObject> TrafficContainer;  // where the cars are made
    ZTConsts::CharacterTypes EnemyType = ZTConsts::CharacterTypes::ModernGangBadGuys;
    ZTConsts::CharacterTypes AllyType = ZTConsts::CharacterTypes::ModernCityNormal;
    int AllyCount = 2;

    std::vector<Ref<EnemyController>> Enemies;
    std::vector<Ref<EnemyController>> Pedestrians;
    std::vector<Ref<AllyController>> Allies;
    std::vector<Ref<TrafficVehicleController>> Cars;

    /// Whether the cast is in the scene and the pedestrians walk.
    bool cast() const { return cast_ && walking_; }

    void Update() override;

private:
    void Cast(GameScene& scene);
    static std::shared_ptr<CharsSpawnProperties> Unmanaged();
    EnemyController* Spawn(GameScene& scene, const std::string& name, Vector3 at, ZTConsts::CharacterTypes type,
                           std::shared_ptr<CharsSpawnProperties> properties);
    void KeepAlive(GameScene& scene) const;

    bool cast_ = false;
    bool walking_ = false;
};

// The busy location as the benchmark and its test open it.
struct BusyLocation {
    static constexpr const char* SceneName = "BusyLocation";
    static constexpr int EnemyCount = 60;
    static constexpr int AllyCount = 2;
    static constexpr int CarCount = 20;
    static constexpr int PedestrianCount = 30;

    /// The folder of the benchmark's fixtures (its scenes).
    static std::filesystem::path FixturesFolder();
    /// A new game's slot over the current data folder, with the fixtures as the assets.
    static void PrepareGame();
    /// Loads the location and steps it until its cast is in and has run the frames; its scene, or null
    /// when it did not load or cast.
    static GameScene* Open(Engine& engine, int settleFrames);
    /// The cast of the open location, or null.
    static BusyLocationCast* Cast();
    /// The traffic cars of the open location.
    static std::vector<TrafficVehicleController*> Cars();
};

}  // namespace kvl
