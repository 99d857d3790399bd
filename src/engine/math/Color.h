#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace kvl {

// A colour with float channels, nominally in [0, 1] (arithmetic may leave that range); compares with the
// tolerance of Vector4.
struct Color {
    /// Red.
    float r = 0.0f;
    /// Green.
    float g = 0.0f;
    /// Blue.
    float b = 0.0f;
    /// Alpha (opacity).
    float a = 0.0f;

    /// Transparent black.
    constexpr Color() = default;
    /// A colour of the given channels.
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    /// An opaque colour.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    /// The channels of (x, y, z, w) as (r, g, b, a).
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// The channels as (x, y, z, w).
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    /// Channel by index (0 to 3 for r, g, b, a); throws std::out_of_range otherwise.
    constexpr float operator[](int index) const;
    /// Writable channel by index; throws std::out_of_range otherwise.
    constexpr float& operator[](int index);

    /// Perceived brightness of the colour channels.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// Text as "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
    std::string ToString() const;

    /// a moved toward b by t, with t limited to [0, 1].
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// a moved toward b by t, extrapolating outside [0, 1].
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// Hue, saturation and value, each in [0, 1], of an RGB colour.
    static void RGBToHSV(const Color& rgbColor, float& h, float& s, float& v);
    /// The opaque colour of a hue, saturation and value, each in [0, 1] (the hue wraps).
    static Color HSVToRGB(float h, float s, float v);
    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a rich-text colour name;
    /// on failure returns false and leaves color untouched.
    static bool FromHtml(std::string_view text, Color& color);
    /// Upper-case "RRGGBB" of the colour rounded to bytes, without "#".
    static std::string ToHtmlRGB(const Color& color);
    /// Upper-case "RRGGBBAA" of the colour rounded to bytes, without "#".
    static std::string ToHtmlRGBA(const Color& color);

    /// Channel-wise sum.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    /// Channel-wise difference.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    /// Channel-wise product (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    /// Every channel, alpha included, scaled by d.
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    /// Every channel, alpha included, scaled by d.
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    /// Every channel, alpha included, divided by d.
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    /// Adds y.
    constexpr Color& operator+=(const Color& y) { return *this = *this + y; }
    /// Subtracts y.
    constexpr Color& operator-=(const Color& y) { return *this = *this - y; }
    /// Multiplies channel-wise by y.
    constexpr Color& operator*=(const Color& y) { return *this = *this * y; }
    /// Scales by d.
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    /// Whether the colours are equal as Vector4s (squared difference below 1e-10).
    friend constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
    /// Negation of ==.
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

    /// (1, 1, 1, 1).
    static const Color white;
    /// (0, 0, 0, 1).
    static const Color black;
    /// (1, 0, 0, 1).
    static const Color red;
    /// (0, 1, 0, 1).
    static const Color green;
    /// (0, 0, 1, 1).
    static const Color blue;
    /// (1, 235/255, 4/255, 1): a warm yellow, not pure (1, 1, 0).
    static const Color yellow;
    /// (0, 1, 1, 1).
    static const Color cyan;
    /// (1, 0, 1, 1).
    static const Color magenta;
    /// (0.5, 0.5, 0.5, 1).
    static const Color gray;
    /// (0.5, 0.5, 0.5, 1).
    static const Color grey;
    /// (0, 0, 0, 0).
    static const Color clear;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Color& value);

constexpr float Color::operator[](int index) const {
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
            throw std::out_of_range("Color index out of range");
    }
}

constexpr float& Color::operator[](int index) {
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
            throw std::out_of_range("Color index out of range");
    }
}

}  // namespace kvl
