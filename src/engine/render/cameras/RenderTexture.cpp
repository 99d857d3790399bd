/*
 * Hands out render targets owned by a pool that lives as a module of the current engine. The
 * static functions find that pool and forward to it, returning plain pointers that the caller does
 * not own. Two flags keep the kinds apart: temporary targets are marked free and reused, while
 * created ones are destroyed on release.
 */
#include "engine/render/cameras/RenderTexture.h"

#include <algorithm>
#include <utility>

#include "engine/render/cameras/RenderTexturePool.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(RenderTexturePool)

namespace {
RenderTexturePool* Pool() {
    // Checked before Current() is used; callers treat null as having no pool, so without an engine
    // they return null, warn or do nothing.
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().GetModule<RenderTexturePool>();
}
}  // namespace

// Width and height are raised to at least 1, while depth is kept as given.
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
    if (!pool || !pool->Release(target)) Debug::LogWarning("RenderTexture.ReleaseTemporary: not a temporary target");
}

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
    RenderTexturePool* pool = Pool();
    return pool ? pool->Make(width, height, depth) : nullptr;
}

void RenderTexture::Release(RenderTexture* target) {
    if (!target) return;
    RenderTexturePool* pool = Pool();
    if (!pool || !pool->Free(target)) Debug::LogWarning("RenderTexture.Release: not a target made by Create");
}

RenderTexture* RenderTexture::active() {
    RenderTexturePool* pool = Pool();
    return pool ? pool->active : nullptr;
}

void RenderTexture::set_active(RenderTexture* target) {
    if (RenderTexturePool* pool = Pool()) pool->active = target;
}

// The label must be built before the record is moved from. Camera "Main" on its render 3 in frame
// 120 gives "Main#3@120".
void RenderTexture::StampRender(RenderRecord record) {
    ++renderCount_;
    contents_ = record.camera + "#" + std::to_string(record.cameraRender) + "@" + std::to_string(record.frame);
    lastRender_ = std::move(record);
}

RenderTexturePool::RenderTexturePool() = default;

RenderTexturePool::~RenderTexturePool() { active = nullptr; }

RenderTexture* RenderTexturePool::Get(int width, int height, int depth) {
    for (auto& t : targets_) {
        // Reuse needs an exact match of size and depth, and a target from Make is never handed out
        // as a temporary.
        if (!t->inUse_ && !t->made_ && t->width_ == width && t->height_ == height && t->depth_ == depth) {
            t->inUse_ = true;
            return t.get();
        }
    }
    targets_.push_back(std::make_unique<RenderTexture>(width, height, depth));
    // The number is the pool's size after the push, created targets included: with two already
    // held, the new one is "TempBuffer 3".
    targets_.back()->set_name("TempBuffer " + std::to_string(targets_.size()));
    targets_.back()->inUse_ = true;
    return targets_.back().get();
}

RenderTexture* RenderTexturePool::Make(int width, int height, int depth) {
    targets_.push_back(std::make_unique<RenderTexture>(width, height, depth));
    targets_.back()->made_ = true;
    return targets_.back().get();
}

bool RenderTexturePool::Free(RenderTexture* target) {
    // Compares addresses before reading any flag, so a pointer the pool does not own is not
    // dereferenced.
    auto it = std::find_if(targets_.begin(), targets_.end(),
                           [target](const auto& t) { return t.get() == target && t->made_; });
    if (it == targets_.end()) return false;
    // Must come before the erase, which destroys the target and would leave active dangling.
    if (active == target) active = nullptr;
    targets_.erase(it);
    return true;
}

bool RenderTexturePool::Release(RenderTexture* target) {
    for (auto& t : targets_) {
        if (t.get() == target && !t->made_) {
            // The object stays in the pool, so a later Get of the same size and depth can return
            // this same pointer to another caller.
            t->inUse_ = false;
            if (active == target) active = nullptr;
            return true;
        }
    }
    return false;
}

}  // namespace kvl
