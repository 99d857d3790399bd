#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"

namespace kvl {

class GameObject;
class RenderTexture;
class Sprite;
class Texture2D;

// The scene's lights switched off for an off-screen snapshot: every enabled light goes off when this is made
// and comes back on when it goes, whatever happened in between, so that no path of a snapshot leaves the
// scene dark.
class SnapshotLights {
public:
    SnapshotLights();
    ~SnapshotLights();
    SnapshotLights(const SnapshotLights&) = delete;
    SnapshotLights& operator=(const SnapshotLights&) = delete;

private:
    std::vector<Ref<Light>> lights_;
};

// The steps every icon snapshot ends with, whichever model it rendered.
namespace icon_snapshot {

/// The square target's pixels read into a new texture of that size.
std::shared_ptr<Texture2D> ReadTarget(RenderTexture& target, int size);
/// Gives the temporary target back, removes the holder with the model in it, and makes the icon: a sprite
/// over the whole texture pivoted at its corner, or null without a texture.
std::shared_ptr<const Sprite> Finish(RenderTexture* target, const Ref<GameObject>& holder,
                                     std::shared_ptr<Texture2D> texture, int size);

}  // namespace icon_snapshot
}  // namespace kvl
