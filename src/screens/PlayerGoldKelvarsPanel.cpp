/*
 * Fills three text counters from the shared game context and counts the pulses asked for. The
 * panel keeps no amounts of its own, so the texts stay as last written until UpdateCurrentGold
 * runs again.
 */
#include "screens/PlayerGoldKelvarsPanel.h"

#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "core/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PlayerGoldKelvarsPanel);

KVL2_DESCRIBED_FIELDS(PlayerGoldKelvarsPanel, fields) {
    fields.Field("txtGold", &PlayerGoldKelvarsPanel::txtGold)
        .Field("txtKelvars", &PlayerGoldKelvarsPanel::txtKelvars)
        .Field("txtGems", &PlayerGoldKelvarsPanel::txtGems);
}

void PlayerGoldKelvarsPanel::UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems) {
    const auto& slot = ZTContext::Slot;
    // Without a slot, gold and kelvars show 0; gems are asked of ZTContext directly and do not go
    // through the slot here.
    SetText(txtGold.get(), ZTHelper::FormatValue(slot ? slot->PlayerGold : 0));
    SetText(txtKelvars.get(), ZTHelper::FormatValue(slot ? slot->PlayerKelvars : 0));
    SetText(txtGems.get(), ZTHelper::FormatValue(ZTContext::PlayerGems()));
    // The texts are rewritten whatever the flags say. A flag only raises its own count, so (true,
    // false, false) adds 1 to GoldPulses and leaves the other two.
    if (animateGold) ++GoldPulses;
    if (animateKelvars) ++KelvarPulses;
    if (animateGems) ++GemPulses;
}

}  // namespace kvl
