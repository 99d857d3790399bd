/*
 * Picks the ally or the hero by IsAlly and hands its transform to the CutsceneActorGroup on the
 * same object. IsAlly is a described field, so scene data can set it.
 */
#include "game/dialogues/AttachCharacterActor.h"

#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AttachCharacterActor);
KVL2_DESCRIBED_FIELDS(AttachCharacterActor, fields) { fields.Field("IsAlly", &AttachCharacterActor::IsAlly); }

void AttachCharacterActor::AttachCharacters(HeroController* hero, AllyController* ally) {
    auto* group = GetComponent<CutsceneActorGroup>();
    // Without a group on this object the call does nothing.
    if (!group) return;
    // Both sides are cast because the conditional needs one common type.
    Component* character = IsAlly ? static_cast<Component*>(ally) : static_cast<Component*>(hero);
    group->SetActor(character ? &character->transform() : nullptr);
}

}  // namespace kvl
