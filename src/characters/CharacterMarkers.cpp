// The registrations of the characters' small scene markers, so that descriptions can carry them.

#include "characters/CharPlaceholder.h"
#include "characters/DialogueCharPlaceholder.h"
#include "characters/NpcSimpleController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharPlaceholder);
KVL2_DESCRIBED_FIELDS(CharPlaceholder, fields) {
    fields.Field("IsAlly", &CharPlaceholder::IsAlly).Field("Placeholder", &CharPlaceholder::Placeholder);
}
KVL2_REGISTER_COMPONENT(DialogueCharPlaceholder);
KVL2_DESCRIBED_FIELDS(DialogueCharPlaceholder, fields) { fields.Field("IsAlly", &DialogueCharPlaceholder::IsAlly); }
KVL2_REGISTER_COMPONENT(NpcSimpleController);
KVL2_DESCRIBED_FIELDS(NpcSimpleController, fields) { fields.Field("SpeakTrigger", &NpcSimpleController::SpeakTrigger); }

}  // namespace kvl
