#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class UIHighlightOverlay;

// Moves the holes of the shown highlight overlays to their targets after the layout rebuild.
class HighlightOverlayModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::HighlightOverlay; }
    void AfterLateUpdate(float deltaTime) override;

    /// Lists a shown overlay.
    void Add(UIHighlightOverlay& overlay);
    /// Takes an overlay off the list.
    void Remove(UIHighlightOverlay& overlay);

    /// The module of the running engine.
    static HighlightOverlayModule& Current();

private:
    std::vector<Ref<UIHighlightOverlay>> overlays_;
};

}  // namespace kvl
