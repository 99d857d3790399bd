/*
 * Collects what behaviours draw in OnGUI and publishes it once the pass ends. The static GUI
 * functions append to the module's working buffers while inPass is set, and the readers return the
 * finished buffers. AfterLateUpdate ties the two together by clearing the working buffers, running
 * every OnGUI and then swapping.
 */
#include "engine/ui/gui/GUIModule.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(GUIModule)

GUIModule& GUIModule::Current() { return *Engine::Current().GetModule<GUIModule>(); }

void GUIModule::AfterLateUpdate(float) {
    // While the pass is off, the results of the last one stay readable.
    if (!enabled) return;
    drawing.clear();
    drawingLines.clear();
    inPass = true;
    // An OnGUI call can destroy or disable other behaviours, so the list holds Refs and each is
    // tested again just before its turn.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : GameObject::FindObjectsOfType<Behaviour>()) behaviours.emplace_back(b);
    for (auto& b : behaviours)
        if (b && b->isActiveAndEnabled()) Engine::Guard(b.get(), [&] { b->OnGUI(); });
    inPass = false;
    // Until this swap, code inside OnGUI that reads labels() or lines() still sees the previous
    // pass.
    labels.swap(drawing);
    lines.swap(drawingLines);
}

void GUI::Label(Rect rect, const std::string& text, const GUIStyle& style) {
    GUIModule& module = GUIModule::Current();
    if (!module.inPass) {
        Debug::LogWarning("GUI::Label outside OnGUI is ignored");
        return;
    }
    module.drawing.push_back({rect, text, style});
}

void GUI::DrawLine(Vector3 from, Vector3 to, Color color) {
    GUIModule& module = GUIModule::Current();
    if (!module.inPass) {
        Debug::LogWarning("GUI::DrawLine outside OnGUI is ignored");
        return;
    }
    module.drawingLines.push_back({from, to, color});
}

const std::vector<GUILine>& GUI::lines() { return GUIModule::Current().lines; }
const std::vector<GUILabel>& GUI::labels() { return GUIModule::Current().labels; }
void GUI::SetPassEnabled(bool enabled) { GUIModule::Current().enabled = enabled; }
bool GUI::passEnabled() { return GUIModule::Current().enabled; }

}  // namespace kvl
