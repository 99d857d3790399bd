#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Ref.h"
#include "vehicles/horses/HorseBaseController.h"

namespace kvl {

class HorseAIMoveToWaypoints;
class HorseWaypoint;

// A horse led by its navigation agent along a line of waypoints (the chased rider's mount); it stops at the
// last one and stays there.
class StdHorseController : public HorseBaseController {
public:
    Ref<NavMeshAgent> agent;
    std::shared_ptr<HorseAIMoveToWaypoints> aiWaypoints;
    bool hasArrived = false;

    /// "Horse/StdHorseBase" under the parent as "StdHorse", set up for the record; null without the template.
    static StdHorseController* Generate(Transform* parent, std::shared_ptr<kvl::Horse> horse);
    void SetHorse(std::shared_ptr<kvl::Horse> horse);
    /// Once only: the agent at its chase tuning and the model on the enemy layer.
    void InitHorse();
    /// 11 m/s when fast, else 9.5 when slow, else 10.
    void SetSpeed(bool fast, bool slow);
    /// Starts the run along the waypoints.
    void SetWaypoints(const std::vector<Ref<HorseWaypoint>>& waypoints);

    float ColliderRadius() const override;
    float ColliderHeight() const override;
    void UpdateSpeedFactor() override {}
    void Update() override;
};

}  // namespace kvl
