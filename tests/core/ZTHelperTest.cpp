#include "core/helpers/ZTHelper.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

// Puts the device culture and the screen back after each test (the guard, the chosen language).
class ZTHelperTest : public testing::StateGuardTest {
protected:
    ZTHelperTest() : culture_(Application::cultureName()), width_(Screen::width()), height_(Screen::height()) {}
    ~ZTHelperTest() override {
        Application::SetCultureName(culture_);
        Screen::SetResolution(width_, height_);
    }

private:
    std::string culture_;
    int width_;
    int height_;
};

// Guards the device-language table: a missing or swapped entry, Filipino taken from a prefix ("fi" is
// Finnish), or Filipino winning over a listed language.
TEST_F(ZTHelperTest, ApplicationLanguageFollowsDeviceCulture) {
    struct Case {
        const char* culture;
        const char* language;
        bool filipino;
    };
    const Case cases[] = {
        {"it-IT", "it", false}, {"fr-FR", "fr", false}, {"de-DE", "de", false}, {"es-ES", "es", false},
        {"ru-RU", "ru", false}, {"id-ID", "id", false}, {"pt-BR", "pt", false}, {"pt-PT", "pt", false},
        {"fil-PH", "ph", true}, {"fil", "ph", true},    {"tl-PH", "ph", true},  {"TL", "ph", true},
        {"ja-JP", "en", false}, {"en-US", "en", false}, {"fi-FI", "en", false}, {"filx-PH", "en", false},
        {"", "en", false},
    };
    for (const Case& c : cases) {
        Application::SetCultureName(c.culture);
        EXPECT_EQ(ZTHelper::GetApplicationLanguage(), c.language) << c.culture;
        EXPECT_EQ(ZTHelper::IsFilipinoLanguage(), c.filipino) << c.culture;
    }
}

// Guards the choice between the stored language and the device's: the stored one wins when set.
TEST_F(ZTHelperTest, CurrentLanguagePrefersChosenCulture) {
    Application::SetCultureName("de-DE");
    ZTContext::CurrentCulture = "";
    EXPECT_EQ(ZTHelper::GetCurrentLanguage(), "de");
    ZTContext::CurrentCulture = "ru";
    EXPECT_EQ(ZTHelper::GetCurrentLanguage(), "ru");
}

