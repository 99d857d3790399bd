/*
 * Turns each hurt or impact request into a short text and passes it to KeepRecent; nothing sounds.
 */
#include "scenes/CharSounds.h"
#include "core/RecentRecords.h"

namespace kvl {

void CharSounds::PlayHurtSfx() { KeepRecent(played_, "hurt"); }

void CharSounds::PlayImpactSfx(bool isRanged, bool isDeath) {
    KeepRecent(played_, std::string("impact ") + (isRanged ? "ranged " : "melee ") + (isDeath ? "death" : "hit"));
}

}  // namespace kvl
