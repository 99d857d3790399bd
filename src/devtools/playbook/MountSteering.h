#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class ChaseVehicleController;
class GameObject;
class GameScene;

// Steers the hero's mount with the touch controls a player uses, for the scripted play and the auto-play bot
// alike: the horse by the stick ("Horizontal", "Vertical") turned by the view the horse reads it in, the car by
// the driving buttons ("VehicleGas", "VehicleBrake", "VehicleLeft", "VehicleRight").
class MountSteering {
public:
    MountSteering() = delete;

    /// What a horse chase is ridden at: the led rider while it still runs, then the goal given.
    static GameObject* HorseChaseGoal(GameScene& scene, GameObject* goal);
    /// Pushes the stick from the hero's horse toward the object; false (the stick released) without a horse in
    /// control, without a goal or once there.
    static bool RideTo(GameScene& scene, GameObject* goal);
    /// Releases the stick.
    static void ReleaseStick();

    /// The other car of the active vehicle chase or escape task (led, fleeing or pursuing), or null.
    static ChaseVehicleController* ChaseOpponent(GameScene& scene);
    /// The speed to drive the active vehicle task at, in metres a second: behind a led or fleeing car the gap to
    /// it kept inside a follow task's limits (slower while too close, faster while falling behind, at a crawl once
    /// that car stands at its route's end), else (an escape) the cruise speed given.
    static float ChaseDrivingSpeed(GameScene& scene, float cruise);
    /// Drives the hero's car toward the point at up to the speed by the driving buttons; false (the buttons
    /// released) without a car in control.
    static bool DriveTo(GameScene& scene, Vector3 goal, float speed);
    /// Stops the hero's car by the brake; true once it stands.
    static bool StopCar(GameScene& scene);
    /// Releases the driving buttons.
    static void ReleasePedals();
};

}  // namespace kvl
