#pragma once

#include <array>
#include <memory>
#include <vector>

#include "characters/population/GuardsSpawnPosition.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "rules/locations/LocationCharsInfo.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class AlertCanvas;
class EnemyController;
class Enemy;

// The hero's wanted level in a location. Hits on bystanders earn alert points; each threshold crossed raises
// the level and sends a wave of guards from the nearest guard point. When no guard has been engaged for a
// while the level falls one step at a time until the alert ends.
class GuardsManager : public CoroutineBehavior {
public:
    static constexpr float PointsPerAttackDefault = 5;
    static constexpr float PointsPerKillDefault = 15;
    static constexpr float PointsPerKillGuards = 30;
    static constexpr float MaxPoints = 1000;
    static constexpr float WaitTimeBeforeCheck = 10;   // quiet seconds after a hit before the decay checks
    static constexpr float WaitTimeEachCheck = 1;      // seconds between decay checks
    static constexpr float WaitTimeToLowerLevel = 10;  // seconds without engaged guards before a step down
    static constexpr float SpawnCharsInterval = 0.8f;
    static constexpr float SpawnVehiclesInterval = 1;
    static constexpr std::array<float, 5> LevelPoints = {10, 80, 200, 400, 650};  // levels 1 to 5

    Ref<AlertCanvas> alertCanvas;
    Ref<GameObject> charsContainer;  // parent of every guard and guard vehicle
    bool SceneHasNoGuards = false;
    std::shared_ptr<LocationCharsInfo> SceneLocationInfo;
    bool CurrentlyActive = false;
    int CurrentLevel = 0;
    float CurrentPoints = 0;
    float WaitStartCheckTimer = 0;
    float LowerLevelTimer = 0;
    float CheckTimer = 0;
    std::vector<Ref<GuardsSpawnPosition>> charsSpawnPositions;
    std::vector<Ref<GuardsSpawnPosition>> vehicleSpawnPositions;

    /// Takes the location's guard groups, hides the stars and collects the guard points (null: no guards).
    void Initialize(std::shared_ptr<LocationCharsInfo> sceneLocationInfo);
    /// A hit on a non-allied character was resolved (the victim may be dead now).
    void EnemyAttacked(const Enemy& enemy);
    /// Switches the guards off for the rest of the scene.
    void SetNoGuards() { SceneHasNoGuards = true; }
    /// Shows the stars when enabled and the hero is wanted; hides them otherwise.
    void SetAlertEnabled(bool enabled);
    /// Sets the level and sends a wave from the two points.
    void IncreaseAlertLevel(int desiredLevel, GuardsSpawnPosition* charsPoint, GuardsSpawnPosition* vehiclePoint);

    void Update() override;

    /// The number of thresholds the points have reached (0 to 5).
    static int LevelForPoints(float points);

private:
    GuardsSpawnPosition* GetSpawnPosition(bool isChars) const;
    void SpawnGuards(GuardsSpawnPosition* charsPoint, GuardsSpawnPosition* vehiclePoint);
    void ShowActive(bool active);
    Routine SpawnCharsGuards(std::shared_ptr<LocationGuardsCharInfo> group, Vector3 at);
    Routine SpawnVehiclesGuards(std::shared_ptr<LocationGuardsVehicleInfo> group, Vector3 at);
};

}  // namespace kvl
