// The least of the death, pacing and agent operations that the set-up and the status machine call, until
// their own implementations take over.
#include "characters/AICombatMovement.h"
#include "characters/CharTargetController.h"
#include "characters/EnemyController.h"
#include "engine/runtime/Engine.h"

namespace kvl {

void EnemyController::InitHealthBar() {}

void EnemyController::RemoveHealthBar() {
    // The object is destroyed before the reference is cleared, since clearing first would lose the
    // way to it.
    if (healthBar) Destroy(healthBar.get());
    healthBar = nullptr;
}

void EnemyController::Kill(bool, bool) {
    SetAIStatus(AIStatuses::None);
    SetAgentEnabled(false);
}

void EnemyController::StopCompletely() {
    SetAIStatus(AIStatuses::None);
    SetAgentEnabled(false);
}

void EnemyController::DestroySceneObject() {
    IsDestroyed = true;
    Destroy(&gameObject());
}

void EnemyController::StopAgent() {
    // A missing or disabled agent is left untouched. An enabled one loses its path too, so
    // resuming it later does not continue the old route.
    if (!agent || !agent->enabled()) return;
    agent->ResetPath();
    agent->set_isStopped(true);
}

void EnemyController::ResumeAgent() {
    if (!gameObject().activeInHierarchy()) return;
    // Comes before the agent check, so a character without an agent may act again too. During
    // Attack or Spell, canAction keeps its value.
    if (aiStatus != AIStatuses::Attack && aiStatus != AIStatuses::Spell) canAction = true;
    if (!agent || !agent->enabled()) return;
    agent->set_isStopped(false);
    agent->updatePosition = true;
    agent->updateRotation = true;
}

void EnemyController::RefreshAgent() {
    if (!agent) return;
    // Switching the agent off and on is what re-attaches it; one that was disabled before the call
    // therefore ends up enabled.
    agent->set_enabled(false);
    agent->set_enabled(true);
    agent->updatePosition = true;
    agent->updateRotation = true;
}

void EnemyController::SetAgentEnabled(bool enabled) {
    if (agent) agent->set_enabled(enabled);
}

void EnemyController::EnableVisualColliders(bool) {}

void EnemyController::Attack() { attackTime = 0; }

void EnemyController::BeginAttackOrSpellStatus(bool isSpell) {
    SetAIStatus(isSpell ? AIStatuses::Spell : AIStatuses::Attack);
    // An agent that is already stopped skips StopAgent and so keeps its path.
    if (agent && agent->enabled() && !agent->isStopped()) StopAgent();
    SetMoving(false, 0);
    // Without a target the previous lookAt stays in place.
    if (attackTarget) {
        lookAt = std::make_shared<AILookAt>();
        lookAt->Init(*this, attackTarget->gameObject());
    }
}

bool EnemyController::CheckCastSpell() { return false; }

}  // namespace kvl
