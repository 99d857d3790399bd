/*
 * Builds small locations from code, lets the scene run its first two frames and checks where the
 * hero ends up, which checkpoint is spent, how cameras are prepared and whether input returns.
 * Build assembles an inactive object tree and then switches it on. A test must therefore write the
 * save slot and the journey ids in ZTContext before calling it, since placement has already
 * happened when it returns. Markers stand at distinct coordinates, so the hero's position alone
 * tells which placement rule was applied.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/modes/CutsceneCamera.h"
#include "camera/modes/DialogueCamera.h"
#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcAlliesController.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/quests/QuestTaskController.h"
#include "hud/windows/GameEnvironmentSelectionWindow.h"
#include "rules/locations/SaveGameStatus.h"
#include "rules/locations/TeleportStatus.h"
#include "world/places/GameLocation.h"
#include "world/places/SaveCheckpoint.h"

namespace kvl::testing {
namespace {

// The location whose active task is the one the test names, as the task flow would pick it.
class TaskedLocationScene : public LocationGameScene {
public:
    // Must be set before the location is activated. While it is empty, the choice made by the base
    // class stands.
    Ref<QuestTaskController> task;
    void ActivateCurrentTaskObjects() override {
        LocationGameScene::ActivateCurrentTaskObjects();
        // Runs after the base call so that the test's task replaces whatever the base class picked
        // from the quest state.
        if (task) activeTaskController = task;
    }
};

// The parents in these tests stay at their default place, so the numbers given here are also the
// ones the hero's position is compared with.
GameObject& Marker(GameObject& parent, const std::string& name, Vector3 at, float yaw = 0) {
    GameObject& marker = parent.AddChild(name);
    marker.transform().set_position(at);
    marker.transform().set_rotation(Quaternion::Euler(0, yaw, 0));
    return marker;
}

// A location with its own "Hero" marker at (1, 0, 2), two checkpoints, three exits and a task with a marker,
// each marker somewhere else.
class PlacementTest : public LocationSceneTest {
protected:
    // The ally-hiring character a location may hold, and where its hero marker stands.
    enum class Hirer { None, HiddenWithMarker, WithoutMarker };

    // Returns a scene owned by the new root object. Each call makes another location and leaves
    // earlier ones as they are, so a test that builds several must switch off the previous one
    // itself.
    TaskedLocationScene& Build(bool withPortal = false, Hirer hirer = Hirer::None) {
        GameObject& root = GameObject::Create("Location");
        // Kept inactive while children and fields are filled in, so that the components start only
        // once the whole location is in place.
        root.SetActive(false);
        Marker(root, "Hero", {1, 0, 2});
        for (int i = 0; i < 2; ++i) {
            GameObject& object = root.AddChild("Checkpoint" + std::to_string(i));
            auto& checkpoint = object.AddComponent<SaveCheckpoint>();
            // Checkpoint 0 gets x 10 and yaw 45, checkpoint 1 gets x 11 and yaw 90, so both
            // position and rotation tell them apart.
            checkpoint.HeroPlaceholder = &Marker(object, "HeroMarker", {10.0f + i, 0, 0}, 45.0f * (i + 1));
            checkpoints.emplace_back(&checkpoint);
        }
        auto exit = [&](const std::string& id, const std::string& exitId, bool exitOnly, Vector3 at) {
            GameObject& object = root.AddChild(id);
            auto& location = object.AddComponent<GameLocation>();
            location.ExitId = exitId;
            location.IsExitOnly = exitOnly;
            location.HeroPlaceholder = &Marker(object, "HeroMarker", at);
        };
        // Added before its twin on purpose: a search that took the first match on location and
        // exit id without looking at IsExitOnly would put the hero at x 19 instead of 20.
        exit("FAN_CITY02", "B", true, {19, 0, 0});  // the same exit, but one that is never arrived at
        exit("FAN_CITY02", "B", false, {20, 0, 0});
        exit("FAN_CITY02", "", false, {21, 0, 0});
        if (withPortal) exit("ENV_PORTAL", "", false, {30, 0, 0});
        if (hirer != Hirer::None) {
            GameObject& object = root.AddChild("AlliesHire");
            auto& allies = object.AddComponent<NpcAlliesController>();
            // In the other case, WithoutMarker, the character stays active but its HeroPlaceholder
            // is left unset, which leads to the fallback at the task's marker.
            if (hirer == Hirer::HiddenWithMarker) {
                allies.HeroPlaceholder = &Marker(object, "HeroMarker", {50, 0, 0}).AddComponent<CharPlaceholder>();
                object.SetActive(false);
            }
        }
        // Present in every build, so x 40 is where the hero lands when a more specific save place
        // cannot be found.
        GameObject& taskObject = root.AddChild("FAN_P01_1");
        auto& task = taskObject.AddComponent<QuestTaskController>();
        task.HeroPlaceholder = &Marker(taskObject, "TaskHero", {40, 0, 0}).AddComponent<CharPlaceholder>();
        auto& scene = root.AddComponent<TaskedLocationScene>();
        scene.SceneLocationIdValue = "FAN_CITY01";
        scene.task = &task;
        // The scene id and the task have to be set by now, because activation and the two frames
        // after it run the scene's start and the placement.
        root.SetActive(true);
        engine.RunFrames(2);
        return scene;
    }
    // Needs a scene whose hero already exists, as the controller is not checked for null.
    static Vector3 HeroAt(GameScene& scene) { return scene.heroController->transform().position(); }

    // Filled in creation order, so after a single Build the index equals the number in the
    // object's name. Build appends without clearing, so after a second call the first two entries
    // still belong to the first location.
    std::vector<Ref<SaveCheckpoint>> checkpoints;
};

// Guards against a slot saved at a checkpoint reopening anywhere but at that checkpoint, or with that
// checkpoint still offering a save the player has just made.
TEST_F(PlacementTest, ACheckpointSaveOpensAtThatCheckpointAndUsesItUp) {
    ZTContext::Slot->SaveType = ZTConsts::SlotSaveTypes::GameCheckpoint;
    ZTContext::Slot->SaveCheckpointId = 1;
    GameScene& scene = Build();
    ASSERT_EQ(scene.saveCheckpoints.size(), 2u);
    // Build gives the checkpoints no id, so this checks the number that the slot's
    // SaveCheckpointId of 1 has to match.
    EXPECT_EQ(scene.saveCheckpoints[1]->CheckpointId, 1);
    EXPECT_EQ(HeroAt(scene), Vector3(11, 0, 0));
    EXPECT_NEAR(scene.heroController->transform().rotation().eulerAngles().y, 90, 0.01);
    EXPECT_FALSE(checkpoints[1]->IsCheckpointActive);
    EXPECT_TRUE(checkpoints[0]->IsCheckpointActive);
    EXPECT_EQ(scene.gameCamera->FollowedCharacter(), scene.heroController.get());
}

// Guards against a hero placed by the wrong rule for the way the slot was saved or the location entered.
TEST_F(PlacementTest, TheHeroArrivesWhereTheSaveOrTheJourneySays) {
    struct Case {
        const char* name;
        // Changes the slot it is given, the journey ids in ZTContext, or both, just before the
        // location is built.
        std::function<void(SaveSlotStatus&)> arrange;
        Vector3 expected;
        bool withPortal = false;
        Hirer hirer = Hirer::None;
    };
    const std::vector<Case> cases = {
        {"an exit and its id, exit-only ones skipped",
         [](SaveSlotStatus&) {
             // Three exits share this location id. The exit id B leaves those at x 19 and 20, and
             // the exit-only rule then leaves 20.
             ZTContext::MovingFromLocationId = "FAN_CITY02";
             ZTContext::MovingFromExitId = "B";
         },
         {20, 0, 0}},
        {"two empty exit ids match",
         [](SaveSlotStatus&) { ZTContext::MovingFromLocationId = "FAN_CITY02"; },
         {21, 0, 0}},
        {"an unknown exit without a portal: nothing moves",
         [](SaveSlotStatus&) { ZTContext::MovingFromLocationId = "SAM_CITY01"; },
         {1, 0, 2}},
        {"an unknown exit arrives at the portal",
         [](SaveSlotStatus&) { ZTContext::MovingFromLocationId = "SAM_CITY01"; },
         {30, 0, 0},
         true},
        {"a custom position, a little above",
         [](SaveSlotStatus& slot) {
             slot.SaveType = ZTConsts::SlotSaveTypes::CustomPosition;
             slot.SavedGameStatus = std::make_shared<SaveGameStatus>();
             // The height is not set here, so the expected y of 0.3 is the lift alone. The
             // teleport case below starts from a height of 1 and expects 1.3.
             slot.SavedGameStatus->HeroPosX = 5;
             slot.SavedGameStatus->HeroPosZ = 6;
         },
         {5, 0.3f, 6}},
        {"a teleport position, a little above",
         [](SaveSlotStatus& slot) {
             slot.SaveType = ZTConsts::SlotSaveTypes::TeleportToCustomPosition;
             slot.Teleport = std::make_shared<TeleportStatus>();
             slot.Teleport->PosX = 7;
             slot.Teleport->PosY = 1;
         },
         {7, 1.3f, 0}},
        {"a return to the base keeps the level's marker",
         [](SaveSlotStatus& slot) { slot.SaveType = ZTConsts::SlotSaveTypes::ManualReturnToBase; },
         {1, 0, 2}},
        {"a completed task stands at the active task's marker",
         [](SaveSlotStatus& slot) { slot.SaveType = ZTConsts::SlotSaveTypes::TaskCompleted; },
         {40, 0, 0}},
        {"a checkpoint the scene lacks falls back to the task's marker",
         [](SaveSlotStatus& slot) {
             slot.SaveType = ZTConsts::SlotSaveTypes::GameCheckpoint;
             // The location has only checkpoints 0 and 1, so id 5 matches none of them.
             slot.SaveCheckpointId = 5;
         },
         {40, 0, 0}},
        {"an ally hire stands at the hiring character's marker, hidden or not",
         [](SaveSlotStatus& slot) { slot.SaveType = ZTConsts::SlotSaveTypes::GameHireAllies; },
         {50, 0, 0},
         false,
         Hirer::HiddenWithMarker},
        {"an ally hire without the character's marker falls back to the task's marker",
         [](SaveSlotStatus& slot) { slot.SaveType = ZTConsts::SlotSaveTypes::GameHireAllies; },
         {40, 0, 0},
         false,
         Hirer::WithoutMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZTContext::MovingFromLocationId.clear();
        ZTContext::MovingFromExitId.clear();
        // The slot and the journey ids are shared by all cases, so each case starts from cleared
        // values. The journey cases set no save type and rely on NewSlot here.
        ZTContext::Slot->SaveType = ZTConsts::SlotSaveTypes::NewSlot;
        c.arrange(*ZTContext::Slot);
        GameScene& scene = Build(c.withPortal, c.hirer);
        const Vector3 at = HeroAt(scene);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4);
        EXPECT_TRUE(ZTContext::MovingFromLocationId.empty());  // the journey is over once placed
        EXPECT_EQ(ZTContext::Slot->SavedGameStatus, nullptr);  // one-off positions are used up
        EXPECT_EQ(ZTContext::Slot->Teleport, nullptr);
        // Switches this location off before the next case builds its own, so that two active
        // scenes never run side by side.
        scene.gameObject().SetActive(false);
    }
    EXPECT_GE(Logged("But cannot find the position for the characters."), 1);
    // The log is counted over the whole loop. Exactly one case has a hiring character without a
    // marker, so a second warning would mean that the hidden character's marker had been missed.
    EXPECT_EQ(Logged("WARNING! Hire Allies missing hero placeholder."), 1);
}

// Guards against a cutscene or dialogue camera keeping its own far clip and effects, or being set up twice.
TEST_F(PlacementTest, CutsceneAndDialogueCamerasAreSetUpOnceOnTheFirstFrame) {
    // Assembled by hand instead of through Build, because the cameras must already be in the tree
    // when the root is activated.
    GameObject& root = GameObject::Create("Location");
    root.SetActive(false);
    Marker(root, "Hero", {1, 0, 2});
    GameObject& cutsceneCamera = root.AddChild("CutsceneCam");
    cutsceneCamera.AddComponent<Camera>().farClipPlane = 500;
    cutsceneCamera.AddComponent<CutsceneCamera>();
    GameObject& dialogueCamera = root.AddChild("DialogueCam");
    dialogueCamera.AddComponent<Camera>().farClipPlane = 500;
    dialogueCamera.AddComponent<DialogueCamera>();
    GameObject& doneCamera = root.AddChild("DoneCam");
    doneCamera.AddComponent<Camera>().farClipPlane = 500;
    // Marked as set up beforehand, so its far clip has to stay at 500. This shows that the flag is
    // what prevents a second setup.
    doneCamera.AddComponent<DialogueCamera>().IsInitialized = true;
    // Its own switch stays off when the root is activated later, so the scene finds this camera
    // only if it also searches inactive objects.
    dialogueCamera.SetActive(false);  // inactive ones too
    auto& scene = root.AddComponent<LocationGameScene>();
    scene.SceneLocationIdValue = "FAN_CITY01";
    root.SetActive(true);
    engine.RunFrames(2);

    // Read from the running game camera instead of written as a number, so the test follows a
    // change of that setting.
    const float gameFarClip = scene.gameCamera->GetCamera()->farClipPlane;
    EXPECT_FLOAT_EQ(cutsceneCamera.GetComponent<Camera>()->farClipPlane, gameFarClip);
    EXPECT_FLOAT_EQ(dialogueCamera.GetComponent<Camera>()->farClipPlane, gameFarClip);
    EXPECT_FLOAT_EQ(doneCamera.GetComponent<Camera>()->farClipPlane, 500);
    EXPECT_TRUE(cutsceneCamera.GetComponent<CutsceneCamera>()->IsInitialized);
    EXPECT_TRUE(dialogueCamera.GetComponent<DialogueCamera>()->IsInitialized);
}

// Guards against the era window closing without a journey and leaving the player without controls.
TEST_F(PlacementTest, ClosingTheEraWindowGivesTheControlsBack) {
    GameScene& scene = Build(true);
    ASSERT_TRUE(scene.envSelectionDlg);
    // Takes the controls away first, otherwise the last check could pass on the input state the
    // scene started with.
    scene.EnableUserIteraction(false, true, true);
    // Raises the window's closed event directly, with no era chosen, so only the scene's handler
    // for it can give the input back.
    scene.envSelectionDlg->EnvironmentSelectionWindowClosed.Invoke(*scene.envSelectionDlg);
    EXPECT_TRUE(scene.IsInputEnabled);
}

}  // namespace
}  // namespace kvl::testing
