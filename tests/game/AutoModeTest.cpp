#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ai/AICombatMovement.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/AutoModeHeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/automode/AutoLogEngine.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoModalStep.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/quests/QuestTaskController.h"
#include "game/scene/SceneConfirmBoxes.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"
#include "world/places/GameLocation.h"
#include "world/places/GameTeleport.h"

namespace kvl::testing {
namespace {

using S = GameScene::AutoModesStatuses;
using T = ZTConsts::CharacterTypes;
using V = ZTConsts::CharacterVariants;

// The play-test log with its lines kept, as "CATEGORY|message".
class RecordingLog : public AutoLogEngine {
public:
    std::vector<std::string> lines;
    void Log(const std::string& category, const std::string& message, const std::vector<std::string>&) override {
        lines.push_back(category + "|" + message);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
};

class AutoModeTest : public LocationSceneTest {
protected:
    AutoModeTest() {
        log = std::make_shared<RecordingLog>();
        ZTContext::X = log;
        log->BeginNewPrimaryQuest(ZTContext::ActiveQuest());
    }
    ~AutoModeTest() override {
        ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_START;
        ZTContext::X = nullptr;
        ZTContext::RecordQuestIdx = 0;
        Time::set_timeScale(1);
    }

    // The bot started in the scene, bounded.
    AutoModeHeroController& StartBot(GameScene& scene) {
        scene.StartRoutine(scene.StartAutoMode());
        EXPECT_TRUE(engine.RunUntil([&] { return bool(scene.amController); }, 200));
        return *scene.amController;
    }

    // A task controller of the slot's active task under the scene, made the active one.
    QuestTaskController& ActiveTask(GameScene& scene, const std::string& name = "Task_Auto") {
        GameObject& object = scene.gameObject().AddChild(name);
        auto& task = object.AddComponent<QuestTaskController>();
        task.TaskSeq = ActiveTaskSeq();
        scene.activeTaskController = &task;
        return task;
    }

    static EnemyController& AddEnemy(GameObject& parent, const std::string& name, Vector3 at = {}) {
        GameObject& object = parent.AddChild(name);
        object.transform().set_position(at);
        auto& enemy = object.AddComponent<EnemyController>();
        enemy.Char = std::make_shared<Enemy>(T::FantasyGoblin, V::warrior, ZTConsts::CharacterGrades::normal, 5);
        return enemy;
    }

