#pragma once

#include "engine/extras/motion/ShipPhysics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/cameras/Camera.h"
#include "hud/navigation/HudWayfinderElement.h"

namespace kvl {

class BoatDockController;

// A boat in the level: its camera, its ship physics (switched off while nobody steers it), the dock it is
// moored at, and its map marker.
class BoatVisualController : public Behaviour {
public:
    Ref<Camera> BoatCamera;
    Ref<ShipPhysics> ShipController;
    Ref<BoatDockController> CurrentDock;
    bool IsPhysicsEnabled = false;
    Ref<HudWayfinderElement> minimapIcon;

    /// Takes the ship physics, makes the boat marker and switches physics off.
    void Initialize();
    /// On: the body is simulated and every buoyancy below floats it. Off: the body is kinematic and the
    /// buoyancy is off. A boat without ship physics or body only switches its buoyancy.
    void SetPhysicsEnabled(bool enabled);
    void SetMinimapIconEnabled(bool enabled);
};

}  // namespace kvl
