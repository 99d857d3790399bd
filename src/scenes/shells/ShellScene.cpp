/*
 * Carries a shell through its two faded changes, a tab switch and the return to the location. Both
 * hand a callback to FadeThen, which runs it once the fade-in has completed, or at once without a
 * fader. The callbacks reach the concrete shell through its overrides, such as ApplyTab for a
 * switch and HandBack for leaving.
 */
#include "scenes/shells/ShellScene.h"

#include <any>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/SceneManager.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"

namespace kvl {

KVL2_DESCRIBED_FIELDS(ShellScene, fields) {
    fields.Field("txtTitle", &ShellScene::txtTitle)
        .Field("playerGoldKelvarsPanel", &ShellScene::playerGoldKelvarsPanel)
        .Field("sfxCoins", &ShellScene::sfxCoins);
}

void ShellScene::UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems) {
    if (playerGoldKelvarsPanel) playerGoldKelvarsPanel->UpdateCurrentGold(animateGold, animateKelvars, animateGems);
    if (sfxCoins) sfxCoins->Play();
}

void ShellScene::MarketplaceDlg_OnMarketplaceItemPurchased() {
    try {
        ShowIAPTransactionCompletedMessage();
        UpdateCurrentGold(true, true, true);
        AfterPurchase();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void ShellScene::FadeThen(float toBlack, float back, std::function<void()> atBlack) {
    SceneFader* fader = FaderHelper::GetSimpleFader(&gameObject());
    if (!fader) {
        // Without the fader template the change still happens, only without the fade.
        atBlack();
        return;
    }
    // Subscribed before the fade starts, so the change cannot miss its completion.
    fader->FadeInCompleted += std::move(atBlack);
    fader->FadeIn(toBlack, back);
}

bool ShellScene::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "ButtonBackClicked")
        ButtonBackClicked();
    else if (message == "ReturnToGame")
        ReturnToGame();
    else
        return BaseUIScene::HandleMessage(message, argument);
    return true;
}

void ShellScene::WarmUpPanels() const {
    for (ScreenTabPanel* panel : Panels()) {
        if (!panel) continue;
        panel->gameObject().SetActive(true);
        panel->gameObject().SetActive(false);
    }
}

// The position in the list is the tab's value, so a missing panel must keep its null place: with
// entry 2 null, tab 3 still shows entry 3.
void ShellScene::ShowPanelOf(int tab) const {
    const std::vector<ScreenTabPanel*> panels = Panels();
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->gameObject().SetActive(static_cast<int>(i) == tab);
}

void ShellScene::SwitchToTab(int tab) {
    Ref<ShellScene> self(this);
    FadeThen(0.2f, 0.1f, [self, tab] {
        // The shell may be gone by the time the screen is black, so the reference is tested again.
        if (self) self->ApplyTab(tab);
    });
}

void ShellScene::ReturnToGame() {
    if (leaving_) return;
    // Never cleared again: a second press during the fade would otherwise queue another destroy
    // and unload.
    leaving_ = true;
    Ref<ShellScene> self(this);
    FadeThen(0.4f, 0.2f, [self] {
        if (!self) return;
        self->BeforeLeaving();
        // Taken before Destroy, because the unload below still needs the name.
        const std::string sceneName = self->ShellSceneName();
        Destroy(self->transform().root().gameObject());
        SceneManager::UnloadSceneAsync(sceneName);
        self->HandBack();
    });
}

}  // namespace kvl
