/*
 * Turns injected input into one fixed snapshot per frame. Setters only append to queue_, or to
 * nextFrame_ for the release half of a tap, while the polls read buttons_, axes_ and pointer_.
 * BeginFrame joins the two sides: it clears the previous frame's edges, then applies the queued
 * changes in the order they came. It has to run once per frame before anything polls, or down and
 * up would last longer than one frame.
 */
#include "engine/input/InputModule.h"

#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(InputModule)

InputModule& InputModule::Current() {
    // Every engine builds the standard modules, so the module is always there while an engine runs.
    return *Engine::Current().GetModule<InputModule>();
}

void InputModule::BeginFrame(float) {
    for (auto& [name, state] : buttons_) state.down = state.up = false;
    std::vector<Pending> queue;
    queue.swap(queue_);
    // A press and a release queued in the same frame leave down and up both true with pressed
    // false, so Down reports a press that Held never shows.
    for (const Pending& pending : queue) Apply(pending);
    // A tap's release waits one frame so that its press is held in exactly one frame.
    queue_.swap(nextFrame_);
}

void InputModule::Apply(const Pending& pending) {
    switch (pending.change) {
        case Change::Press: {
            ButtonState& state = buttons_[pending.name];
            // A repeated press of a held button raises no second down edge.
            if (!state.pressed) state.pressed = state.down = true;
            break;
        }
        case Change::Release: {
            auto found = buttons_.find(pending.name);
            // Releasing an unknown or idle button raises no up edge and, by using find, adds no
            // entry.
            if (found != buttons_.end() && found->second.pressed) {
                found->second.pressed = false;
                found->second.up = true;
            }
            break;
        }
        case Change::Axis:
            axes_[pending.name] = pending.value;
            break;
        case Change::Pointer:
            pointer_ = pending.point;
            break;
        case Change::ResetAll:
            for (auto& [name, state] : buttons_) {
                if (state.pressed) state.up = true;
                state.pressed = false;
            }
            for (auto& [name, value] : axes_) value = 0;
            break;
    }
}

void InputModule::Press(std::string_view name) { queue_.push_back({Change::Press, std::string(name), 0, {}}); }

void InputModule::Release(std::string_view name) { queue_.push_back({Change::Release, std::string(name), 0, {}}); }

void InputModule::Tap(std::string_view name) {
    Press(name);
    nextFrame_.push_back({Change::Release, std::string(name), 0, {}});
}

void InputModule::SetAxis(std::string_view name, float value) {
    queue_.push_back({Change::Axis, std::string(name), value, {}});
}

void InputModule::SetPointer(Vector3 position) { queue_.push_back({Change::Pointer, {}, 0, position}); }

void InputModule::ResetAll() {
    queue_.push_back({Change::ResetAll, {}, 0, {}});
    // Waiting tap releases can go, because their presses stand before the reset in queue_ and are
    // released by it.
    nextFrame_.clear();
}

bool InputModule::Held(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.pressed;
}

bool InputModule::Down(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.down;
}

bool InputModule::Up(std::string_view name) const {
    auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.up;
}

float InputModule::Axis(std::string_view name) const {
    auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second;
}

}  // namespace kvl
