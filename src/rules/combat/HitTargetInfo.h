#pragma once

namespace kvl {

// When a spell effect last struck one character.
struct HitTargetInfo {
    float HitTime = 0;  // game time of the strike, in seconds
};

}  // namespace kvl
