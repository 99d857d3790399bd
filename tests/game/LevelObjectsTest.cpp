#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base/CharBaseController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/StaticBatchingUtility.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/LocationSceneFixture.h"
#include "rules/quests/QuestStatus.h"
#include "world/level/SceneLightSettings.h"
#include "world/level/StaticBatchRuntime.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/DestructiblePropController.h"
#include "world/objects/ItemSpawner.h"
#include "world/objects/OpenableObject.h"
#include "world/objects/PickableObject.h"
#include "world/objects/TrapController.h"

namespace kvl::testing {
namespace {

using Actions = GameLocation::GameLocationActions;

// The small location of this folder's fixtures that holds one of every level object, entered with a hero on
// his layer whose capsule stands on the ground and walks by the character motor.
class LevelObjectsPlayTest : public LocationSceneTest {
protected:
    GameScene& Enter() {
        ZTContext::Slot->LocationId = "FAN_CITY02";
        GameScene* scene = TravelToSlotLocation();
        EXPECT_NE(scene, nullptr);
        hero = scene->heroController;
        hero->gameObject().set_layer(ZTContext::Layers::Hero);
        hero->GetComponent<CharacterController>()->set_center({0, 1, 0});
        engine.RunFrames(2);
        return *scene;
    }

    // Walks the hero in a straight line at the speed to the point (bounded).
    void WalkTo(Vector3 target, float speed = 6) {
        auto* motor = hero->GetComponent<CharacterController>();
        for (int frame = 0; frame < 600; ++frame) {
            Vector3 here = hero->transform().position();
            Vector3 to(target.x - here.x, 0, target.z - here.z);
            if (to.magnitude() < 0.05f) break;
            motor->Move(Vector3::MoveTowards(Vector3::zero, to, speed * Time::deltaTime()));
            engine.RunFrames(1);
        }
        engine.RunFrames(2);
    }

    template <typename T>
    T& Find(GameScene& scene, const std::string& name) {
        for (T* component : scene.gameObject().GetComponentsInChildren<T>(true))
            if (component->gameObject().name() == name) return *component;
        throw std::runtime_error("no " + name);
    }

    int Calls(GameScene& scene, const std::string& handler) {
        const auto& calls = scene.LevelObjectCalls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.handler == handler; }));
    }

    // A body on a layer with a sphere, moved by hand: a sensor or a second character.
    GameObject& Body(const std::string& name, int layer, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.set_layer(layer);
        object.transform().set_position(position);
        object.AddComponent<SphereCollider>().set_radius(0.4f);
        object.AddComponent<Rigidbody>().set_isKinematic(true);
        return object;
    }

    Ref<HeroController> hero;
};

// Guards against checkpoint ids that follow anything but the scene's order (saved slots store them), and a
// checkpoint that saves again when the hero walks back into it during the same visit.
TEST_F(LevelObjectsPlayTest, ACheckpointSavesOncePerVisitUnderItsIdInSceneOrder) {
    GameScene& scene = Enter();
    ASSERT_EQ(scene.saveCheckpoints.size(), 2u);
    EXPECT_EQ(scene.saveCheckpoints[0]->gameObject().name(), "SavePointA");
    EXPECT_EQ(scene.saveCheckpoints[0]->CheckpointId, 0);
    EXPECT_EQ(scene.saveCheckpoints[1]->CheckpointId, 1);
    SaveCheckpoint& checkpoint = *scene.saveCheckpoints[0];
    EXPECT_TRUE(checkpoint.IsCheckpointActive);
    ZTContext::Slot->SaveCheckpointId = 5;

    WalkTo({6, 0, 0});
    EXPECT_EQ(ZTContext::Slot->SaveCheckpointId, 0);
    EXPECT_EQ(ZTContext::Slot->LocationId, "FAN_CITY02");
    EXPECT_FALSE(checkpoint.IsCheckpointActive);
    Light* glow = checkpoint.lights.at(0).get();
    engine.RunFor(0.6f);
    EXPECT_FLOAT_EQ(glow->intensity, 0);  // faded out over half a second
    EXPECT_TRUE(glow->gameObject().activeSelf());
    engine.RunFor(2.6f);
    EXPECT_FALSE(glow->gameObject().activeSelf());

    ZTContext::Slot->SaveCheckpointId = 5;
    WalkTo({0, 0, 0});
    WalkTo({6, 0, 0});
    EXPECT_EQ(ZTContext::Slot->SaveCheckpointId, 5);
}

