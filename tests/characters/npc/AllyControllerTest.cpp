#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/EnemySupport.h"
#include "characters/ai/AICombatMovement.h"

namespace kvl::testing {
namespace {

class AllyControllerTest : public EnemyTest {};
class AllyPlayTest : public EnemyTest, public ::testing::WithParamInterface<float> {};

// Guards the hired ally's life in a level: brought in behind the hero it follows him; the idle count grows
// once a second and a fight resets it; five idle checks in a row hide it; an enemy waking brings it back at
// once. At time scale 12 as at 1.
TEST_P(AllyPlayTest, AHiredAllyFollowsHidesWhenIdleAndComesBackForAFight) {
    Floor();
    auto& ally = MakeAlly("Ally_Knight", {0, 0, -10});
    EXPECT_FALSE(ally.gameObject().activeSelf()) << "a hired ally waits hidden until brought in";
    scene->ActivateAllies();
    ASSERT_TRUE(ally.gameObject().activeSelf());
    EXPECT_TRUE(ally.Ally()->IsActiveInGame);
    EXPECT_EQ(ally.aiStatus, EnemyController::AIStatuses::Follow);
    Time::set_timeScale(GetParam());
    const float frame = 1.0f / 30 * GetParam();

    ASSERT_TRUE(engine.RunUntil(
        [&] {
            Vector3 at = hero->transform().position();
            if (at.z < 0) hero->transform().set_position(at + Vector3(0, 0, 2 * Time::deltaTime()));
            return at.z >= 0 && ally.follow->HasReachedTarget;
        },
        static_cast<int>(600 / GetParam())));
    EXPECT_LT(Vector3::Distance(ally.transform().position(), hero->transform().position()), 3.5f);

    ASSERT_TRUE(engine.RunUntil([&] { return ally.deactivationTime == 4; }, static_cast<int>(300 / GetParam())));
    auto& raider = MakeEnemy("Raider", {0, 0, 20}, B::Aggressive, nullptr);
    raider.SetPaused(true);  // it stands fighting, so that the fight lasts
    raider.WakeUpGuard(HeroTarget());
    engine.RunFor(1 + 2 * frame);
    EXPECT_EQ(ally.deactivationTime, 0) << "a fighting check resets the count";
    EXPECT_TRUE(ally.gameObject().activeSelf());

    Fighter(raider).Status = ZTConsts::CharStatuses::Dead;
    float fightOver = Time::time();
    ASSERT_TRUE(engine.RunUntil([&] { return !ally.gameObject().activeSelf(); }, static_cast<int>(300 / GetParam())));
    float hidden = Time::time() - fightOver;
    EXPECT_GE(hidden, 4 - 1e-3f);
    EXPECT_LE(hidden, 5 * (1 + frame) + 2 * frame);
    EXPECT_FALSE(ally.Ally()->IsActiveInGame);

    auto& second = MakeEnemy("SecondRaider", {0, 0, 20}, B::Aggressive, nullptr);
    second.WakeUpGuard(HeroTarget());
    EXPECT_TRUE(ally.gameObject().activeSelf()) << "back at once";
    EXPECT_EQ(ally.aiStatus, EnemyController::AIStatuses::Follow);
    EXPECT_LT(Vector3::Distance(ally.transform().position(), hero->transform().position()), 2.5f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AllyPlayTest, ::testing::Values(1.0f, 12.0f));

// Guards the ally's choice of targets: calm neutral and passive bystanders (idle, wandering, following,
// walking, scripted, running away) are left alone; they count once they fight, and aggressive ones always.
TEST_F(AllyControllerTest, CalmBystandersAreNoTargets) {
    auto& ally = MakeAlly("Ally_Archer", {0, 0, 0});
    auto& bystander = MakeEnemy("Bystander", {0, 0, 3}, B::Neutral, nullptr);
    using S = EnemyController::AIStatuses;
    struct Case {
        B behaviour;
        S status;
        bool ignored;
    };
    const Case cases[] = {
        {B::Neutral, S::Idle, true},       {B::Neutral, S::Wander, true},     {B::Passive, S::Follow, true},
        {B::Passive, S::Pedestrian, true}, {B::Neutral, S::GenericNpc, true}, {B::Neutral, S::RunAway, true},
        {B::Neutral, S::Pursue, false},    {B::Passive, S::Attack, false},    {B::Aggressive, S::Idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        bystander.Enemy()->CharBehaviour = c.behaviour;
        bystander.aiStatus = c.status;
        EXPECT_EQ(ally.IsTargetIgnored(bystander), c.ignored);
        auto best = ally.CalculateBestTarget({std::make_shared<CharTargetController>(&bystander)}, false);
        EXPECT_EQ(best == nullptr, c.ignored);
    }
    EXPECT_FALSE(bystander.IsTargetIgnored(bystander)) << "enemies ignore nobody";
}

// Guards the ally's set-up and activation: the ally layer, a trigger capsule 0.15 wider than the body, a
// passive-invulnerable ally out of the layer queries; a game activation of a quest ally changes nothing, and
// a hired ally not in the game stays hidden.
TEST_F(AllyControllerTest, SetUpAndActivation) {
    auto& ally = MakeAlly("Ally_Guard", {0, 0, 0});
    ASSERT_NE(ally.triggerCollider, nullptr);
    EXPECT_TRUE(ally.triggerCollider->isTrigger());
    EXPECT_FLOAT_EQ(ally.triggerCollider->radius(), ally.charCollider->radius() + 0.15f);
    EXPECT_EQ(ally.triggerCollider->height(), ally.charCollider->height());
    EXPECT_EQ(ally.AttackTargetMask(), ZTContext::Layers::AllyAttackTargetMask);
    EXPECT_EQ(ally.Stats->ViewFOV, 180);
    EXPECT_EQ(ally.Stats->ViewDistance, 14);
    EXPECT_EQ(ally.Stats->WakeDistance, 12);
    EXPECT_FALSE(ally.gameObject().activeSelf()) << "a hired ally not in the game stays hidden";

    GameObject& object = GameObject::Create("QuestAlly");
    object.AddComponent<NavMeshAgent>();
    auto record = std::make_shared<Ally>();
    record->IsAllyQuest = true;
    record->IsPassiveInvulnerable = true;
    auto& quest = AllyController::Generate(object, record);
    EXPECT_EQ(object.layer(), ZTContext::Layers::IgnoreRaycast);
    quest.Activate(hero, true);
    EXPECT_EQ(quest.aiStatus, EnemyController::AIStatuses::None) << "game activations concern hired allies";
    quest.Activate(hero, false);
    EXPECT_EQ(quest.aiStatus, EnemyController::AIStatuses::Follow);
    EXPECT_NE(quest.follow, nullptr);
}

// Guards the nudge that keeps an ally out of the hero: 0.05 m away from him along the ground, nothing when he
// is right below it, and nothing for anyone else entering its trigger.
TEST_F(AllyControllerTest, TheHeroEnteringTheTriggerNudgesTheAllyAlongTheGround) {
    auto& ally = MakeAlly("Ally_Mage", {0, 0, 0});
    ally.Ally()->IsAllyQuest = true;  // shown without being brought in
    ally.gameObject().SetActive(true);
    auto& other = SpawnEnemy("Passer", {1, 0, 0});
    Body(other.gameObject(), 0.4f);
    struct Case {
        Vector3 heroAt;
        Vector3 moved;
    };
    const Case cases[] = {{{1, 0, 0}, {-0.05f, 0, 0}}, {{0, -2, 0}, {0, 0, 0}}, {{3, 4, 0}, {-0.03f, 0, 0}}};
    for (const Case& c : cases) {
        ally.transform().set_position({0, 0, 0});
        hero->transform().set_position(c.heroAt);
        ally.OnTriggerEnter(*hero->GetComponent<SphereCollider>());
        Vector3 at = ally.transform().position();
        EXPECT_NEAR(at.x, c.moved.x, 1e-5f);
        EXPECT_EQ(at.y, 0);
        EXPECT_NEAR(at.z, c.moved.z, 1e-5f);
    }
    ally.transform().set_position({0, 0, 0});
    ally.OnTriggerEnter(*other.GetComponent<SphereCollider>());
    EXPECT_EQ(ally.transform().position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace kvl::testing
