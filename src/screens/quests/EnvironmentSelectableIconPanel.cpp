/*
 * Turns one icon into a world or a special tab and reports its clicks. The public setters only
 * choose a picture, text and kind; SetKind stores them, derives the flags and redraws the icon.
 * RaiseClicked sends the stored state back to the owning list, so world, index and flags must stay
 * in step.
 */
#include "screens/quests/EnvironmentSelectableIconPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnvironmentSelectableIconPanel);

void EnvironmentSelectableIconPanel::Awake() {
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(imgEnv, root, "imgEnv");
    SceneObjectExtensions::FindOnce(txtDesc, root, "txtDesc");
    // The base Awake runs last, so the picture and text are already found if it calls back into
    // this class.
    SelectableIconPanel::Awake();
}

void EnvironmentSelectableIconPanel::SetAsEquippedItems() {
    // The index is fixed at 0 because the list puts this tab first.
    SetKind(Kind::Equipped, nullptr, 0, "Icons/UI/equipped-hollows", ZRes::GetString("envEquipped"));
}

void EnvironmentSelectableIconPanel::SetAsCurrentItems() {
    // Keeps the index set by AddIcon: 0 when this tab leads the row, 1 after the equipped tab.
    SetKind(Kind::Current, nullptr, ItemIdx, "Icons/UI/current-quests", ZRes::GetString("envActive"));
}

void EnvironmentSelectableIconPanel::SetCurrentEnvironment(std::shared_ptr<GameEnvironmentInfo> env, int itemIdx) {
    // Picture and title are read before env is moved: inside the call, argument order is
    // unspecified and the pointer could already be empty. A null world gives two empty strings.
    const std::string picture = env ? "Environments/Icons/" + env->ImageName : std::string();
    const std::string title = env ? env->Title : std::string();
    SetKind(Kind::Environment, std::move(env), itemIdx, picture, title);
}

void EnvironmentSelectableIconPanel::SetAsSpecialItems(int itemIdx) {
    SetKind(Kind::Special, nullptr, itemIdx, "Icons/UI/special-items", ZRes::GetString("envSpecial"));
}

void EnvironmentSelectableIconPanel::SetAsUniqueItems(int itemIdx) {
    SetKind(Kind::Unique, nullptr, itemIdx, "Icons/UI/unique-items", ZRes::GetString("envUnique"));
}

void EnvironmentSelectableIconPanel::SetAsEnemyItems(int itemIdx) {
    SetKind(Kind::Enemy, nullptr, itemIdx, "Icons/UI/enemy-weapons", ZRes::GetString("envEnemies"));
}

void EnvironmentSelectableIconPanel::SetKind(Kind kind, std::shared_ptr<GameEnvironmentInfo> env, int itemIdx,
                                             const std::string& picture, const std::string& text) {
    try {
        Env = std::move(env);
        ItemIdx = itemIdx;
        // At most one flag is true; a world icon has all five false and is told apart by Env.
        IsEquippedItems = kind == Kind::Equipped;
        IsCurrentItems = kind == Kind::Current;
        IsSpecialItems = kind == Kind::Special;
        IsUniqueItems = kind == Kind::Unique;
        IsEnemyItems = kind == Kind::Enemy;
        if (imgEnv) imgEnv->sprite = GetSprite(picture);
        SetText(txtDesc.get(), text);
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Shows exactly one of the two backgrounds, while Pop runs for both states so that the text
// follows a change either way.
void EnvironmentSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    Pop(PopStyle::Category, txtDesc.get());
}

void EnvironmentSelectableIconPanel::RaiseClicked() {
    if (OnEnvironmentButtonClicked.empty()) return;
    OnEnvironmentButtonClicked.Invoke(Env, ItemIdx, IsEquippedItems, IsCurrentItems, IsSpecialItems, IsUniqueItems,
                                      IsEnemyItems);
}

}  // namespace kvl
