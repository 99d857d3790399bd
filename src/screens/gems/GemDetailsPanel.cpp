/*
 * Fills a panel with one gem's level, exclusive group and effect. The text widgets are looked up
 * by name only while still unset, and again before each fill, so a gem can be shown whether or not
 * creation has already run. The group lookup is static and keeps no state, so the enchant panel
 * uses it for its own warning text.
 */
#include "screens/gems/GemDetailsPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/EquipmentAffix.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GemDetailsPanel);

void GemDetailsPanel::Awake() { Bind(); }

void GemDetailsPanel::Bind() {
    GameObject& root = gameObject();
    if (!txtLevel) txtLevel = SceneObjectExtensions::FindByName<Text>(&root, "txtLevel", true);
    if (!txtEffect) txtEffect = SceneObjectExtensions::FindByName<Text>(&root, "txtEffect", true);
}

std::string GemDetailsPanel::GroupText(const EquipmentAffix& affix) {
    const std::string group = GameCardEquipmentHelper::GetAffixGroup(affix.Type);
    // An affix without a group returns early, so the bare "affix_group_" prefix is never looked up
    // as a key.
    return group.empty() ? "" : ZRes::GetString("affix_group_" + group);
}

void GemDetailsPanel::SetAffix(std::shared_ptr<EquipmentAffix> affix) {
    try {
        Bind();
        Affix = std::move(affix);
        // Without a gem the panel is hidden and both texts keep their last content.
        SetActive(&gameObject(), Affix != nullptr);
        if (!Affix) return;
        const std::string group = GroupText(*Affix);
        std::string level = "<color=#abdde8><size=75%>" + ZRes::GetString("stdLevel") + "</size></color> " +
                            std::to_string(Affix->Level);
        if (!group.empty()) level += "  <color=#edeeef><size=60%>" + group + "</size></color>";
        SetText(txtLevel.get(), level);
        SetText(txtEffect.get(), Affix->GetDescription(false));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
