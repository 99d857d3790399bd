/*
 * Drives an ambient worker as a two-state loop. Init swaps in the work animations, records the
 * waypoint poses, mounts the tool and stops the agent; from then on Update counts the work time,
 * hands the agent a destination, and waits until little of the path is left before it turns the
 * character and starts the count again. CurrentWaypoint links the two halves: GetNextPosition sets
 * it when a walk begins, and GetCurrentRotation reads it on arrival. StopNpcBehavior undoes the
 * animation swap and the tool.
 */
#include "characters/ai/AIGenericNpc.h"

#include <exception>
#include <string>

#include "characters/enemy/EnemyController.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

// The recorded poses are not described here, as LoadWaypoints fills them at run time from the
// Waypoints list.
KVL2_DESCRIBED_FIELDS(AIGenericNpcStats, fields) {
    fields.Enum("BehaviorType", &AIGenericNpcStats::BehaviorType, EnumTraits<AIGenericNpcStats::BehaviorTypes>::entries)
        .Enum("AnimatorBehaviorType", &AIGenericNpcStats::AnimatorBehaviorType,
              EnumTraits<AIGenericNpcStats::AnimatorBehaviorTypes>::entries)
        .Enum("WaypointsSequence", &AIGenericNpcStats::WaypointsSequence,
              EnumTraits<AIGenericNpcStats::WaypointsSequences>::entries)
        .Field("MountToolPrefab", &AIGenericNpcStats::MountToolPrefab)
        .Field("ToolMountPoint", &AIGenericNpcStats::ToolMountPoint)
        .Field("Waypoints", &AIGenericNpcStats::Waypoints);
}

namespace {

constexpr float kArrivedThreshold = 0.5f;  // metres of path left that count as there
// Wide, so that a waypoint placed somewhat off the mesh still yields a point the agent can walk
// to.
constexpr float kWaypointSampleRange = 20;

// The work animation's parameters, set once the work controller has replaced the character's own: the
// routine holds the controller weakly, since the behaviour may be dropped before the frame ends.
Routine SetWorkParameters(Ref<EnemyController> controller, int behaviorType) {
    co_await WaitForEndOfFrame{};
    Animator* animator = controller ? controller->GetMainAnimator() : nullptr;
    if (!animator) co_return;
    animator->SetInteger("BehaviorType", behaviorType);
    animator->SetTrigger("BehaviorTypeUpdate");
    // Drawn in hundredths and divided as a float, so a draw of 95 gives 0.95; an integer division
    // would leave only 0 or 1.
    animator->SetFloat("WorkSpeed", ZTGameContext::Rnd.Next(80, 120) / 100.0f);
    animator->SetInteger("RandomIndex100", ZTGameContext::Rnd.Next(1, 101));
    animator->SetFloat("RandomSpeed", ZTGameContext::Rnd.Next(30, 130) / 100.0f);
}

}  // namespace

void AIGenericNpcStats::LoadWaypoints(CharBaseController& controller) {
    // Cleared first, so that loading again replaces the poses instead of appending to them.
    WaypointsPositions.clear();
    WaypointsRotations.clear();
    // A list holding nothing but empty references counts as not given, and the search under the
    // character replaces it.
    bool anyGiven = false;
    for (const auto& waypoint : Waypoints) anyGiven = anyGiven || waypoint;
    if (!anyGiven) {
        Waypoints.clear();
        for (Transform* found : SceneObjectExtensions::FindByPrefixInParent(&controller.transform(), "waypoint"))
            Waypoints.emplace_back(found);
    }
    for (const auto& waypoint : Waypoints) {
        // Skipping an empty entry in both lists keeps positions and rotations in step with each
        // other, though not with Waypoints: from {A, empty, B}, B's pose lands at index 1.
        if (!waypoint) continue;
        WaypointsPositions.push_back(waypoint->position());
        WaypointsRotations.push_back(waypoint->rotation());
    }
}

// The base Init runs on every call, the rest only once: a second pass would read the work
// controller back and store it as OriginalAnimator, losing the character's own animations.
void AIGenericNpc::Init(EnemyController& enemyController, std::shared_ptr<AIStats> aiStats,
                        std::shared_ptr<AIGenericNpcStats> npcStats) {
    AIBaseMovement::Init(enemyController, std::move(aiStats));
    if (isInitialized) return;
    // Missing settings become defaults: no tool, no work controller and no waypoints given.
    NpcStats = npcStats ? std::move(npcStats) : std::make_shared<AIGenericNpcStats>();
    npcStatus = NpcStatuses::MainAction;
    // Drawn once per character, so workers differ from each other while each keeps its own rhythm.
    MainActionTimeMax = float(ZTGameContext::Rnd.Next(5, 20));
    MainActionTimeCurrent = 0;
    if (Animator* animator = enemyController.GetMainAnimator()) {
        OriginalAnimator = animator->runtimeAnimatorController();
        // Without a work controller the character keeps its own animations.
        if (NpcStats->Animator) animator->set_runtimeAnimatorController(NpcStats->Animator);
    }
    NpcStats->LoadWaypoints(enemyController);
    MountTool();
    SetAgentActive(false);
    isInitialized = true;
}