// Guards rounding direction: halves go away from zero on both sides (not to even, not up), and a value just
// below a half is not pushed over it by an add-and-floor shortcut.
TEST_F(ZTHelperTest, ToIntRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {{2.5, 3}, {-2.5, -3}, {0.5, 1},   {-0.5, -1}, {1.5, 2},
                          {3.5, 4}, {2.4, 2},   {-2.6, -3}, {0.0, 0},   {-7.0, -7}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZTHelper::ToInt(static_cast<float>(c.value)), c.expected) << c.value;
        EXPECT_EQ(ZTHelper::ToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(ZTHelper::ToInt(0.49999997f), 0);
    EXPECT_EQ(ZTHelper::ToInt(0.49999999999999994), 0);
    // 16777217 has no float; the double overload must not pass through one.
    EXPECT_EQ(ZTHelper::ToInt(16777217.4), 16777217);
}

// Guards the formula of both overloads: multiples stay, the remainder keeps the dividend's sign (so
// negatives go toward zero), and a fractional float value follows the formula rather than a ceiling.
TEST_F(ZTHelperTest, RoundValueUpRaisesToNextMultiple) {
    struct Case {
        int value;
        int step;
        int expected;
    };
    const Case cases[] = {{7, 5, 10}, {10, 5, 10},  {11, 5, 15}, {1, 5, 5},     {0, 5, 0},
                          {-7, 5, 0}, {-12, 5, -5}, {3, 1, 3},   {99, 100, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZTHelper::RoundValueUp(c.value, c.step), c.expected) << c.value << " by " << c.step;
        EXPECT_EQ(ZTHelper::RoundValueUp(static_cast<float>(c.value), static_cast<float>(c.step)),
                  static_cast<float>(c.expected))
            << c.value << " by " << c.step;
    }
    EXPECT_EQ(ZTHelper::RoundValueUp(7.5f, 5.0f), 10.0f);
    EXPECT_EQ(ZTHelper::RoundValueUp(10.5f, 5.0f), 10.0f);
    EXPECT_EQ(ZTHelper::RoundValueUp(7, 0), 7);
    EXPECT_EQ(ZTHelper::RoundValueUp(7.0f, 0.0f), 7.0f);
}

// Guards the price curve: the power, the floor to a multiple only above roundTo, halves to even at the
// end, and no NaN (or its integer garbage) for a roundTo of 0 or below.
TEST_F(ZTHelperTest, StandardPriceCurve) {
    struct Case {
        int basePrice;
        float perLevel;
        int level;
        int roundTo;
        int expected;
        const char* note;
    };
    const Case cases[] = {
        {1500, 1.4f, 10, 100, 37600, "floored to hundreds"},
        {15, 0.7f, 10, 1, 75, "floored to units"},
        {1500, 1.4f, 1, 100, 1500, "level 1 is the base"},
        {4, 0.7f, 1, 1, 4, "above roundTo, already a multiple"},
        {50, 1.0f, 1, 100, 50, "not above roundTo: kept"},
        {5, -1.0f, 2, 100, 2, "2.5 rounds to even"},
        {7, -1.0f, 2, 100, 4, "3.5 rounds to even"},
        {15, 0.7f, 10, 0, 75, "roundTo 0: 75.18 only rounded"},
        {5, -1.0f, 2, 0, 2, "roundTo 0: 2.5 rounds to even"},
        {15, 0.7f, 10, -100, 75, "negative roundTo: only rounded"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZTHelper::GetStandardPrice(c.basePrice, c.perLevel, c.level, c.roundTo), c.expected) << c.note;
    }
}

// Guards the number pattern: the culture's group separator every three digits, none below a thousand,
// no minimum-grouping exception (Spanish "1.234"), the sign, and the cost text being the same.
TEST_F(ZTHelperTest, FormatValueGroupsInDeviceCulture) {
    struct Case {
        const char* culture;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"en-US", 0, "0"},
        {"en-US", 999, "999"},
        {"en-US", 1234567, "1,234,567"},
        {"en-US", -1234, "-1,234"},
        {"en-US", std::numeric_limits<int>::min(), "-2,147,483,648"},
        {"de-DE", 1234567, "1.234.567"},
        {"it-IT", 1000, "1.000"},
        {"es-ES", 1234, "1.234"},
    };
    for (const Case& c : cases) {
        Application::SetCultureName(c.culture);
        EXPECT_EQ(ZTHelper::FormatValue(c.value), c.expected) << c.culture;
        EXPECT_EQ(ZTHelper::FormatCost(c.value), c.expected) << c.culture;
        EXPECT_EQ(ZTHelper::FormatCost(c.value, true), c.expected) << c.culture;
    }
}

struct FormatCase {
    const char* culture;
    const char* format;
    std::vector<ZTHelper::FormatArg> values;
    const char* expected;
};

