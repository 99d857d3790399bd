#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// Keeps its object (a floating text's holder) above a target renderer, at a world offset, after the
// late updates; it stays where it was once the target is gone.
class FloatingTextFollower : public Behaviour {
public:
    /// Offset from the target's position, in world units.
    Vector3 worldOffset{0, 2, 0};
    /// The renderer (or any component) whose object is followed.
    Ref<Component> targetRenderer;

    /// Moves the object above the target (called by the engine).
    void Follow();

    /// Takes "worldOffset".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kvl
