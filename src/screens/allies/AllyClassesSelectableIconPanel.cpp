/*
 * Shows one character class with its picture and name, and passes a click on with the class and
 * index. Bind finds this class's own two widgets by name, while the backgrounds, flags and button
 * belong to the base class. SetCurrentCharClass stores the data first and then refreshes the whole
 * look.
 */
#include "screens/allies/AllyClassesSelectableIconPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyClassesSelectableIconPanel);

void AllyClassesSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

void AllyClassesSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgCharClass) imgCharClass = SceneObjectExtensions::FindByName<Image>(&root, "imgCharClass", true);
    if (!txtDesc) txtDesc = SceneObjectExtensions::FindByName<Text>(&root, "txtDesc", true);
}

void AllyClassesSelectableIconPanel::SetCurrentCharClass(ZTConsts::CharacterClasses charClass, int itemIdx) {
    try {
        // Covers a call that comes before Awake; once the references are set, it changes nothing.
        Bind();
        CharClass = charClass;
        ItemIdx = itemIdx;
        if (imgCharClass) imgCharClass->sprite = LevelPrefabs::GetCharacterClassIcon(charClass);
        SetText(txtDesc.get(), CardsHelper::GetAllyClassName(charClass));
        // The flags are not reset, so an icon given another class keeps its selected and greyed
        // state.
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void AllyClassesSelectableIconPanel::ApplySelectedLook() {
    // The two backgrounds are switched opposite to each other, so the normal one does not stay on
    // behind the selected one.
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Category, txtDesc.get());
}

void AllyClassesSelectableIconPanel::RaiseClicked() {
    if (!OnCharClassButtonClicked.empty()) OnCharClassButtonClicked.Invoke(CharClass, ItemIdx);
}

}  // namespace kvl
