/*
 * Keeps the list of a character's state machines current and forwards animation calls to them. The
 * parameter setters go through Broadcast, which checks the list first, so callers need not collect
 * beforehand, and which logs exceptions instead of passing them on. Gestures and dialogue effects
 * run as routines that wait out a delay and then look again at what may have gone in the meantime.
 * One handle tracks the pending gesture, so a newer gesture or an interrupt can stop it.
 */
#include "characters/base/CharAnimatedController.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestDialogueLine.h"
#include "world/spells/SpellAnimationEventHandler.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl {

void CharAnimatedController::InitAnimators() {
    animators.clear();
    // Set even when nothing is found, so a character without state machines is not searched again
    // on each call.
    collected_ = true;
    for (Animator* animator : gameObject().GetComponentsInChildren<Animator>(true)) {
        if (!animator->enabled()) continue;
        animator->set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
        // A swing trail runs its own state machine; the character never drives it.
        if (animator->GetComponent<WeaponTrail>()) continue;
        // The order of the search decides which one is main, since the first entry is taken below.
        animators.emplace_back(animator);
    }
    if (!animators.empty()) {
        mainAnimator = animators.front();
        CheckEventHandlers(*mainAnimator);
        for (std::size_t i = 1; i < animators.size(); ++i) {
            Animator& part = *animators[i];
            // The controller goes in before Rebind, so that the part binds its own objects to the
            // controller it will run.
            part.set_runtimeAnimatorController(mainAnimator->runtimeAnimatorController());
            CheckEventHandlers(part);
            part.Rebind();
        }
    }
    // Each collection turns root motion off again; a caller that wants it on has to ask again
    // after one.
    AnimatorApplyRootMotion(false);
    // The search runs while no camera position is set; the first active object of that name wins,
    // as later hits fail the null test.
    if (!PortraitCameraPosition) {
        Transform* camera = nullptr;
        gameObject().VisitHierarchy(
            [&camera](GameObject& o) {
                if (!camera && o.name() == "PortraitCamera" && o.activeInHierarchy()) camera = &o.transform();
            },
            false);
        if (camera) PortraitCameraPosition = camera;
    }
}

