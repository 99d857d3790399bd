#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Object.h"

namespace kvl {

// A render target. Nothing is drawn headless: a target keeps its shape and a stamp of the last render into
// it (which camera, in which frame), so that what is read back from it can be told apart. Temporary targets
// come from a pool that hands a released target of the same shape out again.
class RenderTexture : public Object {
public:
    /// A target of a size in pixels and a depth-buffer precision in bits.
    RenderTexture(int width, int height, int depth);

    /// A target of that shape: a released one when there is one, else a new one owned by the pool.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    /// Gives a temporary target back to the pool (a target the pool does not own is ignored).
    static void ReleaseTemporary(RenderTexture* target);
    /// The target that pixels are read from, or null for the screen.
    static RenderTexture* active();
    /// Makes a target the one pixels are read from (null: the screen).
    static void set_active(RenderTexture* target);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Depth-buffer precision in bits.
    int depth() const { return depth_; }
    /// Whether the target is handed out from the pool at the moment.
    bool inUse() const { return inUse_; }

    /// What was last rendered into the target ("<camera>#<render>@<frame>"), empty when nothing was.
    const std::string& contents() const { return contents_; }
    /// Number of renders into the target.
    int renderCount() const { return renderCount_; }
    /// Notes a render into the target (used by cameras).
    void StampRender(const std::string& camera, std::int64_t frame, int cameraRender);

private:
    friend class RenderTexturePool;
    int width_;
    int height_;
    int depth_;
    bool inUse_ = false;
    int renderCount_ = 0;
    std::string contents_;
};

}  // namespace kvl
