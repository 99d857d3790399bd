/*
 * Shows an ally or an empty slot on a plain icon. Each branch of SetCurrentHollow sets the
 * visibility of the same four images, so one icon can switch between the two states without
 * leftovers from the last fill. An image added to one branch needs its counterpart in the other.
 */
#include "screens/hollows/HollowIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowIconPanel);

void HollowIconPanel::SetCurrentHollow(std::shared_ptr<Ally> hollow, int itemIdx,
                                       std::shared_ptr<HollowIconsCache> cache) {
    try {
        Hollow = std::move(hollow);
        ItemIdx = itemIdx;
        gameObject().SetActive(true);
        if (Hollow) {
            SetText(txtLevel.get(), ZRes::GetString("stdLevel") + " <b><color=#f1d852>" +
                                        std::to_string(Hollow->CharLevel) + "</color></b>");
            SetActive(imgDeath.get(), Hollow->Status == ZTConsts::CharStatuses::Dead);
            // Without build stats the background keeps the colour it had, but is still shown.
            if (imgRarityBg && Hollow->BuildStats)
                imgRarityBg->set_color(CardsHelper::GetRarityBackgroundColor(Hollow->BuildStats->AllyRarity));
            SetActive(imgRarityBg.get(), true);
            SetActive(imgEmptySlot.get(), false);
            // A cache made here lasts only for this call, so the portrait is rendered again at the
            // next fill without one. Passing the screen's cache avoids that.
            if (!cache) cache = std::make_shared<HollowIconsCache>();
            if (imgHollowIcon) imgHollowIcon->sprite = CachedHollowIcon(*cache, Hollow);
            SetActive(imgHollowIcon.get(), true);
        } else {
            SetText(txtLevel.get(), ZRes::GetString("charAvailable"));
            SetActive(imgEmptySlot.get(), true);
            SetActive(imgDeath.get(), false);
            SetActive(imgRarityBg.get(), false);
            SetActive(imgHollowIcon.get(), false);
        }
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
