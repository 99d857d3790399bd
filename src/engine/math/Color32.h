#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace kvl {

// A colour with byte channels, as stored in textures and vertex colours; compares exactly.
struct Color32 {
    /// Red.
    std::uint8_t r = 0;
    /// Green.
    std::uint8_t g = 0;
    /// Blue.
    std::uint8_t b = 0;
    /// Alpha (opacity).
    std::uint8_t a = 0;

    /// Transparent black.
    constexpr Color32() = default;
    /// A colour of the given channels.
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Each channel clamped to [0, 1], scaled by 255 and rounded (halves to even); explicit as it loses precision.
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    /// Each channel divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    /// Channel by index (0 to 3 for r, g, b, a); throws std::out_of_range otherwise.
    constexpr std::uint8_t operator[](int index) const;
    /// Writable channel by index; throws std::out_of_range otherwise.
    constexpr std::uint8_t& operator[](int index);
    /// Text as "RGBA(r, g, b, a)".
    std::string ToString() const;

    /// a moved toward b by t limited to [0, 1], each channel truncated.
    static Color32 Lerp(const Color32& a, const Color32& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// a moved toward b by t, each channel truncated (and wrapped to a byte outside [0, 1]).
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    /// Whether all channels are equal.
    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Color32& value);

constexpr std::uint8_t Color32::operator[](int index) const {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color32 index out of range");
    }
}

constexpr std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color32 index out of range");
    }
}

}  // namespace kvl
