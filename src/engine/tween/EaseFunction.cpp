/*
 * Maps a tween's progress to its eased value with one closed formula per ease, and converts eases
 * to and from their names. Evaluate deals with both ends itself and passes just the values
 * strictly between 0 and 1 to Curve, which computes in double before the result is narrowed to
 * float. Name and Parse read one table indexed by the enum's numeric value. Nothing here changes
 * after start-up, so calls don't depend on each other.
 */
#include "engine/tween/EaseFunction.h"

#include <array>
#include <cmath>

namespace kvl {

namespace {

constexpr double kPi = 3.14159265358979323846;
// With this value InBack dips to about -0.1 near t = 0.42 before it rises, and OutBack overshoots
// 1 by the same amount.
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;
// The in-out elastic curve spreads the same swing over two halves, as the classic formulas do.
constexpr double kElasticInOutPeriod = 0.3 * 1.5;

// The order must match the enumerators of Ease, since Name and Parse convert by position alone:
// OutQuad is 5, so entry 5 must be "OutQuad". A new ease goes at the same place in both lists, and
// the array size grows with them.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

// Four parabolas of equal steepness, each reaching 1 where it meets the next, so the curve has no
// jumps. At t = 1/d the first gives 7.5625 / 2.75² = 1, and the second gives 0.25 + 0.75 = 1.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Recentres t on the middle of this piece, where the bounce is lowest; the constant added
        // below is that lowest value.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The second half is the first turned about (0.5, 0.5): for p = 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
double InOutPower(double t, double p) { return t < 0.5 ? std::pow(2 * t, p) / 2 : 1 - std::pow(2 - 2 * t, p) / 2; }

// Expects 0 < t < 1. Some formulas miss the ends (InExpo gives 2^-10, about 0.001, at 0), and the
// Circ ones can take the root of a negative number outside the range.
double Curve(Ease ease, double t) {
    const double s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 10 * (2 * t - 1)) / 2 : (2 - std::pow(2, -10 * (2 * t - 1))) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // u runs from 0 to 2 so that each half spans one unit; both halves give 0.5 at u = 1,
            // whatever s2 is.
            double s2 = s * 1.525, u = 2 * t;
            if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
            u -= 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::InElastic: {
            // The quarter-period shift puts the sine at -1 when u = 0, so the curve reaches
            // exactly 1 at t = 1.
            double p = kElasticPeriod, shift = p / 4, u = t - 1;
            return -(std::pow(2, 10 * u) * std::sin((u - shift) * 2 * kPi / p));
        }
        case Ease::OutElastic: {
            double p = kElasticPeriod, shift = p / 4;
            return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * kPi / p) + 1;
        }
        case Ease::InOutElastic: {
            double p = kElasticInOutPeriod, shift = p / 4, u = 2 * t - 1;
            if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - shift) * 2 * kPi / p);
            return std::pow(2, -10 * u) * std::sin((u - shift) * 2 * kPi / p) * 0.5 + 1;
        }
        case Ease::InBounce:
            // The same bounce, flipped in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached just by a value outside the enumerators, such as a cast integer, which then eases
    // linearly.
    return t;
}

}  // namespace

// The first test is written as a negation so that NaN gives 0 too, instead of reaching Curve.
float EaseFunction::Evaluate(Ease ease, float t) {
    // The ends are pinned so that every tween lands exactly on its start and end values.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Curve(ease, t));
}

std::string_view EaseFunction::Name(Ease ease) {
    // A negative value turns into a huge index here, so the single bound check covers both sides.
    // The returned view points at a literal and never expires.
    auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The match is exact, including case: "outquad" gives nothing.
std::optional<Ease> EaseFunction::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace kvl