    std::shared_ptr<RecordingLog> log;
};

// Guards the start: an unstuck speed left from another scene is undone, any other speed is kept, and the touch
// controller gives way to the bot's, which the scene and its panels use.
TEST_F(AutoModeTest, TheStartInstallsTheBotAndResetsOnlyTheUnstuckSpeed) {
    for (auto [before, after] : {std::pair{6.0f, 12.0f}, std::pair{9.0f, 9.0f}}) {
        SCOPED_TRACE(before);
        ZTConsts::AUTOMODE_TIME_SCALE = before;
        GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
        AutoModeHeroController& bot = StartBot(scene);
        EXPECT_EQ(ZTConsts::AUTOMODE_TIME_SCALE, after);
        EXPECT_EQ(scene.heroController.get(), &bot);
        EXPECT_EQ(scene.amStatus, S::Idle);
        EXPECT_EQ(bot.gameObject().GetComponents<HeroController>().size(), 1u);
        ASSERT_TRUE(bot.agent);
        EXPECT_FLOAT_EQ(bot.agent->speed, 6.8f);
        EXPECT_FLOAT_EQ(bot.agent->acceleration, 13.6f);
        EXPECT_FLOAT_EQ(bot.agent->stoppingDistance, 0.5f);
        EXPECT_EQ(bot.Char, scene.hero);
        engine.RunFrames(1);
        EXPECT_EQ(Time::timeScale(), after);
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the swap: what held the touch controller (an ally's leader, the camera, an enemy's target, the scene's
// death report) reaches the new controller instead of an empty reference.
TEST_F(AutoModeTest, AfterTheSwapAlliesCameraEnemiesAndTheSceneReachTheNewController) {
    EnemyController* enemy = nullptr;
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [&](GameObject& root) { enemy = &AddEnemy(root, "Enemy"); });
    enemy->attackTarget = std::make_shared<CharTargetController>();
    ASSERT_TRUE(enemy->attackTarget->IsPlaying());
    // An ally following the touch controller.
    AllyController& ally = scene.gameObject().AddChild("Ally").AddComponent<AllyController>();
    ally.follow = std::make_shared<AIFollow>();
    ally.follow->target = scene.heroController.get();
    scene.allyControllers.emplace_back(&ally);
    AutoModeHeroController& bot = StartBot(scene);
    EXPECT_EQ(ally.follow->target.get(), &bot);
    ASSERT_TRUE(scene.gameCamera);
    EXPECT_EQ(scene.gameCamera->target.get(), &bot.transform());
    EXPECT_EQ(enemy->attackTarget->Character.get(), &bot);
    EXPECT_TRUE(enemy->attackTarget->IsPlaying());
    EXPECT_TRUE(bot.RemoveHealthPoints(bot.Char->HPCurrent, enemy, false, false));
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
}

// Guards the death road at the bot's speed, from a lost fight and from a timed task run out: the death waits for
// the game-over pause, is counted in the quest record, and the bot revives and plays on at 12 with no window
// left open.
TEST_F(AutoModeTest, TheBotRevivesAfterTheGameOverPauseAndCountsTheDeath) {
    // The hero's health gone, or the task's time run out (a timed task ends in the same game over).
    for (bool timeRunsOut : {false, true}) {
        SCOPED_TRACE(timeRunsOut);
        log->lines.clear();
        GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
        AutoPlayHook::Install(log);
        ASSERT_TRUE(engine.RunUntil([&] { return bool(scene.amController); }, 200));
        engine.RunFrames(2);
        EXPECT_EQ(Time::timeScale(), 12.0f);
        AutoModeHeroController& bot = *scene.amController;
        const int before = log->CurrentQuestInfo()->DeathsCount;
        if (timeRunsOut)
            scene.ActiveTaskPanel_TimerExpired();
        else
            ASSERT_TRUE(bot.RemoveHealthPoints(bot.Char->HPCurrent, nullptr, false, false));
        EXPECT_EQ(log->Count("DEATH|"), 0);
        ASSERT_TRUE(engine.RunUntil([&] { return log->Count("DEATH|") > 0; }, 400));
        EXPECT_EQ(log->CurrentQuestInfo()->DeathsCount, before + 1);
        EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
        EXPECT_TRUE(scene.hero->IsPlaying());
        EXPECT_EQ(scene.hero->HPCurrent, scene.hero->GetMaxHealthPoints());
        EXPECT_EQ(scene.amStatus, S::Idle);
        engine.RunFrames(2);
        EXPECT_EQ(Time::timeScale(), 12.0f);
        EXPECT_FALSE(scene.gameOverPanel && scene.gameOverPanel->IsOpen());
        EXPECT_TRUE(scene.IsInputEnabled);
        for (auto* hook : GameObject::FindObjectsOfType<AutoPlayHook>(true)) DestroyImmediate(&hook->gameObject());
        DestroyImmediate(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the speed after a pause: resuming sets the engine to 1, and the bot's fix brings its speed back.
TEST_F(AutoModeTest, APauseResumesAtOneAndTheBotsSpeedComesBack) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    StartBot(scene);
    engine.RunFrames(1);
    scene.SetGameTimePaused(true);
    scene.SetGameTimePaused(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    engine.RunFrames(1);
    EXPECT_EQ(Time::timeScale(), 12.0f);
}

// Guards the unstuck clock: nothing before 600 s, then 30 s periods at 6 and 12, a period ending at 12 and
// not at the speed saved when it began.
TEST_F(AutoModeTest, FromSixHundredSecondsThirtySecondPeriodsAlternateAndEndAtTwelve) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    StartBot(scene);
    ZTConsts::AUTOMODE_TIME_SCALE = 9;
    scene.autoUnstuckTime = 599.9f;
    float elapsed = 0;
    auto step = [&] {
        scene.AutoCheckUnstuck();
        elapsed += Time::deltaTime();
    };
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            step();
            return ZTConsts::AUTOMODE_TIME_SCALE == 6;
        },
        2000));
    EXPECT_NEAR(elapsed, 30.1f, 1.0f);
    EXPECT_EQ(scene.autoUnstuckBackupSpeed, 9.0f);
    EXPECT_EQ(scene.amStatus, S::Idle);
    elapsed = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            step();
            return ZTConsts::AUTOMODE_TIME_SCALE != 6;
        },
        2000));
    EXPECT_NEAR(elapsed, 30.0f, 1.0f);
    EXPECT_EQ(ZTConsts::AUTOMODE_TIME_SCALE, 12.0f);
    EXPECT_EQ(scene.autoUnstuckBackupSpeed, 0.0f);
    EXPECT_GE(scene.autoUnstuckTime, 600.0f);
}

// Guards the upkeep's timers: the 20 s step with no stat points still runs the spell and gear rules, and
// the potion check drinks only below half health.
TEST_F(AutoModeTest, TheUpkeepDrinksBelowHalfHealthOnly) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    StartBot(scene);
    auto& hero = *scene.hero;
    ASSERT_TRUE(scene.actionsPanel);
    for (auto [share, drinks] : {std::pair{50, false}, std::pair{49, true}}) {
        SCOPED_TRACE(share);
        hero.HPCurrent = hero.GetMaxHealthPoints() * share / 100;
        const int before = hero.HPCurrent;
        const bool potions = scene.actionsPanel->HPPotionsEnabled();
        scene.autoHpCheckTime = 1.5f;
        scene.AutoCheckUpdate();
        EXPECT_EQ(hero.HPCurrent > before, drinks && potions);
        EXPECT_EQ(scene.autoHpCheckTime, 0.0f);
    }
    hero.AvailableStatsPoints = 0;
    hero.AvailableSpellPoints = 1;
    scene.autoEquipCheckTime = 20.5f;
    scene.AutoCheckUpdate();
    EXPECT_EQ(scene.autoEquipCheckTime, 0.0f);
    EXPECT_EQ(hero.AvailableSpellPoints, 0);
}

