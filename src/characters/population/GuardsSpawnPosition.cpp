/*
 * Exposes the spawn type and position as described fields, and on Awake turns off the renderers
 * found under the point.
 */
#include "characters/population/GuardsSpawnPosition.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GuardsSpawnPosition);
KVL2_DESCRIBED_FIELDS(GuardsSpawnPosition, fields) {
    fields.Enum("SpawnType", &GuardsSpawnPosition::SpawnType, EnumEntries<GuardsSpawnPosition::GuardsSpawnTypes>())
        .Field("SpawnPosition", &GuardsSpawnPosition::SpawnPosition);
}

void GuardsSpawnPosition::Awake() {
    // Only the renderers are switched off; the objects stay, so Position() can still read their
    // transforms.
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) renderer->set_enabled(false);
}

}  // namespace kvl
