#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace kvl {

// The brief slow-down of a hero's critical or killing blow. It owns the time scale only while it runs:
// it lowers the scale, and gives back the one it found only if nobody set another meanwhile (a pause, a
// modal window, the auto-play speed, a cutscene skip). It lives on the game scene, so a hero disabled
// inside the slow-down cannot leave the game running at the lowered scale.
class HitStop : public Behaviour {
public:
    static constexpr float SlowScale = 0.1f;
    static constexpr float RealSeconds = 0.2f;

    /// Slows the game for RealSeconds of real time. A paused game stays paused; a hit stop inside a running
    /// one extends it and still restores the scale found by the first.
    void Begin();
    /// A hit stop is running.
    bool IsActive() const { return active_; }

    void OnDisable() override;

private:
    Routine Run();
    void End();
    RoutineHandle routine_;
    float restoreTo_ = 1.0f;
    bool active_ = false;
};

}  // namespace kvl