// Guards the record mode with the scene's one empty entry: a key press only moves the index on.
TEST_F(AutoModeTest, TheRecordModeWithItsOneEntryOnlyMovesTheIndex) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    const std::string quest = ZTContext::ActiveQuest()->QuestId;
    scene.RecordModeAdvance();
    EXPECT_EQ(ZTContext::RecordQuestIdx, 1);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_EQ(ZTContext::ActiveQuest()->QuestId, quest);
}

// Guards the party review: where and when it acts, the two free goblins, their replacement from quest 5, and the
// level-up from three levels below the hero.
TEST_F(AutoModeTest, ThePartyReviewActsAtTheBaseOnItsQuests) {
    struct Case {
        const char* what;
        std::string location, quest;
        int sequence;
        std::vector<std::pair<T, int>> party;  // type and level
        std::vector<std::pair<T, int>> after;
        bool paid;
    };
    const std::string base = "UWORLD_BASE2";
    const int hl = 10;
    const std::vector<Case> cases = {
        {"away from the base", "FAN_CITY01", "", 7, {}, {}, false},
        {"during FAN_P03", base, "FAN_P03", 7, {}, {}, false},
        {"sequence 6 with allies", base, "", 6, {{T::FantasyGoblin, 1}}, {{T::FantasyGoblin, 1}}, false},
        {"sequence 7 with allies", base, "", 7, {{T::FantasyGoblin, 1}}, {{T::FantasyGoblin, hl}}, true},
        {"no allies", base, "", 2, {}, {{T::FantasyGoblin, hl}, {T::FantasyGoblin, hl}}, false},
        {"two goblins from 5",
         base,
         "",
         5,
         {{T::FantasyGoblin, hl}, {T::FantasyGoblin, hl}},
         {{ZTConsts::AUTO_MODE_ALLY1_CLASS, hl}, {ZTConsts::AUTO_MODE_ALLY2_CLASS, hl}},
         true},
        {"three levels below", base, "", 3, {{T::FantasyBanditM, hl - 3}}, {{T::FantasyBanditM, hl}}, true},
        {"two levels below", base, "", 3, {{T::FantasyBanditM, hl - 2}}, {{T::FantasyBanditM, hl - 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZTContext::BeginPrimaryQuest(c.quest.empty() ? "SCI_P01" : c.quest);
        auto& slot = *ZTContext::Slot;
        slot.Allies.clear();
        slot.Hero->CharLevel = hl;
        int index = 0;
        for (auto [type, level] : c.party) {
            auto ally = std::make_shared<Ally>(type, V::warrior, ZTConsts::CharacterGrades::normal, level);
            ally->EquippedSlotIndex = index++;
            slot.Allies.push_back(ally);
        }
        ZTContext::ActiveQuest()->Info->QuestSequence = c.sequence;
        slot.AddPlayerGold(100000);
        const auto gold = slot.PlayerGold;
        LocationGameScene& scene = BuildLocation(c.location);
        engine.RunFrames(2);
        if (c.location == base) ASSERT_TRUE(scene.IsBaseLocation());
        scene.AutoCheckAllies();
        std::vector<std::pair<T, int>> after;
        for (int i = 0; i < 2; ++i)
            for (const auto& ally : slot.Allies)
                if (ally && ally->EquippedSlotIndex == i) after.emplace_back(ally->Type, ally->CharLevel);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(slot.PlayerGold < gold, c.paid);
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the decision order and the targets: a trigger before pickables, the task's object once its regions are
// done, a refilling region, the earlier of two equal exits, and an enemy culled by distance only within regions.
TEST_F(AutoModeTest, TheDecisionStepPicksTargetsByTheTasksSettings) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    StartBot(scene);
    scene.heroController->transform().set_position({0, 0, 0});
    {
        QuestTaskController& task = ActiveTask(scene);
        GameObject& trigger = task.gameObject().AddChild("Door");
        GameObject& loot = task.gameObject().AddChild("Loot");
        loot.AddChild("Coin").AddComponent<PickableObject>();
        task.CompleteOnTrigger = &trigger;
        task.CompleteOnPickablePicked = &loot;
        EXPECT_TRUE(scene.AutoMoveToNextQuestTask());
        EXPECT_EQ(scene.amStatus, S::TaskTrigger);
        EXPECT_EQ(scene.amTriggerTarget.get(), &trigger);
        EXPECT_EQ(log->Count("TASK|Task has trigger. Move torwards the trigger."), 1);
        DestroyImmediate(&task.gameObject());
    }
    {
        QuestTaskController& task = ActiveTask(scene);
        auto& region = task.gameObject().AddChild("Region").AddComponent<CharsRegionSpawner>();
        region.IsSpawnCompleted = true;
        EnemyController& dead = AddEnemy(region.gameObject(), "Dead");
        dead.Char->Status = ZTConsts::CharStatuses::Dead;
        task.CompleteOnEnemiesKilled = true;
        task.CompleteEnemiesToKill = {&region};
        EXPECT_TRUE(scene.AutoMoveToNextQuestTask());
        EXPECT_EQ(scene.amStatus, S::TaskClearArea);
        EXPECT_EQ(scene.amMoveTarget.get(), &task.gameObject());
        // The same region still refilling is walked into.
        region.SpawnType = CharsRegionSpawner::SpawnTypes::ManualSpawnRefill;
        region.RegionInfo = std::make_shared<RegionCharsInfo>();
        region.RegionInfo->QtySpawnMore = 2;
        region.RegionInfo->QtyTotal = 12;
        region.RefillSpawnPoints = {&region.gameObject().AddChild("RefillPoint")};
        EXPECT_EQ(scene.AutoFindAliveEnemy(task.CompleteEnemiesToKill), &region.gameObject());
        // A living enemy culled by distance counts within the regions, never without them.
        EnemyController& culled = AddEnemy(region.gameObject(), "Culled");
        culled.IsDisabled = true;
        culled.gameObject().SetActive(false);
        EXPECT_EQ(scene.AutoFindAliveEnemy(task.CompleteEnemiesToKill), &culled.gameObject());
        EXPECT_NE(scene.AutoFindAliveEnemy({}), &culled.gameObject());
        DestroyImmediate(&task.gameObject());
    }
    {
        QuestTaskController& task = ActiveTask(scene);
        task.CompleteOnLocationEnter = "FAN_CITY02";
        std::vector<Ref<GameLocation>> saved = scene.locations;
        scene.locations.clear();
        for (float x : {5.0f, -5.0f}) {
            GameObject& object = scene.gameObject().AddChild("FAN_CITY02");
            auto& location = object.AddComponent<GameLocation>();
            location.Exit = &object.AddChild("Exit");
            location.Exit->transform().set_position({x, 0, 0});
            scene.locations.emplace_back(&location);
        }
        EXPECT_TRUE(scene.AutoMoveToNextQuestTask());
        EXPECT_EQ(scene.amStatus, S::TaskLocation);
        EXPECT_EQ(scene.amLocationTarget.get(), scene.locations[0].get());
        // A location found nowhere, with no portal, is an error for the caller.
        task.CompleteOnLocationEnter = "NOWHERE";
        scene.envPortalLocation = nullptr;
        EXPECT_THROW(scene.AutoMoveToNextQuestTask(), std::runtime_error);
        scene.locations = saved;
        DestroyImmediate(&task.gameObject());
    }
}

// Guards the breakables step: a quest destroyable in reach is broken only while the task needs it, a plain
// breakable always, from where the hero stands.
TEST_F(AutoModeTest, ADestroyableBreaksOnlyWhileTheTaskNeedsIt) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    AutoModeHeroController& bot = StartBot(scene);
    auto place = [&](const char* name, auto* kind, Vector3 at) -> decltype(kind) {
        GameObject& object = scene.gameObject().AddChild(name);
        object.set_layer(ZTContext::Layers::Breakable);
        object.transform().set_position(at);
        object.AddComponent<BoxCollider>();
        return &object.AddComponent<std::remove_pointer_t<decltype(kind)>>();
    };
    const Vector3 near = bot.transform().position() + Vector3(5, 0.5f, 0);
    DestroyableObject* quest = place("Crate", static_cast<DestroyableObject*>(nullptr), near);
    quest->HitsToDestroy = 3;
    QuestTaskController& task = ActiveTask(scene);
    engine.RunFrames(1);
    scene.AutoCheckForBrekables();
    EXPECT_FALSE(quest->HasBeenOpened);
    task.CompleteOnObjectsDestroyed = &scene.gameObject();
    scene.AutoCheckForBrekables();
    EXPECT_TRUE(quest->HasBeenOpened);
    DestroyImmediate(&quest->gameObject());
    task.CompleteOnObjectsDestroyed = nullptr;
    BreakableObject* plain = place("Urn", static_cast<BreakableObject*>(nullptr), near);
    engine.RunFrames(1);
    scene.AutoCheckForBrekables();
    EXPECT_TRUE(plain->HasBeenOpened);
}

// A question of the hero whose answers carry these stored codes, as the dialogue player reads it.
std::shared_ptr<QuestTaskInfo> QuestionOf(const std::vector<std::string>& codes) {
    auto line = std::make_shared<QuestDialogueLine>();
    line->CharId = "CHS0";
    line->LineText = "Which?";
    for (const auto& code : codes) {
        auto answer = std::make_shared<QuestDialogueAnswer>();
        answer->AnswerStoredCode = code;
        answer->AnswerText = code;
        line->Answers.push_back(answer);
    }
    auto task = std::make_shared<QuestTaskInfo>();
    task->Lines = {line};
    return task;
}

// Guards the bot's answers where a dialogue waits: the hero's class where the answers are classes, SPARE and
// AGREE where offered, the first answer otherwise; each pressed on its button and written to the play-test log.
TEST_F(AutoModeTest, TheModalStepAnswersDialoguesByOnePolicy) {
    struct Case {
        std::vector<std::string> offered;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {{"RAN", "WIZ", "WAR"}, "WAR"},
        {{"REAP", "SPARE"}, "SPARE"},
        {{"DISAGREE", "AGREE"}, "AGREE"},
        {{"REAP"}, "REAP"},
        {{"", "X"}, ""},
        {{"SPARE", "WAR"}, "WAR"},
    };
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + " of " + std::to_string(c.offered.size()));
        DialoguesEngine* player = DialoguesEngine::GetInstance(scene.gameObject(), nullptr, QuestionOf(c.offered),
                                                               false, {}, {}, false, false);
        ASSERT_NE(player, nullptr);
        std::vector<std::string> given;
        player->DialogueCompleted +=
            [&](auto, auto, auto answer, bool, bool) { given.push_back(answer ? answer->AnswerStoredCode : "none"); };
        scene.currentDialogue = player;
        player->StartDialogue();
        AutoModalStep modal;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                modal.Step(scene);
                return !given.empty();
            },
            900));
        EXPECT_EQ(given, std::vector<std::string>{c.chosen});
        EXPECT_EQ(log->Count("STATUS|Dialogue answer: " + c.chosen), 1);
        log->lines.clear();
        engine.RunFrames(2);
    }
}

