#include "characters/CharAnimatedController.h"

namespace kvl {

void CharAnimatedController::AnimatorSetInteger(std::string_view name, int value) {
    animatorIntegers_.insert_or_assign(std::string(name), value);
}

void CharAnimatedController::AnimatorSetTrigger(std::string_view name) { animatorTriggers_.emplace_back(name); }

}  // namespace kvl
