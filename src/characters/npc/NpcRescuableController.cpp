/*
 * Waits for a hero to enter the talk zone, reports the rescue to the scene and then sends the
 * character on its way. Initialize hangs the handler on the talk zone; OnRescue, guarded by
 * IsRescued, picks the ending: conversion to an ally, a run to the escape point or, when the scene
 * started a story, nothing until AnimateAndRemove is called. The endings are coroutines, so a
 * removal asked for while the object is inactive is parked in pendingRemoval_ and started from
 * OnEnable.
 */
#include "characters/npc/NpcRescuableController.h"

#include <exception>
#include <string>

#include "characters/hero/HeroController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/Engine.h"
#include "game/scene/GameScene.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

void NpcRescuableController::Initialize() {
    // Tested before the base call, because the base sets this flag itself; tested after it, the
    // rest would be skipped.
    if (isInitialized) return;
    NpcSimpleController::Initialize();
    agent = GetComponent<NavMeshAgent>();
    // The agent stays off until DoAnimateAndRemove enables it for the escape run.
    if (agent)
        agent->set_enabled(false);
    else
        LogHelper::LogDebug("MISSING agent IN NpcRescuableController!!!", &gameObject());
    if (!SpeakTrigger) {
        LogHelper::LogDebug("MISSING SpeakTrigger IN NpcRescuableController!!!", &gameObject());
        return;
    }
    auto& region = SpeakTrigger->gameObject().AddComponent<RegionTriggerController>();
    region.SetMask(ZTContext::Layers::HeroMask);
    region.TriggerEnterered += [self = Ref<NpcRescuableController>(this)](GameObject&, Collider& other) {
        return self && self->OnRescue(other);
    };
}

bool NpcRescuableController::OnRescue(Collider& other) {
    auto* hero = other.gameObject().GetComponent<HeroController>();
    if (!hero || IsRescued) return false;
    try {
        GameScene* scene = GameScene::Instance.get();
        // Also false without a scene, so the character then leaves at once. If the scene throws,
        // IsRescued stays false and the marker and talk zone remain.
        const bool storyStarted = scene && scene->RescuableNpcRescued(*this, *hero);
        IsRescued = true;
        LevelHelper::DestroyHudMarker(gameObject());
        if (SpeakTrigger) SpeakTrigger->gameObject().SetActive(false);
        if (IsConvertedToAlly) {
            if (storyStarted) LogHelper::LogDebugError("DIALOGUES NOT SUPPORTED ON NPC CONVERTED TO ALLIES!!!");
            StartPausableCoroutine(DoAnimateAndConvertToAlly());
        } else if (!storyStarted) {
            AnimateAndRemove(true);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), &gameObject());
    }
    return true;
}

void NpcRescuableController::AnimateAndRemove(bool playAnimations) {
    if (!gameObject().activeInHierarchy()) {
        pendingRemoval_ = playAnimations;
        return;
    }
    // Cleared before the start, or the next OnEnable would start a second removal.
    pendingRemoval_.reset();
    StartPausableCoroutine(DoAnimateAndRemove(playAnimations));
}

void NpcRescuableController::OnEnable() {
    NpcSimpleController::OnEnable();
    // Tests whether a value is stored, not the value: a stored false still means leaving, just
    // without a gesture.
    if (pendingRemoval_) AnimateAndRemove(*pendingRemoval_);
}

Routine NpcRescuableController::DoAnimateAndConvertToAlly() {
    AnimatorSetTrigger("Cheer");
    co_await WaitForSeconds{3.2f};
    if (GameScene::Instance) GameScene::Instance->ConvertNpcToAlly(*this, ConvertToAllyType, ConvertToAllyVariant);
}

Routine NpcRescuableController::DoAnimateAndRemove(bool playAnimations) {
    try {
        if (playAnimations) {
            switch (ZTGameContext::Rnd.Next(0, 3)) {
                case 0:
                    AnimatorSetTrigger("Cheer");
                    co_await WaitForSeconds{3.2f};
                    break;
                case 1:
                    AnimatorSetTrigger("Bye");
                    co_await WaitForSeconds{2.2f};
                    break;
                default:
                    AnimatorSetTrigger("Thank");
                    co_await WaitForSeconds{2.2f};
                    break;
            }
        }
        // Asked again because the object may have been hidden during the gesture's wait.
        if (gameObject().activeInHierarchy()) {
            AnimatorSetTrigger("RescuableRunning");
            if (EscapeSceneObject && agent) {
                agent->set_enabled(true);
                agent->SetDestination(EscapeSceneObject->transform().position());
            } else if (!EscapeSceneObject) {
                LogHelper::LogDebug("ESCAPE GAME OBJECT NOT SET!!", &gameObject());
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), &gameObject());
    }
    // Outside the try block, so the object goes even after an error or without an escape point.
    // The 8 s start after the gesture: a cheer makes it 3.2 + 8 = 11.2 s in all.
    Destroy(&gameObject(), 8.0f);
}

}  // namespace kvl
