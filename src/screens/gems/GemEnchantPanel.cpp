/*
 * Decides whether one gem can be set into one card and shows either the price with the enchant
 * button or a single warning. Setting the pair first settles visibility, then checks for a free
 * socket, then shows the price and finally tests compatibility, which may replace the price with a
 * warning. A click, whether it comes from the button or as a layout message, ends in the same
 * handler, which passes the stored card and gem to the subscribers.
 */
#include "screens/gems/GemEnchantPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/framework/UIHelper.h"
#include "screens/gems/GemDetailsPanel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GemEnchantPanel);

void GemEnchantPanel::Awake() {
    Bind();
    // The handler keeps a Ref rather than a bare this and tests it before each call, so a click
    // with an empty Ref does nothing.
    Ref<GemEnchantPanel> self(this);
    if (btnEnchant)
        btnEnchant->OnClick += [self] {
            if (self) self->BtnEnchantClicked();
        };
}

bool GemEnchantPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "BtnEnchantClicked") {
        BtnEnchantClicked();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void GemEnchantPanel::Bind() {
    GameObject& root = gameObject();
    if (!affixesPanel) affixesPanel = root.GetComponentInChildren<EquipmentAffixesPanel>(true);
    if (!costPanel) costPanel = root.GetComponentInChildren<DetailsCostPanel>(true);
    if (!btnEnchant) btnEnchant = SceneObjectExtensions::FindByName<StdButton>(&root, "btnEnchant", true);
    if (!txtWarning) txtWarning = SceneObjectExtensions::FindByName<Text>(&root, "txtWarning", true);
}

void GemEnchantPanel::SetAffix(std::shared_ptr<GameCardEquipment> card, std::shared_ptr<EquipmentAffix> affix) {
    try {
        Bind();
        weapon = std::move(card);
        Affix = std::move(affix);
        // Both members are already replaced here, so after a call with either one missing the
        // click handler finds an incomplete pair and raises nothing.
        if (!weapon || !Affix) {
            SetActive(&gameObject(), false);
            return;
        }
        SetActive(&gameObject(), true);
        if (affixesPanel) affixesPanel->SetCurrentItem(weapon);
        // Button and price are hidden together with showing the reason, so a refused gem never
        // leaves an enchant button on screen.
        auto warn = [this](const std::string& text) {
            SetActive(btnEnchant.get(), false);
            SetActive(costPanel.get(), false);
            SetTextAndActive(txtWarning.get(), text);
        };
        // A card without a free socket is refused before price and compatibility are looked at, so
        // this reason wins over the others.
        if (weapon->AvailableSlots() <= 0) {
            warn(ZRes::GetString("gemsNoSlots"));
            return;
        }
        const std::string group = GemDetailsPanel::GroupText(*Affix);
        int gold = 0;
        int kelvars = 0;
        LevelHelper::GetEnchantSocketsCosts(*Affix, gold, kelvars);
        if (costPanel) costPanel->SetCosts(0, gold, kelvars);
        // The accepted state is set up in full first; the checks below only take it back, which
        // also clears a warning left by the previous gem.
        SetActive(affixesPanel.get(), true);
        SetActive(costPanel.get(), true);
        SetActive(btnEnchant.get(), true);
        SetActive(txtWarning.get(), false);
        bool incompatibleType = false;
        bool sameGroup = false;
        bool sameAffix = false;
        GameCardEquipmentHelper::IsAffixCompatible(*weapon, *Affix, incompatibleType, sameGroup, sameAffix);
        // More than one flag may be set, and the order picks the text: with both sameAffix and
        // sameGroup true, the same-affix warning is shown and the group is not named.
        if (incompatibleType)
            warn(ZRes::GetString("gemsIncompatible"));
        else if (sameAffix)
            warn(ZRes::GetString("gemsSameAffix"));
        else if (sameGroup)
            warn(UIHelper::FormatString(ZRes::GetString("gemsSameCategory"), {group}));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GemEnchantPanel::BtnEnchantClicked() {
    if (weapon && Affix && !ButtonEnchantClicked.empty()) ButtonEnchantClicked.Invoke(weapon, Affix);
}

}  // namespace kvl
