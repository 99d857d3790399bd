#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

// The table of injected input: virtual buttons and axes of the touch controls, keys and the pointer.
// Changes are queued as they are injected and latched at the start of the next frame, so every poll of
// one frame sees the same state and "went down this frame" holds for the whole frame.
class InputModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::Input; }
    void BeginFrame(float unscaledDeltaTime) override;

    /// Queues a press of a named button (a key is named by "#" and its number).
    void Press(std::string_view name);
    /// Queues a release of a named button.
    void Release(std::string_view name);
    /// Queues a press now and its release for the frame after the press shows.
    void Tap(std::string_view name);
    /// Queues a new value of a named axis.
    void SetAxis(std::string_view name, float value);
    /// Queues the pointer's new screen position.
    void SetPointer(Vector3 position);
    /// Queues the release of every button and zero on every axis.
    void ResetAll();

    /// Whether the button is held in this frame.
    bool Held(std::string_view name) const;
    /// Whether the button went down in this frame.
    bool Down(std::string_view name) const;
    /// Whether the button went up in this frame.
    bool Up(std::string_view name) const;
    /// The axis value latched for this frame (0 when unknown).
    float Axis(std::string_view name) const;
    /// The pointer position latched for this frame.
    Vector3 pointer() const { return pointer_; }

    /// The module of the running engine (every engine builds one).
    static InputModule& Current();

private:
    enum class Change { Press, Release, Axis, Pointer, ResetAll };
    struct Pending {
        Change change;
        std::string name;
        float value = 0;
        Vector3 point;
    };
    struct ButtonState {
        bool pressed = false;  // after the changes latched so far
        bool down = false;     // went down in this frame
        bool up = false;       // went up in this frame
    };
    void Apply(const Pending& pending);

    std::vector<Pending> queue_;
    std::vector<Pending> nextFrame_;  // releases of taps, queued once their press has shown
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    Vector3 pointer_;
};

}  // namespace kvl
