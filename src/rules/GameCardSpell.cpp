/*
 * Registers the spell card record under GameCard and names its icon.
 */
#include "rules/GameCardSpell.h"

#include "core/JsonCodec.h"

namespace kvl {

KVL2_REGISTER_RECORD(GameCardSpell, GameCard);

std::string GameCardSpell::GetImageFileNameNoPath() const { return EnumName(SpellType); }

}  // namespace kvl
