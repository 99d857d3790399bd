/*
 * Opens the location's map from the action panel: the click pauses the game before showing the
 * window, and the window's close event resumes it.
 */
#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"

namespace kvl {

std::shared_ptr<const HWFMapProfile> GameScene::SceneMapProfile() const {
    // An empty name counts as a location without a map and is not logged; a named profile that
    // fails to load is.
    if (SceneMinimapProfile.empty()) return nullptr;
    auto profile = Resources::Load<HWFMapProfile>(SceneMinimapProfile);
    if (!profile) Debug::LogError("The location's map profile '" + SceneMinimapProfile + "' was not found.", this);
    return profile;
}

void GameScene::ActionsPanel_WorldMapClicked() {
    if (!worldMapWin) return;
    SetGamePaused(true, false);
    try {
        // A map that cannot open must not leave the game paused behind no window.
        if (!worldMapWin->ShowMap(SceneMapProfile(), HeroTransform())) SetGamePaused(false, true);
    } catch (const std::exception& e) {
        // The pause was set before the try, so a throw has to undo it here.
        HandleException(e);
        SetGamePaused(false, true);
    }
}

void GameScene::WorldMapWin_WorldMapWindowClosed(WorldMapWindow&) { SetGamePaused(false, false); }

}  // namespace kvl
