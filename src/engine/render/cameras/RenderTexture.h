#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Object.h"
#include "engine/render/cameras/RenderRecord.h"

namespace kvl {

// A render target. Nothing is drawn headless: a target keeps its shape and the record of the last render
// into it (which camera, in which frame, what it drew), so that what is read back from it can be told apart.
// Temporary targets come from a pool that hands a released target of the same shape out again; a target
// made for keeping belongs to the engine until it is released.
class RenderTexture : public Object {
public:
    /// A target of a size in pixels and a depth-buffer precision in bits.
    RenderTexture(int width, int height, int depth);

    /// A target of that shape: a released one when there is one, else a new one owned by the pool.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    /// Gives a temporary target back to the pool (a target the pool does not own is ignored).
    static void ReleaseTemporary(RenderTexture* target);
    /// A new target of that shape, kept for its user until Release; null without an engine.
    static RenderTexture* Create(int width, int height, int depth);
    /// Frees a target made by Create (references to it read null afterwards); others are ignored.
    static void Release(RenderTexture* target);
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
    /// What the last render into the target drew.
    const RenderRecord& lastRender() const { return lastRender_; }
    /// Number of renders into the target.
    int renderCount() const { return renderCount_; }
    /// Notes a render into the target (used by cameras).
    void StampRender(RenderRecord record);

private:
    friend class RenderTexturePool;
    int width_;
    int height_;
    int depth_;
    bool inUse_ = false;
    int renderCount_ = 0;
    bool made_ = false;  // made by Create, not handed out by the pool
    std::string contents_;
    RenderRecord lastRender_;
};

}  // namespace kvl
