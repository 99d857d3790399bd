#include "engine/ui/layout/UILayoutModule.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

KVL2_ENGINE_MODULE(UILayoutModule)

namespace {

// Every moved rect asks for the module, a hundred times a frame in a busy HUD: the lookup among the modules
// is kept for the engine it was made in. Modules go before an engine's statics are reset, so the kept one
// never outlives its engine.
const Engine* currentEngine = nullptr;
UILayoutModule* currentModule = nullptr;

}  // namespace

KVL2_RESET_WITH_ENGINE([] {
    currentEngine = nullptr;
    currentModule = nullptr;
})

UILayoutModule& UILayoutModule::Current() {
    Engine& engine = Engine::Current();
    if (&engine != currentEngine || !currentModule) {
        currentEngine = &engine;
        currentModule = engine.GetModule<UILayoutModule>();
    }
    return *currentModule;
}

void UILayoutModule::AfterLateUpdate(float) { RebuildNow(); }

void UILayoutModule::RebuildNow() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (auto& canvas : std::vector<Ref<Canvas>>(canvases_))
        if (canvas) canvas->UpdateRootRect();
    // A rebuild can mark other trees (a fitter's parent); they are taken in the same call.
    for (int round = 0; round < 4 && !dirty_.empty(); ++round) {
        std::vector<Ref<RectTransform>> dirty;
        dirty.swap(dirty_);
        for (auto& root : dirty)
            if (root) LayoutRebuilder::Rebuild(*root);
    }
}

void UILayoutModule::AddCanvas(Canvas& canvas) {
    for (auto& c : canvases_)
        if (c == &canvas) return;
    canvases_.emplace_back(canvas);
}

void UILayoutModule::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c == &canvas; });
}

void UILayoutModule::MarkDirty(RectTransform& root) {
    if (rebuilding_) return;
    for (auto& d : dirty_)
        if (d == &root) return;
    dirty_.emplace_back(root);
}

}  // namespace kvl
