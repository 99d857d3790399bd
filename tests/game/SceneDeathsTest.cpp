#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/npc/NpcRescuableController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/LocationSceneFixture.h"
#include "hud/panels/GamePickupPanel.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/level/LevelPlaceholders.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/PickableObject.h"
#include "world/objects/TrapController.h"

namespace kvl::testing {
namespace {

using Grades = ZTConsts::CharacterGrades;
using Items = ZTConsts::ItemCardTypes;

// A character below the location, joined as the level places it.
template <typename Controller, typename Record>
Controller& Place(GameObject& root, const std::string& name, std::shared_ptr<Record> record, Vector3 at) {
    GameObject& object = root.AddChild(name);
    object.transform().set_position(at);
    auto& controller = object.AddComponent<Controller>();
    controller.Char = std::move(record);
    return controller;
}

std::shared_ptr<Enemy> EnemyOf(Grades grade) {
    return std::make_shared<Enemy>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior, grade,
                                   5);
}

// The pickables lying below the scene, in the order they were made.
std::vector<PickableObject*> Drops(GameScene& scene) {
    return scene.gameObject().GetComponentsInChildren<PickableObject>(true);
}

// Whether the drop has its auto-pickup area.
bool FliesToTheHero(PickableObject& drop) { return drop.transform().Find("AUTO") != nullptr; }

// The heading of a drop, from -180 to 180 degrees.
float HeadingOf(const PickableObject& drop) {
    float y = drop.transform().rotation().eulerAngles().y;
    while (y > 180) y -= 360;
    return std::round(y);
}

class SceneDeathsTest : public LocationSceneTest {
protected:
    SceneDeathsTest() {
        // Out of the tutorial, which drops nothing.
        PlayQuestFrom("FAN_P06", 10);
    }
    GameScene& Build(const std::function<void(GameObject&)>& setUp = [](GameObject&) {}) {
        return BuildQuestLocation("FAN_CITY02", setUp);
    }
};

// Guards the melee road of a kill: the death reaches the scene that placed the enemy, grants experience once,
// lays the enemy dead, and scatters a boss's six finds ahead of the hero, the five fixed angles first.
TEST_F(SceneDeathsTest, ABossKilledByTheHeroGrantsItsKillOnceAndScattersItsLoot) {
    EnemyController* boss = nullptr;
    GameScene& scene = Build([&](GameObject& root) {
        boss = &Place<EnemyController>(root, "Boss", EnemyOf(Grades::boss), Vector3(0, 0, 4));
    });
    ASSERT_TRUE(scene.heroController);
    const auto xpBefore = ZTContext::Slot->Hero->CurrentXP;
    const int goldBefore = ZTContext::Slot->PlayerGold;
    // The first find is gold; then the boss's guaranteed extras.
    ZTGameContext::Rnd.Script({1});

    EXPECT_TRUE(boss->RemoveHealthPoints(boss->Char->HPCurrent, scene.heroController.get(), false, false));
    EXPECT_FALSE(boss->RemoveHealthPoints(10, scene.heroController.get(), false, false));

    EXPECT_GT(ZTContext::Slot->Hero->CurrentXP, xpBefore);
    const auto xpOnce = ZTContext::Slot->Hero->CurrentXP;
    EXPECT_TRUE(boss->IsDead());
    const auto drops = Drops(scene);
    ASSERT_EQ(drops.size(), 6u);
    std::vector<float> fixed;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Vector3 offset = drops[i]->transform().position() - Vector3(0, 0, 4);
        EXPECT_NEAR(offset.magnitude(), 0.75f * boss->ColliderRadius, 1e-3f) << i;
        if (i < 5) fixed.push_back(HeadingOf(*drops[i]));
    }
    std::sort(fixed.begin(), fixed.end());
    EXPECT_EQ(fixed, (std::vector<float>{-120, -60, 0, 60, 120}));

