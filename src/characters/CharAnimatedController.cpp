/*
 * Records animator parameters by name: an integer keeps its latest value, while triggers are
 * appended through KeepRecent.
 */
#include "characters/CharAnimatedController.h"
#include "core/RecentRecords.h"

namespace kvl {

void CharAnimatedController::AnimatorSetInteger(std::string_view name, int value) {
    animatorIntegers_.insert_or_assign(std::string(name), value);
}

void CharAnimatedController::AnimatorSetTrigger(std::string_view name) {
    KeepRecent(animatorTriggers_, std::string(name));
}

}  // namespace kvl
