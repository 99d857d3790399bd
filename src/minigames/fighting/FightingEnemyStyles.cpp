/*
 * Registers the three opponents as components and gives each the field table of
 * FightingEnemyController, as they add no fields of their own; their common base
 * FightingEnemyStyle is not registered.
 */
#include "minigames/fighting/FightingEnemyStyles.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FantasyFight1Controller);
KVL2_REGISTER_COMPONENT(PirateFight1Controller);
KVL2_REGISTER_COMPONENT(SamuraiFight1Controller);

KVL2_DESCRIBED_FIELDS(FantasyFight1Controller, fields) { fields.Inherit<FightingEnemyController>(); }
KVL2_DESCRIBED_FIELDS(PirateFight1Controller, fields) { fields.Inherit<FightingEnemyController>(); }
KVL2_DESCRIBED_FIELDS(SamuraiFight1Controller, fields) { fields.Inherit<FightingEnemyController>(); }

}  // namespace kvl
