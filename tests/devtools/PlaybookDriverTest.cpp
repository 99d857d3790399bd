#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/LocationSceneFixture.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestStatus.h"
#include "support/SourceFolder.h"

namespace kvl::testing {
namespace {

constexpr const char* kCave = "FAN_P03_02_CaveOrc";

ZTConsts::SlotSaveTypes SavedType() {
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos)
        if (entry->SlotId == ZTContext::Slot->SlotId) return entry->SaveType;
    return ZTConsts::SlotSaveTypes::NewSlot;
}

std::shared_ptr<CompletedQuestTaskStatus> Completed(int taskSeq) {
    for (const auto& task : ZTContext::ActiveQuest()->CompletedTasks)
        if (task && task->TaskId == taskSeq) return task;
    return nullptr;
}

// The small hand-written locations of this folder, played with the stand-ins a headless run uses, at the normal
// speed and at the auto-play speed.
class PlaybookDriverTest : public LocationSceneTest, public ::testing::WithParamInterface<float> {
protected:
    PlaybookDriverTest() {
        Resources::SetAssetsRoot(SourceFolderOf(__FILE__) / "fixtures");
        StandInTemplates::InstallFallbacks();
    }

    // Starts the cave at the task and hands its playbook to the driver.
    GameScene& EnterCave(int taskSeq) {
        PlayQuestFrom("FAN_P03", taskSeq);
        GameScene* scene = TravelToSlotLocation();
        EXPECT_NE(scene, nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), kCave);
        std::optional<Playbook> playbook = Playbook::ForScene(kCave);
        EXPECT_TRUE(playbook.has_value());
        driver = std::make_unique<PlaybookDriver>(playbook ? *playbook : Playbook{});
        Time::set_timeScale(GetParam());
        return *scene;
    }

    // Steps frames with the driver at the controls until the condition holds (bounded).
    bool PlayUntil(const std::function<bool()>& until, int maxFrames) {
        return engine.RunUntil(
            [&] {
                if (until()) return true;
                driver->AfterFrame();
                return false;
            },
            maxFrames);
    }

    // A boss of the region, in play on the enemies' layer, with little health left.
    EnemyController& AddBoss(GameScene& scene, GameObject& region) {
        GameObject& object = region.AddChild("Zogaren");
        object.set_layer(ZTContext::Layers::Enemy);
        object.transform().set_localPosition({4, 0, 3});
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.set_height(1.8f);
        capsule.set_radius(0.4f);
        capsule.set_center({0, 0.9f, 0});
        auto& boss = object.AddComponent<EnemyController>();
        boss.Char = std::make_shared<Enemy>(ZTConsts::CharacterTypes::None, ZTConsts::CharacterVariants::warrior,
                                            ZTConsts::CharacterGrades::boss, 1);
        boss.Char->HPCurrent = 1;
        scene.AddCharacter(boss);
        // Its own AI would fight back: the test is about the player's side.
        boss.set_enabled(false);
        return boss;
    }

    std::unique_ptr<PlaybookDriver> driver;
};

// Guards against a driver that walks into the rock between the hero and the destination instead of going
// round it on the mesh, or that never reaches the trigger at the auto-play speed: the task must be recorded
// and saved by walking alone.
TEST_P(PlaybookDriverTest, WalkingToTheDestinationCompletesTheTaskAndSaves) {
    GameScene& scene = EnterCave(2);
    ASSERT_TRUE(scene.heroController);
    ASSERT_NE(driver->CurrentStep(), nullptr);
    EXPECT_EQ(driver->CurrentStep()->action, Playbook::Actions::walk);
    ASSERT_TRUE(PlayUntil([] { return ActiveTaskSeq() == 3; }, 3000));
    EXPECT_TRUE(Completed(2));
    EXPECT_EQ(SavedType(), ZTConsts::SlotSaveTypes::TaskCompleted);
}

// Guards against a kill step that swings at nothing (wrong target, facing away) or a dialogue answered with
// another choice than the playbook names: the boss falls to the hero's own attacks, and the task is recorded
// with the stored code of the answer the playbook asked for (the second of two, so that taking the first
// answer fails).
TEST_P(PlaybookDriverTest, TheRegionsEnemyFallsAndTheNamedAnswerIsRecorded) {
    GameScene& scene = EnterCave(3);
    GameObject* region = GameObject::Find("/FAN_P03_02_CaveOrc/QUESTS/FAN_P03/T03_DEFEAT_ZOGAREN_3/Boss");
    ASSERT_NE(region, nullptr);
    EnemyController& boss = AddBoss(scene, *region);
    ASSERT_TRUE(PlayUntil([&] { return boss.IsDead(); }, 3000));
    EXPECT_EQ(driver->CurrentTarget(), &boss.gameObject());

    // The death reaches the task through the scene's own death routing.
    ASSERT_TRUE(PlayUntil([] { return ActiveTaskSeq() == 4; }, 6000));
    auto recorded = Completed(3);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->PlayerAnswerStoredCode, std::optional<std::string>("REAP"));
}