// Guards against a dropped coin that flies before its wait, at another speed, or after the hero went beyond
// reach, and an auto-pickup area spent by a Hero-layer collider that is not the hero.
TEST_F(LevelObjectsPlayTest, ADroppedCoinFliesToTheHeroAfterItsWaitAndGivesUpFarAway) {
    GameScene& scene = Enter();
    GameObject* coinTemplate = Resources::Load("Pickable/GoldCoins");
    ASSERT_NE(coinTemplate, nullptr);

    // A sensor on the Hero layer reaches the area first: the area stays armed for the hero.
    GameObject& sensor = Body("Sensor", ZTContext::Layers::Hero, {0, 0.5f, -14});
    GameObject& first = Instantiate(*coinTemplate, Vector3(0, 0.5f, -12), Quaternion::identity);
    first.GetComponent<PickableObject>()->EnableAutoPickup();
    engine.RunFrames(3);
    EXPECT_FALSE(first.GetComponent<PickableObject>()->isAutoPickupActivated);
    Destroy(&sensor);
    WalkTo({0, 0, -6});
    EXPECT_TRUE(first.GetComponent<PickableObject>()->isAutoPickupActivated);
    engine.RunFor(3.5f);
    ASSERT_EQ(Calls(scene, "PickablePicked"), 1);

    // Dropped 6 m from the standing hero: it waits 2.5 s, then flies at 14 m/s until they touch.
    GameObject& coin = Instantiate(*coinTemplate, Vector3(0, 0.5f, -12), Quaternion::identity);
    coin.GetComponent<PickableObject>()->EnableAutoPickup();
    float moving = -1, picked = -1;
    for (float t = 0; t < 4 && picked < 0; t += Time::deltaTime()) {
        engine.RunFrames(1);
        if (moving < 0 && coin.transform().position().z > -11.99f) moving = t;
        if (Calls(scene, "PickablePicked") > 1) picked = t;
    }
    EXPECT_NEAR(moving, 2.5f, 0.1f);
    // From 6 m to touching (a metre apart) at 14 m/s.
    EXPECT_NEAR(picked - moving, 5.0f / 14, 0.1f);
    EXPECT_EQ(scene.LevelObjectCalls().back().character.get(), hero.get());

    // A second coin whose hero walks off beyond 20 m before the wait is over stays on the ground for good.
    GameObject& far = Instantiate(*coinTemplate, Vector3(4, 0.5f, -6), Quaternion::identity);
    auto& stays = *far.GetComponent<PickableObject>();
    stays.EnableAutoPickup();
    engine.RunFrames(2);
    ASSERT_TRUE(stays.isAutoPickupActivated);
    WalkTo({0, 0, 16}, 20);
    // Walking off crosses the location's exit, which asks whether to travel: the player stays.
    if (scene.locationConfirmDlg) scene.locationConfirmDlg->ButtonCancelClicked();
    engine.RunFor(3);
    EXPECT_TRUE(stays.isAutoPickupCompleted);
    EXPECT_EQ(far.transform().position(), Vector3(4, 0.5f, -6));
}

