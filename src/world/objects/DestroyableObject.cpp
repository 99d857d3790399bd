/*
 * Breaks an object after a set number of hits. Every hit enters through BreakObject, which counts
 * it and either shows a hit effect or runs the final sequence: tell the game scene, swap the
 * models, remove the bar and the marker, then destroy the object after a delay. Start attaches a
 * health bar to quest objects only, and the final sequence takes it away again.
 */
#include "world/objects/DestroyableObject.h"

#include <exception>
#include <string>

#include "characters/base/DestroyableHealthBar.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyableObject);
KVL2_DESCRIBED_FIELDS(DestroyableObject, fields) {
    fields.Inherit<BreakableObject>()
        .Field("HitsToDestroy", &DestroyableObject::HitsToDestroy)
        .Field("HealthBarHeight", &DestroyableObject::HealthBarHeight)
        .Field("HealthBarScale", &DestroyableObject::HealthBarScale)
        .Field("HitEffectPrefab", &DestroyableObject::HitEffectPrefab)
        .Field("HitEffectPosition", &DestroyableObject::HitEffectPosition);
}

void DestroyableObject::Start() {
    // Other objects keep an empty healthBar, which is why BreakObject checks it before use.
    if (!IsQuestItem) return;
    auto& bar = gameObject().AddComponent<DestroyableHealthBar>();
    bar.Destroyable = this;
    bar.HealthbarPrefab = Resources::Load("GameScene/Characters/DestroyableHealthBar");
    bar.showHealthInfo = false;
    bar.sizeOffsets = Vector2(0, -100);
    bar.yOffset = HealthBarHeight;
    bar.scale = HealthBarScale;
    bar.DrawOFFDistance = true;
    bar.drawDistance = 15;
    bar.alphaSettings.fullAplpha = 1;
    bar.alphaSettings.nullAlpha = 0;
    bar.alphaSettings.defaultAlpha = 0.25f;
    bar.alphaSettings.defaultFadeSpeed = 0.5f;
    bar.alphaSettings.onHit = {0.05f, 1, 0.5f};
    bar.Init();
    healthBar = &bar;
}

void DestroyableObject::BreakObject() {
    // The object stays in the scene for 3 seconds after it breaks; hits in that time must not
    // count or report again.
    if (HasBeenOpened) return;
    ++CurrentHits;
    // With HitsToDestroy at 3, hits 1 and 2 show the effect and hit 3 destroys; with 0 or 1 the
    // first hit destroys.
    if (CurrentHits < HitsToDestroy) {
        CreateHitEffect();
        return;
    }
    // Set before the scene is told, so a hit arriving during that call returns at once.
    HasBeenOpened = true;
    if (GameScene::Instance) GameScene::Instance->DestroyableDestroyed(*this);
    if (FullObj) FullObj->SetActive(false);
    if (BrokenObj) BrokenObj->SetActive(true);
    if (EffectObj) EffectObj->SetActive(true);
    if (healthBar) healthBar->RemoveFromGame();
    PlaySceneSfx("Env/DestroyableDestroyed");
    LevelHelper::DestroyHudMarker(gameObject());
    StartRoutine(DestroyLater(WAIT_BEFORE_DESTROY));
}

void DestroyableObject::CreateHitEffect() {
    // Without an effect prefab the hit sound is skipped too.
    if (!HitEffectPrefab) return;
    try {
        GameObject& effect = Instantiate(*HitEffectPrefab, &transform());
        effect.transform().set_localPosition(HitEffectPosition);
        effect.transform().set_localRotation(Quaternion::identity);
        PlaySceneSfx("Env/DestroyableHit");
    } catch (const std::exception& e) {
        // The hit was counted before this call, so a failed effect does not cost the player a hit.
        LogHelper::LogDebugError(std::string("Error creating hit effect: ") + e.what(), this);
    }
}

}  // namespace kvl
