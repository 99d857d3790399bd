/*
 * Shows a price by switching the gem, gold and kelvar parts on or off, writing their amounts and
 * rebuilding the layout. SetCosts chooses the parts from the amounts, and ForceShowGold can then
 * override its choice for gold.
 */
#include "screens/widgets/DetailsCostPanel.h"

#include <exception>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DetailsCostPanel);

void DetailsCostPanel::Awake() { Bind(); }

void DetailsCostPanel::Bind() {
    GameObject& root = gameObject();
    if (!GoldCostContainer) GoldCostContainer = SceneObjectExtensions::FindByName(&root, "GoldCostContainer", true);
    if (!txtGoldCost) txtGoldCost = SceneObjectExtensions::FindByName<Text>(&root, "txtGoldCost", true);
    if (!imgGoldIcon) imgGoldIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgGoldIcon", true);
    if (!txtKelvarCost) txtKelvarCost = SceneObjectExtensions::FindByName<Text>(&root, "txtKelvarCost", true);
    if (!imgKelvarIcon) imgKelvarIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgKelvarIcon", true);
    if (!txtGemsCost) txtGemsCost = SceneObjectExtensions::FindByName<Text>(&root, "txtGemsCost", true);
    if (!imgGemsIcon) imgGemsIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgGemsIcon", true);
}

void DetailsCostPanel::Start() {
    // The line's first arrangement; a layout that cannot be rebuilt yet keeps its place.
    try {
        UIHelper::RefreshLayout(&gameObject());
    } catch (const std::exception&) {
    }
}

// The container is switched together with the icon and text inside the gold part, so no caller has
// to keep the three in step.
void DetailsCostPanel::ShowGold(bool shown) {
    SetActive(imgGoldIcon.get(), shown);
    SetActive(txtGoldCost.get(), shown);
    SetActive(GoldCostContainer.get(), shown);
}

void DetailsCostPanel::SetCosts(int gemsCost, int goldCost, int kelvarsCost) {
    Bind();
    // Gems win over the other prices: costs of 5 gems, 100 gold and 2 kelvars show just the 5.
    // Zero or negative gems fall through to the gold and kelvar branch.
    const bool gems = gemsCost > 0;
    SetActive(imgGemsIcon.get(), gems);
    SetActive(txtGemsCost.get(), gems);
    if (gems) {
        SetText(txtGemsCost.get(), ZTHelper::FormatValue(gemsCost));
        ShowGold(false);
        SetActive(imgKelvarIcon.get(), false);
        SetActive(txtKelvarCost.get(), false);
    } else {
        ShowGold(goldCost > 0);
        SetActive(imgKelvarIcon.get(), kelvarsCost > 0);
        SetActive(txtKelvarCost.get(), kelvarsCost > 0);
        // Written even for a hidden part because ForceShowGold changes visibility, not text: after
        // SetCosts(0, 0, 0) it reveals the zero written here.
        SetText(txtGoldCost.get(), ZTHelper::FormatValue(goldCost));
        SetText(txtKelvarCost.get(), ZTHelper::FormatValue(kelvarsCost));
    }
    // Comes last so that the layout is built from the final texts and visibility. Unlike in Start,
    // an exception here reaches the caller.
    UIHelper::RefreshLayout(&gameObject());
}

// Call it after SetCosts, which decides the gold part's visibility afresh each time. The gem and
// kelvar parts stay as they were.
void DetailsCostPanel::ForceShowGold() {
    Bind();
    ShowGold(true);
    UIHelper::RefreshLayout(&gameObject());
}

}  // namespace kvl
