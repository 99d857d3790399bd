/*
 * Hides a marker model when its placeholder wakes and destroys it on request, through static
 * helpers that do nothing for an empty reference.
 */
#include "characters/npc/CharPlaceholder.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"

namespace kvl {

void CharPlaceholder::Awake() { HideMarker(Placeholder); }
void CharPlaceholder::DestroyPlaceholder() { DestroyMarker(Placeholder); }

void CharPlaceholder::HideMarker(const Ref<GameObject>& marker) {
    if (!marker) return;
    for (Renderer* renderer : marker->GetComponentsInChildren<Renderer>(true)) renderer->set_enabled(false);
}

void CharPlaceholder::DestroyMarker(Ref<GameObject>& marker) {
    if (marker) Destroy(marker.get());
    // Cleared so that a later call, such as the one from OnDestroy, finds nothing left to destroy.
    marker = nullptr;
}

}  // namespace kvl
