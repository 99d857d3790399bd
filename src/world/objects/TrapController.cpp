/*
 * Runs a trap that fires once, using two regions and a timed routine. Initialize adds the regions
 * to the objects of the two colliders and hides the moving parts. The hero entering the first
 * region starts Fire, which shows the parts and later ends the damage; a character entering the
 * second is passed to the game scene. The flags isTriggered and damageExpired are never reset
 * here.
 */
#include "world/objects/TrapController.h"

#include "characters/base/CharBaseController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TrapController);
KVL2_DESCRIBED_FIELDS(TrapController, fields) {
    fields.Enum("TrapsType", &TrapController::TrapsType, EnumEntries<ZTConsts::TrapsTypes>())
        .Field("triggerCollider", &TrapController::triggerCollider)
        .Field("damageCollider", &TrapController::damageCollider)
        .Field("enableOnTriggerObjects", &TrapController::enableOnTriggerObjects)
        .Field("triggerDelay", &TrapController::triggerDelay)
        .Field("damageDuration", &TrapController::damageDuration);
}

void TrapController::Initialize() {
    // Awake calls this too; a repeated run would add second regions to the same objects.
    if (isInitialized) return;
    if (triggerCollider) {
        triggerRegion = &triggerCollider->gameObject().AddComponent<RegionTriggerController>();
        // The trigger listens for the hero alone, while the damage region below also takes allies.
        // A trap that is already gone yields false, so the entry counts as not handled.
        triggerRegion->SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
            [self = Ref<TrapController>(this)](GameObject&, Collider&) { return self && self->OnTriggerAreaEntered(); };
    }
    // The damage area is live from here on: content puts it on the hidden moving parts, which keeps it out
    // of reach until they show.
    if (damageCollider) {
        damageRegion = &damageCollider->gameObject().AddComponent<RegionTriggerController>();
        damageRegion->SetMask(ZTContext::Layers::HeroAllyMask).TriggerEnterered +=
            [self = Ref<TrapController>(this)](GameObject&, Collider& other) {
                return self && self->OnDamageAreaEntered(other);
            };
    }
    for (const auto& part : enableOnTriggerObjects)
        if (part) part->SetActive(false);
    isInitialized = true;
}

bool TrapController::OnTriggerAreaEntered() {
    if (!isTriggered) {
        // Set before the routine starts, so Fire runs at most once for a trap.
        isTriggered = true;
        StartRoutine(Fire());
    }
    return true;
}

bool TrapController::OnDamageAreaEntered(Collider& other) {
    // After the time is up an entry is reported as handled without harm, which spends the area.
    if (damageExpired) return true;
    // Only a character spends the area: a weapon or a sensor on the Hero or Ally layer passes through.
    auto* character = other.gameObject().GetComponent<CharBaseController>();
    if (!character) return false;
    if (GameScene::Instance) GameScene::Instance->HandleTrapDamage(this, character);
    return true;
}

// The damage time starts when the parts show, not when the hero steps in: a delay of 0.5 and a
// duration of 2 end the damage 2.5 seconds after the step.
Routine TrapController::Fire() {
    co_await WaitForSeconds{triggerDelay};
    for (const auto& part : enableOnTriggerObjects)
        if (part) part->SetActive(true);
    co_await WaitForSeconds{damageDuration};
    // The parts stay visible; only the damage ends.
    damageExpired = true;
}

}  // namespace kvl
