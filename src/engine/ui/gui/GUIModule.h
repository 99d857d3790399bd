#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/ui/gui/GUI.h"

namespace kvl {

// Runs OnGUI on every active, enabled behaviour after the late updates, when the pass is switched on,
// and keeps the labels and lines they draw.
class GUIModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::GUI; }
    void AfterLateUpdate(float deltaTime) override;

    /// Whether the pass runs.
    bool enabled = false;
    /// The labels of the last pass.
    std::vector<GUILabel> labels;
    /// The labels of the pass being run.
    std::vector<GUILabel> drawing;
    /// The lines of the last pass.
    std::vector<GUILine> lines;
    /// The lines of the pass being run.
    std::vector<GUILine> drawingLines;
    /// Whether a pass is running.
    bool inPass = false;

    /// The module of the running engine.
    static GUIModule& Current();
};

}  // namespace kvl
