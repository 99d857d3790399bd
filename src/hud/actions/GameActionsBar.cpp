/*
 * Runs a bar of touch buttons that slides open and shut, and the ally buttons that can sit on it.
 * InitBar collects the buttons and must come first, since EnableButton picks them by their
 * position in that list. Enabling a button lets ToggleExpand open the bar, and Update shuts it
 * again when its timer runs out. Each ally button follows its own hero in its Update, showing
 * health and death and counting down a temporary lock.
 */
#include "hud/actions/GameActionsBar.h"

#include "engine/input/TouchButton.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "hud/actions/GameActionsWeaponButton.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActionsHollowButton);
KVL2_REGISTER_COMPONENT(GameActionsBar);

namespace {

bool IsDeadStatus(const Hero& hero) { return hero.Status == ZTConsts::CharStatuses::Dead; }

void ShowImage(const Ref<Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

// Binds the button to another hero, or to none with null, and drops the lock left from the
// previous one. The stored health of -1 differs from any real health, so the next Update redraws
// the bar of a living hero.
void GameActionsHollowButton::SetHollow(std::shared_ptr<Hero> value) {
    hollow = std::move(value);
    SetButtonEnabled(true);
    disableTimer = 0;
    currentHp = -1;
    isDead = hollow && IsDeadStatus(*hollow);
    ShowImage(imgDeath, isDead);
}

void GameActionsHollowButton::SetButtonEnabled(bool enabled) {
    IsDisabled = !enabled;
    if (canvasGroup) canvasGroup->set_alpha(enabled ? 1.0f : ALPHA_DISABLED);
    if (auto* button = gameObject().GetComponent<TouchButton>()) UIHelper::SetDisabled(button, !enabled);
}

// Locks the button for the given seconds, counted down by Update while a hero is bound. With 2
// seconds and frames of 0.5 the fourth Update unlocks it.
void GameActionsHollowButton::DisableForTime(float time) {
    SetButtonEnabled(false);
    disableTimer = time;
}

void GameActionsHollowButton::Update() {
    if (!hollow) return;
    const bool dead = IsDeadStatus(*hollow);
    if (dead != isDead) {
        isDead = dead;
        ShowImage(imgDeath, isDead);
        // The health check below skips the dead, so the bar is brought up to date here at the
        // moment of death.
        if (imgHealth) imgHealth->set_fillAmount(hollow->GetCurrentHealthPct() / 100);
    }
    if (!isDead && hollow->HPCurrent != currentHp) {
        if (imgHealth) imgHealth->set_fillAmount(hollow->GetCurrentHealthPct() / 100);
        currentHp = hollow->HPCurrent;
    }
    if (IsDisabled) {
        disableTimer -= Time::deltaTime();
        if (disableTimer <= 0) {
            disableTimer = 0;
            SetButtonEnabled(true);
        }
    }
}

void GameActionsBar::InitBar() {
    IsToggling = false;
    buttons.clear();
    if (ButtonsContainer)
        for (auto* button : ButtonsContainer->gameObject().GetComponentsInChildren<TouchButton>(true))
            buttons.emplace_back(button);
    enabledButtons.clear();
    CollapseImmediately();
}

// Puts the bar in its shut state without a slide: moved along x by its own width and inactive.
// Open is x = 0, so a container 300 wide rests at 300.
void GameActionsBar::CollapseImmediately() {
    IsExpanded = false;
    if (ButtonsContainer) {
        Vector3 local = ButtonsContainer->localPosition();
        local.x = ButtonsContainer->rect().width;
        ButtonsContainer->set_localPosition(local);
        ButtonsContainer->gameObject().SetActive(false);
    }
    UpdateButtonsPosition();
}

void GameActionsBar::UpdateButtonsPosition() {
    // Run after the container has moved or a button was enabled, so that the buttons refresh their
    // geometry for the new layout.
    for (const auto& button : buttons)
        if (button) button->RefreshGeometry();
}

void GameActionsBar::ToggleExpand() {
    if (enabledButtons.empty() || !ButtonsContainer) return;
    // A toggle in mid-slide replaces the running tween, so that two do not move the container at
    // once.
    if (currentLT.IsActive()) currentLT.Kill();
    // The tween can outlive the bar, so its callbacks hold this reference and check it before
    // touching anything.
    Ref<GameActionsBar> self(this);
    if (IsExpanded) {
        autoCloseTimer = 0;
        // The state flips when the slide starts, not when it ends; IsToggling marks the time
        // between.
        IsExpanded = false;
        IsToggling = true;
        currentLT = Tween::LocalMoveX(*ButtonsContainer, ButtonsContainer->rect().width, COLLAPSE_TIME)
                        .SetEase(Ease::InQuad)
                        .OnComplete([self] {
                            if (!self) return;
                            self->IsToggling = false;
                            // The container stays active until the slide is over, or the movement
                            // would not be seen.
                            if (self->ButtonsContainer) self->ButtonsContainer->gameObject().SetActive(false);
                            self->UpdateButtonsPosition();
                            self->currentLT = {};
                        });
    } else {
        IsExpanded = true;
        IsToggling = true;
        // The countdown starts with the slide, so the time the bar stays open includes
        // EXPAND_TIME.
        autoCloseTimer = AUTO_CLOSE_TIME_SECS;
        ButtonsContainer->gameObject().SetActive(true);
        currentLT = Tween::LocalMoveX(*ButtonsContainer, 0, EXPAND_TIME).SetEase(Ease::OutQuad).OnComplete([self] {
            if (!self) return;
            self->IsToggling = false;
            self->UpdateButtonsPosition();
            self->currentLT = {};
        });
    }
}

void GameActionsBar::Collapse() {
    if (IsExpanded) ToggleExpand();
}

void GameActionsBar::Update() {
    // Zero means no countdown is running.
    if (autoCloseTimer <= 0) return;
    autoCloseTimer -= Time::deltaTime();
    if (autoCloseTimer <= 0) {
        autoCloseTimer = 0;
        // ToggleExpand would open a bar that is already shut, hence the check.
        if (IsExpanded) ToggleExpand();
    }
}

// Hides the buttons and releases their heroes and weapons. The list of buttons itself stays, so
// the indexes remain valid for the next EnableButton.
void GameActionsBar::ClearButtons() {
    enabledButtons.clear();
    for (const auto& button : buttons) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        if (auto* ally = button->gameObject().GetComponent<GameActionsHollowButton>()) ally->SetHollow(nullptr);
        if (auto* bar = button->gameObject().GetComponent<GameActionsWeaponButton>()) bar->SetWeapon(nullptr);
    }
}

// Shows one button with its input axis, icon and hero, and returns it, or null when the index is
// out of range or the button is gone. With six buttons the indexes 0 to 5 are accepted. The hero
// is ignored on a button without the ally component.
TouchButton* GameActionsBar::EnableButton(int buttonIndex, const std::string& axisName,
                                          std::shared_ptr<const Sprite> icon, std::shared_ptr<Hero> hollow) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttons.size()) || !buttons[buttonIndex]) return nullptr;
    TouchButton& button = *buttons[buttonIndex];
    button.gameObject().SetActive(true);
    button.customIndex = buttonIndex;
    button.RebindPress(axisName);
    if (auto* ally = button.gameObject().GetComponent<GameActionsHollowButton>()) ally->SetHollow(std::move(hollow));
    if (auto* image = button.gameObject().GetComponent<Image>()) image->sprite = std::move(icon);
    enabledButtons.push_back(buttonIndex);
    UpdateButtonsPosition();
    return &button;
}

}  // namespace kvl