    // Picking every coin credits its gold once.
    int coins = 0;
    for (PickableObject* drop : drops)
        if (drop->ItemType == Items::GoldCoins) {
            coins += drop->GoldAmount;
            scene.PickablePicked(*drop, *scene.heroController);
            scene.PickablePicked(*drop, *scene.heroController);
        }
    EXPECT_GT(coins, 0);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, goldBefore + coins);
    engine.RunFrames(2);
    EXPECT_EQ(ZTContext::Slot->Hero->CurrentXP, xpOnce);
}

// Guards the routing by kind and game status: the hero's death ends the game, an ally lies dead, and a death
// after the game left Normal still lays the character down, with no experience and no loot.
TEST_F(SceneDeathsTest, DeathsAreRoutedByKindAndOutsideNormalGrantNothing) {
    EnemyController* late = nullptr;
    AllyController* ally = nullptr;
    GameScene& scene = Build([&](GameObject& root) {
        late = &Place<EnemyController>(root, "Late", EnemyOf(Grades::boss), Vector3(0, 0, 4));
        auto record = std::make_shared<Ally>();
        record->BaseHPMax = 100;
        record->HPCurrent = 100;
        ally = &Place<AllyController>(root, "Ally", record, Vector3(2, 0, 0));
    });
    ASSERT_TRUE(scene.heroController);

    EXPECT_TRUE(ally->RemoveHealthPoints(100, late, false, false));
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(ally->IsDead());

    HeroController& hero = *scene.heroController;
    EXPECT_TRUE(hero.RemoveHealthPoints(hero.Char->HPCurrent, late, false, false));
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);

    const auto xp = ZTContext::Slot->Hero->CurrentXP;
    const std::size_t drops = Drops(scene).size();
    EXPECT_TRUE(late->RemoveHealthPoints(late->Char->HPCurrent, &hero, false, false));
    EXPECT_EQ(ZTContext::Slot->Hero->CurrentXP, xp);
    EXPECT_EQ(Drops(scene).size(), drops);
    engine.RunFor(0.5f);
    EXPECT_EQ(late->aiStatus, EnemyController::AIStatuses::None) << "the late death still stops the body";
}

// Guards the drop rules: the placement on the heading, and which drops fly to the hero by themselves.
TEST_F(SceneDeathsTest, ADropLiesOnItsHeadingAndFliesOnlyWhenItCanBeTaken) {
    GameScene& scene = Build();
    struct Case {
        Items type;
        bool inventoryDrop, inventoryFull, flies;
    } cases[] = {
        {Items::GoldCoins, false, true, true},   {Items::KelvarStone, false, true, true},
        {Items::PotionHP01, false, false, true}, {Items::PotionHP01, false, true, false},
        {Items::PotionHP01, true, false, false},
    };
    for (const Case& c : cases) {
        ZTContext::Slot->Items.clear();
        if (c.inventoryFull)
            ZTContext::Slot->AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), 1000);
        PickableObject* drop = scene.CreatePickableDropObject(c.type, 7, 0, ZTConsts::DropItemsSource::Breakable,
                                                              Vector3(1, 0, 1), 90, 2, c.inventoryDrop);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->transform().position(), Vector3(2.5f, 0, 1)) << EnumName(c.type);
        EXPECT_EQ(FliesToTheHero(*drop), c.flies) << EnumName(c.type) << " inventory drop " << c.inventoryDrop;
        EXPECT_EQ(drop->GoldAmount, 7);
    }
    EXPECT_EQ(scene.CreatePickableDropObject(Items::None, 0, 0, ZTConsts::DropItemsSource::Breakable, Vector3::zero, 0,
                                             1, false),
              nullptr);
    EXPECT_EQ(Logged("No pickable template for the item type"), 1);
}

