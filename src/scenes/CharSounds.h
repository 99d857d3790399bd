#pragma once

#include <string>
#include <vector>

namespace kvl {

// The sounds of one character: hurt cries, impacts, attacks. Until the clips and sources are set up, the
// sounds asked for are kept in order, where the combat rules and their tests read them.
class CharSounds {
public:
    /// A hurt cry.
    void PlayHurtSfx();
    /// An impact sound of the kind ranged or melee, hit or death.
    void PlayImpactSfx(bool isRanged, bool isDeath);

    /// The sounds asked for so far: "hurt", or "impact" with "ranged"/"melee" and "hit"/"death".
    const std::vector<std::string>& Played() const { return played_; }

private:
    std::vector<std::string> played_;
};

}  // namespace kvl
