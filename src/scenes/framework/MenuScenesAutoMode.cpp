// The auto-play bot's routines of the menu scenes and the record mode's graphics.
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "scenes/framework/AutoModeMain.h"
#include "scenes/framework/BaseUIScene.h"
#include "scenes/shells/HeroCreationScene.h"
#include "scenes/shells/IntroScene.h"
#include "scenes/title/MainMenuScene.h"

namespace kvl {

Routine MainMenuScene::StartAutoMode() {
    co_await WaitForSeconds{ZTConsts::AUTOMODE_DELAY};
    // The component is added only when this object has none, so running the routine again does not
    // stack a second bot.
    if (!GetComponent<AutoModeMain>()) gameObject().AddComponent<AutoModeMain>();
    // An existing save is continued unless a new adventure is asked for. With no slots object or
    // an empty slot list, the bot also starts a new one.
    if (!ZTContext::AutoNewAdventure && ZTContext::Slots && !ZTContext::Slots->SavedSlotsInfos.empty())
        ContinueAdventureButtonClicked();
    else
        BeginNewAdventure();
}

Routine HeroCreationScene::StartAutoMode() {
    co_await WaitForSeconds{ZTConsts::AUTOMODE_DELAY};
    if (!GetComponent<AutoModeMain>()) gameObject().AddComponent<AutoModeMain>();
    if (txtHeroName) txtHeroName->set_text(ZTContext::AutoHeroName);
    // The name and difficulty go in before ConfirmHeroClicked, so they are already in place when
    // the hero is confirmed.
    if (selectedDifficulty != ZTContext::AutoHeroDifficulty) SelectDifficulty(ZTContext::AutoHeroDifficulty);
    ConfirmHeroClicked();
    // Calls the dialog's close handler directly with true, so the bot does not wait for a player
    // to answer.
    if (confirmDlg) ConfirmDlg_ConfirmDialogClosed(*confirmDlg, true);
}

Routine IntroScene::StartAutoMode() {
    co_await WaitForSeconds{ZTConsts::AUTOMODE_DELAY};
    // The step is set before the skip handler runs, so the handler sees this value and not the
    // step the intro had reached.
    stepNumber = 99;
    BtnSkipClicked();
}

void BaseUIScene::PrepareRecordMode() {
    // Without a settings object only these three values are skipped; the engine settings below
    // still apply.
    if (auto settings = ZTContext::Settings) {
        settings->QualityShadows = 2;
        settings->QualityGeneral = 2;
        settings->QualityCameraViewDistance = 2;
    }
    ZTContext::ApplyQualitySettings();
    Application::set_targetFrameRate(240);
    // The level is chosen first and the single values follow, so they have the last word over
    // whatever the level or ApplyQualitySettings chose for them.
    QualitySettings::SetQualityLevel(6, true);
    QualitySettings::set_antiAliasing(8);
    QualitySettings::set_shadowResolution(ShadowResolution::VeryHigh);
    QualitySettings::set_shadowDistance(80);
}

}  // namespace kvl
