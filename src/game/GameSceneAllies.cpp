// The scene's side of the fight: enemies waking bring the hero's hired allies in, and allies with nothing
// to fight leave again.
#include <algorithm>
#include <exception>

#include "characters/AllyController.h"
#include "characters/EnemyController.h"
#include "core/LogHelper.h"
#include "core/ZTContext.h"
#include "engine/navigation/NavMesh.h"
#include "game/GameScene.h"

namespace kvl {

// Wakes the allies only for a controller whose character has the Enemy type; one with no
// character, or with another type, brings nobody in.
void GameScene::EnemyActivated(EnemyController& enemy) {
    if (enemy.Char && enemy.Char->CharType() == ZTConsts::CharTypes::Enemy) ActivateAllies();
}

bool GameScene::HasEnemiesActive() const {
    for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false))
        if (enemy->gameObject().activeInHierarchy() && !enemy->IsAllyAny() && enemy->IsPlaying() &&
            enemy->IsInActiveStatus())
            return true;
    return false;
}

// May run once per waking enemy in the same fight, so an ally whose IsActiveInGame is already set
// is skipped rather than placed beside the hero again.
void GameScene::ActivateAllies() {
    if (IsBaseLocation() || GameStatus != GameStatuses::Normal || ControlsMode != ZTConsts::GameControlModes::Character)
        return;
    try {
        bool activated = false;
        // The position in allyControllers is passed on as the index and picks the ally's side and
        // effect; an empty entry is skipped but still uses up its index.
        for (size_t i = 0; i < allyControllers.size(); ++i) {
            AllyController* controller = allyControllers[i].get();
            auto ally = controller ? controller->Ally() : nullptr;
            if (!ally || !ally->IsAllyMain() || !ally->IsPlaying() || ally->IsActiveInGame) continue;
            ActivateAlly(*controller, static_cast<int>(i));
            activated = true;
        }
        // Played once after the loop, however many allies came in.
        if (activated) PlaySfx("Game/ChangeHollow");
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::ActivateAlly(AllyController& ally, int index) {
    if (IsBaseLocation()) return;
    try {
        if (auto record = ally.Ally()) record->SetActiveInGame(true);
        ally.Activate(heroController.get(), true);
        if (heroController) {
            Transform& hero = heroController->transform();
            // The offset is in the hero's local space: index 0 goes behind to the left, any other
            // index behind to the right. With an unscaled hero at (10, 0, 10) facing along z,
            // index 0 gives (8.5, 0, 8.5) and index 1 gives (11.5, 0, 8.5).
            Vector3 place = hero.TransformPoint(Vector3(index == 0 ? -1.5f : 1.5f, 0, -1.5f));
            NavMeshHit hit;
            // When no walkable point lies within 20 units, the raw offset point is kept.
            if (NavMesh::SamplePosition(place, hit, 20, ZTContext::NavMeshAreas::AllAreas)) place = hit.position;
            ally.transform().SetPositionAndRotation(place, hero.rotation());
        }
        // Follows the move, so that the agent is refreshed at the final position.
        ally.RefreshAgent();
        if (Pool)
            if (GameObject* effect = Pool->GetGeneralEffect("Particles/Hero/AllyAppear", index))
                effect->transform().set_position(ally.transform().position());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::DeactivateAlly(AllyController& ally) {
    if (IsBaseLocation()) return;
    try {
        if (auto record = ally.Ally()) record->SetActiveInGame(false);
        auto it = std::find_if(allyControllers.begin(), allyControllers.end(),
                               [&ally](const Ref<AllyController>& entry) { return entry.get() == &ally; });
        // An ally missing from the list still has its record switched off above, but without an
        // index it gets no effect.
        if (it != allyControllers.end() && Pool) {
            int index = static_cast<int>(it - allyControllers.begin());
            if (GameObject* effect = Pool->GetGeneralEffect("Particles/Hero/AllyDisappear", index))
                effect->transform().set_position(ally.transform().position());
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
