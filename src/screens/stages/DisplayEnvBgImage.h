#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// The stage background quad: a picture of the current era's world, scaled per screen shape; settled once, on
// its first frame.
class DisplayEnvBgImage : public Behaviour {
public:
    /// Local scale per screen shape; (0, 0, 0) means not set.
    Vector3 Scale_4_3 = Vector3::zero;
    Vector3 Scale_16_9 = Vector3::zero;
    Vector3 Scale_18_9 = Vector3::zero;
    Vector3 Scale_20_9 = Vector3::zero;
    Vector3 Scale_21_9 = Vector3::zero;
    bool UseEnvironmentBackgrounds = false;
    /// Shown only in the underworld.
    Ref<GameObject> FogParticles;

    void Start() override { Initialize(); }
    void Initialize();
    /// The scale for the current screen shape.
    Vector3 ScaleForScreen() const;
};

}  // namespace kvl