// Guards against an exit question left open or answered yes for the wrong place (the way to the step's exit
// crosses another one), and a hand-over that loses where the hero came from: the next location starts with the
// hero at its entrance from the cave.
TEST_P(PlaybookDriverTest, TheConfirmedExitTakesTheHeroToTheEntranceOfTheNextLocation) {
    EnterCave(4);
    bool declined = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            GameScene* scene = GameScene::Instance.get();
            declined |= scene && scene->locationConfirmDlg && scene->enteringLocationId == "FAN_TUTORIAL_QUEST";
            return scene && scene->SceneLocationId() == "FAN_CAVE01" && scene->enteringLocationId == "UWORLD_BASE";
        },
        3000));
    EXPECT_TRUE(declined);
    ASSERT_TRUE(PlayUntil(
        [] {
            return GameScene::Instance && GameScene::Instance->SceneLocationId() == "UWORLD_BASE" &&
                   GameScene::Instance->started();
        },
        3000));
    engine.RunFrames(2);
    GameScene& base = *GameScene::Instance;
    ASSERT_TRUE(base.heroController);
    Vector3 entrance =
        GameObject::Find("/02_UnderworldBase/LOCATIONS/FAN_CAVE01")->transform().position() + Vector3(0, 0, -12);
    Vector3 at = base.heroController->transform().position();
    EXPECT_LT(Vector3::Distance(Vector3(at.x, 0, at.z), entrance), 1.0f);
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_BASE");
    EXPECT_TRUE(Completed(4));
}

// Guards against a pick step that heads for the nearest pickup even when the hero cannot take it, or never
// reaches the one it can: the hero walks into the key, which the scene is told of as picked by the hero.
TEST_P(PlaybookDriverTest, APickStepWalksIntoTheItemTheHeroCanTake) {
    PlayQuestFrom("FAN_P04", 17);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    std::optional<Playbook> playbook = Playbook::ForScene("FAN_P04_03_PrinceDungeon");
    ASSERT_TRUE(playbook);
    driver = std::make_unique<PlaybookDriver>(*playbook);
    Time::set_timeScale(GetParam());
    auto picked = [&]() -> std::string {
        for (const auto& call : scene->LevelObjectCalls())
            if (call.handler == "PickablePicked" && call.sender && call.character.get() == scene->heroController.get())
                return call.sender->gameObject().name();
        return {};
    };
    ASSERT_TRUE(PlayUntil([&] { return !picked().empty(); }, 3000));
    EXPECT_EQ(picked(), "Key");
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaybookDriverTest, ::testing::Values(1.0f, 12.0f));

// Guards against a playbook read loosely: a bad task key, an unknown action or a step that goes nowhere must be
// refused with the step named, not played as something else.
TEST(PlaybookTest, MalformedStepsAreRefusedNamingTheStep) {
    struct Case {
        const char* step;
        const char* error;  // empty: accepted
    };
    for (const Case& c : {
             Case{R"({"task": "FAN_P03/2", "do": "walk", "target": "A/B"})", ""},
             Case{R"({"task": "FAN_P03/2", "do": "wait"})", ""},
             Case{R"({"task": "FAN_P03", "do": "walk", "target": "A"})", "playbook[0].task"},
             Case{R"({"task": "FAN_P03/x2", "do": "walk", "target": "A"})", "playbook[0].task"},
             Case{R"({"task": "FAN_P03/2", "do": "dance", "target": "A"})", "playbook[0].do"},
             Case{R"({"task": "FAN_P03/2", "do": "walk"})", "playbook[0].target"},
             Case{R"({"task": "FAN_P03/2", "do": "kill", "target": "A", "answer": 3})", "playbook[0].answer"},
         }) {
        std::string error;
        auto playbook = Playbook::Parse(nlohmann::json::parse(std::string(R"({"playbook": [)") + c.step + "]}"), error);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(playbook) << c.step << ": " << error;
            ASSERT_EQ(playbook->Steps.size(), 1u);
            EXPECT_EQ(playbook->StepOf("FAN_P03", 2), &playbook->Steps[0]);
        } else {
            EXPECT_FALSE(playbook) << c.step;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.step << ": " << error;
        }
    }
}

}  // namespace
}  // namespace kvl::testing
