/*
 * Resolves a vehicle model's parts by name and prepares its body colliders. Initialize settles the
 * container first, then looks for the body mesh and the wheels inside it, while seats and anchors
 * are searched from this object itself. Missing parts are logged and left empty, so users have to
 * check for them. InitLayer works on the body mesh and therefore needs Initialize to have run, or
 * the mesh to be set in the layout.
 */
#include "vehicles/body/VehicleBodyParts.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleBodyParts);
// The resolution finds every other part by its name.
KVL2_DESCRIBED_FIELDS(VehicleBodyParts, fields) {
    fields.Field("partsContainer", &VehicleBodyParts::partsContainer).Field("bodyMesh", &VehicleBodyParts::bodyMesh);
}

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Ref<Transform> Find(Transform& root, const char* name) {
    return Ref<Transform>(SceneObjectExtensions::FindByName(&root, name, true));
}
}  // namespace

void VehicleBodyParts::Initialize() {
    try {
        if (!partsContainer) partsContainer = Ref<Transform>(&transform());
        Transform& container = *partsContainer;
        // A mesh set in the layout wins. Otherwise the container's own mesh is tried, then the
        // object named "Material 0", then a direct child with the container's own name.
        if (!bodyMesh) {
            bodyMesh = Ref<MeshFilter>(container.gameObject().GetComponent<MeshFilter>());
            if (!bodyMesh)
                if (GameObject* material0 =
                        SceneObjectExtensions::FindByName(&container.gameObject(), "Material 0", true))
                    bodyMesh = Ref<MeshFilter>(material0->GetComponent<MeshFilter>());
            if (!bodyMesh) {
                const std::string& ownName = container.gameObject().name();
                // The loop does not stop at a match, so with several children of that name the
                // last one that has a mesh is taken.
                for (int i = 0; i < container.childCount(); ++i) {
                    Transform* child = &container.GetChild(i);
                    if (child && child->gameObject().name() == ownName)
                        if (auto* filter = child->gameObject().GetComponent<MeshFilter>())
                            bodyMesh = Ref<MeshFilter>(filter);
                }
            }
        }
        if (!bodyMesh) LogHelper::LogDebugError("BODY MESH MISSING ON VEHICLE!");

        // Emptied first, so a second Initialize does not list the same wheels twice.
        wheels.clear();
        for (int i = 0; i < container.childCount(); ++i) {
            Transform* child = &container.GetChild(i);
            if (!child) continue;
            std::string name = Lower(child->gameObject().name());
            auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
            Ref<Transform>* field = nullptr;
            // Long names match anywhere in the text, short ones only as a whole: "Wheel_FR_01"
            // becomes "wheel_fr_01" and matches, "fr" matches, "frame" does not. The short rear
            // names begin with b, the long ones with r, so a child named just "rr" is not taken.
            if (has("wheel_fr") || name == "fr")
                field = &wheelFR;
            else if (has("wheel_fl") || name == "fl")
                field = &wheelFL;
            else if (has("wheel_rr") || name == "br")
                field = &wheelRR;
            else if (has("wheel_rl") || name == "bl")
                field = &wheelRL;
            if (!field) continue;
            *field = Ref<Transform>(child);
            // The list follows child order, not a fixed order of corners. If two children match
            // the same corner, both are listed and the field keeps the later one.
            wheels.emplace_back(child);
        }

        driverSeat = Find(transform(), "DriverSeat");
        driverSeat2 = Find(transform(), "DriverSeat2");
        exitPosition3 = Find(transform(), "ExitPosition3");
        smokePosition = Find(transform(), "SmokePosition");
        iconCameraPosition = Find(transform(), "IconCameraPosition");

        // Only the parts checked here count as required. The second seat, the third exit position
        // and the icon camera position may be missing without a message.
        if (!wheelFR) LogHelper::LogDebugError("wheelFR MISSING ON VEHICLE!");
        if (!wheelFL) LogHelper::LogDebugError("wheelFL MISSING ON VEHICLE!");
        if (!wheelRR) LogHelper::LogDebugError("wheelRR MISSING ON VEHICLE!");
        if (!wheelRL) LogHelper::LogDebugError("wheelRL MISSING ON VEHICLE!");
        if (!driverSeat) LogHelper::LogDebugError("DriverSeat MISSING ON VEHICLE!");
        if (!smokePosition) LogHelper::LogDebugError("SmokePosition MISSING ON VEHICLE!");
    } catch (const std::exception& e) {
        // Parts found before the exception stay set, so the vehicle may be left partly resolved.
        LogHelper::LogDebugError(std::string("Error loading wheels: ") + e.what());
    }
}

void VehicleBodyParts::InitLayer(const std::string& tag, int layer) {
    MeshFilter* body = bodyMesh.get();
    if (!body) return;
    // Loaded once and handed to each collider as the shared material, so they all use the same
    // object.
    auto material = Resources::Load<PhysicMaterial>("Vehicles/VehicleBodyMaterial");
    for (Collider* collider : body->gameObject().GetComponentsInChildren<Collider>(false)) {
        if (!collider) continue;
        collider->set_sharedMaterial(material);
        collider->gameObject().set_tag(tag);
        collider->gameObject().set_layer(layer);
    }
}

}  // namespace kvl
