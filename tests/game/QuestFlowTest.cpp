#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/enemy/EnemyController.h"
#include "characters/npc/NpcRescuableController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestTaskController.h"
#include "hud/navigation/HudWayfinderElement.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/SceneLightSettings.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"
#include "world/places/GameLocation.h"

namespace kvl::testing {
namespace {

using Completion = ZTConsts::QuestTaskCompletionTypes;

std::size_t RecordedTasks() {
    auto quest = ZTContext::ActiveQuest();
    return quest ? quest->CompletedTasks.size() : 0;
}

ZTConsts::SlotSaveTypes SavedType() {
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos)
        if (entry->SlotId == ZTContext::Slot->SlotId) return entry->SaveType;
    return ZTConsts::SlotSaveTypes::NewSlot;
}

// An enemy of the group, alive, in play.
EnemyController& AddEnemy(GameObject& group, const std::string& name,
                          ZTConsts::CharacterGrades grade = ZTConsts::CharacterGrades::normal) {
    GameObject& object = group.AddChild(name);
    auto& enemy = object.AddComponent<EnemyController>();
    enemy.Char =
        std::make_shared<Enemy>(ZTConsts::CharacterTypes::None, ZTConsts::CharacterVariants::warrior, grade, 5);
    return enemy;
}

void Kill(EnemyController& enemy) { enemy.Char->Status = ZTConsts::CharStatuses::Dead; }

// The objects the task markers stand on.
std::vector<std::string> MarkedObjects(GameScene& scene) {
    std::vector<std::string> names;
    for (const auto& element : scene.tasksHudElements)
        if (element && element->gameObject().parent()) names.push_back(element->gameObject().parent()->name());
    return names;
}

GameObject* GameLocationExit(GameObject& location) { return location.GetComponent<GameLocation>()->Exit.get(); }

// The marker on the object made for that location.
HudWayfinderElement* FindMarker(GameObject& object, const std::string& locationId) {
    for (HudWayfinderElement* element : object.GetComponentsInChildren<HudWayfinderElement>(true))
        if (element->LocationId == locationId) return element;
    return nullptr;
}

class QuestFlowTest : public LocationSceneTest {
protected:
    // Walks the hero's capsule toward the point by the character motor until the condition holds.
    bool WalkHeroTo(GameScene& scene, Vector3 target, const std::function<bool()>& until, int maxFrames) {
        return engine.RunUntil(
            [&] {
                if (until()) return true;
                if (!scene.heroController) return false;
                // The scripted hero is on the hero's layer, which the completion triggers listen to.
                scene.heroController->gameObject().set_layer(ZTContext::Layers::Hero);
                auto* capsule = scene.heroController->GetComponent<CharacterController>();
                Vector3 toTarget = target - scene.heroController->transform().position();
                toTarget.y = 0;
                if (toTarget.magnitude() > 0.1f) capsule->Move(toTarget.normalized() * (6.8f * Time::deltaTime()));
                return false;
            },
            maxFrames);
    }

    void WaitDialogueEnd(GameScene& scene) {
        ASSERT_TRUE(engine.RunUntil([&] { return !scene.dialogueTaskController; }, 3000));
    }
};

class QuestPlayTest : public QuestFlowTest, public ::testing::WithParamInterface<float> {};

// Guards against a quest whose tasks do not complete by trigger, kill and arrival, are not recorded and saved
// in order, leave their markers behind, or open the quest-completed window more than once; at the normal
// speed and at the auto-play speed.
TEST_P(QuestPlayTest, AQuestPlaysThroughTriggerKillsAndArrivalAndIsRecordedInOrder) {
    PlayQuestFrom("SCI_P01", 6);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    Time::set_timeScale(GetParam());
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "SCI_P01_01_AlienPlanet");
    ASSERT_TRUE(scene->heroController);
    ASSERT_TRUE(scene->activeTaskController);
    EXPECT_EQ(scene->activeTaskController->TaskSeq, 6);
    EXPECT_EQ(MarkedObjects(*scene), std::vector<std::string>{"AliensBase"});
    // The go-to-location task of the quest has an object of its own, made from the template.
    ASSERT_EQ(scene->questControllers.size(), 1u);
    bool generated = false;
    for (const auto& task : scene->questControllers[0]->Tasks)
        generated |= task && task->gameObject().name() == "Task_GoToLocation_8";
    EXPECT_TRUE(generated);

    // Walking into the base starts the task's dialogue; its end records the task.
    ASSERT_TRUE(WalkHeroTo(
        *scene, {0, 0, 12}, [&] { return bool(scene->dialogueTaskController); }, 300));
    EXPECT_EQ(ActiveTaskSeq(), 6);
    WaitDialogueEnd(*scene);
    EXPECT_EQ(ActiveTaskSeq(), 7);
    EXPECT_EQ(SavedType(), ZTConsts::SlotSaveTypes::TaskCompleted);
    ASSERT_TRUE(scene->activeTaskController);
    EXPECT_EQ(scene->activeTaskController->TaskSeq, 7);
    EXPECT_EQ(MarkedObjects(*scene), std::vector<std::string>{"Aliens"});

