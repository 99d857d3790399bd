#include "data/characters/CharStats.h"

#include <stdexcept>

#include "engine/math/Mathf.h"

namespace kvl {

namespace {

int ScalePoints(int points, float factor) {
    const float scaled = static_cast<float>(points) * factor;
    // The scaled points of the merchant stock must never wrap: a factor that large is a fault of the caller.
    const float rounded = Mathf::Round(scaled);  // halves to even
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        throw std::overflow_error("Scaled attribute points are outside the int range");
    return static_cast<int>(rounded);
}

}  // namespace

std::shared_ptr<CharStats> CharStats::Clone() const { return std::make_shared<CharStats>(*this); }

std::shared_ptr<CharStats> CharStats::CloneWithFactor(float factor) const {
    auto result = std::make_shared<CharStats>();
    result->UserStr = ScalePoints(UserStr, factor);
    result->UserDex = ScalePoints(UserDex, factor);
    result->UserInt = ScalePoints(UserInt, factor);
    result->UserCon = ScalePoints(UserCon, factor);
    return result;
}

}  // namespace kvl
