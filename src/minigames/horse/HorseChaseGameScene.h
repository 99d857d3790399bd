#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/scene/GameScene.h"

namespace kvl {

class AllyController;
class GameObject;
class Horse;
class HorseChaseInfoPanel;
class HorseWaypoint;
class LevelCharacter;
class StdHorseController;
class Transform;

// A location where the hero rides after a led rider along a line of waypoints. Entered for the chase task it
// builds both horses and watches the distance between them on a timer: shown, warned at 30, the rider slowed
// when the hero falls back and hurried when the hero comes close, and the chase lost at 40. The task itself
// completes at its destination, and the chase is then taken down. Entered for any other task it is an
// ordinary location.
class HorseChaseGameScene : public GameScene {
public:
    static constexpr float DISTANCE_WARNING = 30;
    static constexpr float DISTANCE_GAME_OVER = 40;
    static constexpr float kDistanceUpdateTime = 0.4f;
    static constexpr float kHorsesRemovedAfter = 1;

    std::shared_ptr<kvl::Horse> heroHorse;
    std::shared_ptr<kvl::Horse> targetHorse;
    Ref<StdHorseController> targetHorseController;
    Ref<HorseChaseInfoPanel> infoPanel;
    // Scene data.
    Ref<Transform> HeroHorseStart;
    Ref<Transform> TargetHorseStart;
    std::string TargetDriverPrefab;  // the template of the rider of the target horse
    Ref<GameObject> WaypointsContainer;
    std::vector<Ref<HorseWaypoint>> Waypoints;
    float currentDistance = 0;
    float distanceUpdateTimer = 0;
    bool horseChaseActivated = false;

    float SceneMusicVolume() const override { return 0.6f; }
    float AdditionalMaxCameraFarClipDistance() const override { return 20; }
    /// The hero's horse.
    virtual ZTConsts::HorseTypes HeroHorseType() const = 0;
    /// The led rider's horse.
    virtual ZTConsts::HorseTypes TargetHorseType() const = 0;
    /// The character who rides the target horse; null: the rider template's.
    virtual std::shared_ptr<LevelCharacter> TargetCharacter() const = 0;

    void Start() override;
    void LateUpdate() override;
    void QuestTask_TaskCompleted(QuestTaskController& controller, ZTConsts::QuestTaskCompletionTypes completionType,
                                 bool isQuestActivator, bool isCompletedOnStart) override;

    /// Measures the distance between the horses, shows it and applies its rule.
    void UpdateDistance();

protected:
    void InitHorseUI();
    void InitWaypoints();
    void InitHorses();

private:
    /// Ends the chase: everyone back on foot, the panel away, the hero's horse stopped; the horses go later.
    void EndHorseChase();
    Routine RemoveHorsesDelayed(float delay);
    void SetRidersHidden(bool hidden);

    std::vector<Ref<AllyController>> hiddenAllies_;  // the allies the chase took out, shown again after it
};

}  // namespace kvl
