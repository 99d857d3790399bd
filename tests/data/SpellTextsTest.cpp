#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZSpellsRes.h"
#include "data/cards/GameCardSpellHelper.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Type = ZTConsts::SpellCardTypes;

std::string Shown(const std::string& number) { return "<color=#f1d852><b>" + number + "</b></color>"; }

// The spell and general texts of a temporary asset folder in an English culture.
class SpellTextsTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    SpellTextsTest() : culture_(Application::cultureName()) {
        root_ = std::filesystem::temp_directory_path() /
                ("kvl2-spelltexts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "Lang" / "AutoGen");
        std::ofstream(root_ / "Lang" / "zres.txt") << "spellWeaponDamage=weapon damage";
        std::ofstream(root_ / "Lang" / "AutoGen" / "zspellsres.txt")
            << "spell_HeroCombatSwordSlash_name=Sword Slash\n"
               "spell_HeroCombatSwordSlash_desc=Deals {1.W}.\n"
               "spell_HeroCombatSwordSlash_next=Next: {1.W}.\n"
               "spell_HeroCombatStomp_desc=Stuns { for {1.T} s.\n"
               "spell_HeroCombatStomp_next=Stuns for {1.T} s.";
        Application::SetCultureName("en-US");
        Resources::SetAssetsRoot(root_);
        ZRes::Reset();
        ZSpellsRes::Reset();
    }
    ~SpellTextsTest() override {
        ZRes::Reset();
        ZSpellsRes::Reset();
        Resources::SetAssetsRoot({});
        Application::SetCultureName(culture_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // A catalogue card with its texts prepared.
    static std::shared_ptr<GameCardSpell> Card(Type type, int level, bool loadNext = true) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->SpellType = type;
        spell->SpellLevel = level;
        GameCardSpellHelper::InitSpell(*spell);
        GameCardSpellHelper::InitSpellNameAndDescription(*spell, {}, loadNext);
        return spell;
    }

    // A card holding effects of the given values only.
    static std::shared_ptr<GameCardSpell> Bare(std::vector<float> values) {
        auto spell = std::make_shared<GameCardSpell>();
        for (float value : values) {
            auto effect = std::make_shared<GameCardSpellEffect>();
            effect->Value = value;
            spell->Effects.push_back(effect);
        }
        return spell;
    }

protected:
    std::string culture_;
    std::filesystem::path root_;
};

// Guards against placeholders that read the wrong effect, field, format or trailing text of catalogue cards.
TEST_F(SpellTextsTest, PlaceholdersShowTheCardsNumbers) {
    struct Case {
        Type type;
        int level;
        const char* text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {Type::HeroCombatSwordSlash, 1, "a {1.W} b", "a " + Shown("400% weapon damage") + " b"},
        {Type::HeroCombatSwordSlash, 2, "{1.W}", Shown("430% weapon damage")},
        {Type::HeroCombatSwordSlash, 1, "{1.w}", Shown("400% weapon damage")},
        {Type::HeroCombatSwordSlash, 1, "{0.W}", ""},
        {Type::HeroCombatSwordSlash, 1, "{1.W.0.0}", Shown("4 weapon damage")},
        {Type::HeroRangerMultishot, 1, "{G}", Shown("3")},
        {Type::HeroRangerMultishot, 1, "{GPL}", Shown("1")},
        {Type::HeroCombatStomp, 2, "{1.T}", Shown("2.7")},
        {Type::HeroCombatStomp, 2, "{1.TPL}", Shown("0.2")},
        {Type::HeroCombatStomp, 2, "{0.TPL}", ""},
        {Type::HeroElementalTornado, 1, "{PL}", Shown("6")},
        {Type::HeroCombatSwordSlash, 1, "[{x}]", "[]"},
        {Type::HeroCombatSwordSlash, 1, "[{.W}]", "[]"},
        {Type::HeroCombatSwordSlash, 1, "{1.W} and {1.W}",
         Shown("400% weapon damage") + " and " + Shown("400% weapon damage")},
    };
    for (const Case& c : cases) {
        auto spell = Card(c.type, c.level, false);
        EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription(c.text, *spell, nullptr), c.expected)
            << EnumName(c.type) << " level " << c.level << ": " << c.text;
    }
}

// Guards against a malformed placeholder leaking half-replaced text instead of emptying its description.
TEST_F(SpellTextsTest, MalformedPlaceholdersEmptyTheWholeText) {
    auto twoEffects = Bare({1, 2});
    for (const char* text : {"{3.V}", "{-1.V}", "{a.V}", "ok {V", "} {V}", "{1.V} then {"}) {
        EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription(text, *twoEffects, nullptr), "") << text;
    }
    EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription("{x}", *Bare({}), nullptr), "");
    EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription("", *twoEffects, nullptr), "");
    EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription("no codes", *Bare({}), nullptr), "no codes");
}

