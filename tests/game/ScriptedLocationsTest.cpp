#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/population/CharsRegionSpawner.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Button.h"
#include "game/LocationSceneFixture.h"
#include "game/locations/ScriptedLocationScenes.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/audio/MusicController.h"
#include "scenes/dialogs/GameHelpManager.h"

namespace kvl::testing {
namespace {

using Statuses = GameScene::GameStatuses;

/// The slot plays the quest's task of that code, stored as being in the location.
void PlayTask(const std::string& questId, const std::string& taskCode, const std::string& storedLocationId) {
    ZTContext::BeginPrimaryQuest(questId);
    auto& slot = *ZTContext::Slot;
    for (const auto& task : slot.ActiveQuest->Info->Tasks)
        if (task->TaskCode == taskCode) slot.ActiveTask = std::make_shared<QuestTaskStatus>(task->TaskSeq, task);
    ASSERT_TRUE(slot.ActiveTask && slot.ActiveTask->Info) << taskCode;
    slot.LocationId = storedLocationId;
}

class ScriptedLocationsTest : public LocationSceneTest {
protected:
    /// A scripted location built in place with what the set-up adds below it, run to its first frame.
    template <typename Scene>
    Scene& Build(const std::function<void(GameObject&, Scene&)>& setUp = {}, int frames = 2) {
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        root.AddChild("Hero");
        auto& scene = root.AddComponent<Scene>();
        if (setUp) setUp(root, scene);
        root.SetActive(true);
        engine.RunFrames(frames);
        return scene;
    }
};

// Guards against a scripted class that descriptions cannot name, or that plays on another location's row.
TEST_F(ScriptedLocationsTest, EachScriptedClassIsRegisteredUnderItsNameWithItsLocation) {
    const std::pair<const char*, const char*> classes[] = {
        {"S01UnderworldStart", "UWORLD_START"},
        {"S02UnderworldBase", "UWORLD_BASE"},
        {"S01FantasyForestQuest1", "FAN_TUTORIAL_QUEST"},
        {"S05FantasyCity01", "FAN_CITY01"},
        {"S06FantasyCity02", "FAN_CITY02"},
        {"S08FantasyForestQuest3", "FAN_DARK_FOREST"},
        {"S01PirateOpenWorld", "PIR_OPENWORLD"},
        {"S01WesternOpenWorld1", "WES_OPENWORLD1"},
        {"S01ModernOpenWorld", "MOD_OPENWORLD"},
        {"S01EndGameScene", "FAN_CITY01END"},
    };
    for (const auto& [name, locationId] : classes) {
        GameObject& holder = GameObject::Create(name);
        holder.SetActive(false);
        auto* scene = dynamic_cast<LocationGameScene*>(ComponentRegistry::Add(holder, name));
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_EQ(scene->SceneLocationId(), locationId) << name;
        DestroyImmediate(&holder);
    }
}

// Guards against a first-frame hand-over that reloads the very scene it leaves: a slot stored in the scene
// during the next task goes to that task's location.
TEST_F(ScriptedLocationsTest, AFirstFrameHandOverLeavesForTheActiveTasksLocation) {
    struct Case {
        std::function<GameScene&()> build;
        const char *questId, *taskCode, *storedIn, *leavesFor;
    } cases[] = {
        {[this]() -> GameScene& { return Build<S06FantasyCity02>({}, 0); }, "FAN_P06", "T11_CHASE_ELEANOR",
         "FAN_CITY02", "FAN_HORSECHASE1"},
        {[this]() -> GameScene& { return Build<S01WesternOpenWorld1>({}, 0); }, "WES_P01", "T12_FOLLOW_CASEY",
         "WES_OPENWORLD1", "WES_DESERT_STORM"},
        {[this]() -> GameScene& { return Build<S02UnderworldBase>({}, 0); }, "MOD_P01", "T03_ZAUTO_ON_START",
         "UWORLD_BASE", "UWORLD_BASE2"},
        {[this]() -> GameScene& { return Build<S01EndGameScene>({}, 0); }, "FAN_P99", "T00_YOU_ARE_FREE",
         "FAN_CITY01END", "UWORLD_BASE2"},
    };
    for (const Case& c : cases) {
        PlayTask(c.questId, c.taskCode, c.storedIn);
        // Leaving goes into transition, and unloads the scene on the way to the loading scene.
        Ref<GameScene> scene = &c.build();
        EXPECT_TRUE(engine.RunUntil([&] { return !scene || scene->GameStatus == Statuses::Transition; }, 120))
            << c.taskCode << " stays";
        EXPECT_EQ(ZTContext::LocationId(), c.leavesFor) << c.taskCode;
        if (scene) DestroyImmediate(&scene->gameObject());
    }
    EXPECT_EQ(Logged("is refused"), 0);
}

// Guards the side-quest objects' rule: shown for the open side quest, or a primary quest beyond the threshold,
// never once the side quest is done.
TEST_F(ScriptedLocationsTest, SideQuestObjectsShowOnlyWhileTheirQuestMayBePlayed) {
    // Two primary quests on each side of the first city's threshold.
    std::string atThreshold, beyond;
    for (const char* id : {"FAN_P01", "FAN_P02", "FAN_P03", "FAN_P04", "FAN_P05", "FAN_P06", "FAN_P07", "FAN_P08"})
        if (auto info = QuestsHelper::GetQuestInfo(id); info && static_cast<int>(info->QuestType) == 0) {
            if (info->QuestSequence == 6) atThreshold = id;
            if (info->QuestSequence == 7) beyond = id;
        }
    ASSERT_FALSE(atThreshold.empty());
    ASSERT_FALSE(beyond.empty());
    struct Case {
        std::string activeQuest;
        bool completed, shown;
    } cases[] = {{"FAN_A11", false, true}, {atThreshold, false, false}, {beyond, false, true}, {beyond, true, false}};
    for (const Case& c : cases) {
        ZTContext::BeginPrimaryQuest(c.activeQuest);
        if (c.completed) {
            auto done = std::make_shared<CompletedQuestStatus>();
            done->QuestId = "FAN_A11";
            ZTContext::Slot->CompletedQuests.push_back(done);
        }
        GameObject* alternate = nullptr;
        auto& scene = Build<S05FantasyCity01>([&](GameObject& root, S05FantasyCity01& city) {
            alternate = &root.AddChild("Alternate");
            city.SideQuestAlternate = alternate;
        });
        EXPECT_EQ(alternate->activeSelf(), c.shown) << c.activeQuest << " completed " << c.completed;
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the pirate waves: wave 0 at the task's start, one more at each expiry of the task timer instead of a
// game over, the timer hidden after the last, and nothing on a further expiry.
TEST_F(ScriptedLocationsTest, PirateWavesComeOnTheTimerAndNeverEndTheGame) {
    PlayTask("PIR_A04", "T01_DEFEAT_THE_FORCES_OF_EVIL", "PIR_OPENWORLD");
    std::vector<CharsRegionSpawner*> waves;
    std::vector<ParticleSystem*> portals;
    auto& scene = Build<S01PirateOpenWorld>([&](GameObject& root, S01PirateOpenWorld& pirate) {
        for (int i = 0; i < 3; ++i) {
            auto& wave = root.AddChild("Wave" + std::to_string(i)).AddComponent<CharsRegionSpawner>();
            auto& portal = root.AddChild("Portal" + std::to_string(i));
            auto& particles = portal.AddChild("Swirl").AddComponent<ParticleSystem>();
            particles.main.loop = true;
            pirate.A04EnemiesWaves.emplace_back(&wave);
            pirate.A04EnemiesPortals.emplace_back(&portal);
            waves.push_back(&wave);
            portals.push_back(&particles);
        }
    });
    auto spawned = [&] {
        std::vector<bool> out;
        for (auto* wave : waves) out.push_back(wave->gameObject().activeSelf() && wave->IsSpawnCompleted);
        return out;
    };
    ASSERT_TRUE(scene.activeTaskPanel);
    GameActiveTaskInfoPanel& panel = *scene.activeTaskPanel;
    auto infoShown = [&] { return panel.timerTxtTimeInfo && panel.timerTxtTimeInfo->gameObject().activeSelf(); };
    // Each call stands for the count-down running out, so the panel's time is at 0 before it.
    auto expire = [&] {
        panel.currentTime = 0;
        scene.ActiveTaskPanel_TimerExpired();
    };
    EXPECT_TRUE(infoShown());
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(portals[0]->main.loop);
    EXPECT_TRUE(portals[1]->main.loop);

    expire();  // at 20 s
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, false}));
    EXPECT_GT(panel.currentTime, 0.0f);
    EXPECT_TRUE(panel.isTaskTimer);
    expire();  // at 40 s
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(panel.isTaskTimer);
    EXPECT_EQ(panel.currentTime, 0.0f);
    EXPECT_FALSE(infoShown());
    expire();  // after the last wave nothing restarts the count-down
    EXPECT_FALSE(panel.isTaskTimer);
    EXPECT_EQ(panel.currentTime, 0.0f);
    EXPECT_EQ(scene.GameStatus, Statuses::Normal);
}

// Guards the end-game screen: the back key behaves as anywhere until the canvas shows, then leaves the scene.
TEST_F(ScriptedLocationsTest, TheEndGameCanvasShowsOnTheLastTaskAndTheBackKeyThenLeaves) {
    PlayTask("FAN_P98", "T01_REACH_THE_CASTLE", "FAN_CITY01END");
    GameObject* canvas = nullptr;
    auto& scene = Build<S01EndGameScene>([&](GameObject& root, S01EndGameScene& end) {
        canvas = &root.AddChild("CanvasEndGame");
        end.canvasEndGame = canvas;
    });
    EXPECT_FALSE(canvas->activeSelf());
    scene.ButtonBackClicked();
    EXPECT_EQ(scene.GameStatus, Statuses::Normal);
    ASSERT_TRUE(scene.pauseDlg);
    EXPECT_TRUE(scene.pauseDlg->IsOpen()) << "the back key pauses, as in any location";

    scene.TaskCompleted(false, nullptr);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(scene.isEndGameDisplayed);
    EXPECT_FALSE(scene.IsInputEnabled);
    scene.ButtonBackClicked();
    EXPECT_EQ(scene.GameStatus, Statuses::Transition);
}

// Guards against an end-game screen whose close button does nothing: a described scene cannot bind it, so the
// scene does.
TEST_F(ScriptedLocationsTest, TheEndGameCloseButtonLeavesTheScene) {
    PlayTask("FAN_P98", "T01_REACH_THE_CASTLE", "FAN_CITY01END");
    Button* close = nullptr;
    auto& scene = Build<S01EndGameScene>([&](GameObject& root, S01EndGameScene& end) {
        GameObject& canvas = root.AddChild("CanvasEndGame");
        end.canvasEndGame = &canvas;
        GameObject& button = canvas.AddChild("btnEndGameClose");
        close = &button.AddComponent<Button>();
        end.btnEndGameClose = &button;
    });
    scene.TaskCompleted(false, nullptr);
    ASSERT_TRUE(close->gameObject().activeInHierarchy());
    ASSERT_TRUE(UITest::Click(*close));
    EXPECT_EQ(scene.GameStatus, Statuses::Transition);
}

// Guards the tutorial start: the hero comes in unarmed, and the movement help shows once per installation,
// not again in a second new game.
TEST_F(ScriptedLocationsTest, TheTutorialStartsUnarmedAndShowsTheMovementHelpOnce) {
    for (int game = 0; game < 2; ++game) {
        if (game == 1)
            ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli",
                                         ZTConsts::GameDifficulties::NORMAL);
        PlayTask("UND_P01", "T01_EXPLORE_THE_UNDERWORLD", "UWORLD_START");
        auto& scene = Build<S01UnderworldStart>();
        ASSERT_TRUE(scene.actionsPanel);
        ASSERT_TRUE(scene.actionsPanel->charBtnAttack && scene.actionsPanel->charMoveRegion);
        EXPECT_FALSE(scene.actionsPanel->charBtnAttack->gameObject().activeSelf()) << "game " << game;
        EXPECT_TRUE(scene.actionsPanel->charMoveRegion->gameObject().activeSelf()) << "the common controls stay";

        // The opening task ends: the exploring task starts with its help, the first time only.
        PlayTask("UND_P01", "T00_ZAUTO_ON_START", "UWORLD_START");
        scene.TaskCompleted(false, nullptr);
        engine.RunFor(0.5f);
        EXPECT_EQ(ZTContext::ActiveTask()->Info->TaskCode, "T01_EXPLORE_THE_UNDERWORLD");
        EXPECT_TRUE(ZTContext::Settings->IsHelpMovementCompleted);
        EXPECT_EQ(scene.GetComponentInChildren<GameHelpManager>(true) != nullptr, game == 0) << "game " << game;
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the tutorial's paused highlights: while one shows the game stands still (time scale 0, the game clock
// and a falling body still, the music paused) and runs again once it is dismissed; a highlight without the pause
// leaves the game running.
TEST_F(ScriptedLocationsTest, ATutorialHighlightPausesTheGameUntilItIsDismissed) {
    PlayTask("UND_P01", "T01_EXPLORE_THE_UNDERWORLD", "UWORLD_START");
    auto& scene = Build<S01UnderworldStart>();
    ASSERT_TRUE(scene.actionsPanel && scene.actionsPanel->GetMoveRegion());
    GameObject& body = GameObject::Create("Falling");
    body.transform().set_position({0, 50, 0});
    body.AddComponent<SphereCollider>().set_radius(0.5f);
    body.AddComponent<Rigidbody>();
    struct Case {
        const char* name;
        bool paused;
    } cases[] = {{"the movement help", true}, {"a highlight without pause", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paused) {
            PlayTask("UND_P01", "T00_ZAUTO_ON_START", "UWORLD_START");
            scene.TaskCompleted(false, nullptr);
        } else {
            scene.ShowHighlightHelp(Ref<RectTransform>(scene.actionsPanel->GetMoveRegion()), "Tap here", true, nullptr,
                                    0.3f, false);
        }
        engine.RunFor(0.5f);
        auto* help = scene.GetComponentInChildren<GameHelpManager>(true);
        ASSERT_TRUE(help && help->Highlight && help->Highlight->IsActive());
        const float clock = Time::time();
        const float height = body.transform().position().y;
        engine.RunFor(1.0f);
        EXPECT_EQ(Time::timeScale(), c.paused ? 0.0f : 1.0f);
        EXPECT_EQ(Time::time() == clock, c.paused);
        EXPECT_EQ(body.transform().position().y == height, c.paused);
        if (scene.music) EXPECT_EQ(scene.music->IsPaused, c.paused);

        help->Highlight->Dismiss();
        engine.RunFor(0.5f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_GT(Time::time(), clock + 0.4f);
        EXPECT_LT(body.transform().position().y, height);
        if (scene.music) EXPECT_FALSE(scene.music->IsPaused);
        body.transform().set_position({0, 50, 0});
    }
}

}  // namespace
}  // namespace kvl::testing
