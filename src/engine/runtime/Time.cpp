/*
 * Serves clock readings from one shared state. The setters here change only the fixed step length,
 * the frame limit and the scale; the clocks themselves can be advanced only by the friend classes.
 */
#include "engine/runtime/Time.h"

#include <algorithm>

namespace kvl {

Time::State Time::state_;

// Like deltaTime, switches to the fixed clock inside a fixed step, so the same code can run in
// either loop.
float Time::time() { return static_cast<float>(state_.inFixedStep ? state_.fixedTime : state_.time); }
float Time::deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
float Time::unscaledTime() { return static_cast<float>(state_.unscaledTime); }
float Time::unscaledDeltaTime() { return state_.unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(state_.unscaledTime); }
float Time::fixedTime() { return static_cast<float>(state_.fixedTime); }
float Time::fixedDeltaTime() { return state_.fixedDeltaTime; }
// The floor keeps the step above zero: 0 or -1 becomes 0.0001.
void Time::set_fixedDeltaTime(float seconds) { state_.fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return state_.maximumDeltaTime; }
void Time::set_maximumDeltaTime(float seconds) { state_.maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return state_.timeScale; }
void Time::set_timeScale(float scale) { state_.timeScale = std::max(scale, 0.0f); }
std::int64_t Time::frameCount() { return state_.frameCount; }
float Time::timeSinceLevelLoad() { return static_cast<float>(state_.time - state_.levelLoadTime); }
bool Time::inFixedTimeStep() { return state_.inFixedStep; }
// Unlike time(), stays on the frame clock even inside a fixed step.
double Time::timeAsDouble() { return state_.time; }
double Time::unscaledTimeAsDouble() { return state_.unscaledTime; }

}  // namespace kvl
