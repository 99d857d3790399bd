/*
 * Takes the reports of level objects and turns them into saves, travel, damage or loot. Teleport,
 * location and portal reports are noted in levelObjectCalls_ and then passed to their Handle
 * methods. Trap and breakable hits count only while GameStatus is Normal; a breakable that really
 * opens has its drop noted in dropRequests_, its loot created by CreatePickableItem and its
 * opening stored in the context. The rest prepares the scene: it connects focus objects, shows the
 * mercenary board when there are quests for it, and switches bloom between given values and the
 * scene's own.
 */
#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"

#include "core/context/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/postfx/Bloom.h"
#include "game/scene/GameScene.h"
#include "rules/combat/CombatHandler.h"
#include "rules/quests/QuestsHelper.h"
#include "world/components/GameFocusOnObject.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"
#include "world/objects/TrapController.h"
#include "world/projectiles/SoulDropController.h"

namespace kvl {

void GameScene::SaveCheckpoint_CheckpointActivated(SaveCheckpoint& checkpoint) {
    // An inactive checkpoint neither saves nor notifies.
    if (!checkpoint.IsCheckpointActive) return;
    ZTContext::SaveGameCheckpoint(SceneLocationId(), checkpoint.CheckpointId);
    // Comes after the save, so that a save that throws leaves the checkpoint active for another
    // try.
    checkpoint.DeactivateCheckpoint();
    PlaySfx(std::string(ZTConsts::Sfx::Game::SaveCheckpoint));
    DisplayGameSavedNotification();
}

void GameScene::GameTeleport_TeleportEntered(GameTeleport& teleport) {
    levelObjectCalls_.push_back({"GameTeleport_TeleportEntered", &teleport, teleport.LocationId, {}, {}, {}});
    HandleTeleportEntered(teleport);
}

void GameScene::GameMercenaryBoard_MercenaryBoardEntered(GameMercenaryBoard&) {}

void GameScene::Location_OnActivated(const std::string& locationId, const std::string& exitId,
                                     GameLocation::GameLocationActions action) {
    levelObjectCalls_.push_back({"Location_OnActivated", {}, locationId, exitId, action, {}});
    HandleLocationActivated(locationId, exitId, action);
}

void GameScene::EnvPortal_OnActivated(const std::string& locationId, const std::string& exitId,
                                      GameLocation::GameLocationActions action) {
    levelObjectCalls_.push_back({"EnvPortal_OnActivated", {}, locationId, exitId, action, {}});
    // Just the action decides what a portal does; the location and exit ids are kept in the record
    // and not passed on.
    HandleEnvPortalActivated(action);
}

void GameScene::GameFocusOnObject_OnActivated(GameFocusOnObject&) {}

// Traps and breakables strike only while the game is played, like every other hit: a trap firing during a
// game over or a transition must not kill a character that nobody will see die.
void GameScene::HandleTrapDamage(TrapController* trap, CharBaseController* character) {
    if (GameStatus != GameStatuses::Normal) return;
    CombatHandler::CharacterAttackedByTrap(character, trap);
}

void GameScene::HandleBreakableAttacked(BreakableObject& breakable) {
    // An object already opened is ignored, so hitting the remains yields no second loot.
    if (GameStatus != GameStatuses::Normal || breakable.HasBeenOpened) return;
    breakable.BreakObject();
    // A destroyable with hits left is not broken yet.
    if (!breakable.HasBeenOpened) return;
    if (!breakable.SkipDropPickables) {
        // Openable items count as treasure and the rest as breakables, which changes the source
        // the loot roll is given. FixedItemType is used only with its flag set; otherwise None is
        // passed and CreatePickableItem rolls.
        const PickableDropRequest drop{
            breakable.transform().position(), breakable.GetColliderRadius(),
            breakable.IsOpenableItem() ? ZTConsts::DropItemsSource::Treasure : ZTConsts::DropItemsSource::Breakable,
            breakable.BreakableType,
            breakable.UseFixedItemType ? breakable.FixedItemType : ZTConsts::ItemCardTypes::None};
        dropRequests_.push_back(drop);
        // No enemy and no special object id: the roll rests on the source and the breakable's
        // type.
        CreatePickableItem(drop.position, drop.radius, drop.source, drop.breakableType, nullptr, {},
                           drop.fixedItemType);
    }
    // Recorded in the active quest; no load reads the list back.
    ZTContext::SetObjectOpened(SceneLocationId(), breakable.ObjectId, breakable.IsOpenableItem());
}

void GameScene::HandleSoulsPicked(SoulDropController&) {}

// Each call adds a further handler to each focus object, so it is meant to run once for a loaded
// scene.
void GameScene::InitFocusObjects() {
    for (GameFocusOnObject* focus : gameObject().GetComponentsInChildren<GameFocusOnObject>(true))
        focus->OnActivated += [this](GameFocusOnObject& activated) { GameFocusOnObject_OnActivated(activated); };
}

void GameScene::InitMercenaryBoard() {
    try {
        // The board is shown only while at least one mercenary quest is enabled. If the lookup
        // throws, the board keeps its present state and the scene goes on.
        if (gameMercenaryBoard) gameMercenaryBoard->SetActive(!QuestsHelper::GetEnabledMercenaryQuests().empty());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// With restore set, the two values passed in are ignored and the scene's own are put back. Nothing
// changes when the camera has no Bloom, when bloom is switched off in the context, or when the
// scene has none.
void GameScene::OverrideBloom(bool restore, float threshold, float intensity) {
    Camera* camera = gameCamera ? gameCamera->GetCamera() : nullptr;
    Bloom* bloom = camera ? camera->GetComponent<Bloom>() : nullptr;
    if (!bloom || !ZTContext::IsBloomEnabled() || !SceneHasBloom()) return;
    bloom->threshold = restore ? BloomThreshold() : threshold;
    bloom->intensity = restore ? BloomIntensity() : intensity;
}

}  // namespace kvl