// Guards composite formatting: indexes in any order, alignment both ways, the N, F and D specifiers on
// integers and doubles, rounding of halves away from zero on the exact value, escaped braces, texts
// ignoring specifiers, the shortest double text, and the culture's separators.
TEST_F(ZTHelperTest, FormatStringFormatsValues) {
    const FormatCase cases[] = {
        {"en-US", "{0}", {5}, "5"},
        {"en-US", "{1} and {0}, {1}", {"a", 7}, "7 and a, 7"},
        {"en-US", "[{0,5}][{1,-4}]", {42, "ab"}, "[   42][ab  ]"},
        {"en-US", "[{0, 3 }]", {"é"}, "[  é]"},
        {"en-US", "{0:N0}", {1234567}, "1,234,567"},
        {"en-US", "{0:N2}", {-1234.5}, "-1,234.50"},
        {"en-US", "{0:n}", {1234}, "1,234.00"},
        {"en-US", "{0:F2}", {2.5}, "2.50"},
        {"en-US", "{0:F0}|{1:F0}", {2.5, -2.5}, "3|-3"},
        {"en-US", "{0:F2}", {0.125}, "0.13"},
        {"en-US", "{0:F2}", {1.005}, "1.00"},
        {"en-US", "{0:F1}", {9.96}, "10.0"},
        {"en-US", "{0:F3}", {7}, "7.000"},
        {"en-US", "{0:D3}|{1:d3}|{2:D2}", {7, -7, 12345}, "007|-007|12345"},
        {"en-US", "{0:N0}", {"text"}, "text"},
        {"en-US", "{{{0}}} }}{{", {5}, "{5} }{"},
        {"en-US", "{0}|{1}|{2}|{3}", {0.1, 1e20, 0.0001, 0.00001}, "0.1|1E+20|0.0001|1E-05"},
        {"en-US",
         "{0}|{1}|{2}",
         {123456789012345.0, 1e15, 1234567890123456.0},
         "123456789012345|1E+15|1234567890123456"},
        {"en-US", "{0}|{1}|{2}", {-60.0, 0.0, -0.0}, "-60|0|-0"},
        {"en-US", "{0}|{1:F2}|{2}", {0.1f, 0.1f, 0.1}, "0.1|0.10|0.1"},
        {"en-US", "{0}|{1}|{2}", {16777216.0f, 1e7f, 1234567.0f}, "16777216|1E+07|1234567"},
        {"en-US", "{0}", {std::numeric_limits<long long>::min()}, "-9223372036854775808"},
        {"en-US", "no items", {}, "no items"},
        {"de-DE", "{0:N2}|{1}", {1234567.891, 1.5}, "1.234.567,89|1,5"},
    };
    for (const FormatCase& c : cases) {
        Application::SetCultureName(c.culture);
        EXPECT_EQ(ZTHelper::FormatString(c.format, std::span<const ZTHelper::FormatArg>(c.values)), c.expected)
            << c.format;
    }
    Application::SetCultureName("en-US");
    EXPECT_EQ(ZTHelper::FormatString("{0} of {1}", {3, 10}), "3 of 10");
}

// Guards the failure rule: any malformed item, an index past the values or a specifier the value does not
// take gives the format text back unchanged, never a partial text.
TEST_F(ZTHelperTest, FormatStringReturnsFormatWhenItFails) {
    Application::SetCultureName("en-US");
    const char* formats[] = {
        "{2}",      "a {0} b {1}", "{0",    "x }",      "{ 0}",      "{}",    "{0,}", "{0:Q}",
        "{0,5:Z2}", "{a}",         "{0} {", "{0:x{1}}", "{9999999}", "{0,-}", "{-1}", "{0:D3} {1:D3}",
    };
    const std::vector<ZTHelper::FormatArg> values = {7, 2.5};
    for (const char* format : formats) {
        EXPECT_EQ(ZTHelper::FormatString(format, std::span<const ZTHelper::FormatArg>(values.data(), 1)), format)
            << format;
    }
    EXPECT_EQ(ZTHelper::FormatString("{1:D3}", std::span<const ZTHelper::FormatArg>(values)), "{1:D3}");
}

// Guards the text replacement: every occurrence, never inside what was just put in, nothing for an empty
// pattern.
TEST_F(ZTHelperTest, ReplaceAllReplacesEveryOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"Human-*", "-", "Female", "HumanFemale*"}, {"a-b-c", "-", "", "abc"}, {"aXa", "a", "aa", "aaXaa"},
        {"no match", "z", "y", "no match"},         {"text", "", "x", "text"}, {"**", "*", "7", "77"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        ZTHelper::ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// Guards the colour scale: each component divided by 255 (not 256), alpha opaque.
TEST_F(ZTHelperTest, GetColorScalesTo255) {
    Color c = ZTHelper::GetColor(255, 0, 51);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.2f);
    EXPECT_EQ(c.a, 1.0f);
}

