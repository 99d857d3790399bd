/*
 * Copies the colour and width of a highlight profile into an outline's own fields and lets the
 * outline be switched on once such a copy has been made. A profile arrives either through the
 * public field or by path, and both ways end in the LoadProfile without arguments, which sets the
 * flag that set_highlighted checks. Failures on the component's side are logged as warnings and
 * leave it usable.
 */
#include "engine/extras/highlight/OutlineHighlight.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(OutlineHighlight);
KVL2_ASSET_KIND(HighlightProfile, HighlightProfile::FromDescription)

std::shared_ptr<HighlightProfile> HighlightProfile::FromDescription(const nlohmann::json& node) {
    // Starts from the defaults, so a description of {"width": 3} gives a white outline 3 pixels
    // wide. A width that is not a number makes the JSON library throw.
    auto profile = std::make_shared<HighlightProfile>();
    if (auto it = node.find("color"); it != node.end()) profile->color = description::ReadColor(*it);
    profile->width = node.value("width", profile->width);
    return profile;
}

bool OutlineHighlight::LoadProfile() {
    if (!profile) {
        Debug::LogWarning("OutlineHighlight: '" + name() + "' has no profile to load", this);
        return false;
    }
    // The values are copied, so a later change to the profile shows only after another call.
    color = profile->color;
    width = profile->width;
    profileLoaded_ = true;
    return true;
}

bool OutlineHighlight::LoadProfile(std::string_view path) {
    profile = Resources::Load<HighlightProfile>(path);
    if (!profile) {
        // A failed path load also switches a lit outline off, because its profile has just been
        // replaced by null. The last colour and width stay in place.
        profileLoaded_ = false;
        highlighted_ = false;
        Debug::LogWarning("OutlineHighlight: no highlight profile at '" + std::string(path) + "'", this);
        return false;
    }
    return LoadProfile();
}

void OutlineHighlight::set_highlighted(bool value) {
    // Only switching on is gated; switching off needs no profile.
    if (value && !profileLoaded_) {
        Debug::LogWarning("OutlineHighlight: '" + name() + "' has no loaded profile and stays off", this);
        return;
    }
    highlighted_ = value;
}

void OutlineHighlight::ApplyDescription(const nlohmann::json& p) {
    // The profile is read before "highlighted", because set_highlighted refuses to switch on until
    // a profile is loaded.
    if (auto it = description::Find(p, "profile"); it != p.end() && it->is_string())
        LoadProfile(it->get<std::string>());
    glowIntensity = description::Value(p, "glowIntensity", glowIntensity);
    glowOpacity = description::Value(p, "glowOpacity", glowOpacity);
    if (auto it = description::Find(p, "highlighted"); it != p.end() && it->is_boolean())
        set_highlighted(it->get<bool>());
}

}  // namespace kvl
