#pragma once

#include <map>
#include <memory>
#include <string>

namespace kvl {

class FightingBaseController;
class RuntimeAnimatorController;

// The clip lengths of a fighter's state machine, so that an attack's clip can be stretched over its lock time.
class FightingCharAnimations {
public:
    /// Clip name to length in seconds: the first clip of each name with a length above 0.
    std::map<std::string, float> BaseLengths;

    /// Reads the lengths from the fighter's main animator.
    void Init(const FightingBaseController& fighter);
    void InitBaseLengths(const RuntimeAnimatorController& stateMachine);
    /// The recorded length, or 1 (logged) for a clip the machine lacks.
    float GetBaseLength(const std::string& name) const;
};

}  // namespace kvl