// Guards the pickup content rules: what each content credits, a full inventory leaving a potion on the
// ground with the toast, and a pickup credited once however often it is touched.
TEST_F(SceneDeathsTest, APickupCreditsItsContentOnceAndAFullInventoryLeavesAPotion) {
    GameScene& scene = Build();
    HeroController& hero = *scene.heroController;
    auto& slot = *ZTContext::Slot;
    auto drop = [&](Items type, int gold, int kelvars) {
        return scene.CreatePickableDropObject(type, gold, kelvars, ZTConsts::DropItemsSource::MonsterKill,
                                              Vector3(0, 0, 30), 0, 1, true);
    };
    slot.Items.clear();
    const int gold = slot.PlayerGold, kelvars = slot.PlayerKelvars;
    const std::size_t equipments = slot.Equipments.size();

    PickableObject* coin = drop(Items::GoldCoins, 12, 0);
    scene.PickablePicked(*coin, hero);
    scene.PickablePicked(*coin, hero);
    EXPECT_EQ(slot.PlayerGold, gold + 12);
    EXPECT_TRUE(coin->IsRemoved);

    scene.PickablePicked(*drop(Items::KelvarStone, 0, 3), hero);
    EXPECT_EQ(slot.PlayerKelvars, kelvars + 3);

    scene.PickablePicked(*drop(Items::PotionHP01, 0, 0), hero);
    EXPECT_EQ(slot.GetItemQuantityByType(Items::PotionHP01), 1);

    PickableObject* piece = drop(Items::GoldCoins, 0, 0);
    piece->IsEquipment = true;
    piece->Equipment = std::make_shared<GameCardEquipment>();
    scene.PickablePicked(*piece, hero);
    EXPECT_EQ(slot.Equipments.size(), equipments + 1);
    EXPECT_EQ(slot.PlayerGold, gold + 12) << "an equipment piece credits no gold";

    slot.AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), 1000);
    PickableObject* potion = drop(Items::PotionHP01, 0, 0);
    scene.PickablePicked(*potion, hero);
    EXPECT_FALSE(potion->IsRemoved);
    EXPECT_EQ(slot.GetItemQuantityByType(Items::PotionHP01), 1);
    ASSERT_TRUE(scene.toastTexts);
    ASSERT_FALSE(scene.toastTexts->entries().empty());
    EXPECT_EQ(scene.toastTexts->entries().back().text, ZRes::GetString("itemInventoryFull") + "!");
}

// Guards the bulk kill and the queries over region spawners: only completed regions count, a bulk kill takes
// each death the normal road, and the bosses listed are the boss grades of completed regions.
TEST_F(SceneDeathsTest, ABulkKillTakesTheNormalRoadAndQueriesReadCompletedRegions) {
    CharsRegionSpawner *done = nullptr, *pending = nullptr;
    EnemyController *boss = nullptr, *grunt = nullptr, *waiting = nullptr;
    GameScene& scene = Build([&](GameObject& root) {
        done = &root.AddChild("Done").AddComponent<CharsRegionSpawner>();
        pending = &root.AddChild("Pending").AddComponent<CharsRegionSpawner>();
        boss = &Place<EnemyController>(done->gameObject(), "Boss", EnemyOf(Grades::miniboss), Vector3(0, 0, 50));
        grunt = &Place<EnemyController>(done->gameObject(), "Grunt", EnemyOf(Grades::normal), Vector3(5, 0, 50));
        waiting = &Place<EnemyController>(pending->gameObject(), "Waiting", EnemyOf(Grades::boss), Vector3(0, 0, 60));
    });
    done->IsSpawnCompleted = true;
    done->Characters = {boss, grunt};
    pending->Characters = {waiting};
    for (EnemyController* enemy : {boss, grunt, waiting}) enemy->set_enabled(false);  // statuses set by hand

    EXPECT_EQ(scene.GetAllBosses(), std::vector<EnemyController*>{boss});
    EXPECT_FALSE(scene.AreEnemiesActiveInRange()) << "none fights and none is within 30 units";
    grunt->aiStatus = EnemyController::AIStatuses::Pursue;
    EXPECT_TRUE(scene.AreEnemiesActiveInRange());
    EXPECT_FALSE(scene.AreGuardsActiveInRange());
    grunt->Enemy()->IsSpawnedAsGuard = true;
    EXPECT_TRUE(scene.AreGuardsActiveInRange());

    const auto xp = ZTContext::Slot->Hero->CurrentXP;
    scene.KillAllEnemies(false);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(grunt->IsDead());
    EXPECT_TRUE(waiting->IsPlaying()) << "a region still to spawn keeps its characters";
    EXPECT_GT(ZTContext::Slot->Hero->CurrentXP, xp);
}

