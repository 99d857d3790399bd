#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/renderers/Renderer.h"

namespace kvl {

/// One level of detail: the renderers shown while the object covers more than a share of the screen height.
struct LOD {
    float screenRelativeTransitionHeight = 0;  // 0 to 1
    std::vector<Ref<Renderer>> renderers;      // shown at this level
};

// Levels of detail of an object (state only): which renderers stand for it at which size on screen.
class LODGroup : public Component {
public:
    /// Whether the levels are in use.
    bool enabled = true;
    /// The object's size in metres that screen shares are measured against.
    float size = 1.0f;

    /// The levels, most detailed first.
    const std::vector<LOD>& GetLODs() const { return lods_; }
    /// Replaces the levels.
    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
    /// Number of levels.
    int lodCount() const { return static_cast<int>(lods_.size()); }
    /// Forces a level (negative: back to choosing by size).
    void ForceLOD(int index) { forcedLOD_ = index < 0 ? -1 : index; }
    /// The forced level, or -1.
    int forcedLOD() const { return forcedLOD_; }
    /// Takes the renderers' current bounds as the object's size (nothing is measured headless).
    void RecalculateBounds() {}

private:
    std::vector<LOD> lods_;
    int forcedLOD_ = -1;
};

}  // namespace kvl