// Guards against an exit that fires only once, loses its action, or names its neighbour with the blanks of
// the object's name.
TEST_F(LevelObjectsPlayTest, AnExitFiresAtEveryEntryWithItsAction) {
    GameScene& scene = Enter();
    GameLocation& exit = Find<GameLocation>(scene, " FAN_CITY01 ");
    EXPECT_EQ(exit.LocationId(), "FAN_CITY01");
    EXPECT_FALSE(exit.HeroPlaceholder->activeSelf());

    WalkTo({0, 0, 16});
    WalkTo({0, 0, 9});
    WalkTo({0, 0, 13});
    std::vector<Actions> actions;
    for (const auto& call : scene.LevelObjectCalls())
        if (call.handler == "Location_OnActivated") {
            EXPECT_EQ(call.locationId, "FAN_CITY01");
            EXPECT_EQ(call.exitId, "");
            actions.push_back(call.action);
        }
    // Out through both areas, back through the announcing one, and in again.
    EXPECT_EQ(actions, (std::vector<Actions>{Actions::Exiting, Actions::Exit, Actions::Exiting, Actions::Exiting}));
}

// Guards against a trap that shows its parts early, hurts more than once, is spent by a collider that is no
// character, or still hurts after its window.
TEST_F(LevelObjectsPlayTest, ATrapArmsShowsItsPartsAndHurtsTheFirstCharacterOnce) {
    GameScene& scene = Enter();
    TrapController& trap = Find<TrapController>(scene, "Trap");
    GameObject& blades = *trap.enableOnTriggerObjects.at(0);
    EXPECT_FALSE(blades.activeSelf());
    const int full = hero->Char->HPCurrent;

    WalkTo({-10 + 2.3f, 0, 0});  // in the trigger area, beside the damage area
    EXPECT_TRUE(trap.isTriggered);
    GameObject& sensor = Body("Sensor", ZTContext::Layers::Hero, {-10, 1, 0});
    engine.RunFor(0.8f);
    EXPECT_FALSE(blades.activeSelf());
    engine.RunFor(0.4f);
    EXPECT_TRUE(blades.activeSelf());
    EXPECT_EQ(hero->Char->HPCurrent, full);  // the sensor in the blades spent nothing
    Destroy(&sensor);

    WalkTo({-10, 0, 0});
    const int hurt = full - hero->Char->HPCurrent;
    EXPECT_EQ(hurt, hero->Char->GetMaxHealthPoints() * 12 / 100);

    // An ally walking in later is not hurt, nor is the hero walking in again.
    GameObject& allyObject = Body("Ally", ZTContext::Layers::Ally, {-14, 1, 0});
    auto& ally = allyObject.AddComponent<CharBaseController>();
    ally.Char = ZTContext::CreateNewPlayerHero(false);
    const int allyFull = ally.Char->HPCurrent;
    allyObject.transform().set_position({-10, 1, 0});
    // The hero regenerates health meanwhile, so a second hurt shows as a loss from here.
    const int beforeAgain = hero->Char->HPCurrent;
    WalkTo({-10 + 2.3f, 0, 0});
    WalkTo({-10, 0, 0});
    EXPECT_EQ(ally.Char->HPCurrent, allyFull);
    EXPECT_GE(hero->Char->HPCurrent, beforeAgain);
}

// Guards against a damage window that never closes.
TEST_F(LevelObjectsPlayTest, ATrapHurtsNobodyAfterItsDamageWindow) {
    GameScene& scene = Enter();
    TrapController& trap = Find<TrapController>(scene, "Trap");
    const int full = hero->Char->HPCurrent;
    WalkTo({-10 + 2.3f, 0, 0});
    engine.RunFor(3.1f);
    EXPECT_TRUE(trap.damageExpired);
    WalkTo({-10, 0, 0});
    EXPECT_EQ(hero->Char->HPCurrent, full);
}

