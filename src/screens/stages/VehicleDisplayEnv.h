#pragma once

#include <memory>

#include "core/consts/ZTConsts.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class AudioSource;
class Camera;
class DisplayVehicleController;
class GameObject;
class Light;
class Transform;
class Vehicle;

// The preview stage of one vehicle: its display model centred on the instance container and framed by the
// stage camera, which keeps its rotation. It fits the screen's shape through its framing factors only (it has
// no phone and tablet anchors). Every number is set on the stage in the screen layout.
class VehicleDisplayEnv : public Behaviour {
public:
    /// Shown only while a vehicle is set.
    Ref<Transform> vehicleContainer;
    /// Parent of the display model; its layer is the model's.
    Ref<Transform> vehicleInstanceContainer;
    Ref<Camera> camera;
    std::shared_ptr<kvl::Vehicle> Vehicle;
    Ref<DisplayVehicleController> VehicleController;
    Ref<GameObject> spawnParticles;
    Ref<AudioSource> spawnSfx;
    /// Share of the camera's vertical view the vehicle may fill, per screen shape (0 counts as 1).
    float UsableVerticalFactorDef = 0;
    float UsableVerticalFactor18_9 = 0;
    float UsableVerticalFactor4_3 = 0;
    /// Multiplier of the computed distance (0 counts as 1).
    float CameraDistance = 0;
    Vector3 CameraOffset = Vector3::zero;
    /// Smallest size used for framing (ignored when 0 or below).
    float MinObjectSize = 0;
    Ref<Light> vehicleLight;
    bool IsInitialized = false;
    /// For trying the stage by hand; nothing reads it.
    ZTConsts::VehicleTypes TestVehicle{};

    void Start() override;
    /// Shows the vehicle (none clears the stage), with the spawn effect when asked; the previous model goes.
    void SetVehicle(std::shared_ptr<kvl::Vehicle> vehicle, bool playSpawnParticles);

private:
    void Frame(DisplayVehicleController& display);
};

}  // namespace kvl
