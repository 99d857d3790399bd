/*
 * Puts one vehicle on a stage and sets the camera's distance to suit its size. SetVehicle replaces
 * the model, resets its pose under the instance container and then calls Frame, which measures the
 * body, shifts the model so the body's middle lies on the container, and moves the camera back
 * along its view direction. Frame depends on that reset pose, so the order of these steps matters.
 */
#include "screens/stages/VehicleDisplayEnv.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/Vehicle.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "screens/stages/DisplayEnvPlacement.h"
#include "screens/stages/EquipmentDisplayEnv.h"
#include "vehicles/display/DisplayVehicleController.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleDisplayEnv);

KVL2_DESCRIBED_FIELDS(VehicleDisplayEnv, fields) {
    using E = VehicleDisplayEnv;
    fields.Field("vehicleContainer", &E::vehicleContainer)
        .Field("vehicleInstanceContainer", &E::vehicleInstanceContainer)
        .Field("camera", &E::camera)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("spawnSfx", &E::spawnSfx)
        .Field("UsableVerticalFactorDef", &E::UsableVerticalFactorDef)
        .Field("UsableVerticalFactor18_9", &E::UsableVerticalFactor18_9)
        .Field("UsableVerticalFactor4_3", &E::UsableVerticalFactor4_3)
        .Field("CameraDistance", &E::CameraDistance)
        .Field("CameraOffset", &E::CameraOffset)
        .Field("MinObjectSize", &E::MinObjectSize)
        .Field("vehicleLight", &E::vehicleLight);
}

void VehicleDisplayEnv::Start() { LevelHelper::CheckDisplayLights(vehicleLight.get()); }

void VehicleDisplayEnv::SetVehicle(std::shared_ptr<kvl::Vehicle> vehicle, bool playSpawnParticles) {
    Vehicle = std::move(vehicle);
    if (vehicleContainer) vehicleContainer->gameObject().SetActive(Vehicle != nullptr);
    // The previous model goes at once, before the new one is generated, so the two never share the
    // container. With a null vehicle the method stops after this, and the stage is left hidden and
    // empty.
    if (VehicleController) DestroyImmediate(&VehicleController->gameObject());
    VehicleController = nullptr;
    if (!Vehicle || !vehicleInstanceContainer) return;

    // A vehicle without a display model (logged by Generate) leaves the stage empty.
    DisplayVehicleController* display = DisplayVehicleController::Generate(Vehicle, *vehicleInstanceContainer);
    if (!display) return;
    VehicleController = display;
    GameObject& model = display->gameObject();
    // Layers are set per object, so the whole hierarchy of the model is walked, not just its root.
    SceneObjectExtensions::SetLayerRecursively(&model, vehicleInstanceContainer->gameObject().layer());
    // Rotation and offsets are cleared before Frame runs, because the bounds it reads change with
    // the model's pose. A turn left on vehicleContainer from the previous vehicle would also alter
    // the measured size.
    model.transform().set_localRotation(Quaternion::identity);
    model.transform().set_localPosition(Vector3::zero);
    if (vehicleContainer) vehicleContainer->set_localRotation(Quaternion::identity);

    if (playSpawnParticles && spawnParticles) display_env::PlayEffect(spawnParticles.get(), spawnSfx.get());

    Frame(*display);
    IsInitialized = true;
}

void VehicleDisplayEnv::Frame(DisplayVehicleController& display) {
    MeshFilter* bodyMesh = display.VehicleBody ? display.VehicleBody->bodyMesh.get() : nullptr;
    auto* renderer = bodyMesh ? bodyMesh->GetComponent<MeshRenderer>() : nullptr;
    // A model without a body mesh or renderer stays at the container's origin and the camera is
    // not moved. SetVehicle still counts the stage as initialized.
    if (!renderer) return;
    // Taken as a copy before the model is shifted; both the size and the centre used below belong
    // to the unshifted model.
    const Bounds world = renderer->bounds();

    // The body's middle, measured by a box fitted to its mesh, goes onto the instance container.
    GameObject& bodyObject = bodyMesh->gameObject();
    // The collider exists just long enough to read its centre. The value is copied out before the
    // collider is destroyed, so the displayed body keeps no extra component.
    BoxCollider& measure = bodyObject.AddComponent<BoxCollider>();
    const Vector3 c = measure.center();
    DestroyImmediate(&measure);
    const Vector3 p = bodyObject.transform().localPosition();
    Transform& model = display.transform();
    // The centre is local to the body and p is the body's offset in its parent, so their sum is
    // the middle in model space for a body directly under the model with no rotation or scale of
    // its own. With c = (0, 0.5, 0.2) and p = (0, 0.3, 0), the model moves to (0, -0.8, -0.2).
    model.set_localPosition(-(c + p));

    const Vector3 extent = world.size();
    // The longest side decides, whichever axis it lies on: a 2 by 1.5 by 4.5 body is framed as
    // 4.5. The minimum keeps the camera from coming too close to small ones, so with MinObjectSize
    // 3 a size of 2 is treated as 3.
    float size = std::max({extent.x, extent.y, extent.z});
    if (MinObjectSize > 0 && size < MinObjectSize) size = MinObjectSize;
    const float factor = ZTContext::IsScreen4_3()    ? UsableVerticalFactor4_3
                         : ZTContext::IsScreen18_9() ? UsableVerticalFactor18_9
                                                     : UsableVerticalFactorDef;
    // Tested only now, so the model is centred even on a stage without a camera.
    if (!camera) return;
    const float distance = EquipmentDisplayEnv::FramingDistance(size, camera->fieldOfView, factor, CameraDistance);
    // A distance of zero or less is no usable framing; the camera keeps its last position and the
    // problem is logged.
    if (distance <= 0) {
        LogHelper::LogDebugError("Stage camera cannot frame the vehicle: field of view " +
                                 std::to_string(camera->fieldOfView));
        return;
    }
    Transform& eye = camera->transform();
    eye.set_position(world.center + model.position() - distance * eye.forward() + CameraOffset);
}

}  // namespace kvl
