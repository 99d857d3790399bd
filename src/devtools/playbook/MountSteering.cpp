#include "devtools/playbook/MountSteering.h"

#include <algorithm>
#include <cmath>

#include "core/context/ZTContext.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "game/quests/QuestTaskController.h"
#include "game/scene/GameScene.h"
#include "minigames/horse/HorseChaseGameScene.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/StdHorseController.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/VehicleStandardInput.h"

namespace kvl {

namespace {

// Close enough to a point to stop riding at it.
constexpr float kArrived = 0.5f;

// The gap kept to a led or fleeing car: the middle between a follow task's close and far warnings (25 and 50),
// and how much faster than that car a metre of gap off that middle makes the hero's go.
constexpr float kFollowGap = 37;
constexpr float kGapGain = 0.5f;
// The led car at its route's end: crept up on, never nearer than its close game over (15) with a margin.
constexpr float kCreepSpeed = 4;
constexpr float kCreepGap = 20;
// The steering buttons are all or nothing: held only while the goal lies off the heading by more than this.
constexpr float kSteerDeadZone = 2;
// Metres a second over the wanted speed before the brake goes on; below, the car coasts.
constexpr float kBrakeMargin = 1.5f;
// A car slower than this stands.
constexpr float kStanding = 0.3f;

using Types = ZTConsts::QuestTaskTypes;

void Hold(const char* button, bool down) {
    if (TouchInput::GetButton(button) == down) return;
    if (down)
        TouchInput::Press(button);
    else
        TouchInput::Release(button);
}

Torvan::QelVehicleController* DrivenCar(GameScene& scene) {
    HeroVehicleController* car = scene.heroVehicle.get();
    if (!car || !car->enabled() || scene.ControlsMode != ZTConsts::GameControlModes::Vehicle) return nullptr;
    return car->QelController();
}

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

ChaseVehicleController* MountSteering::ChaseOpponent(GameScene& scene) {
    QuestTaskController* task = scene.activeTaskController.get();
    if (!task || !task->EnemyVehiclePlaceholder) return nullptr;
    return task->EnemyVehiclePlaceholder->gameObject().GetComponentInChildren<ChaseVehicleController>(false);
}

float MountSteering::ChaseDrivingSpeed(GameScene& scene, float cruise) {
    const auto task = ZTContext::ActiveTask();
    ChaseVehicleController* led = ChaseOpponent(scene);
    HeroVehicleController* car = scene.heroVehicle.get();
    // A chase has no near limit, but running into the fleeing car from behind stops the hero's: it is kept at the
    // follow task's gap too.
    const bool behind = task && task->Info &&
                        (task->Info->TaskType == Types::FOLLOW_VEHICLE || task->Info->TaskType == Types::CHASE_VEHICLE);
    if (!behind || !led || !car) return cruise;
    const float gap = Vector3::Distance(car->transform().position(), led->transform().position());
    const bool standing = led->moveToWaypoints && led->moveToWaypoints->HasReachedTarget;
    if (standing) return gap > kCreepGap ? kCreepSpeed : 0.0f;
    const NavMeshAgent* agent = led->agent.get();
    const float ledSpeed = agent ? agent->velocity().magnitude() : 0.0f;
    return std::clamp(ledSpeed + kGapGain * (gap - kFollowGap), 0.0f, cruise);
}

bool MountSteering::DriveTo(GameScene& scene, Vector3 goal, float speed) {
    Torvan::QelVehicleController* car = DrivenCar(scene);
    if (!car) {
        ReleasePedals();
        return false;
    }
    const Vector3 to = car->transform().InverseTransformPoint(goal);
    const float turn = Mathf::Atan2Deg(to.x, to.z);
    Hold(Torvan::VehicleButtons::Right, turn > kSteerDeadZone);
    Hold(Torvan::VehicleButtons::Left, turn < -kSteerDeadZone);
    // Forward only: the brake at a standstill would reverse.
    const float now = car->speed();
    Hold(Torvan::VehicleButtons::Gas, now < speed);
    Hold(Torvan::VehicleButtons::Brake, now > speed + kBrakeMargin && now > kStanding);
    return true;
}

bool MountSteering::StopCar(GameScene& scene) {
    Torvan::QelVehicleController* car = DrivenCar(scene);
    if (!car) {
        ReleasePedals();
        return true;
    }
    const bool standing = std::abs(car->speed()) <= kStanding;
    Hold(Torvan::VehicleButtons::Left, false);
    Hold(Torvan::VehicleButtons::Right, false);
    Hold(Torvan::VehicleButtons::Gas, false);
    Hold(Torvan::VehicleButtons::Brake, !standing && car->speed() > 0);
    return standing;
}

void MountSteering::ReleasePedals() {
    for (const char* button : {Torvan::VehicleButtons::Gas, Torvan::VehicleButtons::Brake, Torvan::VehicleButtons::Left,
                               Torvan::VehicleButtons::Right})
        Hold(button, false);
}

void MountSteering::ReleaseStick() {
    TouchInput::SetAxis("Horizontal", 0);
    TouchInput::SetAxis("Vertical", 0);
}

}  // namespace kvl
