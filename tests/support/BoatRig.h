#pragma once

#include <string>

#include "core/context/ZTContext.h"
#include "engine/extras/motion/Buoyancy.h"
#include "engine/extras/motion/ShipPhysics.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"

namespace kvl::testing {

// A 500 kg boat that floats half under water on four points, with its camera; without ship physics it is a
// bare hull of buoyancy only.
inline BoatVisualController& BuildBoat(Transform& parent, const std::string& name, Vector3 at,
                                       bool shipPhysics = true) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().set_position(at);
    object.set_layer(ZTContext::Layers::Vehicle);  // where the hero's targeting looks for boats
    auto& body = object.AddComponent<Rigidbody>();
    body.set_mass(500);
    body.set_drag(0.6f);
    body.set_angularDrag(2);
    body.set_isKinematic(true);
    object.AddComponent<BoxCollider>().set_size({2.5f, 1, 5});
    if (shipPhysics) object.AddComponent<ShipPhysics>();
    auto& buoyancy = object.AddComponent<Buoyancy>();
    buoyancy.points = {{1, -0.5f, 2}, {-1, -0.5f, 2}, {1, -0.5f, -2}, {-1, -0.5f, -2}};
    buoyancy.damping = 2;
    auto& boat = object.AddComponent<BoatVisualController>();
    GameObject& camera = object.AddChild("BoatCamera");
    camera.transform().set_localPosition({0, 6, -12});
    boat.BoatCamera = &camera.AddComponent<Camera>();
    return boat;
}

// A dock whose zone is a 6 x 4 x 8 trigger, the boat's slot at its centre and the hero's spot on the quay 3 m
// toward -x.
inline BoatDockController& BuildDock(Transform& parent, const std::string& name, Vector3 at) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().set_position(at);
    auto& zone = object.AddComponent<BoxCollider>();
    zone.set_size({6, 4, 8});
    zone.set_isTrigger(true);
    auto& dock = object.AddComponent<BoatDockController>();
    dock.BoatPosition = &object.AddChild("BoatPosition").transform();
    Transform& hero = object.AddChild("HeroPosition").transform();
    hero.set_localPosition({-3, 0, 0});
    hero.set_localRotation(Quaternion::Euler(0, 90, 0));
    dock.HeroPosition = &hero;
    dock.AllyPosition = &object.AddChild("AllyPosition").transform();
    return dock;
}

}  // namespace kvl::testing