void AIGenericNpc::SetAgentActive(bool active) {
    NavMeshAgent* agent = Agent();
    if (!agent) return;
    agent->set_isStopped(!active);
    agent->updatePosition = active;
    agent->updateRotation = active;
}

void AIGenericNpc::MountTool() {
    if (!NpcStats || !NpcStats->MountToolPrefab || !Controller) return;
    // A failed mount is logged and goes no further, so Init still stops the agent and the
    // character works empty-handed.
    try {
        if (!Controller->Visual) throw std::runtime_error("the character has no visual to hold the tool");
        std::string point = NpcStats->ToolMountPoint.empty() ? "RHand" : NpcStats->ToolMountPoint;
        ToolVisual = LevelHelper::MountTool(*Controller->Visual, Controller->mountPoints.get(), point,
                                            *NpcStats->MountToolPrefab);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, owner.get());
    }
}

Routine AIGenericNpc::InitAnimator() {
    // Without settings the type is -1, the value of None.
    return SetWorkParameters(Controller, NpcStats ? int(NpcStats->AnimatorBehaviorType) : -1);
}

// The reference is cleared after the destroy, so a second call finds no tool to remove. The agent
// and npcStatus stay as they were.
void AIGenericNpc::StopNpcBehavior() {
    if (Controller)
        if (Animator* animator = Controller->GetMainAnimator())
            animator->set_runtimeAnimatorController(OriginalAnimator);
    if (ToolVisual) Destroy(ToolVisual.get());
    ToolVisual = nullptr;
}

// Without an agent this is false, so a walk would never end.
bool AIGenericNpc::HasArrived() const {
    NavMeshAgent* agent = Agent();
    return agent && agent->remainingDistance() < kArrivedThreshold;
}

Quaternion AIGenericNpc::GetCurrentRotation() const {
    // An index outside the recorded poses falls back to the character's present rotation, which
    // makes the arrival turn do nothing.
    if (!NpcStats || CurrentWaypoint < 0 || CurrentWaypoint >= int(NpcStats->WaypointsRotations.size()))
        return owner ? owner->transform().rotation() : Quaternion::identity;
    return NpcStats->WaypointsRotations[CurrentWaypoint];
}

// Needs at least two recorded positions, which Update checks before calling; with one, the random
// branch could step past the end.
Vector3 AIGenericNpc::GetNextPosition() {
    const auto& positions = NpcStats->WaypointsPositions;
    int count = int(positions.size());
    int next = 0;
    if (NpcStats->WaypointsSequence == AIGenericNpcStats::WaypointsSequences::Sequence) {
        // The worker starts with index 0 as current, so three waypoints are visited as 1, 2, 0, 1.
        next = CurrentWaypoint + 1 >= count ? 0 : CurrentWaypoint + 1;
    } else {
        // A draw among the other indices: the current one is skipped over.
        next = ZTGameContext::Rnd.Next(0, count - 1);
        // With four waypoints and 1 current, the draws 0, 1 and 2 become 0, 2 and 3.
        if (next >= CurrentWaypoint) ++next;
    }
    // The arrival turn faces the waypoint walked to, so the index follows the walk.
    CurrentWaypoint = next;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(positions[next], hit, kWaypointSampleRange, NavMesh::AllAreas)) return hit.position;
    return positions[next];
}

void AIGenericNpc::Update() {
    if (!NpcStats || NpcStats->WaypointsPositions.size() < 2 || !Controller) return;
    if (npcStatus == NpcStatuses::MainAction) {
        MainActionTimeCurrent += Time::deltaTime();
        // The timer runs only while working, and the walk starts on the first frame that takes it
        // past the maximum.
        if (MainActionTimeCurrent <= MainActionTimeMax) return;
        SetAgentActive(true);
        SetDestination(GetNextPosition(), true);
        MainActionTimeCurrent = 0;
        Controller->AnimatorSetBool("Walking", true);
        npcStatus = NpcStatuses::Walk;
        return;
    }
    if (!HasArrived()) return;
    MainActionTimeCurrent = 0;
    SetAgentActive(false);
    // The turn comes after the agent is switched off, since an agent that still updates the
    // rotation could turn the character away again.
    Controller->transform().set_rotation(GetCurrentRotation());
    Controller->AnimatorSetBool("Walking", false);
    npcStatus = NpcStatuses::MainAction;
}

}  // namespace kvl
