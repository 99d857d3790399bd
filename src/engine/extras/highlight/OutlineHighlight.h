#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/extras/highlight/HighlightProfile.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// An outline around an object (state only): the breakable the hero targets, the selected ally. It takes its
// look from a profile; without a loaded profile it cannot be switched on.
class OutlineHighlight : public Behaviour {
public:
    /// The profile to take the look from, or null.
    std::shared_ptr<const HighlightProfile> profile;
    /// The outline colour in use.
    Color color{1, 1, 1, 1};
    /// The outline width in use, in pixels.
    float width = 1.0f;
    /// The developer glow's brightness.
    float glowIntensity = 0.0f;
    /// The developer glow's opacity.
    float glowOpacity = 0.0f;

    /// Takes colour and width from the profile; false (and a warning) when there is none.
    bool LoadProfile();
    /// Loads the profile at a path and takes its look; false (and a warning) when there is none.
    bool LoadProfile(std::string_view path);
    /// Whether a profile's look is in use.
    bool profileLoaded() const { return profileLoaded_; }

    /// Whether the outline shows.
    bool highlighted() const { return highlighted_; }
    /// Shows or hides the outline; without a loaded profile it stays off (with a warning).
    void set_highlighted(bool value);

    /// Reads profile (a path, loaded at once), highlighted, glowIntensity, glowOpacity.
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    bool highlighted_ = false;
    bool profileLoaded_ = false;
};

}  // namespace kvl
