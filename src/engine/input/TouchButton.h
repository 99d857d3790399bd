#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

// An on-screen button of the touch controls: a tap on its rectangle (or UITest::Click by name) presses its
// virtual button for one frame. The game can rebind it: the last binding is replaced, so a press then
// reports the new name only.
class TouchButton : public Behaviour, public IPointerClickHandler {
public:
    /// The virtual button it presses ("Attack", "Cast3").
    std::string inputName;
    /// A number the game gives the button (a cast slot).
    int customIndex = 0;

    /// The names a press reports: inputName, or what replaced it.
    const std::vector<std::string>& bindings() const;
    /// Replaces the last binding with another virtual button.
    void RebindPress(const std::string& name);
    /// Re-reads the button's screen rectangle after it moved.
    void RefreshGeometry();
    /// The screen rectangle read last.
    Rect screenRect() const { return screenRect_; }
    /// Presses the bound buttons until Release (a held touch).
    void Hold();
    /// Releases a held touch.
    void Release();

    void OnPointerClick(const PointerEventData& event) override;
    /// Takes "inputName" and "customIndex".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Live() const;
    mutable std::vector<std::string> bindings_;
    Rect screenRect_;
    bool held_ = false;
};

}  // namespace kvl
