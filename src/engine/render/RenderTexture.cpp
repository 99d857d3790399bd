/*
 * Lends out temporary render targets from a pool that belongs to the current engine. The static
 * calls of RenderTexture look the pool up through Pool() and do without it when there is no
 * engine. Get and Release flip a target's inUse_ mark, and the targets themselves stay in the pool
 * until it is destroyed.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderTexturePool.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(RenderTexturePool)

namespace {
RenderTexturePool* Pool() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().GetModule<RenderTexturePool>();
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth) {
    set_name("RenderTexture");
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    RenderTexturePool* pool = Pool();
    if (!pool) return nullptr;
    return pool->Get(width, height, depth);
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
    if (!target) return;
    RenderTexturePool* pool = Pool();
    // Null has returned in silence above; a target built by hand, or a release with no engine, is
    // logged.
    if (!pool || !pool->Release(target)) Debug::LogWarning("RenderTexture.ReleaseTemporary: not a temporary target");
}

RenderTexture* RenderTexture::active() {
    RenderTexturePool* pool = Pool();
    return pool ? pool->active : nullptr;
}

void RenderTexture::set_active(RenderTexture* target) {
    if (RenderTexturePool* pool = Pool()) pool->active = target;
}

void RenderTexture::StampRender(const std::string& camera, std::int64_t frame, int cameraRender) {
    ++renderCount_;
    // Camera "Main" on its 3rd render, in frame 120, leaves "Main#3@120".
    contents_ = camera + "#" + std::to_string(cameraRender) + "@" + std::to_string(frame);
}

RenderTexturePool::RenderTexturePool() = default;

RenderTexturePool::~RenderTexturePool() { active = nullptr; }

RenderTexture* RenderTexturePool::Get(int width, int height, int depth) {
    for (auto& t : targets_) {
        // The mark is all that changes on reuse: name, stamp and render count stay from the last
        // use.
        if (!t->inUse_ && t->width_ == width && t->height_ == height && t->depth_ == depth) {
            t->inUse_ = true;
            return t.get();
        }
    }
    targets_.push_back(std::make_unique<RenderTexture>(width, height, depth));
    targets_.back()->set_name("TempBuffer " + std::to_string(targets_.size()));
    targets_.back()->inUse_ = true;
    return targets_.back().get();
}

bool RenderTexturePool::Release(RenderTexture* target) {
    for (auto& t : targets_) {
        if (t.get() == target) {
            t->inUse_ = false;
            // A freed target must not stay the one pixels are read from, as the next Get may hand
            // it to another caller.
            if (active == target) active = nullptr;
            return true;
        }
    }
    return false;
}

}  // namespace kvl