// Guards the confirm-box table: the quest-completed window closed, the location box yes only for the bot's own
// exit, teleport, abandon and an unknown box no.
TEST_F(AutoModeTest, TheModalStepAnswersBoxesByTheirTable) {
    GameScene& scene = BuildQuestLocation("FAN_CITY02", [](GameObject& root) {
        for (const char* id : {"FAN_CITY01", "FAN_PATH_TO_CITY2"}) {
            GameObject& object = root.AddChild(id);
            object.SetActive(false);
            object.AddComponent<GameLocation>().Exit = &object.AddChild("Exit");
            object.SetActive(true);
        }
    });
    ASSERT_EQ(scene.locations.size(), 2u);
    auto target = [&](const std::string& id) {
        for (const auto& location : scene.locations)
            if (location->LocationId() == id) scene.amLocationTarget = location.get();
    };
    using Open = std::function<ConfirmDialog*()>;
    auto location = [&](const char* entering, const char* bot) {
        return Open([&scene, target, entering, bot] {
            target(bot);
            scene.HandleLocationActivated(entering, "", GameLocation::GameLocationActions::Exit);
            return scene.locationConfirmDlg.get();
        });
    };
    struct Case {
        const char* name;
        Open open;
        bool yes;
    };
    GameTeleport& teleport = scene.gameObject().AddChild("Teleport").AddComponent<GameTeleport>();
    teleport.LocationId = "FAN_CITY01";
    const std::vector<Case> cases = {
        {"location FAN_CITY01", location("FAN_CITY01", "FAN_PATH_TO_CITY2"), false},
        {"teleport", Open([&] {
             scene.HandleTeleportEntered(teleport);
             return scene.teleportConfirmDlg.get();
         }),
         false},
        {"abandon quest", Open([&] {
             scene.ShowAbandonQuestDialog();
             return scene.confirmAbandonDlg.get();
         }),
         false},
        {"unknown 'Window' \"?\"", Open([&] {
             ConfirmDialog* box = scene.CreateConfirmDialog("", "?", GameScene::ConfirmDialogSizes::Small, false, true);
             if (box) box->Show();
             return box;
         }),
         false},
        {"location FAN_PATH_TO_CITY2", location("FAN_PATH_TO_CITY2", "FAN_PATH_TO_CITY2"), true},
    };
    // The quest-completed window, which pauses the game on arrival after a return, is closed.
    ASSERT_TRUE(scene.questCompletedPanel);
    scene.questCompletedPanel->ShowQuestCompleted(std::make_shared<ZTConsts::TaskCompletedResult>());
    ASSERT_TRUE(engine.RunUntil([&] { return scene.questCompletedPanel->IsOpen(); }, 100));
    AutoModalStep closer;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            closer.Step(scene);
            return !scene.questCompletedPanel->Win->IsVisible();
        },
        100));
    EXPECT_EQ(log->Count("STATUS|Quest-completed window closed"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfirmDialog* box = c.open();
        ASSERT_NE(box, nullptr);
        std::vector<bool> closed;
        box->ConfirmDialogClosed += [&](ConfirmDialog&, bool yes) { closed.push_back(yes); };
        AutoModalStep modal;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                modal.Step(scene);
                return !closed.empty();
            },
            300));
        EXPECT_EQ(closed, std::vector<bool>{c.yes});
        EXPECT_EQ(log->Count(std::string("STATUS|Box ") + c.name + (c.yes ? ": yes" : ": no")), 1);
    }
    // Only the yes left the location.
    EXPECT_EQ(ZTContext::MovingFromLocationId, "FAN_CITY02");
}

