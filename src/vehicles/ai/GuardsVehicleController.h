#pragma once

#include <memory>
#include <string_view>

#include "characters/ai/VehicleAIMovement.h"
#include "core/consts/EnumTraits.h"
#include "rules/characters/AIStats.h"
#include "vehicles/ai/BaseAIVehicleController.h"

namespace kvl {

class CharTargetController;

// A guard vehicle the wanted level sends: it pursues the hero faster than traffic drives, stops within reach,
// lets its guards out awake, hands itself to the level's traffic manager and from then on can be taken.
class GuardsVehicleController : public BaseAIVehicleController {
public:
    enum class AIStatuses : int { None = 0, Pursue = 1, Attack = 2 };

    /// Guard vehicles drive this much faster than the record's traffic speed.
    static constexpr float PursueSpeedFactor = 1.25f;

    std::shared_ptr<VehicleAIPursue> pursue;
    AIStatuses aiStatus = AIStatuses::None;
    bool IsPaused = false;
    std::shared_ptr<AIVehicleStats> Stats;

    /// A guard vehicle of the record from the shared template at the pose under the parent; null without one.
    static GuardsVehicleController* Generate(std::shared_ptr<kvl::Vehicle> vehicle, const Transform& position,
                                             Transform& parent);

    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Guards; }
    bool IsGuardsVehicle() const override { return true; }
    /// The template made into the record's car on the humanoid mesh, its occupants spawned as guards.
    void Initialize(std::shared_ptr<kvl::Vehicle> vehicle) override;
    /// Only once its guards are out.
    bool CanBeEntered() const override { return aiStatus == AIStatuses::Attack; }
    /// Pursues the target's object of this moment.
    void Activate(std::shared_ptr<CharTargetController> target);
    /// Holds the vehicle still, or lets it go on.
    void SetPaused(bool isPaused);
    /// Whether the vehicle is still pursuing.
    bool ShouldUpdate() const { return aiStatus == AIStatuses::Pursue && !IsPaused; }
    /// Stops, lets the guards out awake against the hero and registers with the traffic manager.
    void BeginAttackStatus();

    void Update() override;

protected:
    /// The base's resume, then the pursuit's goal given again.
    Routine ResumeAgentCoroutine() override;
};

template <>
struct EnumTraits<GuardsVehicleController::AIStatuses> {
    static constexpr std::string_view typeName = "AIStatuses";
    static constexpr EnumEntry<GuardsVehicleController::AIStatuses> entries[] = {
        {GuardsVehicleController::AIStatuses::None, "None"},
        {GuardsVehicleController::AIStatuses::Pursue, "Pursue"},
        {GuardsVehicleController::AIStatuses::Attack, "Attack"},
    };
};

}  // namespace kvl
