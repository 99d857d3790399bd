#include "camera/controller/KVCameraController.h"
#include "camera/modes/CameraFreeForm.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "rules/CombatTestSupport.h"

namespace kvl::testing {
namespace {

// Guards the combat check against the scene: enemies that stay in a fighting status keep the combat view on
// however long, and it ends within five checks of the last one leaving that status; an enemy that is dead
// or only wandering does not count.
TEST_F(ArenaTest, CombatViewLastsWhileEnemiesFight) {
    camera->gameObject().AddComponent<CameraFreeForm>();
    camera->Initialize();
    auto& hero = SpawnHero();
    camera->SetModeCharacter(&hero, true);
    auto& orc = SpawnEnemy("Orc", {0, 0, 5});
    orc.set_enabled(false);  // its own AI would leave a status it has no target for; the test sets it
    orc.aiStatus = EnemyController::AIStatuses::Attack;
    EXPECT_FALSE(scene->HasEnemiesActive());  // not below the scene
    orc.transform().SetParent(&scene->transform());
    EXPECT_TRUE(scene->HasEnemiesActive());
    camera->SetCombatMode(true);
    engine.RunFor(8);
    EXPECT_TRUE(camera->IsCombat);

    orc.aiStatus = EnemyController::AIStatuses::None;
    EXPECT_FALSE(scene->HasEnemiesActive());
    float seconds = 0;
    while (camera->IsCombat && seconds < 20) {
        engine.RunFrames(1);
        seconds += Time::deltaTime();
    }
    EXPECT_LE(seconds, 5.2f);
    EXPECT_FALSE(camera->IsCombat);

    orc.aiStatus = EnemyController::AIStatuses::Attack;
    orc.Char->Status = ZTConsts::CharStatuses::Dead;
    EXPECT_FALSE(scene->HasEnemiesActive());
}

// Guards the count of fighting enemies against copies and removals, which it follows without walking the
// scene: a copy of a fighting enemy counts once the original is gone, and a destroyed one no longer does.
TEST_F(ArenaTest, FightingEnemiesFollowCopiesAndRemovals) {
    auto& orc = SpawnEnemy("Orc", {0, 0, 5});
    orc.set_enabled(false);  // as above: the test holds the status
    orc.aiStatus = EnemyController::AIStatuses::Attack;
    orc.transform().SetParent(&scene->transform());
    ASSERT_TRUE(scene->HasEnemiesActive());
    GameObject& copy = Instantiate(orc.gameObject(), &scene->transform());
    DestroyImmediate(&orc.gameObject());
    EXPECT_TRUE(scene->HasEnemiesActive()) << "the copy fights on";
    copy.SetActive(false);
    EXPECT_FALSE(scene->HasEnemiesActive()) << "an inactive copy";
    copy.SetActive(true);
    EXPECT_TRUE(scene->HasEnemiesActive());
    DestroyImmediate(&copy);
    EXPECT_FALSE(scene->HasEnemiesActive());
}

}  // namespace
}  // namespace kvl::testing
