/*
 * Registers five cutscene events, describes their fields so that scene data can fill them, and
 * carries out each on the actor it is handed. ApplyDescription loads an event's data, and Trigger
 * later uses the loaded fields. The animator events look up a CharAnimatedController on the actor
 * at each trigger, while the other two work on its transform.
 */
#include "game/dialogues/CutsceneActorEvents.h"

#include "characters/base/CharAnimatedController.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharAnimatorBoolEvent);
KVL2_REGISTER_COMPONENT(CharAnimatorFloatEvent);
KVL2_REGISTER_COMPONENT(CharAnimatorTriggerEvent);
KVL2_REGISTER_COMPONENT(CopyTransformPosition);
KVL2_REGISTER_COMPONENT(SetScale);

KVL2_DESCRIBED_FIELDS(CharAnimatorBoolEvent, fields) {
    fields.Field("Name", &CharAnimatorBoolEvent::Name).Field("Value", &CharAnimatorBoolEvent::Value);
}
KVL2_DESCRIBED_FIELDS(CharAnimatorFloatEvent, fields) {
    fields.Field("Name", &CharAnimatorFloatEvent::Name).Field("Value", &CharAnimatorFloatEvent::Value);
}
KVL2_DESCRIBED_FIELDS(CharAnimatorTriggerEvent, fields) { fields.Field("Name", &CharAnimatorTriggerEvent::Name); }
KVL2_DESCRIBED_FIELDS(CopyTransformPosition, fields) { fields.Field("CopyFrom", &CopyTransformPosition::CopyFrom); }
KVL2_DESCRIBED_FIELDS(SetScale, fields) { fields.Field("Scale", &SetScale::Scale); }

// The sequencer's own "time" first, then the event's described fields.
#define KVL2_CUTSCENE_EVENT_FIELDS(Class)                            \
    void Class::ApplyDescription(const nlohmann::json& properties) { \
        CutsceneActorEvent::ApplyDescription(properties);            \
        Component::ApplyDescription(properties);                     \
    }
// The calls in the macro name their base class, so they run the base versions and do not recurse
// into the override.
KVL2_CUTSCENE_EVENT_FIELDS(CharAnimatorBoolEvent)
KVL2_CUTSCENE_EVENT_FIELDS(CharAnimatorFloatEvent)
KVL2_CUTSCENE_EVENT_FIELDS(CharAnimatorTriggerEvent)
KVL2_CUTSCENE_EVENT_FIELDS(CopyTransformPosition)
KVL2_CUTSCENE_EVENT_FIELDS(SetScale)
#undef KVL2_CUTSCENE_EVENT_FIELDS

void CharAnimatorBoolEvent::Trigger(GameObject& actor) {
    // An actor without a character is passed over silently, as in the float event; the trigger
    // event logs it instead.
    if (auto* character = actor.GetComponent<CharAnimatedController>()) character->AnimatorSetBool(Name, Value);
}

void CharAnimatorFloatEvent::Trigger(GameObject& actor) {
    if (auto* character = actor.GetComponent<CharAnimatedController>()) character->AnimatorSetFloat(Name, Value);
}

void CharAnimatorTriggerEvent::Trigger(GameObject& actor) {
    if (auto* character = actor.GetComponent<CharAnimatedController>())
        character->AnimatorSetTrigger(Name);
    else
        LogHelper::LogDebug("CharBaseController not found for cut scene CharAnimatorTriggerEvent");
}

void CopyTransformPosition::Trigger(GameObject& actor) {
    // With no marker the actor stays where it is.
    if (!CopyFrom) return;
    Transform& from = CopyFrom->transform();
    actor.transform().SetPositionAndRotation(from.position(), from.rotation());
    // Must come last, since from refers to the transform of the object destroyed here.
    Destroy(CopyFrom.get());
}

// Replaces the scale rather than multiplying it: a Scale of 2 turns (1, 3, 1) into (2, 2, 2).
void SetScale::Trigger(GameObject& actor) { actor.transform().set_localScale(Vector3(Scale, Scale, Scale)); }

}  // namespace kvl
