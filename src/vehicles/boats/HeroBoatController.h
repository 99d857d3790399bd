#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class AllyController;
class BoatDockController;
class BoatVisualController;
class Camera;
class Collider;
class HeroController;
class Transform;

// A thing in reach and how far it is.
template <typename T>
struct CollisionTarget {
    Ref<T> Target;
    float Distance = 0;
};

// Sits on the boat the hero steers: steps its ship physics from the boat buttons each physics step, and tells
// the scene which free dock's zone the boat is in.
class HeroBoatController : public Behaviour {
public:
    Ref<BoatVisualController> boatVisual;

    /// The boat gets physics and exactly one steering component, the one returned (the parent is unused).
    static HeroBoatController& CreateHeroBoat(Transform& parentTransform, BoatVisualController& boat);
    /// The boat is moored at the dock with physics off, the hero at the dock's place, and this component goes.
    /// Without a dock the boat stays where it is with physics off and the hero is put at it.
    void ExitBoat(HeroController* heroController, const std::vector<Ref<AllyController>>& allyControllers,
                  BoatDockController* dock);
    /// Boat and hero at the dock's boat and hero positions.
    void PositionHeroAndBoat(HeroController* heroController, BoatDockController& dock);
    /// The boat's own camera, or null.
    Camera* BoatCamera() const;
    /// The boat keeps going while the game pauses; the scene switches the component off instead.
    void SetPaused(bool paused) { (void)paused; }

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kvl