    // The woken group is cleared one kill at a time.
    ASSERT_EQ(scene->activeTaskController->CompleteEnemiesToKill.size(), 1u);
    GameObject& group = scene->activeTaskController->CompleteEnemiesToKill[0]->gameObject();
    EXPECT_TRUE(group.GetComponent<CharsRegionSpawner>()->IsSpawnCompleted);
    EXPECT_TRUE(group.GetComponent<CharsRegionSpawner>()->IsWakeCompleted);
    EnemyController& first = AddEnemy(group, "Alien1");
    EnemyController& second = AddEnemy(group, "Alien2");
    Kill(first);
    scene->CheckKillTaskCompleted(first);
    EXPECT_EQ(ActiveTaskSeq(), 7);
    Kill(second);
    scene->CheckKillTaskCompleted(second);
    EXPECT_EQ(ActiveTaskSeq(), 8);
    EXPECT_TRUE(MarkedObjects(*scene).empty());
    EXPECT_FALSE(scene->questCompletedPanel->IsOpen());

    // Arriving in the target location completes the final task there, on its first frame.
    ZTContext::Slot->LocationId = "UWORLD_BASE2";
    scene->NavigateToGameScene(false, true);
    GameScene* left = scene;
    ASSERT_TRUE(engine.RunUntil(
        [left] { return GameScene::Instance && GameScene::Instance.get() != left && GameScene::Instance->started(); },
        300));
    GameScene* base = GameScene::Instance.get();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "03_UnderworldBase2");
    ASSERT_TRUE(engine.RunUntil([&] { return base->questCompletedPanel->IsOpen(); }, 30));
    engine.RunFrames(10);
    EXPECT_EQ(base->questCompletedPanel->Shows, 1);
    ASSERT_TRUE(base->questCompletedPanel->Result);
    EXPECT_EQ(base->questCompletedPanel->Result->CompletedQuestId, "SCI_P01");
    EXPECT_EQ(SavedType(), ZTConsts::SlotSaveTypes::PrimaryQuestCompleted);
    // What the slot file holds, read back: the quest filed with its three tasks in order.
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == ZTContext::Slot->SlotId) entry = saved;
    ASSERT_TRUE(entry);
    ZTContext::LoadSavedSlot(entry);
    ASSERT_FALSE(ZTContext::Slot->CompletedQuests.empty());
    const auto& filed = *ZTContext::Slot->CompletedQuests.back();
    EXPECT_EQ(filed.QuestId, "SCI_P01");
    std::vector<int> recorded;
    for (const auto& task : filed.Tasks) recorded.push_back(task->TaskId);
    EXPECT_EQ(recorded, (std::vector<int>{6, 7, 8}));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, QuestPlayTest, ::testing::Values(1.0f, 12.0f));

// Guards against a task object's name that crashes the scene or binds the wrong task.
TEST(QuestTaskSeqTest, TheSequenceIsTheDecimalNumberAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        std::optional<int> seq;
    };
    for (const Case& c : {Case{"Task_12", 12}, Case{"Task", std::nullopt}, Case{"Quest_3_7", 7},
                          Case{"Task_ab", std::nullopt}, Case{"Task_", std::nullopt}, Case{"Task_4x", std::nullopt},
                          Case{"Task_99999999999", std::nullopt}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuestTaskController::ParseTaskSeq(c.name), c.seq);
    }
}

// Guards against a bad suffix that throws out of the scene's set-up instead of being logged and skipped.
TEST_F(QuestFlowTest, ABadTaskSuffixIsLoggedAndKeepsTheSequence) {
    GameObject& object = GameObject::Create("Task_ab");
    auto& task = object.AddComponent<QuestTaskController>();
    task.TaskSeq = 3;
    task.InitTaskId();
    EXPECT_EQ(task.TaskSeq, 3);
    EXPECT_EQ(Logged("ERROR: Quest task controller with name: Task_ab"), 1);
}

