#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace kvl {

// A routine that restarts itself every second and does nothing else: a check that timed routines keep going.
class ZTest1 : public Behaviour {
public:
    void Start() override;
    /// Waits 1 s, then starts itself again.
    Routine Test();
    /// How many times the routine has started.
    int Starts() const { return starts_; }

private:
    void Restart();

    int starts_ = 0;
};

}  // namespace kvl
