#pragma once

#include <memory>

namespace kvl {

class LevelCharacter;

// Who attacked and how many targets the attack may reach.
struct AttackInfo {
    std::shared_ptr<LevelCharacter> Source;
    int TargetsCount = 1;
};

}  // namespace kvl