// Guards against a dialogue answer that records a task it should leave open, records a declined offer, or
// leaves an offer accepted without beginning the side quest.
TEST_F(QuestFlowTest, TheDialogueAnswerDecidesWhetherTheTaskCompletes) {
    enum class Outcome { Nothing, Recorded, SideQuest };
    enum class Reply { None, Completes, LeavesOpen };
    struct Case {
        Reply reply;
        bool activator, accepted;
        Outcome outcome;
    };
    const Case cases[] = {
        {Reply::None, false, false, Outcome::Recorded},      {Reply::None, true, false, Outcome::Nothing},
        {Reply::None, true, true, Outcome::SideQuest},       {Reply::Completes, false, false, Outcome::Recorded},
        {Reply::Completes, true, false, Outcome::Nothing},   {Reply::Completes, true, true, Outcome::SideQuest},
        {Reply::LeavesOpen, false, false, Outcome::Nothing}, {Reply::LeavesOpen, true, true, Outcome::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        PlayQuestFrom("UND_P02", 1);
        GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
        GameObject& offer = scene.gameObject().AddChild("T00_START_0");
        auto& activator = offer.AddComponent<QuestTaskController>();
        activator.QuestInfo = QuestsHelper::GetQuestInfo("FAN_A10");
        activator.TaskInfo = activator.QuestInfo->Tasks.front();
        if (c.activator) scene.activatorTaskController = &activator;
        std::shared_ptr<QuestDialogueAnswer> answer;
        if (c.reply != Reply::None) {
            answer = std::make_shared<QuestDialogueAnswer>();
            answer->IsTaskComplete = c.reply == Reply::Completes;
        }
        const std::size_t before = RecordedTasks();
        scene.TaskCompletedDialogue_DialogueCompleted(nullptr, nullptr, answer, c.activator, c.accepted);
        const std::string questId = ZTContext::ActiveQuest()->QuestId;
        switch (c.outcome) {
            case Outcome::Nothing:
                EXPECT_EQ(questId, "UND_P02");
                EXPECT_EQ(RecordedTasks(), before);
                break;
            case Outcome::Recorded:
                EXPECT_EQ(questId, "UND_P02");
                EXPECT_EQ(RecordedTasks(), before + 1);
                break;
            case Outcome::SideQuest:
                EXPECT_EQ(questId, "FAN_A10");
                EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Transition);
                break;
        }
        EXPECT_FALSE(scene.activatorTaskController);
        // A begun side quest leaves through the scene change's fade for its own location: the next case
        // starts once that has arrived, and without it.
        Ref<GameObject> location(&scene.gameObject());
        if (c.outcome == Outcome::SideQuest) {
            GameScene* left = &scene;
            ASSERT_TRUE(engine.RunUntil(
                [left] {
                    return GameScene::Instance && GameScene::Instance.get() != left && GameScene::Instance->started();
                },
                300));
            Destroy(&GameScene::Instance->gameObject());
        }
        if (location) Destroy(location.get());
        engine.RunFrames(1);
    }
}

// Guards against a task left stuck after an answer that keeps it open: the controller must stay armed, so
// that entering its trigger again plays the dialogue again and completes the task.
TEST_F(QuestFlowTest, ANonCompletingAnswerLeavesTheTaskOpenAndAReentryCompletesIt) {
    PlayQuestFrom("SCI_P01", 6);
    GameScene* scene = TravelToSlotLocation();
    ASSERT_NE(scene, nullptr);
    QuestTaskController* task = scene->activeTaskController.get();
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(WalkHeroTo(
        *scene, {0, 0, 12}, [&] { return bool(scene->dialogueTaskController); }, 300));
    ASSERT_TRUE(engine.RunUntil([&] { return bool(scene->currentDialogue); }, 120));
    // The player's answer keeps the task open.
    Destroy(&scene->currentDialogue->gameObject());
    auto keepsOpen = std::make_shared<QuestDialogueAnswer>();
    scene->Dialogue_DialogueCompleted(nullptr, nullptr, keepsOpen, false, false);
    EXPECT_EQ(ActiveTaskSeq(), 6);
    EXPECT_FALSE(task->IsCompleted);

    // Out of the base and in again: the dialogue plays again and this time it records the task.
    WalkHeroTo(
        *scene, {0, 0, 4}, [] { return false; }, 60);
    ASSERT_TRUE(WalkHeroTo(
        *scene, {0, 0, 12}, [&] { return bool(scene->dialogueTaskController); }, 300));
    WaitDialogueEnd(*scene);
    EXPECT_EQ(ActiveTaskSeq(), 7);
    EXPECT_TRUE(task->IsCompleted);
}

