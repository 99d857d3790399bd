/*
 * Shows one spell in a selectable icon and reports clicks on it. SetCurrentSpell stores the spell
 * and its index, fills the picture and the level badge, then applies the selected and greyed
 * looks; RaiseClicked later sends that same stored pair to the listeners. Child references are
 * looked up by name from Awake and again from SetCurrentSpell.
 */
#include "screens/spells/HeroSpellSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardSpell.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellSelectableIconPanel);

void HeroSpellSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void HeroSpellSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    // Each lookup runs only while its reference is empty, so one that is already set is kept and
    // Bind can be called repeatedly.
    if (!imgFrame) imgFrame = SceneObjectExtensions::FindByName<Image>(&root, "imgFrame", true);
    if (!imgFrameSelected) imgFrameSelected = SceneObjectExtensions::FindByName<Image>(&root, "imgFrameSelected", true);
    if (!imgSpellIcon) imgSpellIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgSpellIcon", true);
    if (!pnlLevel) pnlLevel = SceneObjectExtensions::FindByName(&root, "pnlLevel", true);
    if (!txtLevel) txtLevel = SceneObjectExtensions::FindByName<Text>(&root, "txtLevel", true);
}

void HeroSpellSelectableIconPanel::SetCurrentSpell(std::shared_ptr<GameCardSpell> spell, int itemIdx) {
    try {
        // Binding here too lets a caller fill the icon whether or not Awake has run.
        Bind();
        Spell = std::move(spell);
        ItemIdx = itemIdx;
        if (imgSpellIcon && Spell) imgSpellIcon->sprite = LevelPrefabs::GetSpellIcon(*Spell);
        // No spell counts as level 0, which hides the badge just as an unlearned spell does.
        const int level = Spell ? Spell->SpellLevel : 0;
        SetActive(pnlLevel.get(), level > 0);
        if (level > 0) SetText(txtLevel.get(), std::to_string(level));
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroSpellSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgFrameSelected.get(), _isSelected);
    SetActive(imgFrame.get(), !_isSelected);
    Pop(PopStyle::Item);
}

void HeroSpellSelectableIconPanel::RaiseClicked() {
    if (!OnSpellButtonClicked.empty()) OnSpellButtonClicked.Invoke(Spell, ItemIdx);
}

}  // namespace kvl
