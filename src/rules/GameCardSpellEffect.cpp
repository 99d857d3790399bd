/*
 * Gives each newly constructed spell effect its own GUID text.
 */
#include "rules/GameCardSpellEffect.h"

#include "platform/Guid.h"

namespace kvl {

GameCardSpellEffect::GameCardSpellEffect() : EffectId(Guid::NewGuidText()) {}

}  // namespace kvl
