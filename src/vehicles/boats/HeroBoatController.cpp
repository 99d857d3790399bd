/*
 * Turns a boat into the one the hero steers and back into a moored one. Creation attaches the
 * component to the boat and wakes its physics; from then on each physics step feeds the player's
 * input to the ship. Trigger contacts with dock zones tell the scene where the boat could be left.
 * Leaving places boat and hero, puts the physics to rest, marks the dock as taken and removes the
 * component.
 */
#include "vehicles/boats/HeroBoatController.h"

#include <algorithm>

#include "characters/hero/HeroController.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/motion/ShipPhysics.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/runtime/Engine.h"
#include "game/scene/GameScene.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroBoatController);

namespace {

// One boat axis from the stick and its pair of boat buttons.
float BoatAxis(const char* axis, const char* plus, const char* minus) {
    float value = TouchInput::GetAxisRaw(axis);
    if (TouchInput::GetButton(plus)) value += 1;
    if (TouchInput::GetButton(minus)) value -= 1;
    // Buttons add to the stick, so the sum can leave the range: stick 0.6 plus the forward button
    // gives 1.6, cut to 1. Both buttons together cancel out and leave the stick's value.
    return std::clamp(value, -1.0f, 1.0f);
}

void PlaceHero(HeroController* hero, const Transform& at) {
    if (hero) hero->transform().SetPositionAndRotation(at.position(), at.rotation());
}

}  // namespace

HeroBoatController& HeroBoatController::CreateHeroBoat(Transform&, BoatVisualController& boat) {
    // Gone at once, not at the frame's end, so no physics step sees two steering components on one boat.
    for (HeroBoatController* old : boat.gameObject().GetComponents<HeroBoatController>()) DestroyImmediate(old);
    auto& steering = boat.gameObject().AddComponent<HeroBoatController>();
    // Linked right after creation, since FixedUpdate does nothing until it can reach the ship
    // through this reference.
    steering.boatVisual = &boat;
    // The boat buttons steer it; the ship's own axis reading is left to boats nobody steers.
    if (ShipPhysics* ship = boat.ShipController.get()) ship->readInputAxes = false;
    boat.SetPhysicsEnabled(true);
    return steering;
}

void HeroBoatController::ExitBoat(HeroController* heroController, const std::vector<Ref<AllyController>>&,
                                  BoatDockController* dock) {
    BoatVisualController* boat = boatVisual.get();
    if (dock) {
        PositionHeroAndBoat(heroController, *dock);
    } else {
        LogHelper::LogDebugError("Leaving a boat without a dock: the boat stays where it is.", this);
        // This component sits on the boat's object, so its own transform is the boat's place.
        PlaceHero(heroController, transform());
    }
    if (boat) {
        boat->SetPhysicsEnabled(false);
        // Comes after the move, so the dock is marked as taken once the boat lies there. This also
        // switches the dock's zone off.
        if (dock) dock->UpdateDockedBoat(boat);
    }
    Destroy(this);
}

void HeroBoatController::PositionHeroAndBoat(HeroController* heroController, BoatDockController& dock) {
    // Each of the two places is optional: where one is not set, the boat or the hero stays put and
    // the other is still moved.
    if (Transform* slot = dock.BoatPosition.get()) {
        Transform& boat = boatVisual ? boatVisual->transform() : transform();
        boat.SetPositionAndRotation(slot->position(), slot->rotation());
    }
    if (Transform* spot = dock.HeroPosition.get()) PlaceHero(heroController, *spot);
}

Camera* HeroBoatController::BoatCamera() const { return boatVisual ? boatVisual->BoatCamera.get() : nullptr; }

void HeroBoatController::FixedUpdate() {
    BoatVisualController* boat = boatVisual.get();
    ShipPhysics* ship = boat ? boat->ShipController.get() : nullptr;
    if (!ship) return;
    // Both axes are written before PhysicsStep, so the step works with the current input and not
    // that of the step before.
    ship->steer = BoatAxis("Horizontal", "BoatRight", "BoatLeft");
    ship->throttle = BoatAxis("Vertical", "BoatForward", "BoatBack");
    ship->PhysicsStep();
}

void HeroBoatController::OnTriggerEnter(Collider& other) {
    auto* dock = other.gameObject().GetComponent<BoatDockController>();
    if (!dock || !dock->IsDockEnabled) return;
    if (GameScene* scene = GameScene::Instance.get()) scene->UpdateCurrentBoatDock(dock);
}

void HeroBoatController::OnTriggerExit(Collider& other) {
    // Unlike entering, leaving does not ask whether the dock is free, so a dock taken in the
    // meantime is still cleared from the scene.
    if (!other.gameObject().GetComponent<BoatDockController>()) return;
    if (GameScene* scene = GameScene::Instance.get()) scene->UpdateCurrentBoatDock(nullptr);
}

}  // namespace kvl
