#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "characters/ai/VehicleAIMovement.h"
#include "core/consts/EnumTraits.h"
#include "rules/characters/AIStats.h"
#include "vehicles/ai/BaseAIVehicleController.h"

namespace kvl {

class HeroVehicleController;
class VehicleWaypoint;

// The opponent's car of the follow, chase and escape tasks: it drives its route of waypoints, or hunts the
// hero's vehicle after a delay, and cannot be damaged, destroyed or entered. Once its route is over, or once it
// came within reach of its prey, it does no more than finish the last drive it was given.
class ChaseVehicleController : public BaseAIVehicleController {
public:
    enum class AIStatuses : int { None = 0, Moving = 1 };

    std::shared_ptr<VehicleAIMoveToWaypoints> moveToWaypoints;
    std::shared_ptr<VehicleAIPursue> pursue;  // at most one of the two is set
    AIStatuses aiStatus = AIStatuses::None;
    bool IsPaused = false;
    std::shared_ptr<AIVehicleStats> Stats;
    float delaySeconds = 0;  // left to wait before the pursuit starts

    /// A chase car of the record from the shared template at the pose under the parent; null without a template.
    static ChaseVehicleController* Generate(std::shared_ptr<kvl::Vehicle> vehicle, const Transform& position,
                                            Transform& parent);

    /// Takes no damage.
    void RemoveHealthPoints(float damage, CharBaseController* attackerController, Vector3 hitPosition) override;
    /// Is never destroyed.
    void DestroyVehicle() override {}
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Chase; }
    bool IsChaseVehicle() const override { return true; }
    /// The template made into the record's car on the humanoid mesh, its occupants spawned as guards.
    void Initialize(std::shared_ptr<kvl::Vehicle> vehicle) override;
    /// Never offered to the hero.
    bool CanBeEntered() const override { return false; }
    /// Drives the route in order; without waypoints it logs and stands.
    void Activate(const std::vector<Ref<VehicleWaypoint>>& waypoints);
    /// Hunts the hero's vehicle once the delay has passed.
    void Activate(HeroVehicleController* heroVehicle, float delay);
    /// Holds the car still, or lets it go on.
    void SetPaused(bool isPaused);
    /// Whether the car has anything to do this frame.
    bool ShouldUpdate() const { return aiStatus != AIStatuses::None && !IsPaused; }

    void Update() override;

protected:
    /// The base's resume, then the goal given again.
    Routine ResumeAgentCoroutine() override;

private:
    void StepRoute(VehicleAIMoveToWaypoints& route);
    void StepPursuit(VehicleAIPursue& hunt);
    // Agent on the humanoid mesh at the stats' speed; throws when the template gave no agent.
    NavMeshAgent& StartAgent();
};

template <>
struct EnumTraits<ChaseVehicleController::AIStatuses> {
    static constexpr std::string_view typeName = "AIStatuses";
    static constexpr EnumEntry<ChaseVehicleController::AIStatuses> entries[] = {
        {ChaseVehicleController::AIStatuses::None, "None"},
        {ChaseVehicleController::AIStatuses::Moving, "Moving"},
    };
};

}  // namespace kvl
