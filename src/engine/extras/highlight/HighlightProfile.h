#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace kvl {

// How an outline highlight looks: its colour and width. Described as
// {"kind": "HighlightProfile", "color": [r, g, b, a], "width": 2}.
class HighlightProfile : public Asset {
public:
    static constexpr const char* Kind = "HighlightProfile";

    /// The outline colour.
    Color color{1, 1, 1, 1};
    /// The outline width in pixels.
    float width = 1.0f;

    /// Builds a profile from its description; throws on bad input.
    static std::shared_ptr<HighlightProfile> FromDescription(const nlohmann::json& node);
};

}  // namespace kvl
