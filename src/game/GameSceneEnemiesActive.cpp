/*
 * Tells whether some enemy below the scene object, not an ally and not dead, is in an active
 * status, stopping at the first match.
 */
#include "characters/EnemyController.h"
#include "engine/object/GameObject.h"
#include "game/GameScene.h"

namespace kvl {

bool GameScene::HasEnemiesActive() const {
    for (const EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false))
        if (enemy->gameObject().activeInHierarchy() && !enemy->IsAllyAny() && !enemy->IsDead() &&
            enemy->IsInActiveStatus())
            return true;
    return false;
}

}  // namespace kvl