// Guards against a chest that blocks the hero once opened, drops as plain loot, records nothing, opens twice,
// or stays beyond its 4.7 seconds.
TEST_F(LevelObjectsPlayTest, AChestOpensAtOnceAndDissolvesOverItsSeconds) {
    GameScene& scene = Enter();
    OpenableObject& chest = Find<OpenableObject>(scene, "Chest");
    Ref<GameObject> chestObject = &chest.gameObject();
    scene.HandleBreakableAttacked(chest);
    EXPECT_TRUE(chest.HasBeenOpened);
    ASSERT_EQ(scene.DropRequests().size(), 1u);
    EXPECT_EQ(scene.DropRequests()[0].source, ZTConsts::DropItemsSource::Treasure);
    EXPECT_FLOAT_EQ(scene.DropRequests()[0].radius, 0.6f);
    EXPECT_EQ(scene.DropRequests()[0].fixedItemType, ZTConsts::ItemCardTypes::None);
    GameObject* model =
        chestObject->transform().Find("Model") ? &chestObject->transform().Find("Model")->gameObject() : nullptr;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->layer(), ZTContext::Layers::IgnoreCharacterCollision);
    EXPECT_FALSE(model->GetComponent<BoxCollider>()->enabled());
    if (auto quest = ZTContext::ActiveQuest())
        EXPECT_EQ(
            std::count(quest->ObjectsOpened.begin(), quest->ObjectsOpened.end(), QuestOpenable("FAN_CITY02", 4, true)),
            1);

    scene.HandleBreakableAttacked(chest);
    EXPECT_EQ(scene.DropRequests().size(), 1u);
    engine.RunFor(0.3f);
    Transform* effect = nullptr;
    for (const auto& child : chestObject->children())
        if (child->name().starts_with("OpenableOpen")) effect = &child->transform();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->localPosition(), Vector3(0.2f, 0, 0.1f));
    engine.RunFor(4.2f);
    EXPECT_TRUE(chestObject);
    engine.RunFor(0.4f);
    EXPECT_FALSE(chestObject);
}

// Guards against a destroyable that breaks before its hit count, shows no hit effect between, or is not
// reported when it goes.
TEST_F(LevelObjectsPlayTest, ADestroyableCountsItsHits) {
    GameScene& scene = Enter();
    DestroyableObject& statue = Find<DestroyableObject>(scene, "Statue");
    Ref<GameObject> statueObject = &statue.gameObject();
    const std::size_t children = statueObject->children().size();
    for (int hit = 1; hit <= 2; ++hit) {
        scene.HandleBreakableAttacked(statue);
        EXPECT_EQ(statue.CurrentHits, hit);
        EXPECT_FALSE(statue.HasBeenOpened);
        EXPECT_EQ(statueObject->children().size(), children + hit);
    }
    EXPECT_TRUE(scene.DropRequests().empty());
    scene.HandleBreakableAttacked(statue);
    EXPECT_TRUE(statue.HasBeenOpened);
    EXPECT_EQ(Calls(scene, "DestroyableDestroyed"), 1);
    EXPECT_FALSE(statue.FullObj->activeSelf());
    EXPECT_TRUE(statue.BrokenObj->activeSelf());
    ASSERT_EQ(scene.DropRequests().size(), 1u);
    EXPECT_EQ(scene.DropRequests()[0].source, ZTConsts::DropItemsSource::Breakable);
    scene.HandleBreakableAttacked(statue);
    EXPECT_EQ(statue.CurrentHits, 3);
    engine.RunFor(3.1f);
    EXPECT_FALSE(statueObject);
}

// Guards against an area whose scattered objects are not there while the hero is in it, stay after he left,
// or repeat the old layout.
TEST_F(LevelObjectsPlayTest, ABatchAreaSpawnsItsSpawnersOnEntryAndRemovesThemOnExit) {
    GameScene& scene = Enter();
    ItemSpawner& spawner = Find<ItemSpawner>(scene, "Spawner");
    spawner.RaycastLayers = ZTContext::Layers::EnvironmentMask;
    GameObject& scenery = spawner.transform().parent()->gameObject();
    EXPECT_FALSE(scenery.activeSelf());

    WalkTo({20, 0, -20});
    EXPECT_TRUE(scenery.activeSelf());
    ASSERT_TRUE(spawner.IsSpawned);
    ASSERT_EQ(spawner.SpawnedObjects.size(), 3u);
    for (const auto& rock : spawner.SpawnedObjects) {
        const Vector3 at = rock->transform().position();
        EXPECT_NEAR(at.y, 0, 0.01f);
        EXPECT_LE(std::abs(at.x - 20), 4.0f);
        EXPECT_LE(std::abs(at.z + 20), 4.0f);
        EXPECT_EQ(rock->transform().parent(), &spawner.SpawnedContainer->transform());
    }
    EXPECT_FALSE(StaticBatchingUtility::batches().empty());
    Ref<GameObject> first = spawner.SpawnedContainer;

    WalkTo({20, 0, -5});
    EXPECT_FALSE(spawner.IsSpawned);
    EXPECT_FALSE(first);
    EXPECT_FALSE(scenery.activeSelf());
    WalkTo({20, 0, -20});
    EXPECT_TRUE(spawner.IsSpawned);
    EXPECT_TRUE(spawner.SpawnedContainer);
}

