/*
 * Shows one reset offer and reports its press. Init stores the three flags and derives the texts,
 * the cost and the button state from them; a press then sends the same flags to the subscribers of
 * ButtonRespecClicked, and no gold is taken here.
 */
#include "screens/shop/PointsResetOfferPanel.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/locations/LevelHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(RespecPanel);

void RespecPanel::Awake() {
    if (!btnRespec) return;
    Ref<RespecPanel> self(this);
    subscriptions_.push_back(btnRespec->OnClick.Subscribe([self] {
        if (self) self->BtnRespecClicked();
    }));
}

void RespecPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

void RespecPanel::Init(bool isStats, bool isSpells, bool isStatsAndSpells) {
    try {
        IsStats = isStats;
        IsSpells = isSpells;
        IsStatsAndSpells = isStatsAndSpells;
        const char* title = "respecStatsSpells";
        const char* description = "respecStatsSpellsDesc";
        // Stats win over spells, and any other combination, even all flags false, keeps the
        // combined texts set above.
        if (isStats) {
            title = "respecStats";
            description = "respecStatsDesc";
        } else if (isSpells) {
            title = "respecSpells";
            description = "respecSpellsDesc";
        }
        SetText(txtTitle.get(), ZRes::GetString(title));
        SetText(txtDescription.get(), ZRes::GetString(description));
        const int cost = LevelHelper::GetRespectCosts(isStats, isSpells, isStatsAndSpells);
        if (costPanel) {
            costPanel->SetCosts(0, cost, 0);
            costPanel->ForceShowGold();
        }
        // Gold equal to the cost is enough: at a cost of 500, 500 enables the button and 499
        // disables it. The comparison is made only here, so changed gold shows after the next
        // Init.
        if (btnRespec) btnRespec->SetEnabled(ZTContext::RequireSlot().PlayerGold >= cost);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void RespecPanel::BtnRespecClicked() {
    if (!ButtonRespecClicked.empty()) ButtonRespecClicked.Invoke(IsStats, IsSpells, IsStatsAndSpells);
}

}  // namespace kvl
