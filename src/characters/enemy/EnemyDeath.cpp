// The death of an AI character: the same-frame switch-off, the kill effect over the following seconds,
// the full stop of a scripted character, and the destruction of its object.
#include <exception>
#include <string>

#include "characters/base/CharHealthBar.h"
#include "characters/base/CharRagdoll.h"
#include "characters/npc/AllyController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ProjectSettings.h"
#include "game/scene/GameScene.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/audio/CharSounds.h"
#include "world/effects/DissolveEffect.h"
#include "world/effects/GameUtils.h"
#include "world/level/LevelHelperScene.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {
namespace {

// These delays are in seconds and are waited after the end of the frame in which the kill effect
// starts.
constexpr float PooledEndDelay = 3;
constexpr float MainAllyEndDelay = 2;
constexpr float TowerDissolveDelay = 0.3f;
constexpr float DissolveDelay = 3;
constexpr float DissolveLength = 1.1f;  // the object goes this long after its dissolve starts

// The cast gives null both for a missing Char and for a character that isn't an ally, so either
// counts as not being the main ally.
bool IsMainAlly(const EnemyController& character) {
    auto ally = std::dynamic_pointer_cast<kvl::Ally>(character.Char);
    return ally && ally->IsAllyMain();
}

}  // namespace

// With freezeBody the rigid body is pinned and made kinematic and combat mode is forced off;
// without it the body's physics settings are left alone. Each component is tested first, so a
// character lacking some of them can be switched off too, and a second call does no harm.
void EnemyController::SwitchOffForDeath(bool freezeBody) {
    // Status None makes ShouldUpdate fail, which stops the behaviour step before the parts it
    // works with are switched off.
    SetAIStatus(AIStatuses::None);
    SetAgentEnabled(false);
    if (freezeBody) SetCombatMode(false, true);
    if (charCollider) charCollider->set_enabled(false);
    if (freezeBody && rb) {
        rb->set_constraints(RigidbodyConstraints::FreezeAll);
        rb->set_isKinematic(true);
    }
    EnableVisualColliders(false);
    if (triggerCollider) triggerCollider->set_enabled(false);
    if (obstacle) obstacle->set_enabled(false);
}

void EnemyController::DestroyProjectilesUnder() {
    for (auto* projectile : gameObject().GetComponentsInChildren<ProjectilePhysicsController>(true))
        Destroy(projectile->gameObject());
}

// Runs in two guarded halves, so that an exception in the clean-up still lets the kill effect
// start. The main ally keeps its health bar and its HUD marker, since it is deactivated at the end
// and not destroyed; a pooled character keeps the marker.
void EnemyController::Kill(bool isDisappear, bool isKilledByVehicle) {
    const bool mainAlly = IsMainAlly(*this);
    try {
        SwitchOffForDeath(true);
        if (!mainAlly && healthBar) healthBar->RemoveFromGame();
        DestroyProjectilesUnder();
        if (Char) Char->ClearSpellsEffectsOnDeath();
        if (!mainAlly && !IsPooled) LevelHelper::DestroyHudMarker(gameObject(), false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy kill: ") + e.what(), this);
    }
    try {
        if (gameObject().activeInHierarchy())
            StartPausableCoroutine(KillEffect(isDisappear, isKilledByVehicle));
        else
            EndWithoutEffect();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy kill: ") + e.what(), this);
    }
}

// An inactive object runs no routine, so a kill effect started now would never end: the body would stay in
// the scene, invisible, counted by whoever walks the characters. It goes straight to where the effect ends.
void EnemyController::EndWithoutEffect() {
    if (IsPooled) {
        SetCharacterDisabled(true);
    } else if (IsMainAlly(*this)) {
        // The cast is unchecked and relies on the main ally being driven by an AllyController.
        if (GameScene::Instance) GameScene::Instance->DeactivateAlly(static_cast<AllyController&>(*this));
    } else {
        DestroySceneObject();
    }
}

// Has three endings, tested in this order: a pooled character is disabled, the main ally is
// deactivated, and any other dissolves and is destroyed. Each stage catches its own exceptions, so
// a failed animation or dissolve doesn't keep the routine from reaching the ending.
Routine EnemyController::KillEffect(bool isDisappear, bool isKilledByVehicle) {
    co_await WaitForEndOfFrame{};
    try {
        // Repeats the switch-off at the end of the frame, in case something was switched on again
        // after Kill, but leaves the rigid body as Kill set it.
        SwitchOffForDeath(false);
        if (!IsAlly()) {
            // The corpse changes layer so that it no longer gets in the way of others; allies keep
            // their layers.
            const char* layer = isKilledByVehicle ? "Ignore Raycast" : "IgnoreCharacterCollision";
            SceneObjectExtensions::SetLayerRecursively(&gameObject(), LayerMask::NameToLayer(layer));
        }
        if (isDisappear) {
            AnimatorSetTrigger("DisappearTrigger");
        } else {
            if (ragdoll) {
                // The animator has to stop before the ragdoll starts, or both would drive the same
                // bones.
                AnimatorSetEnabled(false);
                ragdoll->SetRagdollEnabled(true);
            } else {
                AnimatorSetTrigger("DeathTrigger");
            }
            if (sounds) sounds->PlayDeathSfx();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy kill effect: ") + e.what(), this);
    }
    if (IsPooled) {
        co_await WaitForSeconds{PooledEndDelay};
        SetCharacterDisabled(true);
        co_return;
    }
    if (IsMainAlly(*this)) {
        co_await WaitForSeconds{MainAllyEndDelay};
        if (GameScene::Instance) GameScene::Instance->DeactivateAlly(static_cast<AllyController&>(*this));
        co_return;
    }
    // With the dissolve time added, an ordinary character goes after 3 + 1.1 = 4.1 seconds and a
    // static tower after 0.3 + 1.1 = 1.4.
    co_await WaitForSeconds{IsStaticTower() ? TowerDissolveDelay : DissolveDelay};
    try {
        if (Visual) GameUtils::ApplyMobileDissolveShader(*Visual);
        if (!dissolver) dissolver = &gameObject().AddComponent<DissolveEffect>();
        dissolver->Dissolve();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy kill effect: ") + e.what(), this);
    }
    co_await WaitForSeconds{DissolveLength};
    try {
        DestroySceneObject();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy kill effect: ") + e.what(), this);
    }
}

// Ends the behaviour without killing: Char keeps its health and the object stays in the scene.
// UpdateFollow uses it for a character that has reached its scripted destination.
void EnemyController::StopCompletely() {
    try {
        SwitchOffForDeath(false);
        DestroyProjectilesUnder();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error in enemy stop completely: ") + e.what(), this);
    }
}

void EnemyController::DestroySceneObject() {
    // The flag is raised before the object goes, so that whoever still holds this controller can
    // tell.
    IsDestroyed = true;
    Destroy(gameObject());
}

}  // namespace kvl