// Guards against an editing aid drawn in the game.
TEST_F(LevelObjectsPlayTest, AnEditorMeshIsOffAfterItsFirstFrame) {
    GameScene& scene = Enter();
    GameObject* marker =
        scene.transform().Find("EditorMarker") ? &scene.transform().Find("EditorMarker")->gameObject() : nullptr;
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->GetComponent<MeshRenderer>()->enabled());
}

// Guards against a scene that leaves its teleport, board, exits and era portal unheard, keeps an exit the
// story has closed, or skips the quest-dependent switches of the level.
TEST_F(LevelObjectsPlayTest, TheSceneHooksUpItsStationsExitsAndSwitches) {
    auto quest = ZTContext::GetCurrentPrimaryQuest();
    ASSERT_TRUE(quest);
    quest->CompletedLocations.push_back("FAN_CAVE01");
    GameScene& scene = Enter();

    ASSERT_TRUE(scene.gameTeleport);
    EXPECT_TRUE(scene.gameTeleport->isTeleportActive);
    EXPECT_FALSE(scene.gameTeleport->IsSlotTeleport);
    EXPECT_TRUE(scene.gameTeleport->lights.at(0)->gameObject().activeSelf());
    WalkTo({-20, 0, -10});
    ASSERT_EQ(Calls(scene, "GameTeleport_TeleportEntered"), 1);
    EXPECT_EQ(scene.LevelObjectCalls().back().locationId, "FAN_CITY01");

    ASSERT_TRUE(scene.gameMercenaryBoard);
    EXPECT_FALSE(scene.gameMercenaryBoard->isMercenaryBoardActive);  // no mercenary quest is on offer

    ASSERT_EQ(scene.locations.size(), 3u);
    EXPECT_EQ(scene.envPortalLocation.get(), &Find<GameLocation>(scene, "ENV_PORTAL"));
    EXPECT_TRUE(scene.envSelectionDlg);
    EXPECT_FALSE(Find<GameLocation>(scene, "FAN_CAVE01").gameObject().activeSelf());
    WalkTo({40, 0, 40}, 20);
    EXPECT_EQ(Calls(scene, "EnvPortal_OnActivated"), 1);
    EXPECT_EQ(Calls(scene, "Location_OnActivated"), 0);

    // Every quest is past sequence -1: the gate hides its door, and says it was used, at creation and again
    // when the current task's objects activate.
    EXPECT_FALSE(scene.transform().Find("QuestGate/Door")->gameObject().activeSelf());
    EXPECT_EQ(Logged("**** USING SetActiveDependingOnQuest **** SCENE: FAN_P06_02_City2"), 2);
}

// Guards against the board's floating text drawn over a paused game's windows, or not back after the pause.
TEST_F(LevelObjectsPlayTest, PausingHidesTheBoardTextUntilTheGameGoesOn) {
    GameScene& scene = Enter();
    ASSERT_TRUE(scene.gameMercenaryBoard);
    EXPECT_FALSE(scene.gameMercenaryBoard->isTextHidden);
    for (bool pauseMusic : {true, false}) {
        scene.SetGamePaused(true, pauseMusic);
        EXPECT_TRUE(scene.gameMercenaryBoard->isTextHidden);
        scene.SetGamePaused(false, pauseMusic);
        EXPECT_FALSE(scene.gameMercenaryBoard->isTextHidden);
    }
}

}  // namespace
}  // namespace kvl::testing
