#include "scenes/CharSounds.h"

namespace kvl {

void CharSounds::PlayHurtSfx() { played_.emplace_back("hurt"); }

void CharSounds::PlayImpactSfx(bool isRanged, bool isDeath) {
    played_.push_back(std::string("impact ") + (isRanged ? "ranged " : "melee ") + (isDeath ? "death" : "hit"));
}

}  // namespace kvl
