/*
 * Switches the scene's lights off around a snapshot and turns a rendered target into an icon.
 * ReadTarget has to come before Finish, because Finish gives the target back.
 */
#include "characters/looks/Snapshots.h"

#include <utility>

#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/images/Sprite.h"

namespace kvl {

SnapshotLights::SnapshotLights() {
    for (Light* light : GameObject::FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        light->set_enabled(false);
        lights_.emplace_back(light);
    }
}

SnapshotLights::~SnapshotLights() {
    for (const Ref<Light>& light : lights_)
        if (light) light->set_enabled(true);
}

namespace icon_snapshot {

std::shared_ptr<Texture2D> ReadTarget(RenderTexture& target, int size) {
    // ReadPixels takes no target, so the one to read is made active first and the previous one is
    // put back afterwards.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::set_active(&target);
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->ReadPixels(Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), 0, 0);
    texture->Apply();
    RenderTexture::set_active(previous);
    return texture;
}

std::shared_ptr<const Sprite> Finish(RenderTexture* target, const Ref<GameObject>& holder,
                                     std::shared_ptr<Texture2D> texture, int size) {
    // Target and holder are released before the texture is checked, so a failed snapshot, which
    // arrives here without a texture, cleans up as well.
    RenderTexture::ReleaseTemporary(target);
    if (holder) {
        holder->SetActive(false);
        DestroyImmediate(holder.get());
    }
    if (!texture) return nullptr;
    const float side = static_cast<float>(size);
    return Sprite::Create(std::move(texture), Rect(0, 0, side, side), Vector2(0, 0));
}

}  // namespace icon_snapshot
}  // namespace kvl