// Guards the new-quest window at an offer's end: taken while side quests are played, declined otherwise, never
// left open.
TEST_F(AutoModeTest, TheModalStepTakesOrDeclinesAnOfferedQuest) {
    for (bool play : {true, false}) {
        SCOPED_TRACE(play);
        GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
        auto offer = QuestionOf({"AGREE"});
        DialoguesEngine* player = DialoguesEngine::GetInstance(scene.gameObject(), ZTContext::ActiveQuest()->Info,
                                                               offer, true, {}, {}, false, false);
        ASSERT_NE(player, nullptr);
        std::vector<bool> accepted;
        player->DialogueCompleted += [&](auto, auto, auto, bool, bool isAccepted) { accepted.push_back(isAccepted); };
        scene.currentDialogue = player;
        player->StartDialogue();
        AutoModalStep modal;
        modal.playSideQuests = play;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                modal.Step(scene);
                return !accepted.empty();
            },
            1200));
        EXPECT_EQ(accepted, std::vector<bool>{play});
        EXPECT_EQ(log->Count(play ? "STATUS|Quest accepted" : "STATUS|Quest rejected"), 1);
        log->lines.clear();
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the pickups in the bot's reach: a pulled lever stays in place and must not hide the levers beside it,
// which would then never be pulled.
TEST_F(AutoModeTest, APulledLeverDoesNotHideTheNextOne) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    AutoModeHeroController& bot = StartBot(scene);
    std::vector<PickableObject*> levers;
    for (int i = 0; i < 2; ++i) {
        GameObject& object = scene.gameObject().AddChild("Lever_" + std::to_string(i));
        object.set_layer(ZTContext::Layers::Pickable);
        object.transform().set_position(bot.transform().position() + Vector3(3.0f + static_cast<float>(i), 0.5f, 0));
        object.AddComponent<SphereCollider>().set_isTrigger(true);
        auto& lever = object.AddComponent<PickableObject>();
        lever.ItemType = ZTConsts::ItemCardTypes::QuestLever;
        lever.DontDestroyWhenPicked = true;
        lever.QuestCounterId = i + 1;
        levers.push_back(&lever);
    }
    engine.RunFrames(1);
    scene.AutoCheckForPickables();
    scene.AutoCheckForPickables();
    EXPECT_TRUE(levers[0]->IsRemoved);
    EXPECT_TRUE(levers[1]->IsRemoved);
    EXPECT_EQ(log->Count("PICK_ITEM|Pickable"), 2);
}

