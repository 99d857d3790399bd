#include "devtools/playbook/MountSteering.h"

#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "game/scene/GameScene.h"
#include "minigames/horse/HorseChaseGameScene.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/StdHorseController.h"

namespace kvl {

namespace {

// Close enough to a point to stop riding at it.
constexpr float kArrived = 0.5f;

}  // namespace

GameObject* MountSteering::HorseChaseGoal(GameScene& scene, GameObject* goal) {
    // Keeping up with the rider keeps the chase alive; its line ends short of the destination.
    if (auto* chase = dynamic_cast<HorseChaseGameScene*>(&scene))
        if (StdHorseController* led = chase->targetHorseController.get(); led && !led->hasArrived)
            return &led->gameObject();
    return goal;
}

bool MountSteering::RideTo(GameScene& scene, GameObject* goal) {
    HeroHorseController* horse = scene.heroHorseController.get();
    if (!goal || !horse || !horse->enabled() || scene.ControlsMode != ZTConsts::GameControlModes::Horse) {
        ReleaseStick();
        return false;
    }
    Vector3 to = goal->transform().position() - horse->transform().position();
    to.y = 0;
    if (to.magnitude() < kArrived) {
        ReleaseStick();
        return false;
    }
    // The horse turns the stick by the main camera's view (its own heading without one): undo that yaw.
    Camera* view = Camera::main();
    const float yaw = view ? view->transform().eulerAngles().y : horse->transform().eulerAngles().y;
    const float angle = (Mathf::Atan2Deg(to.x, to.z) - yaw) * Mathf::Deg2Rad;
    TouchInput::SetAxis("Horizontal", Mathf::Sin(angle));
    TouchInput::SetAxis("Vertical", Mathf::Cos(angle));
    return true;
}

void MountSteering::ReleaseStick() {
    TouchInput::SetAxis("Horizontal", 0);
    TouchInput::SetAxis("Vertical", 0);
}

}  // namespace kvl
