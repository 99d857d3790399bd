#pragma once

#include "engine/render/renderers/Renderer.h"

namespace kvl {

// Draws the mesh of its object's mesh filter (state only); its bounds are the mesh's.
class MeshRenderer : public Renderer {
protected:
    Bounds LocalDrawBounds() const override;
};

}  // namespace kvl
