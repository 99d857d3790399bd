/*
 * Builds the grid of gems offered for one card and marks each gem that the card cannot take. The
 * list base class creates the icons and handles selection, while the code here supplies how an
 * icon is filled and how a gem is matched by id. The card must be stored before the icons are
 * built, because the fill step reads it for the compatibility test.
 */
#include "screens/gems/GemsListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GemsListPanel);

GemsListPanel::GemsListPanel() : SelectableListPanel(Rules{"GridItems", false, true, true}) {}

void GemsListPanel::Awake() {
    // The title and no-items texts are bound before the base class's Awake runs.
    BindTexts();
    SelectableListPanel::Awake();
}

void GemsListPanel::BindTexts() {
    GameObject& root = gameObject();
    if (!txtTitle) txtTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtTitle", true);
    if (!txtNoItems) txtNoItems = SceneObjectExtensions::FindByName<Text>(&root, "txtNoItems", true);
}

void GemsListPanel::SetItems(std::shared_ptr<GameCardEquipment> card,
                             std::vector<std::shared_ptr<EquipmentAffix>> affixes) {
    try {
        BindTexts();
        weapon = std::move(card);
        SetTextAndActive(txtTitle.get(), ZRes::GetString("gemsList"));
        // Taken before the list is moved into BuildIcons below; reading it from affixes afterwards
        // would not be reliable.
        const bool none = affixes.empty();
        SetActive(txtNoItems.get(), none);
        BuildIcons(
            std::move(affixes),
            [this](GemSelectableIconPanel& icon, const std::shared_ptr<EquipmentAffix>& affix, int index) {
                icon.SetCurrentItem(affix, index);
                // The three reasons are required as outputs but not used here; the grid needs only
                // the overall result, and the enchant panel works out the reason for its warning.
                bool incompatibleType = false;
                bool sameGroup = false;
                bool sameAffix = false;
                // A missing card or gem counts as not fitting, and the short-circuit keeps either
                // null from being dereferenced.
                const bool fits =
                    weapon && affix &&
                    GameCardEquipmentHelper::IsAffixCompatible(*weapon, *affix, incompatibleType, sameGroup, sameAffix);
                icon.set_IsDisabled(!fits);
            },
            !none);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// A failed search still raises the event with null and -1, so subscribers can clear what they
// showed for an earlier gem.
void GemsListPanel::TrySelectByAffixId(const std::string& id) {
    if (!id.empty() &&
        SelectFirstWhere([&id](const std::shared_ptr<EquipmentAffix>& affix) { return affix && affix->AffixId == id; }))
        return;
    RaiseSelected(nullptr, -1);
}

}  // namespace kvl
