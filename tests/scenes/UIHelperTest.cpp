#include <gtest/gtest.h>

#include <cmath>

#include "core/texts/ZRes.h"
#include "engine/runtime/DateTime.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/framework/GameUIHelper.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/widgets/HighlightUIText.h"
#include "scenes/widgets/SafeAreaUpdater.h"

namespace kvl::testing {
namespace {

using UIHelperTest = ScreenTest;

// Guards against hours wrapping at a day or minutes counted in total.
TEST_F(UIHelperTest, PlayTimeStrings) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "0H 0m"},
        {DateTime::TicksPerDay + 2 * DateTime::TicksPerHour + 5 * DateTime::TicksPerMinute, "26H 5m"},
        {59 * DateTime::TicksPerMinute + 59 * DateTime::TicksPerSecond, "0H 59m"},
        {100 * DateTime::TicksPerHour + 61 * DateTime::TicksPerMinute, "101H 1m"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIHelper::GetPlayTimeString(c.ticks), c.text) << c.ticks;
}

// Guards against prefixes read as digits, alpha taken from too short a text, and a crash on bad data.
TEST_F(UIHelperTest, ParseColorTable) {
    struct Case {
        const char* text;
        float r, g, b, a;
    } cases[] = {
        {"#FF8000", 1, 128 / 255.0f, 0, 1},
        {"0x00FF0080", 0, 1, 0, 128 / 255.0f},
        {"ff8b07", 1, 139 / 255.0f, 7 / 255.0f, 1},
        {"#ff8b07FF", 1, 139 / 255.0f, 7 / 255.0f, 1},
        {"#12", 1, 1, 1, 1},
        {"#GG0000", 1, 1, 1, 1},
        {"", 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const Color color = UIHelper::ParseColor(c.text);
        EXPECT_NEAR(color.r, c.r, 1e-6f) << c.text;
        EXPECT_NEAR(color.g, c.g, 1e-6f) << c.text;
        EXPECT_NEAR(color.b, c.b, 1e-6f) << c.text;
        EXPECT_NEAR(color.a, c.a, 1e-6f) << c.text;
    }
    EXPECT_TRUE(Logged("Malformed colour text '#GG0000'"));
}

// Guards against the wrong colour, sign or fixed text of a floating combat text.
TEST_F(UIHelperTest, FloatingTextTypeTable) {
    using T = GameUIHelper::HudEffectTextTypes;
    struct Case {
        T type;
        float value;
        const char* given;
        int r, g, b;
        std::string shown;
    } cases[] = {
        {T::Damage, 12, "", 255, 255, 255, "12"},
        {T::HeroDamage, 12, "", 240, 0, 0, "12"},
        {T::Gold, 0, "", 255, 255, 0, "0"},
        {T::Gold, 15, "", 255, 255, 0, "+15"},
        {T::Kelvars, 3, "", 196, 0, 95, "+3"},
        {T::Heal, 7, "", 31, 250, 52, "+7"},
        {T::HealSpell, 7, "", 31, 250, 52, "+7"},
        {T::RestoreMagic, 4, "", 120, 219, 240, "+4"},
        {T::Stun, 2, "", 50, 255, 70, "2"},
        {T::Trap, 9, "", 180, 10, 10, "9"},
        {T::Miss, 0, "x", 255, 132, 0, ZRes::GetString("gameHudMiss")},
        {T::Dodge, 0, "", 10, 251, 33, ZRes::GetString("gameHudDodge")},
        {T::CriticalDamage, 30, "", 255, 3, 245, "30"},
        {T::HeroCriticalDamage, 30, "", 255, 3, 245, "30"},
        {T::LevelUp, 5, "", 0, 255, 255, "5"},
        {T::Absorbed, 0, "", 76, 255, 255, ZRes::GetString("gameHudAbsorbed")},
        {T::SpellEffect, 0, "Burning", 255, 150, 0, "Burning"},
    };
    for (const auto& c : cases) {
        const auto style = GameUIHelper::StyleOf(c.type);
        EXPECT_NEAR(style.color.r * 255, c.r, 1e-3f) << EnumName(c.type);
        EXPECT_NEAR(style.color.g * 255, c.g, 1e-3f) << EnumName(c.type);
        EXPECT_NEAR(style.color.b * 255, c.b, 1e-3f) << EnumName(c.type);
        EXPECT_EQ(style.color.a, 1);
        EXPECT_EQ(GameUIHelper::TextOf(c.type, c.value, c.given), c.shown) << EnumName(c.type);
    }
}

// Guards against the text covering the element, or going into the smaller band.
TEST_F(UIHelperTest, HighlightTextPlacementTable) {
    using A = TextAnchor;
    struct Case {
        float W, H, L, R, T, B, safeX;
        Vector2 position, size;
        A alignment;
    } cases[] = {
        // an element at the top-left of a wide screen: the right band is the largest
        {2340, 1080, 20, 2120, 20, 860, 0, {110, 420}, {2120, 220}, A::MiddleLeft},
        // an element at the right edge: the left band
        {1920, 1080, 1700, 20, 400, 400, 0, {-110, 0}, {1700, 680}, A::MiddleRight},
        // a wide bar near the top: the bottom band, aligned to the hole's side
        {1920, 1080, 100, 100, 50, 930, 0, {0, -75}, {1820, 930}, A::UpperCenter},
        // a wide bar near the bottom: the top band
        {1920, 1080, 100, 100, 930, 50, 0, {0, 75}, {1820, 930}, A::LowerCenter},
        // the same under a notch wider than the left padding: left-aligned and shifted
        {1920, 1080, 40, 100, 930, 50, 80, {50, 75}, {1820, 930}, A::LowerLeft},
    };
    for (const auto& c : cases) {
        const auto p = HighlightUIText::Place(c.W, c.H, c.L, c.R, c.T, c.B, c.safeX);
        EXPECT_FLOAT_EQ(p.position.x, c.position.x) << c.L << "," << c.R;
        EXPECT_FLOAT_EQ(p.position.y, c.position.y) << c.L << "," << c.R;
        EXPECT_FLOAT_EQ(p.size.x, c.size.x) << c.L << "," << c.R;
        EXPECT_FLOAT_EQ(p.size.y, c.size.y) << c.L << "," << c.R;
        EXPECT_EQ(p.alignment, c.alignment) << c.L << "," << c.R;
    }
}

// Guards against a notch taking more than its capped share, or no inset at all on a clean screen.
TEST_F(UIHelperTest, SafeAreaAnchors) {
    SafeAreaUpdater updater;
    const float W = 2400, H = 1080;
    // 6 % notch on the left
    auto menu = updater.ComputeAnchors(Rect(0.06f * W, 0, 0.94f * W, H), W, H);
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->min.x, 0.04f);
    EXPECT_FLOAT_EQ(menu->min.y, 0);
    EXPECT_FLOAT_EQ(menu->max.x, 1);
    EXPECT_FLOAT_EQ(menu->max.y, 1);
    updater.IsGameScene = true;
    EXPECT_FLOAT_EQ(updater.ComputeAnchors(Rect(0.06f * W, 0, 0.94f * W, H), W, H)->min.x, 0.03f);
    // a safe area inset everywhere: right and top floors hold the content at 96 %
    updater.IsGameScene = false;
    auto inset = updater.ComputeAnchors(Rect(0.01f * W, 0.02f * H, 0.9f * W, 0.9f * H), W, H);
    EXPECT_NEAR(inset->min.x, 0.01f, 1e-6f);
    EXPECT_NEAR(inset->min.y, 0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(inset->max.x, 0.96f);
    EXPECT_FLOAT_EQ(inset->max.y, 0.96f);
    updater.IgnoreVertical = true;
    inset = updater.ComputeAnchors(Rect(0.01f * W, 0.02f * H, 0.9f * W, 0.9f * H), W, H);
    EXPECT_FLOAT_EQ(inset->min.y, 0);
    EXPECT_FLOAT_EQ(inset->max.y, 1);
    updater.IsGameControls = true;
    EXPECT_FALSE(updater.ComputeAnchors(Rect(0, 0, W, H), W, H));
    updater.IsGameControls = false;
    EXPECT_FALSE(updater.ComputeAnchors(Rect(0, 0, 0, 0), 0, H));
}

// Guards against the 4:3 match used on a 1.45 screen.
TEST_F(UIHelperTest, CanvasScalerByRatio) {
    CanvasScalerByRatio scaler;
    scaler.RatioFor_4_3 = 0.2f;
    scaler.RatioFor_16_9 = 0.8f;
    EXPECT_FLOAT_EQ(scaler.MatchFor(4.0f / 3.0f), 0.2f);
    EXPECT_FLOAT_EQ(scaler.MatchFor(1.45f), 0.8f);
}

}  // namespace
}  // namespace kvl::testing
