// The hero-management and shop screens, loaded on top of a hidden location: the fade there, the level's light
// kept aside meanwhile, and the location taking the hero back when the screen closes.

#include <exception>
#include <utility>
#include <vector>

#include "characters/npc/NpcMerchantController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"

namespace kvl {

void GameScene::ActionsPanel_HeroManagementClicked() {
    // Fades for 0.3 and 1.2; the help is hidden and the screen loaded only once the picture is
    // black.
    FadeToMenuScreen(0.3f, 1.2f, &GameScene::HmFader_FadeInCompleted);
}

void GameScene::HmFader_FadeInCompleted() {
    HideHelp();
    LoadMenuScreen("HeroManagementScene");
}

// Calls atBlack when the fade in has completed, or immediately when there is no fader, so the step
// must work in both cases. The scene is held by a Ref, and the step is dropped if the scene is
// gone by then.
void GameScene::FadeToMenuScreen(float fadeIn, float fadeOut, void (GameScene::*atBlack)()) {
    SceneFader* fader = FaderHelper::GetSimpleFader(nullptr);
    if (!fader) {
        (this->*atBlack)();
        return;
    }
    fader->gameObject().SetActive(true);
    fader->FadeInCompleted += [self = Ref<GameScene>(this), atBlack] {
        if (self) (self.get()->*atBlack)();
    };
    fader->FadeIn(fadeIn, fadeOut);
}

void GameScene::LoadMenuScreen(const char* sceneName) {
    try {
        gameObject().SetActive(false);
        ActivateWindowManager(false);
        BackupAndRemoveAmbientLight();
        // Additive loading keeps the hidden location in memory, which is what lets the two closing
        // handlers simply show it again.
        SceneManager::LoadScene(sceneName, LoadSceneMode::Additive);
    } catch (const std::exception& e) {
        gameObject().SetActive(true);
        HandleException(e);
    }
}

void GameScene::HandleHeroesManagementClosed() {
    // The level's light and the hero's panel are put right while the location is still hidden, so
    // it does not appear in the black ambient light set for the menu.
    RestoreAmbientLight();
    ReloadCurrentHero();
    gameObject().SetActive(true);
    ActivateWindowManager(true);
    ZTContext::GameHelpLevelUp = false;
    if (IsBaseLocation()) SaveGameCustomPosition();
    HideHelp();
    gameObject().BroadcastMessage("CharsInfoUpdated");
}

void GameScene::HandleShopClosed() {
    ZTContext::GameHelpShopCompanions = false;
    // Merchants are hidden before the location returns and come back 0.15 seconds after, so none
    // is active while the hero is being placed.
    std::vector<Ref<NpcMerchantController>> merchants = HideActiveMerchants();
    // Set before the save so that the stored slot carries this location.
    if (ZTContext::Slot) ZTContext::Slot->LocationId = SceneLocationId();
    ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false, 0);
    EnableUserIteraction(true, true, true);
    RestoreAmbientLight();
    ReloadCurrentHero();
    SetCharactersPosition();
    gameObject().SetActive(true);
    ActivateWindowManager(true);
    DisplayGameSavedNotification();
    if (!merchants.empty()) StartRoutine(ReEnableMerchants(0.15f, std::move(merchants)));
    gameObject().BroadcastMessage("HeroInventoryUpdated");
    gameObject().BroadcastMessage("CharsInfoUpdated");
}

void GameScene::ActivateWindowManager(bool active) {
    if (windowManager) windowManager->set_enabled(active);
}

// Must be paired with RestoreAmbientLight. A second call in between would overwrite the backup
// with the flat black set below, and the level's own light would be lost.
void GameScene::BackupAndRemoveAmbientLight() {
    bkAmbientMode = RenderSettings::ambientMode();
    if (bkAmbientMode == AmbientMode::Trilight) {
        bkAmbientColor1 = RenderSettings::ambientGroundColor();
        bkAmbientColor2 = RenderSettings::ambientEquatorColor();
        bkAmbientColor3 = RenderSettings::ambientSkyColor();
    } else if (bkAmbientMode == AmbientMode::Flat) {
        // The first colour field serves two modes: ground colour in Trilight, the single light in
        // Flat. The saved mode tells which one it holds; for other modes the mode alone is kept.
        bkAmbientColor1 = RenderSettings::ambientLight();
    }
    RenderSettings::set_ambientMode(AmbientMode::Flat);
    RenderSettings::set_ambientLight(Color(0, 0, 0, 1));
}

void GameScene::RestoreAmbientLight() {
    // The mode goes back first, then just the colours that were saved for it.
    RenderSettings::set_ambientMode(bkAmbientMode);
    if (bkAmbientMode == AmbientMode::Trilight) {
        RenderSettings::set_ambientGroundColor(bkAmbientColor1);
        RenderSettings::set_ambientEquatorColor(bkAmbientColor2);
        RenderSettings::set_ambientSkyColor(bkAmbientColor3);
    } else if (bkAmbientMode == AmbientMode::Flat) {
        RenderSettings::set_ambientLight(bkAmbientColor1);
    }
}

void GameScene::ReloadCurrentHero() {
    try {
        if (actionsPanel) actionsPanel->UpdateUI();
        // Follows UpdateUI so that, in a scene without actions, disabling them has the last word.
        if (IsActionsDisabledInScene() && actionsPanel) actionsPanel->SetActionsEnabled(false, false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::ReloadCurrentHeroWeapon() {
    if (actionsPanel) actionsPanel->UpdateUI();
}

}  // namespace kvl
