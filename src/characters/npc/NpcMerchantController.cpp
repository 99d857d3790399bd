/*
 * Connects a merchant's speak trigger to the scene and plays idle gestures at random intervals.
 * Awake adds a region to the trigger that reports the hero's entry to GameScene; Start launches
 * the gesture routine, which runs independently of it.
 */
#include "characters/npc/NpcMerchantController.h"

#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/animation/Animator.h"
#include "game/scene/GameScene.h"

namespace kvl {

void NpcMerchantController::Awake() {
    NpcSimpleController::Awake();
    if (SpeakTrigger) {
        auto& region = SpeakTrigger->gameObject().AddComponent<RegionTriggerController>();
        region.SetMask(ZTContext::Layers::HeroMask);
        // The handler lives on the trigger's object, so it holds a Ref and checks it before use.
        // It returns true only when the scene has been told.
        region.TriggerEnterered += [self = Ref<NpcMerchantController>(this)](GameObject&, Collider&) {
            if (!self || !GameScene::Instance) return false;
            GameScene::Instance->MerchantActivated(*self);
            return true;
        };
    }
    // Switched off, the placeholders still hold their positions; those left unset are skipped.
    for (const auto* placeholder : {&HeroPlaceholder, &AllyPlaceholder, &VehicleSpawnPosition})
        if (*placeholder) (*placeholder)->gameObject().SetActive(false);
}

void NpcMerchantController::Start() { StartRoutine(Gestures()); }

Routine NpcMerchantController::Gestures() {
    for (;;) {
        // Waits 4 to 11 whole seconds, before the first gesture too.
        co_await WaitForSeconds{static_cast<float>(ZTGameContext::Rnd.Next(4, 12))};
        const char* gesture = ZTGameContext::RndBool() ? "Boring" : "LookAround";
        // The animator is looked up on each pass, so a missing one costs just that gesture.
        if (Animator* main = GetMainAnimator()) main->CrossFade(gesture, 0.01f);
    }
}

}  // namespace kvl
