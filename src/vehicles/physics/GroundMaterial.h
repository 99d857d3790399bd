#pragma once

#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace kvl {
class PhysicMaterial;
}

namespace kvl::Torvan {

// How a surface treats the tires: its grip and rolling drag, the marks and particles it leaves, and whether
// it is hard (asphalt, walls) or soft (grass, sand). One entry of the scene's ground-material table.
struct GroundMaterial {
    /// Whether a surface is hard or soft, which decides how contacts with it sound and dent.
    enum class SurfaceType { Hard = 0, Soft = 1 };

    /// The collider material this entry stands for (null: colliders without a material).
    std::shared_ptr<const PhysicMaterial> physicMaterial;
    /// Factor of the tires' friction on this surface.
    float grip = 1;
    /// Rolling drag of the surface.
    float drag = 0.1f;
    /// The scene's tire-marks component for this surface, or none.
    Ref<Component> marksRenderer;
    /// The scene's tire-particles component for this surface, or none.
    Ref<Component> particleEmitter;
    /// Hard or soft.
    SurfaceType surfaceType = SurfaceType::Hard;
};

}  // namespace kvl::Torvan
