#pragma once

#include <optional>
#include <string_view>

namespace kvl {

/// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing curves: progress in [0, 1] to eased progress, exactly 0 at 0 and 1 at 1 for every curve
// (Back and Elastic overshoot in between).
class EaseFunction {
public:
    /// The eased value of progress t (clamped to [0, 1]).
    static float Evaluate(Ease ease, float t);
    /// The name of an ease ("OutQuad").
    static std::string_view Name(Ease ease);
    /// The ease of a name, or empty when unknown.
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace kvl