// Guards against numbers rounded half to even, from the float's binary tail, or without the culture's symbols.
// A format holds no dot (a fourth part is dropped), so decimals come from "0.#" of T or a standard format.
TEST_F(SpellTextsTest, NumbersRoundHalfAwayFromZeroInTheCulture) {
    struct Case {
        float value;
        const char* code;
        const char* culture;
        const char* expected;
    };
    const Case cases[] = {
        {2.5f, "V", "en-US", "3"},
        {0.5f, "V", "en-US", "1"},
        {-3.5f, "V", "en-US", "4"},
        {2.05f, "T", "en-US", "2.1"},
        {0.25f, "T", "en-US", "0.3"},
        {3.0f, "T", "en-US", "3"},
        {0.005f, "W", "en-US", "1%"},
        {0.4f, "0.V.0.#", "en-US", "0"},
        {1234.5f, "0.V.#,##0", "en-US", "1,235"},
        {1234.5f, "0.V.N1", "en-US", "1,234.5"},
        {1234.56f, "0.V.F1", "en-US", "1234.6"},
        {2.25f, "T", "de-DE", "2,3"},
        {1234.5f, "0.V.N1", "de-DE", "1.234,5"},
    };
    for (const Case& c : cases) {
        Application::SetCultureName(c.culture);
        auto spell = Bare({c.value});
        spell->Effects[0]->LengthTime = c.value;
        const std::string expected =
            std::string(c.code) == "W" ? std::string(c.expected) + " weapon damage" : std::string(c.expected);
        EXPECT_EQ(GameCardSpellHelper::ParseSpellCode(c.code, *spell, nullptr), Shown(expected))
            << c.value << " " << c.code << " in " << c.culture;
    }
    auto spell = Bare({1});
    EXPECT_THROW(GameCardSpellHelper::ParseSpellCode("0.V.X2", *spell, nullptr), std::exception);
}

// Guards against the per-level difference ignoring the next card, its sign rule or a stored step.
TEST_F(SpellTextsTest, ValuePerLevelFallsBackToTheNextLevelsDifference) {
    auto current = Bare({-10, 7});
    auto next = Bare({15, 7});
    EXPECT_EQ(GameCardSpellHelper::ParseSpellCode("VPL", *current, next.get()), Shown("5"));
    EXPECT_EQ(GameCardSpellHelper::ParseSpellCode("VPL", *current, nullptr), "");
    EXPECT_EQ(GameCardSpellHelper::ParseSpellCode("1.VPL", *current, next.get()), "");
    current->Effects[0]->ValuePerLevel = -2;
    EXPECT_EQ(GameCardSpellHelper::ParseSpellCode("VPL", *current, next.get()), Shown("2"));
}

// Guards against wrong text keys, next-level texts on enemy spells, or a missing name fallback, over every type.
TEST_F(SpellTextsTest, EveryTypeGetsItsKeysOrTheKeysThemselves) {
    for (const auto& entry : EnumEntries<Type>()) {
        const Type type = entry.value;
        if (type == Type::HeroCombatSwordSlash || type == Type::HeroCombatStomp) continue;
        auto spell = Card(type, 1, false);
        const std::string key = "spell_" + EnumName(type);
        const bool hero = static_cast<int>(type) <= static_cast<int>(Type::HeroMasteriesStaff);
        EXPECT_EQ(spell->Name, key + "_name");
        EXPECT_EQ(spell->Description, key + "_desc");
        EXPECT_EQ(spell->NextLevelDescription, hero ? key + "_next" : "") << key;
    }
    EXPECT_EQ(EnumCount<Type>(), 118u);

    auto unknown = std::make_shared<GameCardSpell>();
    unknown->SpellType = static_cast<Type>(500);
    GameCardSpellHelper::InitSpellNameAndDescription(*unknown, {}, true);
    EXPECT_EQ(unknown->Name, "500");
    EXPECT_EQ(unknown->Description, "");
    EXPECT_EQ(unknown->NextLevelDescription, "");
}

// Guards against a malformed description spoiling the name or the other description, and against the next-level
// text reading the next card's numbers instead of the current card's.
TEST_F(SpellTextsTest, TextsAreFilledIndependently) {
    auto stomp = Card(Type::HeroCombatStomp, 2);
    EXPECT_EQ(stomp->Name, "spell_HeroCombatStomp_name");
    EXPECT_EQ(stomp->Description, "");
    EXPECT_EQ(stomp->NextLevelDescription, "Stuns for " + Shown("2.7") + " s.");

    auto slash = Card(Type::HeroCombatSwordSlash, 1);
    EXPECT_EQ(slash->Name, "Sword Slash");
    EXPECT_EQ(slash->Description, "Deals " + Shown("400% weapon damage") + ".");
    EXPECT_EQ(slash->NextLevelDescription, "Next: " + Shown("400% weapon damage") + ".");
}

}  // namespace
}  // namespace kvl

namespace kvl {
namespace {

// Guards against a general text that brings its own placeholder back: the description is dropped, the game
// goes on instead of hanging.
TEST_F(SpellTextsTest, APlaceholderThatNeverRunsOutIsDropped) {
    std::ofstream(root_ / "Lang" / "zres.txt") << "spellWeaponDamage=weapon damage {1.W}";
    ZRes::Reset();
    auto spell = Card(Type::HeroCombatSwordSlash, 1);
    EXPECT_EQ(GameCardSpellHelper::PrepareSpellDescription("Deals {1.W}.", *spell, nullptr), "");
}

}  // namespace
}  // namespace kvl
