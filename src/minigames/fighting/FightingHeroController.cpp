/*
 * Builds the hero's fighter and turns touch buttons into its walking, blocking and punching.
 * InitHero has to come first, because Update and FixedUpdate both return while isInitialized is
 * false, and Update also waits for Activate. Update samples the buttons into the input fields and
 * starts attacks itself, while FixedUpdate reads those fields to set the block and move the body.
 * The model hangs below this object, whose own animator takes over the model's avatar.
 */
#include "minigames/fighting/FightingHeroController.h"

#include <exception>

#include "characters/looks/Char_PlayerHeroController.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/joints/Joint.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Hero.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingHeroController);

void FightingHeroController::InitHero(std::shared_ptr<kvl::Hero> hero,
                                      std::shared_ptr<const RuntimeAnimatorController> heroAnimator) {
    // Copied before the move below empties the parameter. A repeat call still replaces the record
    // in both fields but keeps the model built earlier.
    Char = hero;
    Hero = std::move(hero);
    if (isInitialized) return;
    InitVisual(std::move(heroAnimator));
    Initialize();
}

void FightingHeroController::InitVisual(std::shared_ptr<const RuntimeAnimatorController> heroAnimator) {
    if (!Hero) return;
    if (GameObject* prefab = LevelPrefabs::GetCharacterPrefab(*Hero)) {
        GameObject& model = Instantiate(*prefab, &transform());
        model.transform().set_localPosition(Vector3::zero);
        Visual = &model;
    }
    // Tests the field rather than the prefab, so a model assigned beforehand is still used when no
    // prefab is found.
    if (!Visual) {
        LogHelper::LogDebugError("The hero's fighter model cannot be found.");
        return;
    }
    Char_PlayerHeroController::SetupVisual(*this);
    CharStatsHelper::InitPolygonModel(*Hero, *Visual);
    InitBodyCollider(*Visual);
    MoveAnimatorIntoController(std::move(heroAnimator));
}

void FightingHeroController::MoveAnimatorIntoController(std::shared_ptr<const RuntimeAnimatorController> heroAnimator) {
    auto* own = gameObject().GetComponent<Animator>();
    if (own) own->set_runtimeAnimatorController(heroAnimator);
    Animator* visual = Visual ? Visual->GetComponent<Animator>() : nullptr;
    if (!visual) {
        LogHelper::LogDebugError("Visual doesn't have the Animator Controller!");
        return;
    }
    if (own) {
        // The avatar has to be read before the model's animator is destroyed below; Rebind then
        // ties this animator to the bones of the new avatar.
        own->set_avatar(visual->avatar());
        own->Rebind();
    }
    visual->set_enabled(false);
    DestroyImmediate(visual);
}

void FightingHeroController::InitRagdoll(Transform* rootBone) {
    if (!rootBone) {
        LogHelper::LogDebug("WARNING! Root bone cannot be found on character", this);
        return;
    }
    // Joints first: a joint holds on to the body it connects.
    for (Joint* joint : rootBone->gameObject().GetComponentsInChildren<Joint>(true)) DestroyImmediate(joint);
    for (Collider* collider : rootBone->gameObject().GetComponentsInChildren<Collider>(true))
        DestroyImmediate(collider);
    for (Rigidbody* body : rootBone->gameObject().GetComponentsInChildren<Rigidbody>(true)) DestroyImmediate(body);
}

std::string FightingHeroController::GetCharacterSfx(const std::string& sfxName, int variant) const {
    try {
        const std::string folder = Hero ? Hero->GetSfxFolder() : std::string();
        if (folder.empty()) return {};
        // With "hurt" and variant 3 this tries hurt3, hurt2, then hurt1; a variant below 1 tries
        // nothing and gives an empty string.
        for (int k = variant; k >= 1; --k) {
            std::string path = "Characters/" + folder + "/" + sfxName + std::to_string(k);
            // The "Sounds/Sfx/" prefix serves the lookup only; the returned path leaves it out.
            if (Resources::Exists<AudioClip>("Sounds/Sfx/" + path)) return path;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("ERROR LOADING CHAR SOUNDS: ") + e.what());
    }
    return {};
}

void FightingHeroController::Update() {
    // A paused game (time scale 0) stops the fighters: no punch may start under the pause window.
    if (!isInitialized || !isActivated || IsDead() || Time::timeScale() <= 0) return;
    // Cleared before the canAction test, so a fighter that can no longer act also drops a held
    // block at the next FixedUpdate.
    inputRight = inputLeft = inputBlockH = inputAttack1 = inputAttack2 = inputAttack3 = false;
    if (animators.empty()) {
        LogHelper::LogDebugError("ERROR: There is no animator for character.");
        return;
    }
    if (!canAction) return;
    inputRight = TouchInput::GetButton("Right");
    inputLeft = TouchInput::GetButton("Left");
    inputBlockH = TouchInput::GetButton("FBlock1");
    // Attacks react to the press alone, so holding a button does not repeat the punch, unlike
    // walking and blocking.
    inputAttack1 = TouchInput::GetButtonDown("FAttack1");
    inputAttack2 = TouchInput::GetButtonDown("FAttack2");
    inputAttack3 = TouchInput::GetButtonDown("FAttack3");
    inputVec = Vector3::zero;
    if (canMove) {
        if (inputRight)
            inputVec = Vector3(1, 0, 0);
        else if (inputLeft)
            inputVec = Vector3(-1, 0, 0);
    }
    // For simultaneous presses FAttack2 wins over FAttack3, and FAttack3 over FAttack1.
    if (inputAttack1 || inputAttack2 || inputAttack3)
        AttackMelee(inputAttack2 ? AttackTypes::PunchH : inputAttack3 ? AttackTypes::PunchX : AttackTypes::PunchL);
}

void FightingHeroController::FixedUpdate() {
    if (!isInitialized) return;
    IsBlockingH = canAction && inputBlockH;
    // Set ahead of the early return, so the animator learns of both the start and the end of a
    // block.
    animatorSetBool("BlockingH", IsBlockingH);
    currSpeed = 0;
    if (!canMove || IsBlockingH) return;
    const Vector3 direction = inputVec.magnitude() > 0.00001f ? inputVec.normalized() : Vector3::zero;
    // Scaled by the fixed step: a MoveSpeed of 2 with a 0.02 s step moves 0.04 units.
    const Vector3 next = transform().position() + direction * (MoveSpeed * Time::fixedDeltaTime());
    if (rb)
        rb->MovePosition(next);
    else
        transform().set_position(next);
    // Signed speed: negative to the left, and left at 0 while blocking or unable to move.
    currSpeed = direction.x * MoveSpeed;
}

}  // namespace kvl