// Guards the removal rules over regions spawned by the level or by code, completed or not.
TEST_F(SceneDeathsTest, RemovingEnemiesDestroysTheChosenRegions) {
    struct Case {
        bool includeNotSpawned, includeSpawnedByCode, onlySpawnedByCode;
        std::vector<std::string> left;
    } cases[] = {
        {false, false, false, {"LevelPending", "CodeDone"}},
        {true, false, false, {"CodeDone"}},
        {false, true, false, {"LevelPending"}},
        {false, false, true, {"LevelDone", "LevelPending"}},
    };
    for (const Case& c : cases) {
        GameScene& scene = Build([](GameObject& root) {
            for (const char* name : {"LevelDone", "LevelPending", "CodeDone"}) {
                auto& spawner = root.AddChild(name).AddComponent<CharsRegionSpawner>();
                spawner.IsSpawnCompleted = std::string(name).find("Done") != std::string::npos;
                spawner.IsSpawnedByCode = std::string(name).rfind("Code", 0) == 0;
            }
        });
        scene.RemoveAllEnemies(c.includeNotSpawned, c.includeSpawnedByCode, c.onlySpawnedByCode);
        engine.RunFrames(1);
        std::vector<std::string> left;
        for (CharsRegionSpawner* spawner : scene.gameObject().GetComponentsInChildren<CharsRegionSpawner>(true))
            left.push_back(spawner->gameObject().name());
        EXPECT_EQ(left, c.left) << c.includeNotSpawned << c.includeSpawnedByCode << c.onlySpawnedByCode;
        DestroyImmediate(&scene.gameObject());
    }
}

// Guards the inventory drop: one unit leaves the inventory and lies behind the hero, waiting to be walked
// onto; a consumable without a pickup template stays in the inventory.
TEST_F(SceneDeathsTest, AnInventoryDropLiesBehindTheHeroAndNeverVanishes) {
    GameScene& scene = Build();
    auto& slot = *ZTContext::Slot;
    slot.Items.clear();
    slot.AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP01), 2);
    const std::size_t before = Drops(scene).size();

    scene.DropInventoryItem(slot.Items.front());
    EXPECT_EQ(slot.GetItemQuantityByType(Items::PotionHP01), 1);
    const auto drops = Drops(scene);
    ASSERT_EQ(drops.size(), before + 1);
    PickableObject& dropped = *drops.back();
    EXPECT_EQ(dropped.Source, ZTConsts::DropItemsSource::InventoryDrop);
    EXPECT_FALSE(FliesToTheHero(dropped));
    const float heading = HeadingOf(dropped);
    EXPECT_TRUE(heading == 180 || heading == -180 || heading == -150 || heading == 150) << heading;
    const Vector3 offset = dropped.transform().position() - scene.heroController->transform().position();
    EXPECT_NEAR(offset.magnitude(), 0.75f * 2 * scene.heroController->ColliderRadius, 1e-3f);
    EXPECT_LT(offset.z, 0) << "behind the hero";

    slot.AddConsumableItem(std::make_shared<GameCardItem>(Items::QuestKey01), 1);
    scene.DropInventoryItem(slot.Items.back());
    EXPECT_EQ(slot.GetItemQuantityByType(Items::QuestKey01), 1);
}

// Guards against a trap that still hurts, or a breakable that still breaks and drops, once the game has left
// Normal, like every other hit.
TEST_F(SceneDeathsTest, TrapsAndBreakablesDoNothingOutsideNormal) {
    GameScene& scene = Build();
    HeroController& hero = *scene.heroController;
    auto& trap = GameObject::Create("Trap").AddComponent<TrapController>();
    GameObject* urnTemplate = Resources::Load("GameObjects/Breakables/Fantasy/BreakableUrn01");
    auto* urn = urnTemplate ? Instantiate(*urnTemplate, &scene.transform()).GetComponent<BreakableObject>() : nullptr;
    ASSERT_NE(urn, nullptr);
    const int health = hero.Char->HPCurrent;

    scene.GameStatus = GameScene::GameStatuses::GameOver;
    scene.HandleTrapDamage(&trap, &hero);
    scene.HandleBreakableAttacked(*urn);
    EXPECT_EQ(hero.Char->HPCurrent, health);
    EXPECT_FALSE(urn->HasBeenOpened);

    scene.GameStatus = GameScene::GameStatuses::Normal;
    scene.HandleTrapDamage(&trap, &hero);
    scene.HandleBreakableAttacked(*urn);
    EXPECT_LT(hero.Char->HPCurrent, health);
    EXPECT_TRUE(urn->HasBeenOpened);
}

