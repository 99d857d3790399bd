/*
 * Registers the two horse chase scenes as components; their described fields are those of
 * HorseChaseGameScene, with none added.
 */
#include "minigames/horse/HorseChaseLocationScenes.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(S12FantasyHorseChase1);
KVL2_REGISTER_COMPONENT(S02WesternHorseChase1);
KVL2_DESCRIBED_FIELDS(S12FantasyHorseChase1, fields) { fields.Inherit<HorseChaseGameScene>(); }
KVL2_DESCRIBED_FIELDS(S02WesternHorseChase1, fields) { fields.Inherit<HorseChaseGameScene>(); }

}  // namespace kvl
