/*
 * Refreshes the listed highlight overlays after the late updates, dropping those that were
 * destroyed.
 */
#include "engine/extras/highlight/HighlightOverlayModule.h"

#include <algorithm>

#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(HighlightOverlayModule)

HighlightOverlayModule& HighlightOverlayModule::Current() {
    return *Engine::Current().GetModule<HighlightOverlayModule>();
}

void HighlightOverlayModule::AfterLateUpdate(float) {
    std::erase_if(overlays_, [](const Ref<UIHighlightOverlay>& o) { return !o; });
    // Walks a copy, so a Refresh that adds or removes overlays cannot invalidate the loop; the
    // check skips one destroyed by an earlier Refresh in the same pass.
    for (auto& o : std::vector<Ref<UIHighlightOverlay>>(overlays_))
        if (o) o->Refresh();
}

void HighlightOverlayModule::Add(UIHighlightOverlay& overlay) {
    // A second entry would refresh the overlay twice a frame.
    for (auto& o : overlays_)
        if (o == &overlay) return;
    overlays_.emplace_back(overlay);
}

void HighlightOverlayModule::Remove(UIHighlightOverlay& overlay) {
    std::erase_if(overlays_, [&](const Ref<UIHighlightOverlay>& o) { return !o || o == &overlay; });
}

}  // namespace kvl
