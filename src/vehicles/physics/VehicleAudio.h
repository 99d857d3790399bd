#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "vehicles/physics/WheelAudioData.h"

namespace kvl::Torvan {

class QelVehicleController;

// A physics template's sounds: the engine, whose pitch follows the speed and whose volume the throttle; the
// tires skidding with the slip of the grounded wheels; the wind of high speed; one sound per accepted impact;
// and a bump when a wheel's load jumps. Disabled, it is silent.
class VehicleAudio : public Behaviour {
public:
    /// The physics controller heard; the one on this object when none is set.
    Ref<QelVehicleController> target;
    std::string engineClip = "Vehicles/vehicle_engine";
    std::string skidClip = "Vehicles/vehicle_skid";
    std::string windClip = "Vehicles/vehicle_wind";
    std::string impactClip = "Vehicles/vehicle_impact";
    std::string bumpClip = "Vehicles/vehicle_bump";
    float engineIdlePitch = 0.6f;
    float engineMaxPitch = 2.0f;
    float engineIdleVolume = 0.3f;
    /// Slip (m/s) from which the tires are heard, and at which they are loudest.
    float skidMinSlip = 2.0f;
    float skidMaxSlip = 8.0f;
    /// Speed (m/s) from which the wind is heard, and at which it is loudest.
    float windMinSpeed = 10.0f;
    float windMaxSpeed = 40.0f;
    /// Load jump of one step (N) that sounds a bump, and the least time between two bumps of one wheel.
    float bumpMinDownforce = 2500.0f;
    float bumpInterval = 0.2f;

    Ref<AudioSource> engineSource, skidSource, windSource, oneShotSource;
    /// Impacts and bumps heard so far.
    int impactsPlayed = 0;
    int bumpsPlayed = 0;
    /// One record per wheel of the controller.
    const std::vector<WheelAudioData>& audioData() const { return m_audioData; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    AudioSource& MakeSource(const std::string& clip, bool loop);
    void PlayImpact();
    void UpdateWheelBumps(QelVehicleController& controller);

    std::vector<WheelAudioData> m_audioData;
    EventToken m_impactSubscription;
};

}  // namespace kvl::Torvan
