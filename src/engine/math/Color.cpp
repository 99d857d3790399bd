/*
 * Converts Color to and from text, HTML notation, and hue, saturation and value. The HTML paths go
 * through Color32: parsed text becomes bytes before it widens to floats, and output is clamped and
 * rounded to bytes before it is printed. The HSV paths stay in floats and count hue in sixths of a
 * turn, with red at 0, green at 2 and blue at 4.
 */
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>

#include "engine/math/Color32.h"

namespace kvl {

namespace {

struct NamedColor {
    // Must be lower case, since EqualsIgnoringCase folds only the text it is given.
    std::string_view name;
    Color32 value;
};

// The colour names of rich text, with their byte values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// An empty result marks a non-digit, which keeps it distinct from the valid digit 0.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Folds ASCII letters only, independent of locale. The length check comes first so that the loop
// can index both views by the same i.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != lowerName[i]) {
            return false;
        }
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    // The size limit also keeps the writes to the eight-element array below in bounds.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::optional<int> digit = HexDigit(digits[i]);
        if (!digit) {
            return std::nullopt;
        }
        values[i] = *digit;
    }
    // Brace initialisation rejects a narrowing int, hence the explicit cast. It loses nothing, as
    // two hex digits make at most 15 * 16 + 15 = 255.
    auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    switch (digits.size()) {
        case 3:
        case 4: {
            // Short forms repeat each digit: "#F80" is "#FF8800".
            int alpha = digits.size() == 4 ? values[3] * 17 : 255;
            return Color32{byte(values[0] * 17), byte(values[1] * 17), byte(values[2] * 17), byte(alpha)};
        }
        default: {
            int alpha = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
            return Color32{byte(values[0] * 16 + values[1]), byte(values[2] * 16 + values[3]),
                           byte(values[4] * 16 + values[5]), byte(alpha)};
        }
    }
}

// The offset is the dominant channel's place on the hue circle, and the difference of the other
// two shifts the hue by at most one sixth either way. Their order sets the direction, so callers
// must pass them in cyclic order after the dominant one.
void RGBToHSVHelper(float offset, float dominant, float colorOne, float colorTwo, float& h, float& s, float& v) {
    v = dominant;
    // Black has no hue or saturation, and returning here avoids dividing by zero below.
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    float smallest = colorOne > colorTwo ? colorTwo : colorOne;
    float diff = v - smallest;
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (colorOne - colorTwo) / diff;
    } else {
        s = 0.0f;
        h = offset + (colorOne - colorTwo);
    }
    h /= 6.0f;
    // Only the red offset of 0 can go negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which wraps
    // to 0.917.
    if (h < 0.0f) {
        h += 1.0f;
    }
}

}  // namespace

std::string Color::ToString() const {
    char buffer[128];
    // Very large channel values are cut off at the buffer size; the text stays terminated.
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Color& value) { return stream << value.ToString(); }

void Color::RGBToHSV(const Color& rgbColor, float& h, float& s, float& v) {
    // The strict comparisons send ties with red to the last branch, so greys get hue 0 and (1, 0,
    // 1) gets -1/6 + 1 = 5/6.
    if (rgbColor.b > rgbColor.g && rgbColor.b > rgbColor.r) {
        RGBToHSVHelper(4.0f, rgbColor.b, rgbColor.r, rgbColor.g, h, s, v);
    } else if (rgbColor.g > rgbColor.r) {
        RGBToHSVHelper(2.0f, rgbColor.g, rgbColor.b, rgbColor.r, h, s, v);
    } else {
        RGBToHSVHelper(0.0f, rgbColor.r, rgbColor.g, rgbColor.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s == 0.0f) {
        return {v, v, v, 1.0f};
    }
    if (v == 0.0f) {
        return black;
    }
    float sector = h * 6.0f;
    int index = Mathf::FloorToInt(sector);
    float t = sector - static_cast<float>(index);
    float low = v * (1.0f - s);
    // Within a sector one channel holds v, one stays at low and the third ramps. Hue 0.25 with s =
    // v = 1 gives sector 1.5, t = 0.5 and the colour (0.5, 1, 0).
    float falling = v * (1.0f - s * t);
    float rising = v * (1.0f - s * (1.0f - t));
    // The remainder of a negative int is negative, so 6 is added before the second one. Hue -0.25
    // has index -2 and lands in case 4; hue 1 has index 6 and returns to case 0.
    switch (((index % 6) + 6) % 6) {
        case 0:
            return {v, rising, low, 1.0f};
        case 1:
            return {falling, v, low, 1.0f};
        case 2:
            return {low, v, rising, 1.0f};
        case 3:
            return {low, falling, v, 1.0f};
        case 4:
            return {rising, low, v, 1.0f};
        default:
            return {v, low, falling, 1.0f};
    }
}

bool Color::FromHtml(std::string_view text, Color& color) {
    // A leading "#" commits to hex, with no fallback to the names. The text is not trimmed, so "
    // red" fails.
    if (!text.empty() && text.front() == '#') {
        std::optional<Color32> parsed = ParseHex(text.substr(1));
        if (!parsed) {
            return false;
        }
        color = *parsed;
        return true;
    }
    // These names can differ from the Color constants: "green" is (0, 128, 0), while Color::green
    // equals "lime".
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(text, named.name)) {
            color = named.value;
            return true;
        }
    }
    return false;
}

std::string Color::ToHtmlRGB(const Color& color) {
    // Out-of-range channels are clamped here, so two digits per channel always suffice; 0.5
    // becomes 127.5, rounds to 128 and prints as "80".
    Color32 c(color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string Color::ToHtmlRGBA(const Color& color) {
    Color32 c(color);
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace kvl
