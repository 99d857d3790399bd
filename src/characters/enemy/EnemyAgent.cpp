// How an AI character moves: its navigation agent, stopped and resumed around attacks and stuns, the
// physics mode a vehicle's push needs, and the scripted moves of a knock-back, a rise and a taunt.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIGenericNpc.h"
#include "characters/ai/AIWanderMovement.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharRagdoll.h"
#include "characters/enemy/EnemyController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/tween/Tween.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/Ally.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/audio/CharSounds.h"

namespace kvl {
namespace {

// The least depth a rising character starts at, used when it has no active renderer or only very
// flat ones.
constexpr float MinRiseDepth = 0.4f;

}  // namespace

// Falls back to a component lookup while the agent reference is not set, as before InitCharacter.
// The result can be null, so callers check it.
NavMeshAgent* EnemyController::NavAgent() const {
    if (agent) return agent.get();
    return GetComponent<NavMeshAgent>();
}

// The handle is kept in m_Coroutines and also returned, so that a caller such as
// CancelCurrentAttack can stop this one routine.
RoutineHandle EnemyController::StartPausable(Routine routine) {
    RoutineHandle handle = StartRoutine(std::move(routine));
    m_Coroutines.emplace_back(handle);
    ClearOld();
    return handle;
}

// Turns the character from a moving agent into a standing obstacle. The agent component stays
// enabled but no longer drives the transform; ResumeAgent is the way back.
void EnemyController::StopAgent() {
    try {
        // A resume still waiting for its frame ends would otherwise set the agent moving again
        // just after this stop.
        if (resumeAgentCoroutine) StopRoutine(resumeAgentCoroutine);
        resumeAgentCoroutine = {};
        NavMeshAgent* navAgent = NavAgent();
        if (navAgent && navAgent->enabled()) {
            navAgent->ResetPath();
            navAgent->set_isStopped(true);
            navAgent->updatePosition = false;
            navAgent->updateRotation = false;
        }
        if (obstacle && !obstacle->enabled()) obstacle->set_enabled(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when stop enemy agent: ") + e.what(), this);
    }
}

// An inactive object starts no resume and keeps its stopped agent.
void EnemyController::ResumeAgent() {
    if (!gameObject().activeInHierarchy()) return;
    resumeAgentCoroutine = StartRoutine(ResumeAgentCoroutine());
}

// Undoes StopAgent in the reverse order: the obstacle goes first, then the agent is placed and
// released. StopAgent can cancel it during either wait.
Routine EnemyController::ResumeAgentCoroutine() {
    if (obstacle && obstacle->enabled()) obstacle->set_enabled(false);
    // Two frame ends: the hole the obstacle carved is gone before the agent is placed on the mesh again.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    // During an attack or a spell the lock in LockMovementAndAttack decides when the character may
    // act again, so the flag is left to it.
    if (aiStatus != AIStatuses::Attack && aiStatus != AIStatuses::Spell) canAction = true;
    try {
        NavMeshAgent* navAgent = NavAgent();
        if (navAgent && navAgent->enabled()) {
            // Switching the agent off and on makes it attach to the mesh anew at the character's
            // present position. An agent that was disabled stays disabled.
            navAgent->set_enabled(false);
            navAgent->set_enabled(true);
            navAgent->set_isStopped(false);
            navAgent->updatePosition = true;
            navAgent->updateRotation = true;
            navAgent->ResetPath();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when resume enemy agent: ") + e.what(), this);
    }
    try {
        // The generic NPC's animator set-up is run again after each resume, in its own try block
        // so that a failed agent reset does not prevent it.
        if (aiStatus == AIStatuses::GenericNpc && genericNpc) StartRoutine(genericNpc->InitAnimator());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when resume generic npc: ") + e.what(), this);
    }
    resumeAgentCoroutine = {};
}

// The immediate counterpart of ResumeAgent: no frame ends are awaited, and an agent that was
// disabled is switched on as well.
void EnemyController::RefreshAgent() {
    try {
        if (NavMeshAgent* navAgent = NavAgent()) {
            navAgent->set_enabled(false);
            navAgent->set_enabled(true);
            navAgent->updatePosition = true;
            navAgent->updateRotation = true;
            // A path can be reset only on an active agent, so an object inactive in the hierarchy
            // skips this step.
            if (navAgent->gameObject().activeInHierarchy() && navAgent->enabled()) navAgent->ResetPath();
        }
        if (obstacle) obstacle->set_enabled(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error refresh agent: ") + e.what(), this);
    }
}

// For other characters the whole agent component is switched; a main ally's agent merely stops or
// starts writing position and rotation to the transform.
void EnemyController::SetAgentEnabled(bool enabled) {
    NavMeshAgent* navAgent = NavAgent();
    if (!navAgent) return;
    auto ally = std::dynamic_pointer_cast<kvl::Ally>(Char);
    if (ally && ally->IsAllyMain()) {
        // A main ally comes back through revival, which expects its agent still attached to the mesh.
        navAgent->updatePosition = enabled;
        navAgent->updateRotation = enabled;
    } else {
        navAgent->set_enabled(enabled);
    }
}

void EnemyController::SetPhysicsEnabled(bool enablePhysics, float delay) {
    (void)delay;  // the vehicle passes one; the switch has always been immediate
    // A sleeping, dead or ragdolled character keeps its present mode, and physicsEnabled is not
    // changed either.
    if (aiStatus == AIStatuses::None || IsDead() || (ragdoll && ragdoll->IsRagdollEnabled)) return;
    try {
        NavMeshAgent* navAgent = NavAgent();
        physicsEnabled = enablePhysics;
        // Agent and physics must not both move the body, so one is switched off as the other comes
        // on. Under physics the rotation stays frozen, which keeps the character from tipping
        // over; leaving it freezes everything again.
        if (navAgent) navAgent->set_enabled(!enablePhysics);
        if (rb) {
            rb->set_isKinematic(!enablePhysics);
            rb->set_constraints(enablePhysics ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::FreezeAll);
        }
        if (enablePhysics) SetMoving(false, 0);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(
            std::string("Error setting physics enabled (") + (enablePhysics ? "True" : "False") + ") " + e.what(),
            this);
    }
}

// Covers the colliders on the visual object itself and the one box on the named child. Colliders
// on other children are not touched.
void EnemyController::EnableVisualColliders(bool enabled) {
    if (!Visual) return;
    for (Collider* collider : Visual->GetComponents<Collider>()) collider->set_enabled(enabled);
    Transform* ignoring = SceneObjectExtensions::FindChildRecursive(&Visual->transform(), "BoxColliderIgnoreLayer");
    if (!ignoring) return;
    if (auto* box = ignoring->gameObject().GetComponent<BoxCollider>()) box->set_enabled(enabled);
}

void EnemyController::CheckStunned() {
    // A tower must not reach ResumeAgent below, which would take away the obstacle it stands as.
    if (IsStaticTower() || IsDead() || aiStatus == AIStatuses::None) return;
    // The base check runs first because the stun state read next depends on it.
    CharBaseController::CheckStunned();
    if (IsStunned())
        StopAgent();
    else
        ResumeAgent();
}

void EnemyController::UpdateSpeedFactor() {
    if (IsDead() || aiStatus == AIStatuses::None || !Char) return;
    // The shared Stats are refreshed before the behaviours are told, so they can take their new
    // speed from up-to-date values.
    if (Stats) Stats->UpdateSpeedStats(*Char);
    AnimatorSetFloat("MoveSpeedFactor", Char->GetMoveSpeedFactor(true));
    // Flee, fallback, charge and run-away keep the speed they began with until they end.
    if (follow) follow->UpdateSpeedFactor();
    if (wander) wander->UpdateSpeedFactor();
    if (cover) cover->UpdateSpeedFactor();
    if (pursue) pursue->UpdateSpeedFactor();
    if (pedestrian) pedestrian->UpdateSpeedFactor();
    if (genericNpc) genericNpc->UpdateSpeedFactor();
}

// The sum of the absolute components, not the length of the vector: a velocity of (3, 0, 4) gives
// 7, not 5. Thresholds compared with it have to allow for that.
float EnemyController::GetCurrentVelocity() const {
    NavMeshAgent* navAgent = NavAgent();
    if (!navAgent) return 0;
    Vector3 v = navAgent->velocity();
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

// Aims the push at the mesh point nearest its end. A character at x 10 pushed by 5, with the mesh
// point found at x 13, moves by 3. If no point is found, the displacement is used as given.
void EnemyController::AddForcePositional(Vector3 displacement, float time) {
    try {
        Vector3 position = transform().position();
        NavMeshHit hit;
        if (NavMesh::SamplePosition(position + displacement, hit, KnockBackMeshSearch, NavMesh::AllAreas)) {
            displacement.x = hit.position.x - position.x;
            displacement.z = hit.position.z - position.z;
        }
        // The push never lifts nor sinks the character: the agent keeps it on the ground.
        Tween::MoveBy(transform(), Vector3(displacement.x, 0, displacement.z), time).SetEase(Ease::OutQuint);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

// Sinks the character by the largest vertical half-extent among its active renderers, then tweens
// it up by the same amount, so it ends at the height it had. With extents of 0.9 and 0.2 the depth
// is 0.9.
void EnemyController::SpawnFromTheGround(float time) {
    try {
        if (animations) animations->InitTargetSpeeds(*this);
        float depth = MinRiseDepth;
        for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(false))
            depth = std::max(depth, renderer->bounds().extents.y);
        transform().set_position(transform().position() - Vector3(0, depth, 0));
        Tween::MoveBy(transform(), Vector3(0, depth, 0), time).SetEase(Ease::OutElastic);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

void EnemyController::Taunt(float delay) {
    // A character without a taunt sound does not play the taunt animation either.
    if (!sounds || !sounds->HasTauntSfx()) return;
    StartRoutine(TauntRoutine(delay));
}

Routine EnemyController::TauntRoutine(float delay) {
    co_await WaitForSeconds{delay};
    try {
        AnimatorSetTrigger("TauntTrigger");
        // The sounds are checked again because the delay has passed since Taunt looked at them.
        if (sounds) sounds->PlayTauntSfx();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

void EnemyController::OnTriggerEnter(Collider& other) {
    // Trigger contacts matter to the pedestrian behaviour alone; other characters ignore them
    // here.
    if (!pedestrian) return;
    try {
        pedestrian->OnTriggerEnter(other);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(e.what(), this);
    }
}

}  // namespace kvl
