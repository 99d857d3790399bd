#pragma once

#include <string>
#include <vector>

#include "devtools/playbook/Playbook.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace kvl {

class BoatDockController;
class CharBaseController;
class FightingGameScene;
class GameObject;
class GameScene;

// Plays a location scene's playbook as a player would, through the touch controls only: after each frame it looks
// at the active task, finds that task's step and sets the virtual axes toward the step's target along a path on the
// navigation mesh, taps "Attack" at the nearest living enemy of a kill step's region, presses the answer the step
// names when a dialogue asks, and answers the exit question yes only for the step's own exit. In a fist fight it
// walks up to the opponent, holds the block while the opponent's punch comes and punches back while the opponent
// is still locked in its own attack. At the wheel it walks to the step's car, gets in, and drives by the driving
// buttons to the step's destination, keeping a follow task's gap to the led car. It decides nothing the playbook
// does not say (it is no auto-play bot): a task without a step leaves the hero standing.
class PlaybookDriver {
public:
    explicit PlaybookDriver(Playbook playbook);

    /// Looks at the scene after a frame and sets the input of the next one.
    void AfterFrame();
    /// The step of the active task, or null when the playbook has none for it (or no scene plays).
    const Playbook::Step* CurrentStep() const;
    /// The object the current step heads for (the nearest living enemy while a kill step fights), or null.
    GameObject* CurrentTarget() const { return target_.get(); }

private:
    void AnswerDialogue(GameScene& scene, const Playbook::Step* step);
    void AnswerLocationBox(GameScene& scene, const Playbook::Step* step);
    GameObject* FindTarget(const Playbook::Step& step) const;
    void Play(GameScene& scene, const Playbook::Step& step);
    void Fight(GameScene& scene, CharBaseController& hero, GameObject& enemy);
    void FistFight(FightingGameScene& scene, const Playbook::Step* step);
    void HoldFightInput(bool right, bool left, bool block);
    void WalkTo(GameScene& scene, Vector3 goal);
    void Stand();
    /// In boat control: steers by the boat buttons to a free dock and goes ashore once in its zone.
    void Sail(GameScene& scene);
    /// In horse control: rides after the horse chase's led rider while it runs, then to the step's target.
    void Ride(GameScene& scene, const Playbook::Step& step);
    /// In vehicle control: drives a vehicle step's car to its destination by the driving buttons, at the pace a
    /// follow task's gap asks; any other step stops the car and gets out.
    void Drive(GameScene& scene, const Playbook::Step& step);
    void HoldBoatButton(const std::string& name, bool down);
    void ReleaseBoatButtons();
    static std::string ExitLocationId(const GameScene& scene, const Playbook::Step& step);
    static float CameraYaw(const GameScene& scene);

    Playbook playbook_;
    Ref<GameObject> target_;
    std::vector<Vector3> corners_;  // the path being walked
    std::size_t corner_ = 0;
    Vector3 pathGoal_;
    int framesSincePath_ = 0;
    bool moving_ = false;
    bool attackQueued_ = false;  // a tap is on its way: the next frame must not tap again
    bool warnedAnswer_ = false;
    Ref<BoatDockController> dock_;                                      // where the boat is sailed to
    std::vector<std::string> held_;                                     // the boat or vehicle buttons held down
    bool fightRight_ = false, fightLeft_ = false, fightBlock_ = false;  // the fight buttons held
};

}  // namespace kvl
