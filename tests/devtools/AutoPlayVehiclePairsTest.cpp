#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/hero/HeroController.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "engine/object/Transform.h"
#include "game/LocationSceneFixture.h"
#include "minigames/chases/VehicleChaseQuestEngine.h"
#include "minigames/chases/VehicleEscapeQuestEngine.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestStatus.h"
#include "vehicles/ai/ChaseVehicleController.h"

namespace kvl::testing {
namespace {

// The shipped modern open world under the auto-play bot, from a slot at one of its entering tasks.
class AutoPlayVehiclePairsTest : public LocationSceneTest {
protected:
    AutoPlayVehiclePairsTest() { Resources::SetAssetsRoot({}); }
    ~AutoPlayVehiclePairsTest() override {
        for (auto* hook : GameObject::FindObjectsOfType<AutoPlayHook>(true)) DestroyImmediate(&hook->gameObject());
    }
};

// One entering task and the chase after it: the chase task's object and where its road runs.
struct PairCase {
    const char* quest;
    int entering;
    const char* chase;
    float roadZ;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.quest; }

class AutoPlayVehiclePairTest : public AutoPlayVehiclePairsTest, public ::testing::WithParamInterface<PairCase> {};

// Guards the bot's vehicle pairs with the real cars of the location: the decision for an entering task reports it
// and the chase after it at once, the chase seats the hero in its car and starts its engine, and the fade's end
// takes the hero out again. Afterwards the hero walks in Character mode with no car and no engine left, the
// entering task's lines are passed over (MOD_P03 task 6 has two), and the other car of the ended chase stays on
// its own road.
TEST_P(AutoPlayVehiclePairTest, ThePairIsCompletedAndTheHeroIsOnFootAfterIt) {
    const PairCase& c = GetParam();
    PlayQuestFrom(c.quest, c.entering);
    // The side quest the location offers from the third modern quest on is played already: the bot keeps to the
    // pair instead of taking the offer first.
    auto sideQuest = std::make_shared<CompletedQuestStatus>();
    sideQuest->QuestId = "MOD_A05";
    ZTContext::Slot->CompletedQuests.push_back(sideQuest);
    AutoPlayHook::Install();
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->SceneLocationId(), "MOD_OPENWORLD");
    Ref<GameScene> alive(scene);
    bool talked = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            talked = talked || (alive && alive->currentDialogue);
            return ActiveTaskSeq() == c.entering + 2;
        },
        30 * 60))
        << "the task is still " << ActiveTaskSeq();
    ASSERT_TRUE(alive);
    std::vector<int> recorded;
    for (const auto& done : ZTContext::ActiveQuest()->CompletedTasks) recorded.push_back(done->TaskId);
    EXPECT_EQ(recorded, (std::vector<int>{c.entering, c.entering + 1}));
    EXPECT_FALSE(talked);
    EXPECT_EQ(scene->ControlsMode, ZTConsts::GameControlModes::Character);
    ASSERT_TRUE(scene->heroController);
    EXPECT_TRUE(scene->heroController->gameObject().activeSelf());
    EXPECT_FALSE(scene->heroVehicle);
    EXPECT_FALSE(scene->chaseQuestEngine);
    EXPECT_FALSE(scene->escapeQuestEngine);

    Transform* chase = scene->transform().Find(c.chase);
    ASSERT_NE(chase, nullptr);
    Ref<ChaseVehicleController> other = chase->gameObject().GetComponentInChildren<ChaseVehicleController>(true);
    ASSERT_TRUE(other) << "the chase made no car";
    engine.RunFrames(10);
    ASSERT_TRUE(alive);
    EXPECT_EQ(scene->gameObject().GetComponent<VehicleChaseQuestEngine>(), nullptr);
    EXPECT_EQ(scene->gameObject().GetComponent<VehicleEscapeQuestEngine>(), nullptr);
    ASSERT_TRUE(other);
    EXPECT_LT(std::abs(other->transform().position().z - c.roadZ), 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Pairs, AutoPlayVehiclePairTest,
                         ::testing::Values(PairCase{"MOD_P02", 3, "QUESTS/MOD_P02/T04_FOLLOW_SIGMANDURAS_4", -25},
                                           PairCase{"MOD_P03", 6, "QUESTS/MOD_P03/T07_ESCAPE_FROM_SIGMANDURAS_7", -40},
                                           PairCase{"MOD_P04", 8, "QUESTS/MOD_P04/T09_CHASE_SIGMANDURAS_9", -55}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.quest); });

}  // namespace
}  // namespace kvl::testing