// Guards the hook against a failing step: the error is logged with its quest and task and the run goes on.
TEST_F(AutoModeTest, AFailingDecisionIsLoggedAndTheRunGoesOn) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    AutoPlayHook& hook = AutoPlayHook::Install(log);
    ASSERT_TRUE(engine.RunUntil([&] { return bool(scene.amController); }, 200));
    QuestTaskController& task = ActiveTask(scene);
    task.CompleteOnLocationEnter = "NOWHERE";
    scene.envPortalLocation = nullptr;
    ASSERT_TRUE(engine.RunUntil([&] { return log->Count("ERROR|AutoMoveToNextQuestTask") > 0; }, 100));
    ASSERT_FALSE(hook.Errors().empty());
    EXPECT_NE(hook.Errors().front().find("TASK LOCATION CANNOT BE FOUND: NOWHERE"), std::string::npos);
    EXPECT_NE(hook.Errors().front().find("TASK: " + std::to_string(ActiveTaskSeq())), std::string::npos);
    const int errors = log->Count("ERROR|");
    engine.RunFrames(10);
    EXPECT_GT(log->Count("ERROR|"), errors);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    DestroyImmediate(&hook.gameObject());
}

// Guards the walk to a location task's exit at the bot's speed: the bot reaches the chosen exit, the location
// box opens for it and the bot answers it yes.
TEST_F(AutoModeTest, TheBotWalksToTheChosenExitAndTheLocationBoxOpens) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject& root) {
        GameObject& floor = root.AddChild("Floor");
        floor.set_layer(ZTContext::Layers::Environment);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        GameObject& object = root.AddChild("FAN_CITY02");
        object.SetActive(false);
        GameObject& exit = object.AddChild("Exit");
        exit.transform().set_position({0, 1, 15});
        auto& area = exit.AddComponent<BoxCollider>();
        area.set_size({4, 3, 4});
        area.set_isTrigger(true);
        object.AddComponent<GameLocation>().Exit = &exit;
        object.SetActive(true);
    });
    NavMesh::BuildNavMesh();
    ASSERT_EQ(scene.locations.size(), 1u);
    AutoPlayHook& hook = AutoPlayHook::Install(log);
    ASSERT_TRUE(engine.RunUntil([&] { return bool(scene.amController); }, 200));
    ActiveTask(scene).CompleteOnLocationEnter = "FAN_CITY02";
    // The yes leaves the location at once: the bot's state is read on the last frame before it.
    Ref<GameScene> alive(&scene);
    float distance = 0;
    bool targetIsTheExit = false;
    S status = S::None;
    float timeScale = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            if (alive && alive->amController) {
                distance = Vector3::Distance(alive->amController->transform().position(), Vector3(0, 0, 15));
                status = alive->amStatus;
                targetIsTheExit = alive->amLocationTarget.get() == alive->locations[0].get();
                timeScale = Time::timeScale();
            }
            return log->Count("STATUS|Box location FAN_CITY02: yes") > 0;
        },
        900));
    EXPECT_LT(distance, 3.5f);
    EXPECT_EQ(status, S::TaskLocation);
    EXPECT_TRUE(targetIsTheExit);
    EXPECT_EQ(timeScale, 12.0f);
    EXPECT_EQ(ZTContext::MovingFromLocationId, "FAN_CITY01");
    EXPECT_GE(log->Count("TASK|Task requires move to location: FAN_CITY02"), 1);
    DestroyImmediate(&hook.gameObject());
}

