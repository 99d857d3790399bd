#pragma once

#include "engine/render/renderers/Renderer.h"

namespace kvl {

// Draws the particles of its object's particle system (state only).
class ParticleSystemRenderer : public Renderer {};

}  // namespace kvl
