#pragma once

#include <string>
#include <vector>

#include "engine/extras/floatingtext/FloatingTextEntry.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// Floating texts of one use (damage numbers over characters, spell effects, toasts). Entries age on scaled
// time after the late updates and go when their lifetime is over, or at the next step once their anchor
// is destroyed.
class FloatingTextPopup : public Behaviour {
public:
    /// Scaled seconds a new entry is shown for.
    float lifetime = 1.2f;

    /// Shows a text that follows an anchor at an offset.
    void Show(const std::string& text, Color color, Transform& anchor, Vector3 offset = Vector3::zero);
    /// Shows a text at a world point.
    void ShowAt(const std::string& text, Color color, Vector3 point);
    /// Shows a toast in the middle of the screen.
    void ShowScreen(const std::string& text, Color color = Color::white);
    /// The entries shown now, oldest first.
    const std::vector<FloatingTextEntry>& entries() const { return entries_; }
    /// Removes every entry.
    void Clear() { entries_.clear(); }
    /// Ages the entries by scaled seconds and drops the finished ones (called by the engine).
    void Step(float deltaTime);

    /// Takes "lifetime".
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Add(FloatingTextEntry entry);
    std::vector<FloatingTextEntry> entries_;
};

}  // namespace kvl