// Guards against a task that completes by itself in the wrong place, or not where it should.
TEST_F(QuestFlowTest, TasksCompleteByThemselvesOnStartAndOnArrival) {
    struct Case {
        const char* questId;
        int taskSeq;
        const char* sceneLocation;
        bool completes;
    };
    for (const Case& c : {Case{"UND_P01", 0, "UWORLD_START", true}, Case{"UND_P01", 0, "FAN_CITY01", false},
                          Case{"SCI_P01", 5, "SCI_ALIEN_PLANET", true}, Case{"SCI_P01", 5, "SCI_BASE", false}}) {
        SCOPED_TRACE(std::string(c.questId) + " " + c.sceneLocation);
        PlayQuestFrom(c.questId, c.taskSeq);
        GameScene& scene = BuildQuestLocation(c.sceneLocation, [](GameObject&) {});
        EXPECT_EQ(ActiveTaskSeq(), c.completes ? c.taskSeq + 1 : c.taskSeq);
        Destroy(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards against an area task that ends while a group still spawns or refills, or counts dead, allied or
// inactive characters as enemies left.
TEST_F(QuestFlowTest, EnemiesCountAsAliveWhileTheirGroupStillSpawnsOrRefills) {
    struct Case {
        const char* what;
        bool spawned, refilling, enemyActive, ally, dead;
        bool alive;
    };
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    for (const Case& c : {Case{"living enemy", true, false, true, false, false, true},
                          Case{"dead enemy", true, false, true, false, true, false},
                          Case{"hidden enemy", true, false, false, false, false, false},
                          Case{"allied character", true, false, true, true, false, false},
                          Case{"not yet spawned", false, false, false, false, true, true},
                          Case{"still refilling", true, true, true, false, true, true}}) {
        SCOPED_TRACE(c.what);
        GameObject& groupObject = scene.gameObject().AddChild("Group");
        auto& group = groupObject.AddComponent<CharsRegionSpawner>();
        group.IsSpawnCompleted = c.spawned;
        if (c.refilling) {
            // A refill region that has made fewer than its total.
            group.SpawnType = CharsRegionSpawner::SpawnTypes::ManualSpawnRefill;
            group.RegionInfo = std::make_shared<RegionCharsInfo>();
            group.RegionInfo->QtySpawnMore = 2;
            group.RegionInfo->QtyTotal = 12;
            group.RefillSpawnPoints = {&groupObject.AddChild("RefillPoint")};
        }
        EnemyController& enemy = AddEnemy(groupObject, "Enemy");
        if (c.dead) Kill(enemy);
        if (c.ally)
            enemy.Char = std::make_shared<Ally>(ZTConsts::CharacterTypes::None, ZTConsts::CharacterVariants::warrior,
                                                ZTConsts::CharacterGrades::normal, 5);
        enemy.gameObject().SetActive(c.enemyActive);
        EXPECT_EQ(scene.HasEnemiesAlive({Ref<CharsRegionSpawner>(&group)}), c.alive);
        DestroyImmediate(&groupObject);
    }
}

// Guards against markers on the wrong objects, of the wrong kind, or on tasks that asked for none.
TEST_F(QuestFlowTest, EachTaskMarksTheObjectsOfItsFirstApplyingSetting) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    struct Case {
        const char* what;
        std::function<void(QuestTaskController&, GameObject&)> setUp;
        std::vector<std::string> marked;
        ZTConsts::HudMarkerTypes type;
    };
    auto child = [](GameObject& task, const char* name) { return Ref<GameObject>(&task.AddChild(name)); };
    const std::vector<Case> cases = {
        {"trigger before the other triggers",
         [&](QuestTaskController& t, GameObject& o) {
             t.CompleteOnTrigger = child(o, "Door");
             t.CompleteOnAnyTrigger = {child(o, "A")};
         },
         {"Door"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"each of the triggers",
         [&](QuestTaskController& t, GameObject& o) {
             t.CompleteOnAnyTrigger = {child(o, "A"), child(o, "B")};
         },
         {"A", "B"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"enemy groups only when shown",
         [&](QuestTaskController& t, GameObject& o) {
             t.CompleteOnEnemiesKilled = true;
             t.CompleteEnemiesToKill = {&o.AddChild("Group").AddComponent<CharsRegionSpawner>()};
         },
         {},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"shown enemy groups",
         [&](QuestTaskController& t, GameObject& o) {
             t.CompleteOnEnemiesKilled = t.ShowEnemiesOnMinimap = true;
             t.CompleteEnemiesToKill = {&o.AddChild("Group").AddComponent<CharsRegionSpawner>()};
         },
         {"Group"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"quest items below the pickups' holder, hidden ones too",
         [&](QuestTaskController& t, GameObject& o) {
             GameObject& items = o.AddChild("Items");
             items.AddChild("P1").AddComponent<PickableObject>();
             GameObject& hidden = items.AddChild("P2");
             hidden.AddComponent<PickableObject>();
             hidden.SetActive(false);
             t.CompleteOnPickablePicked = &items;
         },
         {"P1", "P2"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"quest items hidden from the minimap, and nothing below applies",
         [&](QuestTaskController& t, GameObject& o) {
             GameObject& items = o.AddChild("Items");
             items.AddChild("P1").AddComponent<PickableObject>();
             t.CompleteOnPickablePicked = &items;
             t.HidePickablesOnMinimap = true;
             t.CompleteOnAnyTrigger.clear();
             t.CompleteOnEnemiesKilled = t.ShowEnemiesOnMinimap = true;
             t.CompleteEnemiesToKill = {&o.AddChild("Group").AddComponent<CharsRegionSpawner>()};
         },
         {},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"destroyable quest objects only",
         [&](QuestTaskController& t, GameObject& o) {
             GameObject& objects = o.AddChild("Objects");
             objects.AddChild("D1").AddComponent<DestroyableObject>().IsQuestItem = true;
             objects.AddChild("D2").AddComponent<DestroyableObject>();
             t.CompleteOnObjectsDestroyed = &objects;
         },
         {"D1"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"the exits of the target location, not its other exits' markers",
         [&](QuestTaskController& t, GameObject& o) {
             for (const char* exitName : {"Exit1", "", "Exit2"}) {
                 GameObject& object = o.AddChild("FAN_CITY02");
                 auto& location = object.AddComponent<GameLocation>();
                 if (*exitName) location.Exit = &object.AddChild(exitName);
                 scene.locations.emplace_back(&location);
             }
             t.CompleteOnLocationEnter = "FAN_CITY02";
         },
         {"Exit1", "Exit2"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"a target in another era through the portal",
         [&](QuestTaskController& t, GameObject& o) {
             GameObject& object = o.AddChild("ENV_PORTAL");
             auto& portal = object.AddComponent<GameLocation>();
             portal.Exit = &object.AddChild("Portal");
             scene.locations.emplace_back(&portal);
             scene.envPortalLocation = &portal;
             t.CompleteOnLocationEnter = "SCI_CITY";
         },
         {"Portal"},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"a target in the same era with no exit here",
         [&](QuestTaskController& t, GameObject& o) {
             GameObject& object = o.AddChild("ENV_PORTAL");
             auto& portal = object.AddComponent<GameLocation>();
             portal.Exit = &object.AddChild("Portal");
             scene.envPortalLocation = &portal;
             // Hidden, so that only the task's own row could mark it.
             object.SetActive(false);
             t.CompleteOnLocationEnter = "FAN_CITY02";
         },
         {},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"no icon wanted",
         [&](QuestTaskController& t, GameObject& o) {
             t.HideMiniMapIcon = true;
             t.CompleteOnTrigger = child(o, "Door");
         },
         {},
         ZTConsts::HudMarkerTypes::quest_primary},
        {"a side-quest offer",
         [&](QuestTaskController& t, GameObject& o) {
             t.IsQuestActivator = true;
             t.CompleteOnTrigger = child(o, "Door");
         },
         {"Door"},
         ZTConsts::HudMarkerTypes::quest_side},
        {"a fight offer",
         [&](QuestTaskController& t, GameObject& o) {
             t.IsQuestActivator = t.IsQuestFightActivator = true;
             t.CompleteOnTrigger = child(o, "Door");
         },
         {"Door"},
         ZTConsts::HudMarkerTypes::quest_fight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.locations.clear();
        scene.envPortalLocation = nullptr;
        GameObject& questObject = scene.gameObject().AddChild("QUEST");
        auto& quest = questObject.AddComponent<QuestController>();
        GameObject& taskObject = questObject.AddChild("Task_0");
        auto& task = taskObject.AddComponent<QuestTaskController>();
        c.setUp(task, taskObject);
        quest.Tasks = {&task};
        scene.questControllers = {&quest};
        scene.InitNavigationTasksMarkers();
        EXPECT_EQ(MarkedObjects(scene), c.marked);
        for (const auto& element : scene.tasksHudElements) {
            EXPECT_EQ(element->MarkerType, c.type);
            // Location markers stand alone; task markers belong to their task.
            EXPECT_EQ(element->linkedObject.get(),
                      c.type == ZTConsts::HudMarkerTypes::location ? nullptr : &taskObject);
        }
        // A hidden task is not marked at all.
        taskObject.SetActive(false);
        scene.InitNavigationTasksMarkers();
        EXPECT_TRUE(MarkedObjects(scene).empty());
        DestroyImmediate(&questObject);
    }
}

// Guards against location exits marked with the wrong look: the active task's target elsewhere must show the
// way, the portal between the eras only while that target lies in another era, and a hidden or exitless
// location gets no marker.
TEST_F(QuestFlowTest, LocationExitsAreMarkedByWhereTheyLead) {
    PlayQuestFrom("SCI_P01", 6);
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    GameObject& level = scene.gameObject().AddChild("Exits");
    GameObject* sciCityExit = nullptr;
    auto addLocation = [&](const char* id, bool withExit) -> GameObject& {
        GameObject& object = level.AddChild(id);
        auto& location = object.AddComponent<GameLocation>();
        if (withExit) location.Exit = &object.AddChild("Exit");
        return object;
    };
    addLocation("FAN_CITY02", true);
    sciCityExit = GameLocationExit(addLocation("SCI_CITY", true));
    addLocation("ENV_PORTAL", true);
    addLocation("UWORLD_BASE", false);
    addLocation("UWORLD_BASE2", true).SetActive(false);
    // A marker already on an exit lends its link as the location marker's way back.
    GameObject& teleport = level.AddChild("Teleport");
    ASSERT_NE(LevelHelper::CreateHudMarker(*sciCityExit, ZTConsts::HudMarkerTypes::quest_primary, "HudGenericMarker",
                                           &teleport, nullptr, "Primary"),
              nullptr);

    struct Look {
        ZTConsts::HudMarkerTypes type;
        std::string indicator, minimap, direction;
        float minimapScale;
        bool operator==(const Look&) const = default;
    };
    auto looks = [&](const std::string& taskLocation) {
        auto info = std::make_shared<QuestTaskInfo>(*ZTContext::ActiveTask()->Info);
        info->TaskLocationId = taskLocation;
        ZTContext::ActiveTask()->Info = info;
        scene.InitNavigationTasksMarkers();
        std::map<std::string, Look> found;
        for (const auto& element : scene.tasksHudElements) {
            EXPECT_EQ(element->linkedObject.get(), nullptr);
            EXPECT_TRUE(element->showOffscreenIndicator);
            found[element->LocationId] = {element->MarkerType, element->indicatorIcon, element->minimapIcon,
                                          element->minimapDirectionalIcon, element->minimapIconScale};
        }
        return found;
    };
    using M = ZTConsts::HudMarkerTypes;
    const std::map<std::string, Look> sameEra = {
        {"FAN_CITY02", {M::location, "Location", "quest_task", "direction_indicator", 0}},
        {"SCI_CITY", {M::location, "City", "location", "", 0}},
        {"ENV_PORTAL", {M::location, "Town", "location", "", 0}},
    };
    EXPECT_EQ(looks("FAN_CITY02"), sameEra);
    EXPECT_EQ(FindMarker(*sciCityExit, "SCI_CITY")->linkedObjectInverse.get(), &teleport);

    const std::map<std::string, Look> otherEra = {
        {"FAN_CITY02", {M::location, "Castle", "location", "", 0}},
        {"SCI_CITY", {M::location, "City", "location", "", 0}},
        {"ENV_PORTAL", {M::quest_primary, "Location", "quest_task", "direction_indicator", 0}},
    };
    EXPECT_EQ(looks("UWORLD_BASE"), otherEra);

    // Location scripts switch exits by id; the last one of an id is the one they get.
    scene.locations.clear();
    for (GameLocation* location : level.GetComponentsInChildren<GameLocation>(true))
        scene.locations.emplace_back(location);
    EXPECT_EQ(scene.GetLocationById("UWORLD_BASE2"), level.GetComponentsInChildren<GameLocation>(true).back());
    EXPECT_EQ(scene.GetLocationById("NOWHERE"), nullptr);
    scene.SetLocationEnabled("UWORLD_BASE2", true);
    EXPECT_EQ(looks("UWORLD_BASE").count("UWORLD_BASE2"), 1u);
    scene.SetLocationEnabled("UWORLD_BASE2", false);
    EXPECT_EQ(looks("UWORLD_BASE").count("UWORLD_BASE2"), 0u);
}

// Guards against a quest whose own lighting is not applied when it becomes the active quest, or is applied
// for a mere offer of it.
TEST_F(QuestFlowTest, AQuestAppliesItsOwnLightsWhenItBecomesTheActiveQuest) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    GameObject& questObject = scene.gameObject().AddChild("QUEST");
    auto& quest = questObject.AddComponent<QuestController>();
    auto& lights = questObject.AddComponent<SceneLightSettings>();
    auto& sun = scene.gameObject().AddChild("Sun").AddComponent<Light>();
    sun.color = Color(1, 0.9f, 0.8f, 1);
    lights.ambientSkyColor = Color(0.2f, 0.3f, 0.4f, 1);
    lights.sunLight = &sun;
    lights.sunIntensity = 0.4f;
    lights.sunShadowStrength = 0.5f;
    const Color before(0.9f, 0.9f, 0.9f, 1);
    RenderSettings::set_ambientSkyColor(before);

    quest.EnableQuestActivator();
    EXPECT_EQ(RenderSettings::ambientSkyColor(), before);
    EXPECT_FLOAT_EQ(sun.intensity, 1.0f);

    quest.DeactivateQuestIfActive();
    questObject.SetActive(false);
    quest.ActivateQuestIfInactive(false);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), lights.ambientSkyColor);
    EXPECT_FLOAT_EQ(sun.intensity, 0.4f);
    EXPECT_FLOAT_EQ(sun.shadowStrength, 0.5f);
    // An unset sun colour leaves the sun its own.
    EXPECT_EQ(sun.color, Color(1, 0.9f, 0.8f, 1));
}

// Guards against a finished task's quest items staying in play after the task, or the task's own hand-placed
// pickup leaving without its pick-up effect.
TEST_F(QuestFlowTest, AFinishedTaskTakesItsQuestItemsOutOfPlay) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    GameObject& taskObject = scene.gameObject().AddChild("Task_0");
    auto& task = taskObject.AddComponent<QuestTaskController>();
    GameObject& items = taskObject.AddChild("Items");
    auto& holder = items.AddComponent<PickableObject>();
    holder.IsManuallyControlled = true;
    holder.PickupEffect = &items.AddChild("Effect");
    GameObject& itemObject = items.AddChild("Item");
    auto& item = itemObject.AddComponent<PickableObject>();
    item.PickupEffect = &itemObject.AddChild("ItemEffect");
    engine.RunFrames(1);
    task.CompleteOnPickablePicked = &items;
    scene.activeTaskController = &task;

    scene.DestroyPickablesDelayed();
    EXPECT_EQ(items.parent(), &scene.gameObject());
    EXPECT_TRUE(holder.IsRemoved);
    EXPECT_TRUE(holder.PickupEffect->activeSelf());
    EXPECT_TRUE(item.IsRemoved);
    EXPECT_FALSE(item.PickupEffect->activeSelf());
}

// Guards against counted quest objects coming back after a reload: items picked and characters rescued in the
// middle of a counted task, then saved and loaded, keep their counts and are gone from the rebuilt location,
// while the ones still to find stay in it.
TEST_F(QuestFlowTest, AReloadLeavesOutTheItemsAndCharactersTheTaskCounted) {
    PlayQuestFrom("FAN_P08", 7);  // three levers to find
    auto setUp = [](GameObject& root) {
        GameObject& quest = root.AddChild("FAN_P08");
        quest.AddComponent<QuestController>();
        GameObject& task = quest.AddChild("T07_UNLOCK_THE_DOOR_7");
        auto& controller = task.AddComponent<QuestTaskController>();
        GameObject& levers = task.AddChild("Levers");
        controller.CompleteOnPickablePicked = &levers;
        for (int id : {1, 2, 3}) {
            auto& lever = levers.AddChild("Lever" + std::to_string(id)).AddComponent<PickableObject>();
            lever.ItemType = ZTConsts::ItemCardTypes::QuestLever;
            lever.QuestCounterId = id;
        }
        GameObject& prisoners = root.AddChild("Prisoners");
        for (int id : {11, 12})
            prisoners.AddChild("Prisoner" + std::to_string(id)).AddComponent<NpcRescuableController>().QuestCounterId =
                id;
    };
    auto shown = [](GameScene& scene) {
        std::vector<std::string> names;
        for (PickableObject* lever : scene.gameObject().GetComponentsInChildren<PickableObject>(true))
            if (lever->gameObject().activeSelf() && !lever->IsRemoved) names.push_back(lever->gameObject().name());
        for (NpcRescuableController* npc : scene.gameObject().GetComponentsInChildren<NpcRescuableController>(true))
            if (npc->gameObject().activeSelf()) names.push_back(npc->gameObject().name());
        return names;
    };
    GameScene& scene = BuildQuestLocation("FAN_DWARF_DUNGEON1", setUp);
    ASSERT_TRUE(scene.activeTaskController);
    ASSERT_TRUE(scene.heroController);
    EXPECT_EQ(shown(scene), (std::vector<std::string>{"Lever1", "Lever2", "Lever3", "Prisoner11", "Prisoner12"}));
    scene.PickablePicked(*scene.gameObject()
                              .transform()
                              .Find("FAN_P08/T07_UNLOCK_THE_DOOR_7/Levers/Lever2")
                              ->gameObject()
                              .GetComponent<PickableObject>(),
                         *scene.heroController);
    scene.RescuableNpcRescued(*scene.gameObject()
                                   .transform()
                                   .Find("Prisoners/Prisoner11")
                                   ->gameObject()
                                   .GetComponent<NpcRescuableController>(),
                              *scene.heroController);
    ASSERT_EQ(ZTContext::ActiveTask()->CurrentQuantity, 2);
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameCheckpoint, false);

    Destroy(&scene.gameObject());
    engine.RunFrames(1);
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == ZTContext::Slot->SlotId) entry = saved;
    ASSERT_TRUE(entry);
    ZTContext::LoadSavedSlot(entry);
    GameScene& again = BuildQuestLocation("FAN_DWARF_DUNGEON1", setUp);
    ASSERT_TRUE(again.activeTaskController);
    EXPECT_EQ(ActiveTaskSeq(), 7);
    EXPECT_EQ(ZTContext::ActiveTask()->CurrentQuantity, 2);
    EXPECT_EQ(shown(again), (std::vector<std::string>{"Lever1", "Lever3", "Prisoner12"}));
}

// Guards against a task whose cutscene is missing from the level being left unrecorded, and against a
// cutscene whose end does not move the road on; also against one broken quest of the level stopping the
// others and the hero's creation.
TEST_F(QuestFlowTest, CutsceneTasksAreRecordedWhenTheCutsceneEndsOrIsMissing) {
    PlayQuestFrom("FAN_P06", 10);
    auto setUp = [](GameObject& root) {
        // An offered quest whose area task has no enemy groups: a content error of that quest only.
        GameObject& broken = root.AddChild("FAN_A10");
        broken.AddComponent<QuestController>();
        broken.AddChild("T01_DEFEAT_ALL_THE_DARK_FORCES_1").AddComponent<QuestTaskController>();
        GameObject& quest = root.AddChild("FAN_P06");
        quest.AddComponent<QuestController>();
        GameObject& task = quest.AddChild("T10_FIND_ELEANOR_10");
        auto& controller = task.AddComponent<QuestTaskController>();
        controller.CompleteOnTrigger = &task.AddChild("Eleanor");
    };
    GameScene& scene = BuildQuestLocation("FAN_CITY02", setUp);
    ASSERT_TRUE(scene.heroController);
    EXPECT_EQ(Logged("Quest FAN_A10 is left out of the scene"), 1);
    ASSERT_TRUE(scene.activeTaskController);
    EXPECT_EQ(scene.activeTaskController->TaskSeq, 10);

    // Without the cutscene object the task is recorded at once.
    scene.CompleteCurrentTask(false, Completion::Trigger);
    EXPECT_EQ(ActiveTaskSeq(), 11);
    EXPECT_EQ(Logged("Cannot find cutscene set in task info with name: EleanorEscape"), 1);
    EXPECT_FALSE(scene.cutsceneTaskController);

    // With it, the task is recorded when the cutscene's Finished comes, after the fade and the play.
    PlayQuestFrom("FAN_P06", 10);
    Destroy(&scene.gameObject());
    engine.RunFrames(1);
    Ref<GameObject> cutsceneObject;
    GameScene& again = BuildQuestLocation("FAN_CITY02", [&](GameObject& root) {
        setUp(root);
        cutsceneObject = &root.AddChild("EleanorEscape");
        cutsceneObject->AddComponent<Cutscene>().set_duration(2);
        cutsceneObject->SetActive(false);
    });
    again.CompleteCurrentTask(false, Completion::Trigger);
    EXPECT_EQ(ActiveTaskSeq(), 10);
    ASSERT_TRUE(again.currentCutscene);
    ASSERT_TRUE(engine.RunUntil([] { return ActiveTaskSeq() == 11; }, 200));
    EXPECT_GE(Time::time(), 2.0f);
    EXPECT_FALSE(again.cutsceneTaskController);
    ASSERT_TRUE(cutsceneObject);
    EXPECT_FALSE(cutsceneObject->activeSelf());
}

// Guards against game over running twice (a second penalty, a second death in the statistics) and against
// a task timer ending a game that is already over.
TEST_F(QuestFlowTest, GameOverHappensOnce) {
    GameScene& scene = BuildQuestLocation("FAN_CITY01", [](GameObject&) {});
    scene.ActiveTaskPanel_TimerExpired();
    engine.RunFor(2.1f);  // the panel opens once the death has played out
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
    EXPECT_EQ(scene.gameOverPanel->Message, ZRes::GetString("gameTooLate"));
    EXPECT_FALSE(scene.gameOverPanel->AllowHeroRevive);
    scene.ShowGameOver("again", true);
    scene.ActiveTaskPanel_TimerExpired();
    engine.RunFor(2.1f);
    EXPECT_EQ(scene.gameOverPanel->Shows, 1);
    EXPECT_EQ(scene.gameOverPanel->Message, ZRes::GetString("gameTooLate"));
}

}  // namespace
}  // namespace kvl::testing

namespace kvl::testing {
namespace {

// Guards against a trigger that reports objects off its mask, reports again after a handled entry, or stops
// reporting a task's entries: the task's handler answers false, so an offer reports every entry while a
// completed task drops its repeats.
TEST_F(QuestFlowTest, TriggersLatchOnlyOnAHandledEntryAndTasksReportAsTheirStateAllows) {
    GameObject& hero = GameObject::Create("HeroBody");
    hero.set_layer(ZTContext::Layers::Hero);
    auto& heroCollider = hero.AddComponent<BoxCollider>();
    GameObject& other = GameObject::Create("Crate");
    auto& otherCollider = other.AddComponent<BoxCollider>();

    GameObject& area = GameObject::Create("Area");
    auto& trigger = area.AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask);
    int entries = 0;
    bool handled = false;
    trigger.TriggerEnterered.Subscribe([&](GameObject& own, Collider&) {
        EXPECT_EQ(&own, &area);
        ++entries;
        return handled;
    });
    trigger.OnTriggerEnter(otherCollider);
    trigger.OnTriggerEnter(heroCollider);
    trigger.OnTriggerEnter(heroCollider);
    EXPECT_EQ(entries, 2);
    handled = true;
    trigger.OnTriggerEnter(heroCollider);
    trigger.OnTriggerEnter(heroCollider);
    EXPECT_EQ(entries, 3);
    trigger.ResetTriggerEntered();
    trigger.OnTriggerEnter(heroCollider);
    EXPECT_EQ(entries, 4);

    GameObject& taskObject = GameObject::Create("Task_0");
    auto& task = taskObject.AddComponent<QuestTaskController>();
    int reports = 0;
    task.TaskCompleted += [&](QuestTaskController&, Completion, bool, bool) { ++reports; };
    task.IsCompleted = true;
    task.HandleTaskCompleted(Completion::Trigger);
    EXPECT_EQ(reports, 0);
    task.IsQuestActivator = true;
    task.HandleTaskCompleted(Completion::Trigger);
    task.HandleTaskCompleted(Completion::Trigger);
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace kvl::testing
