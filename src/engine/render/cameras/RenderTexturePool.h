#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class Camera;
class RenderTexture;

// The off-screen rendering of one engine: released temporary targets wait here to be handed out again,
// targets made for keeping stay until they are freed, and all of them, with the cameras' pre-render
// handlers, go with the engine.
class RenderTexturePool : public EngineModule {
public:
    RenderTexturePool();
    ~RenderTexturePool() override;

    /// A released target of that shape, else a new one; marked in use.
    RenderTexture* Get(int width, int height, int depth);
    /// Marks a temporary target of the pool free again; false when it is not one.
    bool Release(RenderTexture* target);
    /// A new target kept until Free, never handed out as a temporary one.
    RenderTexture* Make(int width, int height, int depth);
    /// Frees a target made by Make; false when it is not one.
    bool Free(RenderTexture* target);
    /// The target pixels are read from, or null.
    RenderTexture* active = nullptr;
    /// Raised by every camera of the engine just before it renders.
    Event<Camera&> preRender;
    /// Number of targets the pool owns.
    int size() const { return static_cast<int>(targets_.size()); }

private:
    std::vector<std::unique_ptr<RenderTexture>> targets_;
};

}  // namespace kvl
