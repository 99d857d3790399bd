#include "devtools/playbook/PlaybookDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/controller/KVCameraController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "devtools/autoplay/AutoModalStep.h"
#include "devtools/playbook/MountSteering.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Button.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/scene/GameScene.h"
#include "minigames/fighting/FightingEnemyController.h"
#include "minigames/fighting/FightingGameScene.h"
#include "minigames/fighting/FightingHeroController.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/widgets/StdButton.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/boats/HeroBoatController.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"
#include "world/places/GameLocation.h"

namespace kvl {

namespace {

using Actions = Playbook::Actions;

// Frames between path queries while the goal stays put: the hero drifts off a path only slowly.
constexpr int kFramesPerPath = 15;
// A goal that moved this far (a fleeing enemy) gets a new path at once.
constexpr float kGoalMoved = 1.0f;
// Close enough to a point to stop steering at it.
constexpr float kArrived = 0.2f;
// The hero runs about 7 m/s: a corner is passed once a frame's run would reach it, so that the fast auto-play
// speed does not overshoot and turn back at every corner.
constexpr float kRunSpeed = 8.0f;
// Metres a second a car is driven at where no chase sets the pace: an escape outruns its pursuer at it.
constexpr float kCruiseSpeed = 22.0f;

float FlatDistance(Vector3 a, Vector3 b) {
    a.y = 0;
    b.y = 0;
    return Vector3::Distance(a, b);
}

bool Clickable(const Button* button) { return button && button->AcceptsClick(); }

// The component of type T below the object (the object included) nearest to the point, among those on objects in
// play that the filter keeps (a component switched off still stands there and can be struck).
template <typename T, typename Keep>
T* NearestBelow(GameObject& root, Vector3 point, Keep keep) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (T* candidate : root.GetComponentsInChildren<T>(false)) {
        if (!candidate->gameObject().activeInHierarchy() || !keep(*candidate)) continue;
        const float distance = FlatDistance(candidate->transform().position(), point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

std::string LastSegment(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PlaybookDriver::PlaybookDriver(Playbook playbook) : playbook_(std::move(playbook)) {}

const Playbook::Step* PlaybookDriver::CurrentStep() const {
    std::shared_ptr<QuestStatus> quest = ZTContext::ActiveQuest();
    std::shared_ptr<QuestTaskStatus> task = ZTContext::ActiveTask();
    if (!quest || !task) return nullptr;
    return playbook_.StepOf(quest->QuestId, task->TaskSeq);
}

void PlaybookDriver::AfterFrame() {
    if (FightingGameScene* fight = FightingGameScene::Instance.get(); fight && fight->started()) {
        const Playbook::Step* step = CurrentStep();
        FistFight(*fight, step && step->action == Actions::fight ? step : nullptr);
        return;
    }
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !scene->started() || !scene->heroController) {
        Stand();
        target_ = {};
        return;
    }
    const Playbook::Step* step = CurrentStep();
    // Modal moments come first: while a box or a dialogue waits, the hero has no control anyway.
    AnswerDialogue(*scene, step);
    AnswerLocationBox(*scene, step);
    if (!step || scene->currentDialogue || scene->dialogueTaskController || !scene->IsGamePlaying() ||
        scene->locationConfirmDlg) {
        Stand();
        MountSteering::ReleasePedals();
        return;
    }
    Play(*scene, *step);
}

void PlaybookDriver::AnswerDialogue(GameScene& scene, const Playbook::Step* step) {
    DialoguesEngine* dialogue = scene.currentDialogue.get();
    if (!dialogue || !dialogue->IsWaitingForAnswer()) return;
    const auto line = static_cast<std::size_t>(dialogue->currentLineIdx);
    if (line >= dialogue->DialogueLines.size() || !dialogue->DialogueLines[line]) return;
    const auto& answers = dialogue->DialogueLines[line]->Answers;
    // Without a named answer the play takes the one the auto-play bot would.
    std::vector<std::string> offered;
    for (const auto& answer : answers) offered.push_back(answer ? answer->AnswerStoredCode : std::string());
    std::size_t choice = AutoModalStep::ChooseAnswer(offered);
    if (step && !step->answer.empty()) {
        auto named = std::find_if(answers.begin(), answers.end(), [&](const auto& answer) {
            return answer && answer->AnswerStoredCode == step->answer;
        });
        if (named != answers.end()) {
            choice = static_cast<std::size_t>(named - answers.begin());
        } else if (!warnedAnswer_) {
            // The playbook and the catalogue disagree: the bot's choice still moves the dialogue on.
            Debug::LogWarning("The dialogue offers no answer '" + step->answer + "': the playbook takes the bot's");
            warnedAnswer_ = true;
        }
    }
    if (choice < dialogue->btnAnswers.size() && Clickable(dialogue->btnAnswers[choice].get()))
        UITest::Click(*dialogue->btnAnswers[choice]);
}

void PlaybookDriver::AnswerLocationBox(GameScene& scene, const Playbook::Step* step) {
    ConfirmDialog* box = scene.locationConfirmDlg.get();
    if (!box || !box->IsOpen()) return;
    // Yes only to the step's own exit: any other exit the hero touches on the way is declined.
    const bool yes = step && step->action == Actions::exit && scene.enteringLocationId == ExitLocationId(scene, *step);
    StdButton* button = (yes ? box->btnConfirm : box->btnCancel).get();
    if (button && Clickable(button->BtnEnabled.get())) UITest::Click(*button->BtnEnabled);
}

std::string PlaybookDriver::ExitLocationId(const GameScene& scene, const Playbook::Step& step) {
    // Exit objects are named by the neighbour's id; the base of the first eras gives way to the later base
    // once the modern era is open, and the box then names that one.
    std::string id = LastSegment(step.target);
    if (id == "UWORLD_BASE" && scene.enteringLocationId == "UWORLD_BASE2") return "UWORLD_BASE2";
    return id;
}

GameObject* PlaybookDriver::FindTarget(const Playbook::Step& step) const {
    // Anchored at a root object: the targets are written from the scene's root object.
    return step.target.empty() ? nullptr : GameObject::Find("/" + step.target);
}

void PlaybookDriver::Play(GameScene& scene, const Playbook::Step& step) {
    // Afloat, whatever the step: the boat task is done on boarding, and the hero goes ashore at a dock first.
    if (scene.ControlsMode == ZTConsts::GameControlModes::Boat) {
        Sail(scene);
        return;
    }
    dock_ = nullptr;
    ReleaseBoatButtons();
    // In the saddle, whatever the step: a horse chase is ridden after its led rider to the step's target.
    if (scene.ControlsMode == ZTConsts::GameControlModes::Horse) {
        Ride(scene, step);
        return;
    }
    // At the wheel: a vehicle step is driven to its target; any other step stops the car and gets out.
    if (scene.ControlsMode == ZTConsts::GameControlModes::Vehicle) {
        Drive(scene, step);
        return;
    }
    MountSteering::ReleasePedals();
    GameObject* object = FindTarget(step);
    HeroController& hero = *scene.heroController;
    const Vector3 from = hero.transform().position();
    if (!object) {
        // The target is not (yet) in play, e.g. while the task's objects are hidden.
        target_ = {};
        Stand();
        return;
    }
    switch (step.action) {
        case Actions::walk:
            target_ = object;
            WalkTo(scene, object->transform().position());
            return;
        case Actions::talk:
        case Actions::rescue: {
            Transform* trigger = object->transform().Find("SpeakTrigger");
            GameObject& goal = trigger ? trigger->gameObject() : *object;
            target_ = &goal;
            WalkTo(scene, goal.transform().position());
            return;
        }
        case Actions::pick: {
            // A pickup the hero cannot touch (the quest flow removes it) or one already taken is no goal.
            auto* pickable = NearestBelow<PickableObject>(
                *object, from, [](const PickableObject& p) { return !p.IsManuallyControlled && !p.IsRemoved; });
            target_ = pickable ? &pickable->gameObject() : nullptr;
            if (pickable)
                WalkTo(scene, pickable->transform().position());
            else
                Stand();
            return;
        }
        case Actions::kill: {
            auto* enemy = NearestBelow<EnemyController>(*object, from,
                                                        [](const EnemyController& e) { return e.Char && !e.IsDead(); });
            if (enemy) {
                target_ = &enemy->gameObject();
                Fight(scene, hero, enemy->gameObject());
            } else {
                // Into the region: its spawn trigger brings the enemies.
                target_ = object;
                WalkTo(scene, object->transform().position());
            }
            return;
        }
        case Actions::destroy: {
            auto* destroyable =
                NearestBelow<DestroyableObject>(*object, from, [](const DestroyableObject&) { return true; });
            target_ = destroyable ? &destroyable->gameObject() : nullptr;
            if (destroyable)
                Fight(scene, hero, destroyable->gameObject());
            else
                Stand();
            return;
        }
        case Actions::exit: {
            auto* location = object->GetComponent<GameLocation>();
            GameObject* area = location && location->Exit ? location->Exit.get() : object;
            target_ = area;
            WalkTo(scene, area->transform().position());
            return;
        }
        case Actions::boat: {
            target_ = object;
            auto* boat = object->GetComponent<BoatVisualController>();
            if (!boat) {
                Stand();
            } else if (scene.currentTargetBoat.get() == boat) {
                // Offered: board it.
                Stand();
                if (scene.IsInputEnabled) TouchInput::Tap("EnterExitVehicle");
            } else {
                WalkTo(scene, boat->transform().position());
            }
            return;
        }
        case Actions::vehicle: {
            // On foot: to the parked car the step names, and in once it is offered. A chase step's target is
            // its destination: the task seats the hero in its car itself.
            target_ = object;
            auto* parked = object->GetComponent<StaticVehicleController>();
            BaseVehicleController* car = parked ? parked->Controller.get() : nullptr;
            if (!car) {
                Stand();
            } else if (scene.currentTargetVehicle.get() == car) {
                Stand();
                if (scene.IsInputEnabled) TouchInput::Tap("EnterExitVehicle");
            } else {
                WalkTo(scene, car->transform().position());
            }
            return;
        }
        case Actions::wait:
        case Actions::horse:
        case Actions::fight:
            // Fist fights play in scenes of their own kind, and a horse is ridden once in the saddle; on foot the
            // driver waits here.
            target_ = object;
            Stand();
            return;
    }
}

void PlaybookDriver::Fight(GameScene& scene, CharBaseController& hero, GameObject& enemy) {
    const Vector3 at = enemy.transform().position();
    const float distance = FlatDistance(hero.transform().position(), at);
    // Steering on toward the enemy keeps the hero facing it, which the swing's cone needs.
    WalkTo(scene, at);
    if (distance <= hero.GetMeleeAttackDistance() && hero.IsCanAction() && !attackQueued_) {
        TouchInput::Tap("Attack");
        attackQueued_ = true;
    } else {
        attackQueued_ = false;
    }
}

void PlaybookDriver::FistFight(FightingGameScene& scene, const Playbook::Step* step) {
    FightingHeroController* hero = scene.heroController.get();
    FightingEnemyController* enemy = scene.enemyController.get();
    if (!step || !hero || !enemy || scene.GameStatus != FightingGameScene::GameStatuses::Normal || !hero->isActivated ||
        hero->IsDead() || enemy->IsDead()) {
        HoldFightInput(false, false, false);
        target_ = {};
        return;
    }
    target_ = &enemy->gameObject();
    // Inside its own punch the hero takes no input.
    if (!hero->canAction) {
        HoldFightInput(false, false, false);
        attackQueued_ = false;
        return;
    }
    if (enemy->IsAttacking) {
        // Its punch has met the block: it stays locked longer than the same punch of the hero takes to land.
        if (enemy->IsAttackBlocked && !attackQueued_) {
            HoldFightInput(false, false, false);
            const auto type = enemy->AttackType;
            TouchInput::Tap(type == ZTConsts::Fighting::AttackTypes::PunchH   ? "FAttack2"
                            : type == ZTConsts::Fighting::AttackTypes::PunchX ? "FAttack3"
                                                                              : "FAttack1");
            attackQueued_ = true;
        } else if (!attackQueued_) {
            HoldFightInput(false, false, true);
        }
        return;
    }
    attackQueued_ = false;
    const float heroX = hero->transform().position().x;
    const float enemyX = enemy->transform().position().x;
    const float gap = std::abs(enemyX - heroX) - hero->ColliderRadius() - enemy->ColliderRadius();
    // Close enough for the opponent to fight back, never so close as to walk past it.
    const bool approach = gap > FightingEnemyController::DefaultVeryCloseDistance * 0.8f;
    HoldFightInput(approach && enemyX > heroX, approach && enemyX < heroX, false);
}

void PlaybookDriver::HoldFightInput(bool right, bool left, bool block) {
    auto hold = [](bool want, bool& held, const char* name) {
        if (want == held) return;
        if (want)
            TouchInput::Press(name);
        else
            TouchInput::Release(name);
        held = want;
    };
    hold(right, fightRight_, "Right");
    hold(left, fightLeft_, "Left");
    hold(block, fightBlock_, "FBlock1");
}

void PlaybookDriver::WalkTo(GameScene& scene, Vector3 goal) {
    const Vector3 from = scene.heroController->transform().position();
    if (corners_.empty() || framesSincePath_ >= kFramesPerPath || FlatDistance(goal, pathGoal_) > kGoalMoved) {
        NavMeshPath path;
        // Off the mesh (or without one) the hero heads straight for the goal.
        if (NavMesh::CalculatePath(from, goal, NavMesh::AllAreas, path) && !path.corners().empty())
            corners_ = path.corners();
        else
            corners_ = {goal};
        corner_ = 0;
        pathGoal_ = goal;
        framesSincePath_ = 0;
    }
    ++framesSincePath_;
    const float reach = std::max(0.5f, kRunSpeed * Time::deltaTime());
    while (corner_ + 1 < corners_.size() && FlatDistance(from, corners_[corner_]) < reach) ++corner_;
    Vector3 toCorner = corners_[corner_] - from;
    toCorner.y = 0;
    if (corner_ + 1 == corners_.size() && toCorner.magnitude() < kArrived) {
        Stand();
        return;
    }
    // The hero turns the stick by the camera's yaw: undo it, so that the stick points at the corner.
    const float yaw = (Mathf::Atan2Deg(toCorner.x, toCorner.z) - CameraYaw(scene)) * Mathf::Deg2Rad;
    TouchInput::SetAxis("Horizontal", Mathf::Sin(yaw));
    TouchInput::SetAxis("Vertical", Mathf::Cos(yaw));
    moving_ = true;
}

void PlaybookDriver::Ride(GameScene& scene, const Playbook::Step& step) {
    GameObject* goal = MountSteering::HorseChaseGoal(scene, step.action == Actions::horse ? FindTarget(step) : nullptr);
    target_ = goal;
    moving_ = MountSteering::RideTo(scene, goal);
}

void PlaybookDriver::Drive(GameScene& scene, const Playbook::Step& step) {
    Stand();
    GameObject* goal = step.action == Actions::vehicle ? FindTarget(step) : nullptr;
    if (goal && goal->GetComponent<StaticVehicleController>()) {
        // In the car the step enters: its task is done on entering, and the chase after it drives on from here.
        target_ = goal;
        MountSteering::StopCar(scene);
        return;
    }
    if (!goal) {
        // Out of the car for a step on foot: stopped first, then the exit button. A vehicle step whose target is
        // hidden for a moment waits at the wheel: its task keeps the hero in the car.
        target_ = {};
        if (MountSteering::StopCar(scene) && step.action != Actions::vehicle && scene.IsInputEnabled)
            TouchInput::Tap("EnterExitVehicle");
        return;
    }
    target_ = goal;
    MountSteering::DriveTo(scene, goal->transform().position(), MountSteering::ChaseDrivingSpeed(scene, kCruiseSpeed));
}

void PlaybookDriver::Sail(GameScene& scene) {
    Stand();
    HeroBoatController* steering = scene.heroBoat.get();
    BoatVisualController* boat = steering ? steering->boatVisual.get() : nullptr;
    if (!boat) return;
    if (!dock_) {
        // Once per voyage: a free dock other than the one the boat left, else that one.
        for (BoatDockController* dock : scene.gameObject().GetComponentsInChildren<BoatDockController>(false)) {
            if (!dock->IsDockEnabled) continue;
            if (!dock_ || dock_.get() == boat->CurrentDock.get()) dock_ = dock;
        }
        if (!dock_) return;
    }
    target_ = &dock_->gameObject();
    if (scene.currentBoatDock.get() == dock_.get()) {
        ReleaseBoatButtons();
        if (scene.IsInputEnabled) TouchInput::Tap("EnterExitVehicle");
        return;
    }
    Transform* slot = dock_->BoatPosition ? dock_->BoatPosition.get() : &dock_->transform();
    const Vector3 to = slot->position() - boat->transform().position();
    float turn = Mathf::Atan2Deg(to.x, to.z) - boat->transform().eulerAngles().y;
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    HoldBoatButton("BoatRight", turn > 8);
    HoldBoatButton("BoatLeft", turn < -8);
    HoldBoatButton("BoatForward", std::abs(turn) < 70);
}

void PlaybookDriver::HoldBoatButton(const std::string& name, bool down) {
    auto held = std::find(held_.begin(), held_.end(), name);
    if (down && held == held_.end()) {
        TouchInput::Press(name);
        held_.push_back(name);
    } else if (!down && held != held_.end()) {
        TouchInput::Release(name);
        held_.erase(held);
    }
}

void PlaybookDriver::ReleaseBoatButtons() {
    for (const std::string& name : held_) TouchInput::Release(name);
    held_.clear();
}

void PlaybookDriver::Stand() {
    corners_.clear();
    attackQueued_ = false;
    if (!moving_) return;
    TouchInput::SetAxis("Horizontal", 0);
    TouchInput::SetAxis("Vertical", 0);
    moving_ = false;
}

float PlaybookDriver::CameraYaw(const GameScene& scene) {
    if (scene.gameCamera) return scene.gameCamera->Yaw();
    Camera* main = Camera::main();
    return main ? main->transform().eulerAngles().y : 0.0f;
}

}  // namespace kvl
