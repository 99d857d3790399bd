// The vehicle icon of the shared helpers. It builds a display vehicle, which the game state's own files do not
// know: so it lives beside the display vehicle.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "characters/looks/Snapshots.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Sprite.h"
#include "vehicles/display/DisplayVehicleController.h"

namespace kvl {

namespace {

constexpr const char* kVehicleCamera = "GameScene/PortraitCameraVehicle";
// Far from every location, so that no other camera sees the display model and the icon camera sees nothing
// else.
constexpr Vector3 kIconPosition{-1000, -1000, -1000};

// From a little ahead of the nose, up and to the side, looking back at the front of the body turned a quarter
// of a right angle: the framing of a vehicle whose model has no camera point of its own.
void FrameFromBody(DisplayVehicleController& display, Transform& lens) {
    VehicleBodyParts* parts = display.VehicleBody.get();
    GameObject* bodyObject = parts && parts->bodyMesh ? &parts->bodyMesh->gameObject() : nullptr;
    if (!bodyObject) throw std::runtime_error("the vehicle has no body mesh to frame");
    BoxCollider& box = bodyObject->AddComponent<BoxCollider>();
    const Vector3 c = box.bounds().center;
    const float s = box.transform().lossyScale().z;
    const Vector3 size = box.size();
    const Vector3 f = box.transform().forward();
    DestroyImmediate(&box);

    lens.set_position(c + f * (0.45f * s * size.z + 0.5f * s * size.z));
    Transform& container = display.ModelContainer ? display.ModelContainer->transform() : display.transform();
    GameObject& front = GameObject::Create("Front");
    front.transform().SetParent(&container, false);
    front.transform().set_localRotation(Quaternion::identity);
    front.transform().set_position(c + f * (0.5f * s * size.z));
    Vector3 local = front.transform().localPosition();
    front.transform().set_localPosition({local.x - 0.25f * s * size.x, local.y, local.z});
    lens.set_localPosition({0.2f * s * size.x, 0.6f * s * size.y, lens.localPosition().z});
    container.set_localRotation(Quaternion::Euler(0, 25, 0));
    lens.LookAt(front.transform().position());
}

std::shared_ptr<Texture2D> Snapshot(DisplayVehicleController& display, RenderTexture& target) {
    SnapshotLights lights;
    GameObject* lensTemplate = Resources::Load(kVehicleCamera);
    if (!lensTemplate) throw std::runtime_error(std::string("no camera template ") + kVehicleCamera);
    GameObject& lens = Instantiate(*lensTemplate, &display.transform());
    Camera* camera = lens.GetComponentInChildren<Camera>(true);
    if (!camera) throw std::runtime_error(std::string("the template ") + kVehicleCamera + " has no camera");
    Transform* point = display.VehicleBody ? display.VehicleBody->iconCameraPosition.get() : nullptr;
    if (point) {
        lens.transform().set_localPosition(point->localPosition());
        lens.transform().set_rotation(point->rotation());
    } else {
        FrameFromBody(display, lens.transform());
    }
    camera->set_targetTexture(&target);
    camera->Render();
    camera->set_targetTexture(nullptr);
    return icon_snapshot::ReadTarget(target, ZTHelper::VehicleIconSize);
}

}  // namespace

std::shared_ptr<const Sprite> ZTHelper::GetVehicleIcon(const std::shared_ptr<Vehicle>& vehicle) {
    constexpr int size = VehicleIconSize;
    Ref<GameObject> holder = &GameObject::Create("TEMP VEHICLE");
    RenderTexture* target = nullptr;
    std::shared_ptr<Texture2D> texture;
    try {
        if (!vehicle) throw std::invalid_argument("no vehicle record");
        DisplayVehicleController* display = DisplayVehicleController::Generate(vehicle, holder->transform());
        if (!display) throw std::runtime_error("no display model of " + EnumName(vehicle->VehicleType));
        GameObject& model = display->gameObject();
        SceneObjectExtensions::SetLayerRecursively(&model, ZTContext::Layers::Vehicle);
        model.transform().set_localRotation(Quaternion::identity);
        model.transform().set_localPosition(kIconPosition);
        target = RenderTexture::GetTemporary(size, size, 24);
        if (!target) throw std::runtime_error("no render target");
        texture = Snapshot(*display, *target);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error taking vehicle snapshot: ") + e.what());
        texture = nullptr;
    }
    return icon_snapshot::Finish(target, holder, std::move(texture), size);
}

// The camera vehicle icons are rendered with: it clears to transparent black, so that the icon shows the
// vehicle alone.
KVL2_TEMPLATE("GameScene/PortraitCameraVehicle", [](GameObject& root) {
    auto& camera = root.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 0, 0);
});

}  // namespace kvl
