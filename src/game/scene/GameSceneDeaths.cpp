// What the in-game scene does when a character or a vehicle of the location dies.

#include <exception>
#include <string>

#include "characters/base/CharBaseController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Enemy.h"
#include "scenes/audio/CharSounds.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl {

// Sends a death to the handler for the character's side. The side comes from the IsHero, IsAlly
// and IsEnemy tests and the type from a cast; both must agree for an ally or enemy, otherwise
// nothing happens.
void GameScene::NotifyCharacterDeath(CharBaseController* character, CharBaseController* attacker, bool isSpell,
                                     bool isVehicle) {
    if (!character) return;
    auto* enemy = dynamic_cast<EnemyController*>(character);
    // Returning here keeps late deaths from giving drops, task progress or a level-up after the
    // game has been decided.
    if (GameStatus != GameStatuses::Normal) {
        // Game over or leaving: nothing is granted, but a character at no health does not stay standing.
        if (auto* ally = dynamic_cast<AllyController*>(character); ally && character->IsAlly())
            ally->Kill(false, false);
        else if (enemy && character->IsEnemy())
            enemy->Kill(false, isVehicle);
        else if (character->IsHero())
            character->AnimatorSetTrigger("DeathTrigger");
        return;
    }
    if (character->IsHero()) {
        HeroKilled();
    } else if (character->IsAlly()) {
        if (auto* ally = dynamic_cast<AllyController*>(character)) AllyKilled(*ally);
    } else if (character->IsEnemy()) {
        if (enemy) EnemyKilled(*enemy, attacker, isSpell, isVehicle);
    }
}

void GameScene::HeroKilled() {
    if (heroController) heroController->AnimatorSetTrigger("DeathTrigger");
    ShowGameOver();
    if (heroController && heroController->sounds) heroController->sounds->PlayDeathSfx();
}

// The message is taken by value on purpose: the coroutine outlives the call, and a reference could
// point to a string already destroyed when it resumes after the wait.
Routine GameScene::ShowGameOverPanel(std::string message, bool allowHeroRevive) {
    // The death plays out before the game stops under the panel.
    co_await WaitForSeconds{2};
    SetGamePaused(true, true);
    PlaySfx("Game/GameOver");
    if (gameOverPanel) gameOverPanel->Show(message, allowHeroRevive);
}

// Losing the vehicle ends the game without the offer of a revive.
void GameScene::HeroVehicleKilled() { ShowGameOver("", false); }

void GameScene::AllyKilled(AllyController& ally) { ally.Kill(false, false); }

void GameScene::NotifyVehicleDestroyed(BaseVehicleController& vehicle, CharBaseController*) {
    // Once the game is decided, a second wreck must not bring up game over again.
    if (GameStatus != GameStatuses::Normal) return;
    if (dynamic_cast<HeroVehicleController*>(&vehicle)) {
        HeroVehicleKilled();
        return;
    }
    // Any other vehicle belongs to the traffic, which takes its wreck off its books.
    if (TrafficSystem* traffic = Traffic.get()) traffic->VehicleDestroyed(vehicle);
}

// Plays the enemy's death first, then credits the kill, advances tasks and leaves the drop.
void GameScene::EnemyKilled(EnemyController& enemy, CharBaseController* attacker, bool isSpell, bool isVehicle) {
    // Holding the shared pointer keeps the record alive through Kill, as the credit and the drop
    // still need it. It may be null, and then no experience is credited.
    const std::shared_ptr<Enemy> record = enemy.Enemy();
    ZTContext::LogEnemyKilled(record);
    enemy.Kill(false, isVehicle);
    // An error in crediting is logged here, so the task count and the drop below still follow.
    try {
        if (record && ZTContext::EnemyKilled(record)) HandleLevelUp();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "The kill could not be credited", this);
    }
    // A KILL_COUNT task counts any enemy, whoever killed it; other kill tasks are left to
    // CheckKillTaskCompleted.
    if (activeTaskController && activeTaskController->TaskInfo &&
        activeTaskController->TaskInfo->TaskType == ZTConsts::QuestTaskTypes::KILL_COUNT)
        IncreaseTaskQuantity(1);
    CreatePickableItem(enemy.transform().position(), enemy.ColliderRadius, ZTConsts::DropItemsSource::MonsterKill,
                       ZTConsts::BreakableTypes::Breakable, record.get(), {}, ZTConsts::ItemCardTypes::None);
    CheckKillTaskCompleted(enemy);
    // On-kill effects need a direct hit by the hero, not a spell or a vehicle. The test for a null
    // attacker matters because, without a hero, two null pointers would compare equal.
    if (attacker && attacker == heroController.get() && !isSpell && !isVehicle)
        ApplyOnEnemyKilledSpellEffects(heroController.get());
}

}  // namespace kvl
