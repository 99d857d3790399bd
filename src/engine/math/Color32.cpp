#include "engine/math/Color32.h"

#include <cstdio>
#include <ostream>

namespace kvl {

namespace {

std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // Truncates like a plain cast, then keeps the low byte so extrapolated values wrap instead of being undefined.
    return static_cast<std::uint8_t>(static_cast<int>(value) & 0xFF);
}

}  // namespace

std::string Color32::ToString() const {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "RGBA(%u, %u, %u, %u)", static_cast<unsigned>(r), static_cast<unsigned>(g),
                  static_cast<unsigned>(b), static_cast<unsigned>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Color32& value) { return stream << value.ToString(); }

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpChannel(a.r, b.r, t), LerpChannel(a.g, b.g, t), LerpChannel(a.b, b.b, t), LerpChannel(a.a, b.a, t)};
}

}  // namespace kvl