// Guards the bot's play at its speed on a described quest: it walks to the task's trigger, the task is
// recorded, and the next task, a kill area, becomes its target.
TEST_F(AutoModeTest, TheBotWalksToATriggerAndMovesOnToTheKillArea) {
    PlayQuestFrom("SCI_P01", 6);
    log->BeginNewPrimaryQuest(ZTContext::ActiveQuest());
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    AutoPlayHook::Install(log);
    ASSERT_TRUE(engine.RunUntil([&] { return bool(scene->amController); }, 200));
    ASSERT_TRUE(engine.RunUntil([&] { return ActiveTaskSeq() == 7; }, 3000));
    EXPECT_GE(log->Count("TASK|Task has any trigger. Move torwards the first trigger."), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return scene->amStatus == S::TaskClearArea; }, 600));
    EXPECT_GE(log->Count("TASK|Task must clear area."), 1);
    EXPECT_EQ(Time::timeScale(), 12.0f);
    for (auto* hook : GameObject::FindObjectsOfType<AutoPlayHook>(true)) DestroyImmediate(&hook->gameObject());
}

// Guards the bot's play of the game's own quests at its speed, from its start in each location: triggers and
// destinations, a boss with its guards, quest pickables, a kill area and a last boss in one; destinations,
// three rescues, a talk and a kill area in the second, a vehicle to enter and follow in the third (the hero on
// foot after it), then the walk to the quest's exit with the location box answered yes for it. Each task is
// recorded in order; the first play's task of a choice is answered by the bot's policy.
TEST_F(AutoModeTest, TheBotPlaysTheGamesQuestsInOrderUpToTheExit) {
    struct Case {
        const char* quest;
        int from;
        const char* location;
        int until;
        std::vector<int> recorded;
        const char* exit;
    };
    const std::vector<Case> cases = {
        {"FAN_P04", 14, "FAN_DUNGEON01", 22, {14, 15, 16, 17, 18, 19, 20, 21}, "UWORLD_BASE"},
        {"POS_P01", 3, "POS_OPENWORLD", 11, {3, 4, 5, 6, 7, 8, 9, 10}, "POS_MILITARY"},
        {"MOD_P02", 3, "MOD_OPENWORLD", 5, {3, 4}, "MOD_GANG"},
    };
    Resources::SetAssetsRoot({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        PlayQuestFrom(c.quest, c.from);
        log->BeginNewPrimaryQuest(ZTContext::ActiveQuest());
        GameScene* scene = TravelToSlotLocation();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->SceneLocationId(), c.location);
        Ref<GameScene> alive(scene);
        AutoPlayHook& hook = AutoPlayHook::Install(log);
        ASSERT_TRUE(engine.RunUntil([&] { return !alive || alive->amController; }, 200));
        ASSERT_TRUE(alive) << log->lines.back();
        ASSERT_TRUE(engine.RunUntil([&] { return ActiveTaskSeq() == c.until; }, 20000))
            << "stuck at task " << ActiveTaskSeq() << " in " << ZTContext::Slot->LocationId << ", status "
            << (alive ? static_cast<int>(alive->amStatus) : -1) << ", last: " << log->lines.back();
        std::vector<int> recorded;
        for (const auto& done : ZTContext::ActiveQuest()->CompletedTasks) recorded.push_back(done->TaskId);
        EXPECT_EQ(recorded, c.recorded);
        // After a vehicle task pair the hero is on foot again.
        ASSERT_TRUE(alive);
        EXPECT_EQ(alive->ControlsMode, ZTConsts::GameControlModes::Character);
        if (c.exit) {
            // The bot says yes to its own exit, and the location is left for it.
            ASSERT_TRUE(engine.RunUntil(
                [&] { return log->Count(std::string("STATUS|Box location ") + c.exit + ": yes") > 0; }, 3000));
            EXPECT_EQ(ZTContext::MovingFromLocationId, c.location);
            EXPECT_EQ(ZTContext::Slot->LocationId, c.exit);
            EXPECT_TRUE(engine.RunUntil(
                [&] { return GameScene::Instance && GameScene::Instance->SceneLocationId() == c.exit; }, 600));
            EXPECT_GE(log->Count(std::string("TASK|Task requires move to location: ") + c.exit), 1);
        }
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        DestroyImmediate(&hook.gameObject());
    }
    EXPECT_GE(log->Count("TASK|Task has any trigger. Move torwards the first trigger."), 1);
    EXPECT_GE(log->Count("TASK|Task has rescuables."), 1);
    EXPECT_GE(log->Count("TASK|Task must clear area."), 1);
}

}  // namespace
}  // namespace kvl::testing
