// The least of the status machine and target choice that pacing, death and the agent call; the status
// machine completes these same operations in place.
#include <exception>

#include "characters/AIUtils.h"
#include "characters/CharTargetController.h"
#include "characters/EnemyController.h"
#include "engine/object/GameObject.h"
#include "rules/AIStats.h"

namespace kvl {

void EnemyController::SetAIStatus(AIStatuses status) {
    if (status == aiStatus) return;
    aiStatus = status;
    if (status != AIStatuses::Attack && IsCombatMode) SetCombatMode(false, true);
}

bool EnemyController::IsTargetDead() const {
    try {
        if (!attackTarget || attackTarget->IsDestroyed() || attackTarget->IsDead()) return true;
        GameObject* object = attackTarget->gameObject();
        return !object || !object->activeInHierarchy();
    } catch (const std::exception&) {
        return true;
    }
}

std::shared_ptr<CharTargetController> EnemyController::GetTargetInRange(bool isCalculatingTarget, bool isCharging) {
    if (!Stats) return nullptr;
    const float radius = isCharging            ? 2.5f * Stats->WakeDistance
                         : isCalculatingTarget ? Stats->FindTargetDistance
                                               : Stats->WakeDistance;
    auto found =
        AIUtils::GetCharactersInRange(transform(), Stats->ViewPivotOffset, radius, AttackTargetMask(), false, true);
    auto best = CalculateBestTarget(found, false);
    return best ? best->Controller : nullptr;
}

std::shared_ptr<AITarget> EnemyController::CalculateBestTarget(
    const std::vector<std::shared_ptr<CharTargetController>>& targets, bool isBySight) {
    (void)isBySight;
    for (const auto& target : targets)
        if (target) return std::make_shared<AITarget>(target);
    return nullptr;
}

void EnemyController::SetCharacterDisabled(bool disabled) {
    if (IsDisabled == disabled) return;
    IsDisabled = disabled;
    gameObject().SetActive(!disabled);
}

}  // namespace kvl
