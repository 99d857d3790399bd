#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A part of the touch controls the game shows and hides (the vehicle controls, the cast buttons). Hidden,
// it is invisible and lets taps through, but its object stays active.
class TouchZone : public Behaviour {
public:
    /// Shows the zone.
    void Show() { SetShown(true); }
    /// Hides the zone.
    void Hide() { SetShown(false); }
    /// Shows or hides the zone.
    void SetShown(bool shown);
    /// Whether the zone is shown.
    bool isShown() const { return shown_; }

    /// Takes "shown".
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;

private:
    bool shown_ = true;
};

}  // namespace kvl
