#pragma once

#include "engine/render/Renderer.h"

namespace kvl {

// Draws the mesh of its object's mesh filter (state only).
class MeshRenderer : public Renderer {};

}  // namespace kvl