// Guards against allies the scene makes itself (hired or of a quest group) whose deaths never reach the
// scene's routing, so that they would stand at no health still following the hero.
TEST_F(SceneDeathsTest, AlliesTheSceneMakesLieDeadWhenKilled) {
    const char* kinds[] = {"hired", "quest"};
    for (const std::string kind : kinds) {
        auto record = std::make_shared<Ally>();
        record->BaseHPMax = 100;
        record->HPCurrent = 100;
        if (kind == "hired")
            ZTContext::Slot->Allies = {record};
        else
            ZTContext::Slot->Allies.clear();
        GameScene& scene = Build();
        AllyController* ally = nullptr;
        if (kind == "hired") {
            ASSERT_EQ(scene.allyControllers.size(), 1u);
            ally = scene.allyControllers[0].get();
            scene.ActivateAlly(*ally, 0);
        } else {
            GameObject& group = scene.gameObject().AddChild("QUEST_ALLIES");
            group.AddChild("Guide").AddComponent<AllyQuestCharacter>();
            scene.ActivateQuestAllies(group, nullptr);
            ally = group.GetComponentInChildren<AllyController>(true);
        }
        ASSERT_NE(ally, nullptr) << kind;
        engine.RunFrames(2);
        ASSERT_NE(ally->aiStatus, EnemyController::AIStatuses::None) << kind;

        EXPECT_TRUE(ally->RemoveHealthPoints(ally->Char->HPCurrent, nullptr, false, false)) << kind;
        EXPECT_EQ(ally->aiStatus, EnemyController::AIStatuses::None) << kind << " ally still active after its death";
        EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal) << kind;
        DestroyImmediate(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the pick-up toast: shown with the equipment piece or the item card taken, none for gold or kelvars,
// and none for a pickable that asks for no toast or stays on the ground.
TEST_F(SceneDeathsTest, APickupShowsWhatWasTakenInTheToast) {
    GameScene& scene = Build();
    ASSERT_TRUE(scene.pickupContainer);
    HeroController& hero = *scene.heroController;
    ZTContext::Slot->Items.clear();
    struct Case {
        const char* name;
        Items type;
        bool equipment, quiet, toast;
    } cases[] = {
        {"gold", Items::GoldCoins, false, false, false},
        {"kelvars", Items::KelvarStone, false, false, false},
        {"potion", Items::PotionHP01, false, false, true},
        {"quest item", Items::QuestKey01, false, false, true},
        {"equipment", Items::GoldCoins, true, false, true},
        {"potion without toast", Items::PotionHP01, false, true, false},
    };
    for (const Case& c : cases) {
        for (GamePickupPanel* shown : scene.pickupContainer->GetComponentsInChildren<GamePickupPanel>(true))
            DestroyImmediate(&shown->gameObject());
        // Any lying pickable takes the content; not every type has a template of its own.
        PickableObject* drop = scene.CreatePickableDropObject(
            Items::GoldCoins, 5, 5, ZTConsts::DropItemsSource::MonsterKill, Vector3(0, 0, 30), 0, 1, true);
        ASSERT_NE(drop, nullptr) << c.name;
        drop->ItemType = c.type;
        drop->DontDisplayPickupPanel = c.quiet;
        if (c.equipment) {
            drop->IsEquipment = true;
            drop->Equipment = std::make_shared<GameCardEquipment>();
        }
        scene.PickablePicked(*drop, hero);
        const auto toasts = scene.pickupContainer->GetComponentsInChildren<GamePickupPanel>(true);
        ASSERT_EQ(toasts.size(), c.toast ? 1u : 0u) << c.name;
        if (!c.toast) continue;
        if (c.equipment) {
            EXPECT_EQ(toasts[0]->Equip, drop->Equipment) << c.name;
            EXPECT_FALSE(toasts[0]->Item) << c.name;
        } else {
            ASSERT_TRUE(toasts[0]->Item) << c.name;
            EXPECT_EQ(toasts[0]->Item->ItemType, c.type) << c.name;
        }
    }
}

// Guards the game-over panel's wait: the hero's death plays out for 2 s before the game pauses under the
// panel, and a kill during that wait grants nothing.
TEST_F(SceneDeathsTest, TheGameOverPanelOpensTwoSecondsAfterTheHerosDeath) {
    EnemyController* enemy = nullptr;
    GameScene& scene = Build([&](GameObject& root) {
        enemy = &Place<EnemyController>(root, "Enemy", EnemyOf(Grades::normal), Vector3(0, 0, 4));
    });
    HeroController& hero = *scene.heroController;
    ASSERT_TRUE(scene.gameOverPanel);
    EXPECT_TRUE(hero.RemoveHealthPoints(hero.Char->HPCurrent, enemy, false, false));
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
    engine.RunFor(1.8f);
    EXPECT_FALSE(scene.gameOverPanel->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const auto xp = ZTContext::Slot->Hero->CurrentXP;
    EXPECT_TRUE(enemy->RemoveHealthPoints(enemy->Char->HPCurrent, &hero, false, false));
    EXPECT_EQ(ZTContext::Slot->Hero->CurrentXP, xp);

    engine.RunFor(0.4f);
    EXPECT_TRUE(scene.gameOverPanel->IsOpen());
    EXPECT_TRUE(scene.gameOverPanel->AllowHeroRevive);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Guards the rescue road: a rescue short of the task's count only counts, one that completes a task with no
// closing story records it at once, one whose task closes with dialogue lines starts that dialogue with the
// character, one whose cutscene is missing records the task instead of stalling, and a character rescued
// already counts no more.
TEST_F(SceneDeathsTest, ARescueCountsAndClosesItsTaskByItsStory) {
    struct Case {
        const char* name;
        int needed;
        bool lines;
        std::string cutscene;
        bool story, advances;
    } cases[] = {
        {"short of the count", 2, false, "", false, false},
        {"completing, no story", 1, false, "", false, true},
        {"completing, with lines", 1, true, "", true, false},
        {"completing, its cutscene missing from the level", 1, true, "NoSuchCutscene", false, true},
    };
    for (const Case& c : cases) {
        PlayQuestFrom("FAN_P06", 10);
        auto info = std::make_shared<QuestTaskInfo>(*ZTContext::ActiveTask()->Info);
        info->ValueQuantity = c.needed;
        info->DialogueCutsceneName = c.cutscene;
        if (!c.lines) info->Lines.clear();
        ZTContext::Slot->ActiveTask = std::make_shared<QuestTaskStatus>(10, info);
        GameScene& scene = Build();
        auto& task = scene.gameObject().AddChild("RescueTask").AddComponent<QuestTaskController>();
        task.TaskInfo = info;
        task.CompleteOnNpcRescued = true;
        scene.activeTaskController = &task;
        auto& npc = scene.gameObject().AddChild("Rescued").AddComponent<NpcRescuableController>();
        npc.QuestCounterId = 7;
        if (c.lines && c.cutscene.empty()) ASSERT_TRUE(task.HasDialogues()) << c.name;

        EXPECT_EQ(scene.RescuableNpcRescued(npc, *scene.heroController), c.story) << c.name;
        EXPECT_EQ(ActiveTaskSeq() != 10, c.advances) << c.name;
        if (!c.cutscene.empty()) {
            EXPECT_FALSE(scene.dialogueNpcRescuable) << c.name;
            EXPECT_TRUE(scene.currentCutsceneName.empty()) << c.name;
        }
        if (!c.advances && !c.story) {
            EXPECT_EQ(ZTContext::ActiveTask()->CurrentQuantity, 1) << c.name;
            npc.IsRescued = true;
            EXPECT_FALSE(scene.RescuableNpcRescued(npc, *scene.heroController));
            EXPECT_EQ(ZTContext::ActiveTask()->CurrentQuantity, 1) << "a second rescue of the same character";
        }
        if (c.story) {
            EXPECT_EQ(scene.dialogueNpcRescuable.get(), &npc) << c.name;
            EXPECT_TRUE(task.IsCompleted) << c.name;
            scene.NpcRescuable_DialogueCompleted();
            EXPECT_FALSE(scene.dialogueNpcRescuable) << c.name;
            EXPECT_NE(ActiveTaskSeq(), 10) << "the dialogue's end records the task";
        }
        DestroyImmediate(&scene.gameObject());
        engine.RunFrames(1);
    }
}

// Guards the pedestrians the traffic asks for: one of the location's pedestrian population, raised off the
// ground, wandering without bound and left to the traffic; none where the location has no pedestrians.
TEST_F(SceneDeathsTest, APedestrianComesFromTheLocationsPedestrianPopulation) {
    GameScene& city = BuildQuestLocation("MOD_OPENWORLD", [](GameObject&) {});
    GameObject& pool = city.gameObject().AddChild("Traffic");
    EnemyController* walker = city.SpawnRandomPedestrian(pool.transform(), 3, Vector3(4, 0, 4));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->gameObject().name(), "Pedestrian_3");
    EXPECT_EQ(walker->transform().position(), Vector3(4, 0.1f, 4));
    ASSERT_TRUE(walker->SpawnProperties);
    EXPECT_EQ(walker->SpawnProperties->InitialState, ZTConsts::CharacterStates::Pedestrian);
    EXPECT_TRUE(walker->SpawnProperties->WanderIsUnlimited);
    EXPECT_EQ(walker->SpawnProperties->WanderMaxDistance, 100);
    const auto types = {ZTConsts::CharacterTypes::ModernTownNormal, ZTConsts::CharacterTypes::ModernCityNormal,
                        ZTConsts::CharacterTypes::ModernCityBusiness, ZTConsts::CharacterTypes::ModernPoliceStd};
    EXPECT_NE(std::find(types.begin(), types.end(), walker->Enemy()->Type), types.end());
    DestroyImmediate(&city.gameObject());

    GameScene& town = Build();
    GameObject& none = town.gameObject().AddChild("Traffic");
    EXPECT_EQ(town.SpawnRandomPedestrian(none.transform(), 0, Vector3::zero), nullptr);
    EXPECT_EQ(Logged("does not contain PEDESTRIAN type"), 1);
}

// Guards the removal by region type: every region of the type goes with its characters, the others stay.
TEST_F(SceneDeathsTest, RemovingARegionTypeTakesItsRegionsAndTheirCharacters) {
    EnemyController* guard = nullptr;
    GameScene& scene = Build([&](GameObject& root) {
        for (const char* name : {"GuardsA", "Wolves", "GuardsB"}) {
            auto& spawner = root.AddChild(name).AddComponent<CharsRegionSpawner>();
            spawner.RegionType = std::string(name).rfind("Guards", 0) == 0 ? "GUARDS" : "WOLVES";
        }
    });
    auto spawners = scene.gameObject().GetComponentsInChildren<CharsRegionSpawner>(true);
    guard = &Place<EnemyController>(scene.gameObject(), "Guard", EnemyOf(Grades::normal), Vector3(0, 0, 40));
    guard->set_enabled(false);
    spawners[0]->Characters = {guard};
    scene.RemoveEnemiesByRegionType("GUARDS");
    engine.RunFrames(1);
    std::vector<std::string> left;
    for (CharsRegionSpawner* spawner : scene.gameObject().GetComponentsInChildren<CharsRegionSpawner>(true))
        left.push_back(spawner->gameObject().name());
    EXPECT_EQ(left, std::vector<std::string>{"Wolves"});
    EXPECT_EQ(scene.transform().Find("Guard"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
