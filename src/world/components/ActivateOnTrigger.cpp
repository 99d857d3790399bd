/*
 * Start attaches a region trigger for the hero to the Trigger object, and its handler switches the
 * two object lists.
 */
#include "world/components/ActivateOnTrigger.h"

#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ActivateOnTrigger);
KVL2_DESCRIBED_FIELDS(ActivateOnTrigger, fields) {
    fields.Field("Trigger", &ActivateOnTrigger::Trigger)
        .Field("ActivateObjects", &ActivateOnTrigger::ActivateObjects)
        .Field("DeactivateObjects", &ActivateOnTrigger::DeactivateObjects);
}

void ActivateOnTrigger::Start() {
    // Without a Trigger object nothing is hooked up.
    if (!Trigger) return;
    Trigger->AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
        [self = Ref<ActivateOnTrigger>(this)](GameObject&, Collider&) {
            // The trigger sits on another object and may outlive this component, hence the Ref
            // check.
            if (!self) return true;
            for (const auto& object : self->ActivateObjects)
                if (object) object->SetActive(true);
            // Deactivation runs second, so an object in both lists ends up inactive.
            for (const auto& object : self->DeactivateObjects)
                if (object) object->SetActive(false);
            return true;
        };
}

}  // namespace kvl