void CharAnimatedController::CheckAnimators() {
    try {
        if (!collected_) {
            InitAnimators();
            return;
        }
        // One lost or disabled entry is enough to rebuild the whole list, as it may have been the
        // main one.
        for (const Ref<Animator>& animator : animators) {
            if (!animator || !animator->enabled()) {
                InitAnimators();
                return;
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error checking animators: ") + e.what(), &gameObject());
    }
}

Animator* CharAnimatedController::GetMainAnimator() {
    CheckAnimators();
    return mainAnimator.get();
}

// The one path by which the setters below reach the state machines. An exception ends the walk, so
// entries after the failing one miss that call.
template <typename F>
void CharAnimatedController::Broadcast(F&& call) {
    CheckAnimators();
    try {
        // Copied: a call may make the list collect again under the walk. Most characters have one state
        // machine, which is copied without a list.
        if (animators.size() == 1) {
            Ref<Animator> only = animators.front();
            if (only) call(*only);
            return;
        }
        std::vector<Ref<Animator>> entries = animators;
        for (const Ref<Animator>& animator : entries)
            if (animator) call(*animator);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Animtator error: ") + e.what(), &gameObject());
    }
}

void CharAnimatedController::AnimatorSetTrigger(std::string_view name) {
    Broadcast([name](Animator& a) { a.SetTrigger(name); });
}
void CharAnimatedController::AnimatorSetBool(std::string_view name, bool value) {
    Broadcast([name, value](Animator& a) { a.SetBool(name, value); });
}
void CharAnimatedController::AnimatorSetFloat(std::string_view name, float value) {
    Broadcast([name, value](Animator& a) { a.SetFloat(name, value); });
}
void CharAnimatedController::AnimatorSetInteger(std::string_view name, int value) {
    Broadcast([name, value](Animator& a) { a.SetInteger(name, value); });
}
void CharAnimatedController::AnimatorSetSpeed(float speed) {
    Broadcast([speed](Animator& a) { a.set_speed(speed); });
}
void CharAnimatedController::AnimatorPlay(std::string_view stateName) {
    Broadcast([stateName](Animator& a) { a.Play(stateName); });
}
void CharAnimatedController::AnimatorSetEnabled(bool enabled) {
    Broadcast([enabled](Animator& a) { a.set_enabled(enabled); });
}
void CharAnimatedController::AnimatorRebind() {
    Broadcast([](Animator& a) { a.Rebind(); });
}

void CharAnimatedController::AnimatorApplyRootMotion(bool apply) {
    try {
        // Works on the stored main entry without a check, because InitAnimators calls this itself.
        if (mainAnimator) mainAnimator->set_applyRootMotion(apply);
    } catch (const std::exception&) {
        // Root motion is a nicety; a failure here must not stop the caller.
    }
}

// mainAnimator outlives a collection that finds nothing enabled, which is what lets it be switched
// on again here. Enabling must come first, as InitAnimators passes over disabled entries.
void CharAnimatedController::RestoreMainAnimator() {
    if (!mainAnimator) return;
    mainAnimator->set_enabled(true);
    InitAnimators();
    AnimatorSetTrigger("ResetTrigger");
}

void CharAnimatedController::InterruptAnimation() {
    try {
        AnimatorSetTrigger("InterruptAnimation");
        if (playAnimatorStateCoroutine) {
            StopRoutine(playAnimatorStateCoroutine);
            // An emptied handle keeps a second interrupt from stopping the same routine again.
            playAnimatorStateCoroutine = {};
        }
    } catch (const std::exception&) {
        // Interrupting is best effort, as every animation call.
    }
}

void CharAnimatedController::PlayAnimatorState(std::string charGesture, float charGestureDelay) {
    // The routine replaced is stopped, so the handle always names the one gesture still pending and an
    // interrupt reaches it.
    if (playAnimatorStateCoroutine) StopRoutine(playAnimatorStateCoroutine);
    playAnimatorStateCoroutine = StartRoutine(PlayAnimatorStateRoutine(std::move(charGesture), charGestureDelay));
}

// Takes the name by value: the routine outlives the call that started it, and a reference could
// dangle after the wait.
Routine CharAnimatedController::PlayAnimatorStateRoutine(std::string charGesture, float charGestureDelay) {
    co_await WaitForSeconds{charGestureDelay};
    // The model may have changed during the delay, so the main state machine is looked up anew.
    CheckAnimators();
    try {
        if (mainAnimator) mainAnimator->CrossFadeInFixedTime(charGesture, 0.1f);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Animtator error: ") + e.what(), &gameObject());
    }
    // The gesture is no longer pending, so a later interrupt or gesture finds nothing to stop.
    playAnimatorStateCoroutine = {};
}

void CharAnimatedController::SetIdleCutscene(bool isIdle) { AnimatorSetBool("IsIdleCutscene", isIdle); }

void CharAnimatedController::CreateDialogueEffects(const QuestDialogueLine& line, CharAnimatedController& speaker) {
    // The line's values are copied into the routine, which then does not depend on the line during
    // the wait; the speaker goes in as a Ref so that its destruction can be noticed.
    StartRoutine(DialogueEffectsRoutine(line.CharParticlesDelay, line.CharParticles, line.CharParticlesPosition,
                                        Ref<CharAnimatedController>(&speaker)));
}

Routine CharAnimatedController::DialogueEffectsRoutine(float delay, std::string particles, int position,
                                                       Ref<CharAnimatedController> speaker) {
    co_await WaitForSeconds{delay};
    try {
        // The name comes from quest data; Resources takes it only as an index key.
        const std::string path = "Particles/Dialogues/" + particles;
        GameObject* prefab = Resources::Exists(path) ? Resources::Load(path) : nullptr;
        if (!prefab) {
            LogHelper::LogDebugError("Dialogue particles not found: " + path);
            co_return;
        }
        GameScene* scene = GameScene::Instance.get();
        // Parented to the scene when there is one, not to the speaker, so the effect does not
        // follow the speaker's movement.
        GameObject& effect = scene ? Instantiate(*prefab, &scene->transform()) : Instantiate(*prefab);
        ZTHelper::PrepareGenericParticles(&effect);
        if (!speaker) co_return;
        Transform& at = speaker->transform();
        // Position 1 puts the effect in front of the speaker and turns it the same way: the
        // default offset of 1 and 1 is the local point (0, 1, 1). Other values use the speaker's
        // origin and leave the rotation alone.
        if (position == 1) {
            auto [up, forward] = speaker->DialogueEffectOffset();
            effect.transform().set_rotation(at.rotation());
            effect.transform().set_position(at.TransformPoint(Vector3(0, up, forward)));
        } else {
            effect.transform().set_position(at.position());
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating dialogue particles:") + e.what());
    }
}

// Tests before adding, as each collection calls this again and would otherwise stack up handlers.
void CharAnimatedController::CheckEventHandlers(Animator& animator) {
    if (!animator.GetComponent<SpellAnimationEventHandler>())
        animator.gameObject().AddComponent<SpellAnimationEventHandler>();
}

}  // namespace kvl
