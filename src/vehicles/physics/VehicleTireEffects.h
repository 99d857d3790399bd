#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "vehicles/physics/TireFxData.h"

namespace kvl::Torvan {

class QelVehicleController;

// A physics template's tire marks and tire smoke: each frame every grounded wheel that slips past the limit
// lays a mark through its ground material's marks renderer and, at intervals, emits through its particle
// emitter. A wheel that stops slipping, leaves the ground or changes surface starts a new trail.
class VehicleTireEffects : public Behaviour {
public:
    /// The physics controller read; the one on this object when none is set.
    Ref<QelVehicleController> target;
    /// Slip (m/s, over both axes) from which a wheel marks the ground.
    float tireMarksSlip = 2.0f;
    /// Slip at which marks are at full intensity.
    float tireMarksFullSlip = 6.0f;
    /// Slip from which a wheel smokes.
    float tireParticlesSlip = 3.0f;
    /// Seconds between two emissions of one wheel.
    float particleInterval = 0.1f;

    /// One record per wheel of the controller.
    const std::vector<TireFxData>& fxData() const { return m_fxData; }

    void Update() override;
    void OnDisable() override;

private:
    std::vector<TireFxData> m_fxData;
};

}  // namespace kvl::Torvan
