#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace kvl {

class RenderTexture;

// The temporary render targets of one engine: released targets wait here to be handed out again, and all of
// them go with the engine.
class RenderTexturePool : public EngineModule {
public:
    RenderTexturePool();
    ~RenderTexturePool() override;

    /// A released target of that shape, else a new one; marked in use.
    RenderTexture* Get(int width, int height, int depth);
    /// Marks a target of the pool free again; false when the pool does not own it.
    bool Release(RenderTexture* target);
    /// The target pixels are read from, or null.
    RenderTexture* active = nullptr;
    /// Number of targets the pool owns.
    int size() const { return static_cast<int>(targets_.size()); }

private:
    std::vector<std::unique_ptr<RenderTexture>> targets_;
};

}  // namespace kvl
