#pragma once

#include <memory>
#include <string>

#include "core/consts/EnumTraits.h"
#include "data/characters/Vehicle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "vehicles/body/VehicleBodyParts.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/objects/LevelProps.h"

namespace kvl::testing {

// Shared vehicle templates of model groups the game has no use for (so that none replaces a template the game
// loads), each holding one model named as the sedan type, with a body box of a known size.
struct VehicleTemplate {
    int group = 40;            // the model group, "Vehicles/TrafficVehicle" + this number
    bool trafficCar = true;    // the traffic controller on the root
    bool bodyParts = true;     // the body-parts component on the model
    bool bodyMesh = true;      // a mesh and its renderer on the model
    Vector3 body{2, 1, 5};     // the body box: width, height, length
    float bodyHeight = 0.25f;  // the body's local height in the model container
    bool iconPoint = false;    // an "IconCameraPosition" child of the model
    Vector3 iconPointAt{1, 2, 3};
    Quaternion iconPointTurn = Quaternion::Euler(10, 200, 0);

    static constexpr auto kModel = ZTConsts::VehicleTypes::ModernSedan01;

    std::string Path() const { return "Vehicles/TrafficVehicle" + std::to_string(group); }

    /// Registers the template and answers a sedan record of its model group.
    std::shared_ptr<Vehicle> Register() const {
        VehicleTemplate t = *this;
        Resources::RegisterTemplate(Path(), [t](GameObject& root) {
            root.AddComponent<Rigidbody>().set_isKinematic(true);
            root.AddComponent<NavMeshAgent>();
            root.AddChild("BlobShadow").AddComponent<BlobController>();
            GameObject& container = root.AddChild("ModelContainer");
            container.transform().set_localPosition({0.5f, 0, 0});
            GameObject& model = container.AddChild(EnumName(kModel));
            model.transform().set_localPosition({0.7f, t.bodyHeight, 0});
            model.AddChild("ModelBlob").AddComponent<BlobController>();
            container.AddChild("ModernSedan02");
            if (t.bodyParts) model.AddComponent<VehicleBodyParts>();
            if (t.bodyMesh) {
                auto mesh = std::make_shared<Mesh>();
                for (float x : {-t.body.x / 2, t.body.x / 2})
                    for (float y : {0.0f, t.body.y})
                        for (float z : {-t.body.z / 2, t.body.z / 2}) mesh->vertices.push_back({x, y, z});
                model.AddComponent<MeshFilter>().set_sharedMesh(mesh);
                model.AddComponent<MeshRenderer>();
            }
            if (t.iconPoint) {
                Transform& point = model.AddChild("IconCameraPosition").transform();
                point.set_localPosition(t.iconPointAt);
                point.set_localRotation(t.iconPointTurn);
            }
            if (t.trafficCar) root.AddComponent<TrafficVehicleController>().ModelContainer = &container;
        });
        auto vehicle = std::make_shared<Vehicle>(kModel);
        vehicle->PrefabEnvironment = static_cast<ZTConsts::VehicleEnvironments>(group);
        return vehicle;
    }
};

}  // namespace kvl::testing
