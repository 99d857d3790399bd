/*
 * Handles level markers that show a model for placing and lose it, or switch off, when the game
 * runs. Placeholder strips the drawing components, DestroyOnStartPlaceholder deactivates its
 * object, and AllyQuestCharacter removes a separate model on request or at the latest when it is
 * destroyed itself.
 */
#include "world/level/LevelPlaceholders.h"

#include "core/consts/ZTConstsContent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Placeholder);
KVL2_REGISTER_COMPONENT(DestroyOnStartPlaceholder);
KVL2_REGISTER_COMPONENT(AllyQuestCharacter);
// Inside AllyQuestCharacter the name Placeholder means the member holding the model, not the
// component class above.
KVL2_DESCRIBED_FIELDS(AllyQuestCharacter, fields) {
    fields.Enum("AllyType", &AllyQuestCharacter::AllyType, EnumEntries<ZTConsts::CharacterTypes>())
        .Enum("AllyVariant", &AllyQuestCharacter::AllyVariant, EnumEntries<ZTConsts::CharacterVariants>())
        .Field("IsInvulnerable", &AllyQuestCharacter::IsInvulnerable)
        .Field("Placeholder", &AllyQuestCharacter::Placeholder)
        .Field("DestinationsContainer", &AllyQuestCharacter::DestinationsContainer);
}

void Placeholder::Awake() {
    // Only the drawing components go, on inactive children too; the objects, their transforms and
    // their other components stay, so the position remains usable.
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) Destroy(renderer);
    for (MeshFilter* filter : gameObject().GetComponentsInChildren<MeshFilter>(true)) Destroy(filter);
}

// Despite its name the object is only deactivated, so references to it stay valid and it can be
// switched on again.
void DestroyOnStartPlaceholder::Awake() { gameObject().SetActive(false); }

void AllyQuestCharacter::DestroyPlaceholder() {
    if (!Placeholder) return;
    Destroy(Placeholder.get());
    // Clearing the reference makes a second call harmless, which matters because OnDestroy calls
    // this again after an earlier request.
    Placeholder.Reset();
}

}  // namespace kvl
