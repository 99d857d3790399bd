/*
 * Draws one ally of a selectable list and serves portraits from a cache shared between icons.
 * SetCurrentHollow stores the ally, index and cache, then LoadCurrentHollow draws from those
 * fields, so the same icon can be redrawn later without arguments. Each redraw also compares the
 * ally's costs with what the player owns now, which is why it has to be repeated when the balances
 * change. A greyed icon still reports clicks.
 */
#include "screens/hollows/HollowSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowSelectableIconPanel);

std::shared_ptr<const Sprite> CachedHollowIcon(HollowIconsCache& cache, const std::shared_ptr<Ally>& ally) {
    if (!ally) return nullptr;
    auto found = cache.find(ally->CharId);
    // The portrait is rendered only when the CharId has no entry. An entry is never replaced here,
    // so a changed look under the same CharId needs the entry removed or a new cache.
    if (found == cache.end()) found = cache.emplace(ally->CharId, ZTHelper::GetCharacterIcon(ally)).first;
    return found->second;
}

void HollowSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void HollowSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    // Searches only for the references still empty; ones already set are kept.
    if (!imgDeath) imgDeath = SceneObjectExtensions::FindByName<Image>(&root, "imgDeath", true);
    if (!imgIconBg) imgIconBg = SceneObjectExtensions::FindByName<Image>(&root, "imgIconBg", true);
    if (!imgHollowIcon) imgHollowIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgHollowIcon", true);
    if (!txtName) txtName = SceneObjectExtensions::FindByName<Text>(&root, "txtName", true);
    if (!txtLevel) txtLevel = SceneObjectExtensions::FindByName<Text>(&root, "txtLevel", true);
}

void HollowSelectableIconPanel::SetCurrentHollow(std::shared_ptr<Ally> hollow, int itemIdx,
                                                 std::shared_ptr<HollowIconsCache> cache) {
    // Stored before the try block, so the icon knows its ally even if drawing fails and a later
    // LoadCurrentHollow can draw it.
    Hollow = std::move(hollow);
    ItemIdx = itemIdx;
    ImageCache = std::move(cache);
    try {
        LoadCurrentHollow();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HollowSelectableIconPanel::LoadCurrentHollow() {
    // The list may fill an icon before its Awake, so the references are bound here as well.
    Bind();
    if (!Hollow) {
        // The portrait is cleared so that the previous ally's picture does not stay, and the
        // return keeps the code below from reading a null ally.
        if (imgHollowIcon) imgHollowIcon->sprite = nullptr;
        return;
    }
    SetText(txtName.get(), Hollow->Name);
    UpdateHollowLevel();
    if (imgIconBg && Hollow->BuildStats)
        imgIconBg->set_color(CardsHelper::GetRarityBackgroundColor(Hollow->BuildStats->AllyRarity));
    SetActive(imgDeath.get(), Hollow->Status == ZTConsts::CharStatuses::Dead);
    if (!ImageCache) ImageCache = std::make_shared<HollowIconsCache>();
    if (imgHollowIcon) imgHollowIcon->sprite = CachedHollowIcon(*ImageCache, Hollow);
    const SaveSlotStatus& slot = ZTContext::RequireSlot();
    // All three balances must cover their cost, and an exact match is enough. With 100 gold
    // against a cost of 80 but 5 kelvars against 6, the icon is greyed.
    const bool affordable = slot.PlayerGold >= Hollow->GetGoldCost() &&
                            slot.PlayerKelvars >= Hollow->GetKelvarsCost() &&
                            ZTContext::PlayerGems() >= Hollow->GetGemsCost();
    // A new icon's overlay follows the flag from its first fill on, whatever the template shows.
    _isGrayed = !affordable;
    // Has to follow the assignment above, since the overlay is drawn from the flag.
    ApplyGrayedLook();
    ApplySelectedLook();
    InitGUI();
}

void HollowSelectableIconPanel::UpdateHollowLevel() {
    if (!Hollow) return;
    SetText(txtLevel.get(),
            "<size=16>" + ZRes::GetString("stdLevel") + "</size> <b>" + std::to_string(Hollow->CharLevel) + "</b>");
}

void HollowSelectableIconPanel::ApplySelectedLook() {
    // The two backgrounds are set from opposite values, so one replaces the other.
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Item);
}

void HollowSelectableIconPanel::RaiseClicked() {
    if (!OnHollowButtonClicked.empty()) OnHollowButtonClicked.Invoke(Hollow, ItemIdx);
}

}  // namespace kvl
