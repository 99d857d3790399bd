/*
 * Answers questions about an enemy from its status and rules record, and records each positional
 * push before passing it on.
 */
#include "characters/EnemyController.h"
#include "core/RecentRecords.h"
#include "engine/object/ComponentRegistry.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnemyController);

bool EnemyController::IsInActiveStatus() const {
    switch (aiStatus) {
        case AIStatuses::Cover:
        case AIStatuses::Pursue:
        case AIStatuses::Attack:
        case AIStatuses::Fallback:
        case AIStatuses::Reposition:
        case AIStatuses::Flee:
        case AIStatuses::Spell:
        case AIStatuses::Charging:
            return true;
        // RunAway lands here although Flee counts as active; a newly added status stays inactive
        // until listed above.
        default:
            return false;
    }
}

std::string EnemyController::CacheKey() const {
    // Folder "A/B" and name "C" give "A/B/C"; without a rules record the key is empty.
    return Char ? Char->PrefabFolder + "/" + Char->PrefabName : std::string();
}

// A character without a rules record also counts as static.
bool EnemyController::IsStaticEnemy() const { return !Char || Char->GetRunSpeed() <= 0; }

void EnemyController::AddForcePositional(float x, float y, float z, float time) {
    KeepRecent(positionalForces_, PositionalForce{Vector3(x, y, z), time});
    AddForcePositional(Vector3(x, y, z), time);
}

}  // namespace kvl
