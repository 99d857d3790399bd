#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/hero/AutoModeHeroController.h"
#include "core/ZTContext.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "rules/CombatTestSupport.h"
#include "rules/GameCardSpell.h"
#include "rules/GameCardSpellEffect.h"
#include "rules/Hero.h"

namespace kvl::testing {
namespace {

using Spells = ZTConsts::SpellCardTypes;
using Effects = GameCardSpellTypes::EffectTypes;

// The bot's controller with its draws given and its casts kept.
class DrawnBot : public AutoModeHeroController {
public:
    int draw = 1;
    std::vector<int> casts;
    int DrawPct() override { return draw; }
    void CastSpell(std::shared_ptr<GameCardSpell> spell, int castOption) override {
        casts.push_back(castOption);
        if (spell->IsToggle) spell->IsToggleActive = !spell->IsToggleActive;
    }
};

class AutoModeHeroControllerTest : public ArenaTest {
protected:
    AutoModeHeroControllerTest() {
        record->Init();
        record->HPCurrent = record->GetMaxHealthPoints();
        record->MPCurrent = record->GetMaxMagicPoints();
        bot = &GameObject::Create("Hero").AddComponent<DrawnBot>();
        bot->Char = record;
    }

    // A spell the bot casts at 70 %, on itself, free and ready.
    std::shared_ptr<GameCardSpell> Spell(Effects effect = Effects::None) {
        auto spell = std::make_shared<GameCardSpell>(Spells::HeroCombatSwordSlash, 1);
        spell->AITarget = GameCardSpellTypes::SpellTargets::Self;
        spell->IsToggle = spell->IsPassive = false;
        spell->MagicCost = 0;
        spell->CurrentCooldown = 0;
        spell->Effects.clear();
        if (effect != Effects::None) {
            auto main = std::make_shared<GameCardSpellEffect>();
            main->EffectType = effect;
            spell->Effects.push_back(main);
        }
        record->Spells = {spell};
        return spell;
    }

    bool CheckNow() {
        bot->checkSpellTime = bot->checkSpellInterval;
        return bot->CheckSpells();
    }

    std::shared_ptr<Hero> record = std::make_shared<Hero>();
    DrawnBot* bot = nullptr;
};

// Guards the cast chance: a 70 % spell is cast on draws 1 to 69 and not on 70 or above.
TEST_F(AutoModeHeroControllerTest, ASeventyPercentSpellIsCastOnDrawsBelowSeventy) {
    ASSERT_EQ(ZTContext::GetAutoSpellPct(Spells::HeroCombatSwordSlash), 70);
    Spell();
    for (auto [draw, cast] : {std::pair{1, true}, std::pair{69, true}, std::pair{70, false}, std::pair{100, false}}) {
        SCOPED_TRACE(draw);
        bot->draw = draw;
        bot->casts.clear();
        EXPECT_EQ(CheckNow(), cast);
        EXPECT_EQ(bot->casts.size(), cast ? 1u : 0u);
    }
    // Between two checks nothing is cast.
    bot->draw = 1;
    bot->checkSpellTime = 0;
    EXPECT_FALSE(bot->CheckSpells());
}

// Guards the toggle rule's band: off at 10 % mana or less, on from 30 %, kept in between.
TEST_F(AutoModeHeroControllerTest, AToggleSpellFollowsTheManaBand) {
    auto spell = Spell();
    spell->IsToggle = true;
    struct Case {
        int manaPct;
        bool before, after;
    };
    for (const Case& c : {Case{20, true, true}, Case{20, false, false}, Case{10, true, false}, Case{30, false, true}}) {
        SCOPED_TRACE(c.manaPct);
        spell->IsToggleActive = c.before;
        record->MPCurrent = record->GetMaxMagicPoints() * c.manaPct / 100;
        CheckNow();
        EXPECT_EQ(spell->IsToggleActive, c.after);
    }
}

// Guards the heal's condition: a target at 70 % of its health may be healed, one at 71 % not.
TEST_F(AutoModeHeroControllerTest, AHealNeedsATargetAtSeventyPercentOrLess) {
    auto spell = Spell(Effects::RestoreHPFactor);
    for (auto [pct, allowed] : {std::pair{70, true}, std::pair{71, false}}) {
        SCOPED_TRACE(pct);
        record->HPCurrent = record->GetMaxHealthPoints() * pct / 100;
        if (record->HPCurrent * 100 != record->GetMaxHealthPoints() * pct) record->HPCurrent += pct == 71;
        EXPECT_EQ(bot->CheckSpellConditions(*spell), allowed);
    }
}

// Guards the roll: while rolling the bot neither engages nor accepts a destination.
TEST_F(AutoModeHeroControllerTest, WhileRollingTheBotNeitherEngagesNorMoves) {
    bot->isRolling = true;
    bool fallback = true;
    Vector3 point{1, 1, 1};
    EXPECT_FALSE(bot->CheckForEnemies(false, fallback, point));
    EXPECT_FALSE(fallback);
    EXPECT_EQ(point, Vector3::zero);
    GameObject& target = GameObject::Create("Target");
    EXPECT_FALSE(bot->MoveToTarget(target));
    EXPECT_FALSE(bot->CheckRoll());
}

// Guards the retreat point: 10 m from the hero, turned at most 60 degrees away from the enemy.
TEST_F(AutoModeHeroControllerTest, TheRetreatPointLiesTenMetresAwayFromTheEnemy) {
    const Vector3 hero{0, 0, 0};
    const Vector3 enemy{0, 0, -4.9f};
    for (int i = 0; i < 20; ++i) {
        const Vector3 point = bot->CalculateFallbackPosition(hero, enemy, 4);
        const Vector3 away = point - hero;
        EXPECT_NEAR(away.magnitude(), 10.0f, 0.01f);
        EXPECT_GE(Vector3::Dot(away.normalized(), Vector3(0, 0, 1)), 0.5f - 1e-3f);
    }
}

}  // namespace
}  // namespace kvl::testing
