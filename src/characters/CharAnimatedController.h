#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

// The animated base of every character model: its animator parameters, its dialogue identity and the scale
// of its skeleton. Until the characters' animation lands, the parameters set are kept here, where the
// combat rules and their tests read them.
class CharAnimatedController : public Behaviour {
public:
    float SkeletonScale = 0;            // 0 or less: unscaled
    std::string DialogueCharacterCode;  // the code the dialogue lines name this character by

    /// Sets an integer parameter of the character's animators.
    void AnimatorSetInteger(std::string_view name, int value);
    /// Fires a trigger of the character's animators.
    void AnimatorSetTrigger(std::string_view name);

    /// The integer parameters set so far, by name.
    const std::map<std::string, int, std::less<>>& AnimatorIntegers() const { return animatorIntegers_; }
    /// The triggers fired so far, in order.
    const std::vector<std::string>& AnimatorTriggers() const { return animatorTriggers_; }

private:
    std::map<std::string, int, std::less<>> animatorIntegers_;
    std::vector<std::string> animatorTriggers_;
};

}  // namespace kvl
