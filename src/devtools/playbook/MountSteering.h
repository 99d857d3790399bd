#pragma once

namespace kvl {

class GameObject;
class GameScene;

// Steers the hero's mount with the touch controls a player uses, for the scripted play and the auto-play bot
// alike: the horse by the stick ("Horizontal", "Vertical") turned by the view the horse reads it in.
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
};

}  // namespace kvl
