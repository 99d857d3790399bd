#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Camera;

// A camera a dialogue line can cut to by its id. Its view distance stays short: a far clip plane beyond
// 100 is brought down to 100 when it is made.
class DialogueCamera : public Behaviour {
public:
    DialogueCamera() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    DialogueCamera(const DialogueCamera& other);
    static constexpr float kMaxFarClip = 100;

    std::int32_t CameraId = 0;
    Ref<kvl::Camera> Camera;
    bool IsInitialized = false;  // the location has applied its camera settings to it

    void Awake() override;
};

}  // namespace kvl
