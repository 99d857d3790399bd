#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "characters/enemy/EnemyController.h"
#include "characters/hero/AutoModeHeroController.h"
#include "core/context/ZTContext.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "game/scene/GameScene.h"
#include "rules/CombatTestSupport.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Hero.h"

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

// The bot over flat ground with its agent, armed, facing a boss of the arena.
class AutoModeRetreatTest : public AutoModeHeroControllerTest {
protected:
    AutoModeRetreatTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.set_layer(ZTContext::Layers::Environment);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
        bot->agent = &bot->gameObject().AddComponent<NavMeshAgent>();
        bot->gameObject().set_layer(ZTContext::Layers::Hero);
        scene->amController = bot;
        scene->AddCharacter(*bot);
        boss = &SpawnEnemy("Boss", {0, 0, 4.9f});
        boss->gameObject().set_layer(ZTContext::Layers::Enemy);
        auto& capsule = boss->gameObject().AddComponent<CapsuleCollider>();
        capsule.set_height(1.8f);
        capsule.set_radius(0.4f);
        capsule.set_center({0, 0.9f, 0});
        auto record = std::dynamic_pointer_cast<Enemy>(boss->Char);
        record->CharGrade = ZTConsts::CharacterGrades::boss;
        record->CharBehaviour = ZTConsts::CharacterBehaviours::Aggressive;
        engine.RunFrames(1);
    }
    void Arm(ZTConsts::EquipCardTypes type) {
        auto card = std::make_shared<GameCardEquipment>(type, 1, 1, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
        record->EquipmentSlots->Set(ZTConsts::EquipCategories::Weapon, card);
    }
    EnemyController* boss = nullptr;
};

// Guards the retreat rule: a boss under 5 m with the hero at half health asks a retreat with a ranged weapon
// only, and never within 10 s of the last retreat.
TEST_F(AutoModeRetreatTest, AWeakRangedHeroRetreatsFromACloseBossOncePerTenSeconds) {
    record->HPCurrent = record->GetMaxHealthPoints() / 2;
    Arm(ZTConsts::EquipCardTypes::FantasyBow);
    ASSERT_TRUE(bot->Weapon()->IsRanged());
    bool fallback = false;
    Vector3 point;
    EXPECT_TRUE(bot->CheckForEnemies(false, fallback, point));
    EXPECT_TRUE(fallback);
    EXPECT_GT(Vector3::Distance(point, bot->transform().position()), 3.0f);
    EXPECT_FALSE(bot->CheckForEnemies(true, fallback, point) && fallback);

    scene->fallbackSinceLastTime = 9.9f;
    scene->AutoCheckForEnemies(false);
    EXPECT_EQ(scene->amStatus, GameScene::AutoModesStatuses::Attacking);
    // The shot it fired instead holds its actions; once free it may retreat again.
    bot->canAction = true;
    scene->fallbackSinceLastTime = 10;
    scene->AutoCheckForEnemies(false);
    EXPECT_EQ(scene->amStatus, GameScene::AutoModesStatuses::Fallback);
    EXPECT_EQ(scene->fallbackSinceLastTime, 0.0f);

    Arm(ZTConsts::EquipCardTypes::FantasySword1H);
    bot->canAction = true;
    EXPECT_TRUE(bot->CheckForEnemies(false, fallback, point));
    EXPECT_FALSE(fallback);
}

// Guards the kept target: out of sight the bot goes on after the enemy it fought, also one culled by its distance
// (which wakes as the hero comes near), but lets go of one put away with its task's objects, which it could
// neither reach nor strike.
TEST_F(AutoModeRetreatTest, TheBotLetsGoOfATargetPutAwayButNotOfOneCulled) {
    Arm(ZTConsts::EquipCardTypes::FantasySword1H);
    GameObject& region = GameObject::Create("Region");
    boss->transform().SetParent(&region.transform());
    boss->transform().set_position({0, 0, 25});
    bot->currentTarget = &boss->gameObject();
    bool fallback = false;
    Vector3 point;
    EXPECT_TRUE(bot->CheckForEnemies(true, fallback, point));
    boss->SetCharacterDisabled(true);
    EXPECT_TRUE(bot->CheckForEnemies(true, fallback, point));
    EXPECT_EQ(bot->currentTarget.get(), &boss->gameObject());
    boss->SetCharacterDisabled(false);
    region.SetActive(false);
    EXPECT_FALSE(bot->CheckForEnemies(true, fallback, point));
    EXPECT_EQ(bot->currentTarget.get(), nullptr);
}

}  // namespace
}  // namespace kvl::testing
