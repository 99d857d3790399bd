#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// An impact effect that is not pooled: it destroys itself DestroyTime seconds after it starts.
class ProjectileExplosionController : public Behaviour {
public:
    float DestroyTime = 3;

    void Start() override;

private:
    Routine DestroyLater(float delay);
};

}  // namespace kvl
