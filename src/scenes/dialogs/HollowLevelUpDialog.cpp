/*
 * Compares an ally with a next-level counterpart and offers the step at its price. Show creates
 * the counterpart, fills the texts from both and enables confirm according to CanAfford. The
 * buttons only record the choice in Result and hide the window; once it is hidden, the closed
 * event hands over the same counterpart that was displayed. No currency is deducted here.
 */
#include "scenes/dialogs/HollowLevelUpDialog.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Hero.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowLevelUpDialog);

namespace {
// Builds a small white label followed by the value in italics; only the current stats use it,
// while the new ones are bare numbers.
std::string StatLine(const std::string& labelKey, int value) {
    return "<color=#FFFFFF><size=80%>" + ZRes::GetString(labelKey) + "</size></color> <i>" +
           ZTHelper::FormatValue(value) + "</i>";
}
}  // namespace

void HollowLevelUpDialog::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow&, VisualState state) {
        if (state == VisualState::Hidden && TakeCloseReport())
            HollowLevelUpDialogClosed.Invoke(*this, Result, NextLevelAlly);
    };
}

bool HollowLevelUpDialog::CanAfford() const {
    if (!NextLevelAlly || !ZTContext::Slot) return false;
    // All three balances must reach their cost, and an exact match is enough. For costs of 10
    // gems, 500 gold and 0 kelvars, a player with 10 gems and 499 gold is refused.
    return ZTContext::PlayerGems() >= NextLevelAlly->GetGemsCost() &&
           ZTContext::Slot->PlayerGold >= NextLevelAlly->GetGoldCost() &&
           ZTContext::Slot->PlayerKelvars >= NextLevelAlly->GetKelvarsCost();
}

void HollowLevelUpDialog::Show(const std::shared_ptr<Ally>& ally) {
    try {
        auto hero = ZTContext::Hero();
        if (!ally || !hero) throw std::invalid_argument("no ally or hero for the level-up");
        Ally_ = ally;
        Result = false;
        // Must come before the texts, the cost panel and CanAfford, which all read this object.
        NextLevelAlly = ally->CloneIncreasedLevel(hero->CharLevel);
        SetText(txtDialogTitle.get(), ZRes::GetString("hollowLevelUp"));
        SetText(txtHollowName.get(), ally->Name);
        SetText(txtHollowLevel.get(),
                "<size=80%>" + ZRes::GetString("stdLevel") + "</size> " + std::to_string(ally->CharLevel));
        SetText(txtHollowNewLevel.get(), std::to_string(NextLevelAlly->CharLevel));
        // The same two helpers measure both allies, so the old and new figures stay comparable.
        const auto dps = [](const Ally& a) { return ZTHelper::ToInt(a.GetCurrentDamagePerSecond(true)); };
        const auto armor = [](const Ally& a) { return a.GetCurrentArmor(ZTConsts::WeaponDamageTypes::None, true); };
        SetText(txtAttack.get(), StatLine("char_stat_attack", dps(*ally)));
        SetText(txtAttackNew.get(), ZTHelper::FormatValue(dps(*NextLevelAlly)));
        SetText(txtDefense.get(), StatLine("char_stat_defense", armor(*ally)));
        SetText(txtDefenseNew.get(), ZTHelper::FormatValue(armor(*NextLevelAlly)));
        SetText(txtHP.get(), StatLine("char_stat_health", ally->GetMaxHealthPoints()));
        SetText(txtHPNew.get(), ZTHelper::FormatValue(NextLevelAlly->GetMaxHealthPoints()));
        if (CostPanel)
            CostPanel->SetCosts(NextLevelAlly->GetGemsCost(), NextLevelAlly->GetGoldCost(),
                                NextLevelAlly->GetKelvarsCost());
        if (btnConfirm) btnConfirm->SetEnabled(CanAfford());
        // Opening comes last, so an exception while filling the texts is logged without this call
        // showing a half-filled offer.
        Show(false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HollowLevelUpDialog::ButtonConfirmClicked() {
    // Checked again because the balances may have changed since Show set the button's state.
    if (!CanAfford()) return;
    Result = true;
    Hide();
}

void HollowLevelUpDialog::ButtonCancelClicked() {
    Result = false;
    Hide();
}

}  // namespace kvl
