/*
 * Awake adds a hero-only region trigger to the component's own object. On entry its handler passes
 * the configured animator parameters to the target character.
 */
#include "world/components/AreaAnimatorTrigger.h"

#include "characters/base/CharAnimatedController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AreaAnimatorTrigger);
KVL2_DESCRIBED_FIELDS(AreaAnimatorTrigger, fields) {
    fields.Field("TargetNpc", &AreaAnimatorTrigger::TargetNpc)
        .Field("TriggerName", &AreaAnimatorTrigger::TriggerName)
        .Field("BoolName", &AreaAnimatorTrigger::BoolName)
        .Field("CanBeTriggeredMultipleTimes", &AreaAnimatorTrigger::CanBeTriggeredMultipleTimes);
}

void AreaAnimatorTrigger::Awake() {
    gameObject().AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
        [self = Ref<AreaAnimatorTrigger>(this)](GameObject&, Collider&) {
            if (!self) return true;
            // The character is looked up at each entry, so one that is missing simply gets no
            // animation.
            if (CharAnimatedController* npc = self->TargetNpc) {
                if (!self->TriggerName.empty()) npc->AnimatorSetTrigger(self->TriggerName);
                // The bool is only ever set to true here; leaving the area does not clear it.
                if (!self->BoolName.empty()) npc->AnimatorSetBool(self->BoolName, true);
            }
            // True finishes the handler after one entry, false keeps it for the next. This holds
            // even if there was no character to animate.
            return !self->CanBeTriggeredMultipleTimes;
        };
}

}  // namespace kvl
