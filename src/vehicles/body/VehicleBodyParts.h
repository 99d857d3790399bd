#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"

namespace kvl {

// Finds a vehicle model's wheels, seats and effect anchors among its children by their names, so that a model
// needs no wiring by hand.
class VehicleBodyParts : public Behaviour {
public:
    Ref<Transform> partsContainer;  // whose direct children are searched for wheels; this object by default
    std::vector<Ref<Transform>> wheels;
    Ref<Transform> wheelFL, wheelFR, wheelRL, wheelRR;
    Ref<MeshFilter> bodyMesh;  // dented; its object carries the body colliders
    Ref<Transform> driverSeat, driverSeat2, exitPosition3, smokePosition, iconCameraPosition;

    /// Resolves every part, logging each required one that is missing.
    void Initialize();
    /// Whether all four wheels were found.
    bool HasWheels() const { return wheelFL && wheelFR && wheelRL && wheelRR; }
    /// Gives every active body collider the body material, the tag and the layer.
    void InitLayer(const std::string& tag, int layer);
};

}  // namespace kvl
