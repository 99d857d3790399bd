/*
 * Holds a list of characters and switches the calm ones off, on or destroys them by their distance
 * to the hero. AddCharacter filters newcomers and normalises their distances. RunUpdate drives the
 * rest: entries of destroyed characters go first, then the off-times advance, then PerformCheck
 * runs if checkTimer has just run out. DisabledTime links the last two steps: the timers fill it,
 * the check clears it at a switch and reads it to despawn.
 */
#include "characters/population/CharactersManager.h"

#include <exception>
#include <string>

#include "characters/enemy/EnemyController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharactersManager);

namespace {

using S = EnemyController::AIStatuses;

// Only characters at rest are culled: one in a fight keeps its state, near or far.
bool IsCullableStatus(S status) {
    return status == S::Idle || status == S::Wander || status == S::Pedestrian || status == S::GenericNpc ||
           status == S::RunAway;
}

bool IsGone(const CharactersManager::ManagedCharacter& entry) {
    return ZTHelper::IsSceneObjectNull(entry.Controller) || entry.Controller->IsDestroyed;
}

}  // namespace

// Zero asks for the defaults, 35 and 60; small positive values are raised to 25 and 50, and
// negative ones pass unchanged. So 28 and 36 become 28 and 50, while a despawn distance of -1
// stays -1 and means never.
void CharactersManager::AddCharacter(EnemyController& controller, float disableDistance, float despawnDistance) {
    const auto record = controller.Enemy();
    if (controller.IsAllyAny()) return;
    if (record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                   record->CharGrade == ZTConsts::CharacterGrades::miniboss))
        return;
    if (controller.SpawnProperties && controller.SpawnProperties->DisableDespawn) return;
    if (disableDistance == 0) {
        disableDistance = 35;
    } else if (disableDistance > 0 && disableDistance < 25) {
        disableDistance = 25;
        LogHelper::LogDebug(
            "WARNING! Using a disable distance lowee than minimum. Check the spawn triggers are not too small.",
            &controller.gameObject());
    }
    if (despawnDistance == 0)
        despawnDistance = 60;
    else if (despawnDistance > 0 && despawnDistance < 50)
        despawnDistance = 50;
    Characters.push_back({&controller, disableDistance, despawnDistance, 0});
}

void CharactersManager::RunUpdate() {
    try {
        // Has to come first: the steps after it read the controllers of the remaining entries.
        RemoveDestroyedCharacters();
        UpdateCharsTimers();
        if (checkTimer > 0) {
            checkTimer -= Time::deltaTime();
            if (checkTimer <= 0) {
                checkTimer = CHECK_TIME;
                PerformCheck();
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Characters Manager - Error on update: ") + e.what());
    }
}

void CharactersManager::RemoveDestroyedCharacters() {
    for (std::size_t i = Characters.size(); i-- > 0;)
        if (IsGone(Characters[i])) Characters.erase(Characters.begin() + static_cast<std::ptrdiff_t>(i));
}

void CharactersManager::UpdateCharsTimers() {
    const float dt = Time::deltaTime();
    for (ManagedCharacter& entry : Characters)
        if (entry.Controller && entry.Controller->IsDisabled) entry.DisabledTime += dt;
}

void CharactersManager::PerformCheck() {
    GameScene* scene = GameScene::Instance.get();
    Transform* hero = scene ? scene->HeroTransform() : nullptr;
    if (Characters.empty() || !hero) return;
    const Vector3 heroAt = hero->position();
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = Characters.size(); i-- > 0;) {
        ManagedCharacter& entry = Characters[i];
        if (IsGone(entry)) continue;
        EnemyController& character = *entry.Controller;
        if (!IsCullableStatus(character.aiStatus)) continue;
        const float d = Vector3::Distance(character.transform().position(), heroAt);
        // With distances 28 and 50, a character is switched off at 30, on again at 27 and
        // destroyed at 50, even if it was never switched off before. Staying at 30 for more than
        // 30 s destroys it too. With a despawn distance of -1 it just stays off until the hero
        // returns.
        const bool despawnable = entry.DespawnDistance > 0;
        bool despawn = false;
        if (despawnable && d >= entry.DespawnDistance) {
            despawn = true;
        } else if (!character.IsDisabled) {
            if (d >= entry.DisableDistance) {
                character.SetCharacterDisabled(true);
                entry.DisabledTime = 0;
            }
        } else if (d < entry.DisableDistance) {
            character.SetCharacterDisabled(false);
            entry.DisabledTime = 0;
        } else if (despawnable && entry.DisabledTime > MAX_DISABLED_TIME) {
            despawn = true;
        }
        if (despawn) {
            character.DestroySceneObject();
            // The entry reference is invalid from here on, so nothing may read it after the erase.
            Characters.erase(Characters.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace kvl
