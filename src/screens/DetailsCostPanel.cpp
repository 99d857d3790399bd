/*
 * Shows a price as up to three amounts, where a gem price displaces the other two.
 */
#include "screens/DetailsCostPanel.h"

#include "core/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DetailsCostPanel);

namespace {
void ShowAmount(Text* text, int value, bool shown) {
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown) text->set_text(ZTHelper::FormatValue(value));
}
}  // namespace

void DetailsCostPanel::SetCosts(int gems, int gold, int kelvars) {
    // Costs of (5, 200, 0) show 5 gems and hide the gold; (0, 200, 0) shows the gold. Negative
    // amounts hide like zero.
    const bool gemsOnly = gems > 0;
    ShowAmount(txtGems.get(), gems, gemsOnly);
    ShowAmount(txtGold.get(), gold, !gemsOnly && gold > 0);
    ShowAmount(txtKelvars.get(), kelvars, !gemsOnly && kelvars > 0);
}

}  // namespace kvl
