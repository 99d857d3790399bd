#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Snaps its object onto the navigation mesh when created (within 1000 m, any area) and logs the move: a check
// that a placed marker has mesh under it.
class TestNavMeshSample : public Behaviour {
public:
    static constexpr float MaxDistance = 1000;

    void Awake() override;
};

}  // namespace kvl
