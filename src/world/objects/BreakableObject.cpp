/*
 * Swaps an intact model for a broken one, plays a sound, shows a timed effect and finally destroys
 * the object. OnCreated sets the starting look, and BreakObject does the rest with two routines
 * that wait side by side. GetColliderRadius stands apart and gives a rough horizontal size.
 */
#include "world/objects/BreakableObject.h"

#include <algorithm>
#include <string>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BreakableObject);
KVL2_DESCRIBED_FIELDS(BreakableObject, fields) {
    fields.Field("ObjectId", &BreakableObject::ObjectId)
        .Field("IsQuestItem", &BreakableObject::IsQuestItem)
        .Field("FullObj", &BreakableObject::FullObj)
        .Field("BrokenObj", &BreakableObject::BrokenObj)
        .Field("EffectObj", &BreakableObject::EffectObj)
        .Field("effectLength", &BreakableObject::effectLength)
        .Enum("BreakableType", &BreakableObject::BreakableType, EnumEntries<ZTConsts::BreakableTypes>())
        .Enum("FixedItemType", &BreakableObject::FixedItemType, EnumEntries<ZTConsts::ItemCardTypes>())
        .Field("UseFixedItemType", &BreakableObject::UseFixedItemType)
        .Field("IsSfxUrn", &BreakableObject::IsSfxUrn)
        .Field("SkipDropPickables", &BreakableObject::SkipDropPickables);
}

void BreakableObject::OnCreated() {
    if (FullObj) FullObj->SetActive(true);
    if (BrokenObj) BrokenObj->SetActive(false);
    if (EffectObj) EffectObj->SetActive(false);
}

void BreakableObject::PlaySceneSfx(const std::string& name) {
    if (GameScene::Instance) GameScene::Instance->PlaySfx(name);
}

void BreakableObject::BreakObject() {
    // Breaking happens once: a repeated call must not replay the sound or start the timers again.
    if (HasBeenOpened) return;
    HasBeenOpened = true;
    if (FullObj) FullObj->SetActive(false);
    if (BrokenObj) BrokenObj->SetActive(true);
    if (EffectObj) {
        EffectObj->SetActive(true);
        // This wait and the one for the removal both count from the break, not one after the
        // other.
        StartRoutine(HideEffectLater(effectLength));
    }
    PlaySceneSfx(IsSfxUrn ? "Env/UrnBreak" : "Env/BarrelBreak");
    StartRoutine(DestroyLater(WAIT_BEFORE_FADEOUT));
}

float BreakableObject::GetColliderRadius() const {
    // The search includes inactive objects, so a collider on a hidden model can be found too. The
    // one collider returned decides the result.
    auto* collider = gameObject().GetComponentInChildren<Collider>(true);
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) return sphere->radius();
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) return capsule->radius();
    // Uses the longer horizontal half and ignores the height: a box of 2 x 5 x 3 gives max(1, 1.5)
    // = 1.5.
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) return std::max(box->size().x / 2, box->size().z / 2);
    // Reached for other collider shapes and for no collider at all, since dynamic_cast of a null
    // pointer yields null.
    return 0.5f;
}

Routine BreakableObject::HideEffectLater(float seconds) {
    co_await WaitForSeconds{seconds};
    // The effect may have gone during the wait, so the reference is checked again.
    if (EffectObj) EffectObj->SetActive(false);
}

Routine BreakableObject::DestroyLater(float seconds) {
    co_await WaitForSeconds{seconds};
    Destroy(&gameObject());
}

}  // namespace kvl
