#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRoster.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIScene.h"
#include "screens/widgets/PlayerGoldKelvarsPanel.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// What the hero-management and shop shells share: the counters, the faded tab change, and leaving over the
// location that loaded them (fade to black, destroy, unload, hand control back).
class ShellScene : public BaseUIScene, public ComponentRoster<ShellScene> {
public:
    Ref<Text> txtTitle;
    Ref<PlayerGoldKelvarsPanel> playerGoldKelvarsPanel;
    Ref<AudioSource> sfxCoins;

    bool SceneMusicIsManaged() const override { return true; }
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    /// The counters re-read the slot's gold, kelvars and gems, animating the flagged ones; the coins play.
    void UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems);
    void MarketplaceDlg_OnMarketplaceItemPurchased() override;
    /// Fades out, destroys the shell, unloads its scene and hands control back to the location.
    void ReturnToGame();

protected:
    /// The tab panels, in the order of the tabs' values (a missing one is null).
    virtual std::vector<ScreenTabPanel*> Panels() const = 0;
    /// Makes a tab current and shows it.
    virtual void ApplyTab(int tab) = 0;
    /// Lets each panel run its creation step once.
    void WarmUpPanels() const;
    /// Shows the panel of the tab and hides the others.
    void ShowPanelOf(int tab) const;
    /// Changes to a tab behind the tab fade: to black in 0.2 s and back in 0.1 s, the change at black.
    void SwitchToTab(int tab);
    /// The shell's scene name, unloaded on leaving.
    virtual std::string ShellSceneName() const = 0;
    /// Runs at black before the shell is destroyed.
    virtual void BeforeLeaving() {}
    /// Tells the location scene that the shell has closed.
    virtual void HandBack() = 0;
    /// What a purchase refreshes beyond the counters.
    virtual void AfterPurchase() {}

private:
    void FadeThen(float toBlack, float back, std::function<void()> atBlack);
    bool leaving_ = false;
};

}  // namespace kvl
