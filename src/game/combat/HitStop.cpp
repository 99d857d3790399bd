/*
 * Lowers the time scale and gives it back from a routine that waits in real time. Run and
 * OnDisable both finish in End, where active_ makes a second call do nothing.
 */
#include "game/combat/HitStop.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HitStop);

void HitStop::Begin() {
    const float now = Time::timeScale();
    if (now == 0) return;
    // Beginning again at 0.1 keeps the stored scale, say 1; storing 0.1 would leave the game slow
    // afterwards.
    if (!active_ || now != SlowScale) restoreTo_ = now;
    if (routine_) StopRoutine(routine_);
    active_ = true;
    Time::set_timeScale(SlowScale);
    routine_ = StartRoutine(Run());
}

Routine HitStop::Run() {
    co_await WaitForSecondsRealtime{RealSeconds};
    // Cleared first, so no handle to the finishing routine is kept.
    routine_ = {};
    End();
}

void HitStop::End() {
    if (!active_) return;
    active_ = false;
    // Another owner set the scale meanwhile: theirs stands.
    if (Time::timeScale() == SlowScale) Time::set_timeScale(restoreTo_);
}

void HitStop::OnDisable() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    End();
}

}  // namespace kvl
