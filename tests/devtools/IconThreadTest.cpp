#include <gtest/gtest.h>

#include "devtools/tools/IconThread.h"
#include "engine/runtime/Debug.h"

namespace kvl::testing {
namespace {

using Pixels = IconThread::Pixels;

constexpr Color32 Empty{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};

IconThread Builder(int x, int y, bool outline, int outlineSize, bool fade = false, int fadeSize = 0) {
    return IconThread(x, y, {}, outline, outlineSize, false, 0, 0, fade, fadeSize, false, false, {}, {}, "Sword");
}

Pixels Blank(int x, int y) { return Pixels(static_cast<std::size_t>(x * y), Empty); }

// Guards the outline: radius 1 around one opaque pixel is a 3 × 3 white square with the picture on top.
TEST(IconThreadTest, OutlineOfOneAroundOnePixel) {
    IconThread icon = Builder(5, 5, true, 1);
    icon.outlineColors = {{"White", Color::white}};
    Pixels picture = Blank(5, 5);
    picture[2 * 5 + 2] = Red;
    const Icon result = icon.GenerateIcons(picture);
    ASSERT_EQ(result.IconPixels.size(), 1u);
    EXPECT_EQ(result.OutlineColorNames, std::vector<std::string>{"White"});
    const Pixels& out = result.IconPixels[0];
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(y * 10 + x);
            const bool square = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            const Color32 expected = x == 2 && y == 2 ? Red : square ? White : Empty;
            EXPECT_EQ(out[static_cast<std::size_t>(y * 5 + x)], expected);
        }
}

// Keeps the outline's missing row-end test (it bleeds into the next row) while never writing past the array.
TEST(IconThreadTest, OutlineBleedsIntoTheNextRowButStaysInTheArray) {
    IconThread icon = Builder(4, 3, true, 1);
    Pixels picture = Blank(4, 3);
    picture[1 * 4 + 3] = Red;  // right edge of the middle row
    const Pixels layer = icon.OutlineIcon(picture);
    EXPECT_EQ(layer[2 * 4 + 0], White);  // the top row's first pixel, one past the right edge
    EXPECT_EQ(layer[0 * 4 + 2], White);
    Pixels corners = Blank(4, 3);
    corners.front() = Red;
    corners.back() = Red;
    const Pixels edges = icon.OutlineIcon(corners);
    ASSERT_EQ(edges.size(), 12u);
    EXPECT_EQ(edges.front(), White);
    EXPECT_EQ(edges.back(), White);
}

// Guards the box blur: a range of 1 changes nothing; a range of 3 averages three pixels, clipped at the
// edges, empty pixels counting as 0, truncated.
TEST(IconThreadTest, BoxBlurRanges) {
    IconThread icon = Builder(4, 1, false, 0);
    const Pixels row = {Empty, Color32(255, 255, 255, 255), Color32(30, 60, 90, 120), Empty};
    Pixels same = row;
    icon.BoxBlurHorizontal(same, 1);
    icon.BoxBlurVertical(same, 1);
    EXPECT_EQ(same, row);
    Pixels blurred = row;
    icon.BoxBlurHorizontal(blurred, 3);
    EXPECT_EQ(blurred[0], Color32(127, 127, 127, 127));
    EXPECT_EQ(blurred[1], Color32(95, 105, 115, 125));
    EXPECT_EQ(blurred[3], Color32(15, 30, 45, 60));
}

// Guards the bottom fade: the lowest picture row transparent, then 63, 127, 191, then unchanged; the walk of
// iconSizeX rows stays inside icons that are not square.
TEST(IconThreadTest, FadeBottomOverFourRows) {
    struct Case {
        int x, y;
        std::vector<int> alphas;  // per row, bottom first
    };
    const Case cases[] = {
        {4, 6, {0, 63, 127, 191, 255, 255}}, {2, 6, {0, 63, 255, 255, 255, 255}}, {8, 3, {0, 63, 127}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x * 10 + c.y);
        IconThread icon = Builder(c.x, c.y, false, 0, true, 4);
        Pixels layer(static_cast<std::size_t>(c.x * c.y), Red);
        icon.FadeIconBottom(layer);
        for (int row = 0; row < c.y; ++row)
            for (int x = 0; x < c.x; ++x)
                EXPECT_EQ(layer[static_cast<std::size_t>(row * c.x + x)].a, c.alphas[static_cast<std::size_t>(row)]);
    }
}

// Guards the size check: a picture, background or foreground not of the icon's size is refused with an
// empty result and a logged error.
TEST(IconThreadTest, WrongSizedArraysRefused) {
    int errors = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    IconThread icon = Builder(5, 5, false, 0);
    EXPECT_TRUE(icon.GenerateIcons(Blank(5, 4)).IconPixels.empty());
    icon.useBackground = true;
    icon.backgroundColors = Blank(3, 3);
    EXPECT_TRUE(icon.GenerateIcons(Blank(5, 5)).IconPixels.empty());
    icon.useBackground = false;
    icon.useForeground = true;
    icon.foregroundColors = Blank(6, 5);
    const Icon refused = icon.GenerateIcons(Blank(5, 5));
    EXPECT_TRUE(refused.IconPixels.empty());
    EXPECT_EQ(refused.IconName, "Sword");
    EXPECT_EQ(errors, 3);
    token.Unsubscribe();
}

// Guards the colours and layers: each outline colour gets its own picture (the picture's own pixels never
// recoloured), blended over the background by alpha and made opaque; without outline, one "No outline".
TEST(IconThreadTest, OutlineColoursOverTheBackground) {
    const Color32 blue(0, 0, 255, 255);
    IconThread icon(3, 1, {{"Green", Color(0, 1, 0, 1)}, {"Blue", Color(0, 0, 1, 1)}}, true, 1, false, 0, 0, false, 0,
                    true, false, Pixels(3, blue), {}, "Axe");
    const Pixels picture = {Empty, Color32(255, 0, 0, 128), Empty};
    const Icon result = icon.GenerateIcons(picture);
    ASSERT_EQ(result.IconPixels.size(), 2u);
    EXPECT_EQ(result.OutlineColorNames, (std::vector<std::string>{"Green", "Blue"}));
    EXPECT_EQ(result.IconPixels[0][0], Color32(0, 255, 0, 255));
    EXPECT_EQ(result.IconPixels[1][0], blue);
    for (const auto& out : result.IconPixels) EXPECT_EQ(out[1], Color32(128, 0, 127, 255));

    icon.useOutline = false;
    const Icon plain = icon.GenerateIcons(picture);
    EXPECT_EQ(plain.OutlineColorNames, std::vector<std::string>{"No outline"});
    EXPECT_EQ(plain.IconPixels[0][0], blue);
}

}  // namespace
}  // namespace kvl::testing
