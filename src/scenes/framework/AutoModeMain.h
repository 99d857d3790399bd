#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Holds the engine at the auto-play bot's speed: whatever set the time scale (a pause resuming to 1, an
// unstuck period), the next frame brings the bot's speed back. Only the bot adds it.
class AutoModeMain : public Behaviour {
public:
    void Update() override;
    /// After the bot's per-frame steps, so that a death check sees the game-over pause first.
    int ExecutionOrder() const override { return 100; }
};

}  // namespace kvl