// Guards the save-list dates: the culture's short patterns with a full year, and the date's own local
// fields, not shifted to UTC or the machine's zone (+14 hours just after midnight stays on the new day).
TEST_F(ZTHelperTest, ShortDateAndTimeUseLocalFieldsInCulture) {
    Application::SetCultureName("en-US");
    const DateTime afternoon = DateTime::FromParts(2026, 12, 27, 14, 3, 5, 0, 5 * 60);
    const std::string date = ZTHelper::DateToShortDateString(afternoon);
    EXPECT_NE(date.find("12"), std::string::npos) << date;
    EXPECT_NE(date.find("27"), std::string::npos) << date;
    EXPECT_NE(date.find("2026"), std::string::npos) << date;
    const std::string time = ZTHelper::DateToShortTimeString(afternoon);
    EXPECT_NE(time.find("2:03"), std::string::npos) << time;
    EXPECT_NE(time.find("PM"), std::string::npos) << time;
    EXPECT_EQ(time.find("\u202F"), std::string::npos) << time;

    const DateTime newYear = DateTime::FromParts(2026, 1, 1, 0, 30, 0, 0, 14 * 60);
    EXPECT_NE(ZTHelper::DateToShortDateString(newYear).find("2026"), std::string::npos);
    EXPECT_EQ(ZTHelper::DateToShortDateString(newYear).find("31"), std::string::npos);
    EXPECT_NE(ZTHelper::DateToShortTimeString(newYear).find("12:30"), std::string::npos);

    Application::SetCultureName("de-DE");
    EXPECT_EQ(ZTHelper::DateToShortDateString(afternoon), "27.12.2026");
    EXPECT_EQ(ZTHelper::DateToShortTimeString(afternoon), "14:03");
}

// Guards the rotation: about the pivot (not the origin), in the engine's left-handed sense.
TEST_F(ZTHelperTest, RotatePointAroundPivotTurnsAboutPivot) {
    const Vector3 turned = ZTHelper::RotatePointAroundPivot({3, 5, 0}, {1, 5, 0}, {0, 90, 0});
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 5.0f, 1e-5f);
    EXPECT_NEAR(turned.z, -2.0f, 1e-5f);
}

// Guards the screen bounds: strict on every edge, and points behind the camera are never visible.
TEST_F(ZTHelperTest, VisibleOnScreenIsStrictlyInside) {
    Screen::SetResolution(800, 600);
    struct Case {
        Vector3 point;
        bool visible;
    };
    const Case cases[] = {
        {{400, 300, 1}, true},   {{0.01f, 0.01f, 0.01f}, true}, {{799.9f, 599.9f, 5}, true}, {{400, 300, 0}, false},
        {{400, 300, -1}, false}, {{0, 300, 1}, false},          {{800, 300, 1}, false},      {{400, 0, 1}, false},
        {{400, 600, 1}, false},  {{-1, 300, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZTHelper::IsVisibleOnScreen(c.point), c.visible)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

class Probe : public Component {};

class ZTHelperSceneTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    Engine engine;
};

// Guards the null test of scene objects: an empty reference, a component destroyed alone and a component
// whose object was destroyed all count as null once the frame ends; a live copy does not.
TEST_F(ZTHelperSceneTest, SceneObjectNullForEmptyOrDestroyed) {
    std::unique_ptr<GameObject> blueprint = GameObject::CreateDetached("Chest");
    blueprint->AddComponent<Probe>();

    GameObject& first = ZTHelper::Instantiate(*blueprint);
    GameObject& second = ZTHelper::Instantiate(*blueprint);
    EXPECT_EQ(first.name(), "Chest(Clone)");
    Ref<Probe> onFirst = first.GetComponent<Probe>();
    Ref<Probe> onSecond = second.GetComponent<Probe>();

    EXPECT_TRUE(ZTHelper::IsSceneObjectNull(Ref<Probe>()));
    EXPECT_FALSE(ZTHelper::IsSceneObjectNull(onFirst));
    EXPECT_FALSE(ZTHelper::IsSceneObjectNull(onSecond));

    Destroy(first);
    Destroy(*onSecond);
    engine.RunFrame();
    EXPECT_TRUE(ZTHelper::IsSceneObjectNull(onFirst));
    EXPECT_TRUE(ZTHelper::IsSceneObjectNull(onSecond));
    EXPECT_TRUE(second.alive());
}

}  // namespace
}  // namespace kvl
