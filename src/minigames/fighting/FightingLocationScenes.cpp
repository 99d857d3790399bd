/*
 * Registers the three fight scenes as components and describes for each the fields of
 * FightingGameScene alone, so scene data can fill only what that base class describes.
 */
#include "minigames/fighting/FightingLocationScenes.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(S70FantasyFight1);
KVL2_REGISTER_COMPONENT(S70SamuraiFight1);
KVL2_REGISTER_COMPONENT(S70PirateFight1);

KVL2_DESCRIBED_FIELDS(S70FantasyFight1, fields) { fields.Inherit<FightingGameScene>(); }
KVL2_DESCRIBED_FIELDS(S70SamuraiFight1, fields) { fields.Inherit<FightingGameScene>(); }
KVL2_DESCRIBED_FIELDS(S70PirateFight1, fields) { fields.Inherit<FightingGameScene>(); }

}  // namespace kvl
