#include <gtest/gtest.h>

#include "core/context/ZTGameContext.h"
#include "minigames/FightSceneFixture.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::Fighting::AttackTypes;
constexpr float kFrame = 1.0f / 30;

// The opponent on its own against a hero fighter, both bodies 0.3 wide, its chances drawn from a script so
// that every draw it makes is checked.
class OpponentAITest : public FightTest {
protected:
    OpponentAITest()
        : hero(MakeFighter<FightingHeroController>("Hero", 0)),
          enemy(MakeFighter<FantasyFight1Controller>("Enemy", 2)) {
        Pair(hero, enemy);
        enemy.Activate();
        ZTGameContext::Seed(7);
    }
    ~OpponentAITest() override { ZTGameContext::Seed(7); }

    // Stands the opponent so that the gap between the bodies is the given one.
    void SetGap(float gap) { enemy.transform().set_position({gap + 0.6f, 0, 0}); }
    // Keeps both timers from running out in the next frames.
    void HoldTimers() {
        enemy.attackCheckTime = 10;
        enemy.movementCheckTime = 10;
    }
    void HeroPunches(const std::string& id, Types type) {
        hero.IsAttacking = true;
        hero.AttackId = id;
        hero.AttackType = type;
    }

    FightingHeroController& hero;
    FightingEnemyController& enemy;
};

// Guards the uncertain range: at a gap of 0.45 each frame draws anew whether the opponent stands close (a draw up
// to 30) or keeps walking as from afar.
TEST_F(OpponentAITest, AtAGapOfAFewTenthsEachFrameDrawsCloseOrFar) {
    SetGap(0.45f);
    HoldTimers();
    for (int draw : {30, 31}) {
        enemy.movementVec = Vector3(-1, 0, 0);
        ZTGameContext::Rnd.Script({static_cast<double>(draw)});
        enemy.Think(kFrame);
        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u) << draw;
        EXPECT_FLOAT_EQ(enemy.movementVec.x, draw <= 30 ? 0.0f : -1.0f) << draw;
    }
}

// Guards the block judgement: each hero punch is judged once, on the first close frame it runs in, a punch
// started from afar included, and a PunchX meets the 60 % block on a draw of 60 but not of 61, for 0.5 s.
TEST_F(OpponentAITest, EachHeroPunchIsJudgedOnceAndBlockedByItsChance) {
    HoldTimers();
    SetGap(0.1f);
    HeroPunches("first", Types::PunchL);
    ZTGameContext::Rnd.Script({41});  // above the 40 % of PunchL: no block
    enemy.Think(kFrame);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
    EXPECT_FALSE(enemy.requestBlock);
    enemy.Think(kFrame);  // the same punch: no second draw (a draw would find the script empty and run freely)
    EXPECT_EQ(enemy.targetAttackId, "first");
    EXPECT_FALSE(enemy.requestBlock);

    SetGap(2.0f);
    HeroPunches("from afar", Types::PunchX);
    enemy.Think(kFrame);
    EXPECT_EQ(enemy.targetAttackId, "first");
    SetGap(0.1f);
    for (int draw : {61, 60}) {
        HeroPunches(draw == 61 ? "from afar" : "another", Types::PunchX);
        ZTGameContext::Rnd.Script({static_cast<double>(draw)});
        enemy.Think(kFrame);
        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u) << draw;
        EXPECT_EQ(enemy.requestBlock, draw == 60) << draw;
        EXPECT_EQ(enemy.IsBlocking(), draw == 60) << draw;
    }
    float held = kFrame;
    while (enemy.requestBlock && held < 2) {
        enemy.Think(kFrame);
        held += kFrame;
    }
    EXPECT_NEAR(held, 0.5f, 1.5f * kFrame);
    EXPECT_FALSE(enemy.IsBlocking());
}

// Guards the answer to a blocked punch: after it, the next close frame without a pending block must decide a
// punch at once, not wait out the punch timer.
TEST_F(OpponentAITest, AfterABlockTheNextCloseFrameDecidesAPunch) {
    SetGap(0.1f);
    enemy.attackCheckTime = 0.25f;
    enemy.movementCheckTime = 10;
    enemy.HasBlockedAttack();
    ZTGameContext::Rnd.Script({60, 2});  // the 60 % punch chance, then the punch type
    enemy.Think(kFrame);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
    EXPECT_TRUE(enemy.IsAttacking);
    EXPECT_EQ(enemy.AttackType, Types::PunchH);
    EXPECT_FLOAT_EQ(enemy.attackCheckTime, FightingEnemyController::DefaultAttackCheckTime);
}

// Guards the walk from afar: when its timer runs out the opponent walks towards the hero on a draw up to 70,
// else stands on a second draw up to 25 and otherwise walks away.
TEST_F(OpponentAITest, FromAfarItWalksTowardsStandsOrBacksOffByItsDraws) {
    SetGap(3.0f);
    struct Case {
        std::initializer_list<double> draws;
        float direction;  // x; the hero stands to the left
    } cases[] = {{{70}, -1}, {{71, 25}, 0}, {{71, 26}, 1}};
    for (const Case& c : cases) {
        enemy.movementCheckTime = 0;
        enemy.movementVec = Vector3(5, 0, 0);
        ZTGameContext::Rnd.Script(c.draws);
        const float x = enemy.transform().position().x;
        enemy.Think(kFrame);
        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
        EXPECT_FLOAT_EQ(enemy.movementVec.x, c.direction);
        EXPECT_NEAR(enemy.transform().position().x - x, c.direction * enemy.MoveSpeed * kFrame, 1e-4f);
        EXPECT_FLOAT_EQ(enemy.movementCheckTime, FightingEnemyController::DefaultMovementCheckTime);
    }
}

}  // namespace
}  // namespace kvl::testing
