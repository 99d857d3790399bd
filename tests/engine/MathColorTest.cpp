/*
 * Runs colour parsing, HTML output, byte conversion, arithmetic and HSV conversion over fixed
 * inputs, with no engine needed. Equality of Color allows a small tolerance, so where the exact
 * byte matters the tests compare through Color32 or hex text instead. The loops over case tables
 * add a trace of the current input, so a failure names it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace kvl {
namespace {

TEST(MathColorTest, FromHtmlAcceptsHexFormsAndNames) {
    // Guards against misread short forms, a dropped alpha pair, and case-sensitive hex digits or names.
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},   {"#ff8000", {255, 128, 0, 255}}, {"#12aBcD", {0x12, 0xAB, 0xCD, 255}},
        {"#FF000080", {255, 0, 0, 128}}, {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},
        {"red", {255, 0, 0, 255}},       {"Orange", {255, 165, 0, 255}},  {"LIGHTBLUE", {173, 216, 230, 255}},
        {"#00000000", {0, 0, 0, 0}},
    };
    // Short forms double their digits: "#F80" reads as FF 88 00, so green is 136, and a fourth
    // digit gives alpha the same way. Without alpha digits the result is opaque.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color parsed;
        ASSERT_TRUE(Color::FromHtml(c.text, parsed));
        EXPECT_EQ(Color32(parsed), c.expected);
    }
}

TEST(MathColorTest, FromHtmlRejectsMalformedText) {
    // Guards against partial parses and against bare hex or unknown names being accepted.
    const char* rejected[] = {"",        "#",      "#12",  "#12345",  "#1234567", "#123456789",
                              "#GG0000", "FF0000", "gray", "#FF 000", "reds",     " red"};
    // "#FF 000" has six characters after the hash, so its length alone looks valid and the space
    // has to fail it. Names must match whole and untrimmed, and "gray" is refused although "grey"
    // is a known name.
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        Color untouched(0.25f, 0.5f, 0.75f, 1.0f);
        EXPECT_FALSE(Color::FromHtml(text, untouched));
        EXPECT_EQ(untouched, Color(0.25f, 0.5f, 0.75f, 1.0f));
    }
}

TEST(MathColorTest, RichTextNamesHaveTheirValues) {
    // Guards against a missing or mistyped entry in the colour-name table.
    struct Case {
        const char* name;
        const char* hex;
    };
    const Case cases[] = {
        {"red", "FF0000FF"},       {"cyan", "00FFFFFF"},    {"blue", "0000FFFF"},   {"darkblue", "0000A0FF"},
        {"lightblue", "ADD8E6FF"}, {"purple", "800080FF"},  {"yellow", "FFFF00FF"}, {"lime", "00FF00FF"},
        {"fuchsia", "FF00FFFF"},   {"white", "FFFFFFFF"},   {"silver", "C0C0C0FF"}, {"grey", "808080FF"},
        {"black", "000000FF"},     {"orange", "FFA500FF"},  {"brown", "A52A2AFF"},  {"maroon", "800000FF"},
        {"green", "008000FF"},     {"olive", "808000FF"},   {"navy", "000080FF"},   {"teal", "008080FF"},
        {"aqua", "00FFFFFF"},      {"magenta", "FF00FFFF"},
    };
    // The names cyan and aqua share a value, as do magenta and fuchsia; green is 008000, while the
    // full 00FF00 is lime.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Color parsed;
        ASSERT_TRUE(Color::FromHtml(c.name, parsed));
        EXPECT_EQ(Color::ToHtmlRGBA(parsed), c.hex);
    }
}

TEST(MathColorTest, ByteConversionRoundsHalvesToEvenAndClamps) {
    // Guards against truncation or half-away rounding when colours become bytes, and against missing clamps.
    struct Case {
        float channel;
        int byte;
    };
    const Case cases[] = {{0.0f, 0},           {1.0f, 255},         {0.5f, 128},         {0.00588235306f, 2},
                          {0.00980392192f, 2}, {0.496078432f, 126}, {0.998039186f, 254}, {-0.5f, 0},
                          {7.0f, 255},         {0.9999f, 255}};
    // On the 255 scale 0.00588235306 and 0.00980392192 are 1.5 and 2.5, and both give 2; rounding
    // halves away from zero would turn the second into 3. 0.9999 is about 254.97, which truncation
    // would make 254.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Color32(Color(c.channel, 0.0f, 0.0f, 1.0f)).r, c.byte);
    }
    for (int value = 0; value < 256; ++value) {
        auto byte = static_cast<std::uint8_t>(value);
        Color32 original(byte, byte, byte, byte);
        ASSERT_EQ(Color32(Color(original)), original) << value;
    }
}

TEST(MathColorTest, HtmlOutputIsUpperCaseHexWithoutHash) {
    // Guards against lower-case digits, a leading "#", or ToHtmlRGB including alpha.
    EXPECT_EQ(Color::ToHtmlRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(Color::ToHtmlRGB(Color32(0xAB, 0xCD, 0xEF, 0x12)), "ABCDEF");
    EXPECT_EQ(Color::ToHtmlRGBA(Color32(0xAB, 0xCD, 0xEF, 0x12)), "ABCDEF12");
    EXPECT_EQ(Color::ToHtmlRGBA(Color::clear), "00000000");
    // This constant differs from the name "yellow", which parses to FFFF00.
    EXPECT_EQ(Color::ToHtmlRGB(Color::yellow), "FFEB04");
    // Out-of-range channels clamp to FF and 00; 0.25 * 255 = 63.75 rounds to 64, hex 40.
    EXPECT_EQ(Color::ToHtmlRGB(Color(2.0f, -1.0f, 0.25f)), "FF0040");
}

TEST(MathColorTest, ArithmeticAndEquality) {
    // Guards against alpha being skipped by scaling, Lerp not clamping, and exact comparison.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.0f, 0.0f), Color(0.5f, 0.25f, 1.0f, 0.0f));
    // Sums aren't clamped: the two opaque alphas add up to 2.
    EXPECT_EQ(Color::red + Color::blue, Color(1.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
    // The tolerance lies between the two offsets tried here: 5e-6 still counts as equal, 2e-5 does
    // not.
    EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f + 5e-6f, 1.0f));
    EXPECT_NE(Color::gray, Color(0.5f, 0.5f, 0.5f + 2e-5f, 1.0f));
    // Halfway is 127.5 and the fraction is dropped here, whereas converting a Color to bytes would
    // round it to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
}

TEST(MathColorTest, HsvRoundTrip) {
    // Guards against hue sectors being swapped in either direction of the conversion.
    const Color colors[] = {{1.0f, 0.5f, 0.0f}, {0.2f, 0.8f, 0.4f}, {0.1f, 0.2f, 0.9f},
                            {0.7f, 0.7f, 0.7f}, {0.9f, 0.1f, 0.6f}, Color::black};
    for (const Color& c : colors) {
        SCOPED_TRACE(c);
        float h = -1.0f;
        float s = -1.0f;
        float v = -1.0f;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // The upper end is open because hue 1 is hue 0 again. (0.9, 0.1, 0.6) exercises the wrap:
        // (0.1 - 0.6) / 0.8 = -0.625 sectors has to become 5.375 of 6, about 0.896.
        EXPECT_LT(h, 1.0f);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    Color::RGBToHSV({1.0f, 0.5f, 0.0f}, h, s, v);
    // Red is the largest channel and blue the smallest, so the hue is (0.5 - 0) / (1 - 0) = 0.5 of
    // a 60 degree sector.
    EXPECT_NEAR(h, 30.0f / 360.0f, 1e-6f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace kvl
