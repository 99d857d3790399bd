/*
 * Sets a stop zone up once and keeps its collider in step with its pass flag. Awake moves vehicle
 * zones to the obstacle layer, takes the collider from its own object and applies the flag, so a
 * zone described as passable starts with its collider off.
 */
#include "vehicles/traffic/WaitZone.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WaitZone);
KVL2_DESCRIBED_FIELDS(WaitZone, fields) {
    fields.Enum("type", &WaitZone::type, EnumTraits<ZTConsts::TrafficTypes>::entries)
        .Field("opposite", &WaitZone::opposite)
        .Field("zoneCollider", &WaitZone::zoneCollider)
        .Field("CanPass", &WaitZone::canPass);
}

void WaitZone::Awake() {
    if (isInitialized) return;
    try {
        // The cars' blocked check looks for closed vehicle zones on this layer.
        if (type == ZTConsts::TrafficTypes::Vehicle)
            SceneObjectExtensions::SetLayerRecursively(&gameObject(), ZTContext::Layers::VehicleObstacle);
        // This replaces a collider given by the described field.
        zoneCollider = GetComponent<Collider>();
        UpdateCollider();
        // Set last, so a setup that throws does not count as done.
        isInitialized = true;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void WaitZone::UpdateCollider() {
    // Before a collider is known only the flag changes, and Awake applies it later.
    if (Collider* collider = zoneCollider.get()) collider->set_enabled(!canPass);
}

}  // namespace kvl
