#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class Canvas;
class RectTransform;

// Keeps the enabled canvases fitted to the screen and rebuilds dirty layouts after the late updates.
class UILayoutModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::UILayout; }
    void AfterLateUpdate(float deltaTime) override;

    /// Fits every canvas and rebuilds every dirty layout now.
    void RebuildNow();
    /// Lists an enabled canvas.
    void AddCanvas(Canvas& canvas);
    /// Takes a canvas off the list.
    void RemoveCanvas(Canvas& canvas);
    /// The enabled canvases in the order they were enabled.
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
    /// Marks the layout tree rooted at the rectangle for the next rebuild.
    void MarkDirty(RectTransform& root);
    /// Whether a rebuild is running (its own changes mark nothing).
    bool rebuilding() const { return rebuilding_; }
    /// Sets whether a rebuild is running.
    void set_rebuilding(bool value) { rebuilding_ = value; }

    /// The module of the running engine.
    static UILayoutModule& Current();

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> dirty_;
    bool rebuilding_ = false;
};

}  // namespace kvl
