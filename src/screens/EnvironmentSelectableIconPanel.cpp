/*
 * Drives one selectable icon that stands for an environment or for one of five special kinds. Each
 * public setter funnels into SetKind, which stores the identity, the flags, picture and text, then
 * reapplies the selected and greyed looks. Selection and greying are kept separately from the
 * kind, so they survive a change of kind. A click sends the stored identity out through
 * OnEnvironmentButtonClicked.
 */
#include "screens/EnvironmentSelectableIconPanel.h"

#include <exception>
#include <utility>

#include "core/LogHelper.h"
#include "core/SceneObjectExtensions.h"
#include "core/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "rules/GameEnvironmentInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnvironmentSelectableIconPanel);

namespace {

// Fills a field by name and leaves one that is already set alone, so a reference assigned before
// Awake wins.
template <typename T>
void FindOnce(Ref<T>& field, GameObject& root, std::string_view name) {
    if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
}

}  // namespace

void EnvironmentSelectableIconPanel::Awake() {
    GameObject& root = gameObject();
    FindOnce(imgBgNormal, root, "imgBgNormal");
    FindOnce(imgBgSelected, root, "imgBgSelected");
    FindOnce(imgDisabledOverlay, root, "imgDisabledOverlay");
    FindOnce(imgEnv, root, "imgEnv");
    FindOnce(txtDesc, root, "txtDesc");
    Ref<EnvironmentSelectableIconPanel> self(this);
    AddButtonOnClickListener(root.GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
    InitGUI();
}

// Stops a scale tween still running, so it does not go on driving the transform of a destroyed
// icon.
void EnvironmentSelectableIconPanel::OnDestroy() { scaleTween_.Kill(); }

bool EnvironmentSelectableIconPanel::HandleMessage(std::string_view message, const std::any& argument) {
    // Lets the click be triggered by message name as well as by the button listener; other
    // messages go to the base class.
    if (message == "OnButtonClick") {
        OnButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void EnvironmentSelectableIconPanel::InitGUI() { UIHelper::InitComponentSfx(&gameObject()); }

void EnvironmentSelectableIconPanel::SetAsEquippedItems() {
    SetKind(Kind::Equipped, nullptr, 0, "Icons/UI/equipped-hollows", ZRes::GetString("envEquipped"));
}

void EnvironmentSelectableIconPanel::SetAsCurrentItems() {
    // Passes the stored index back in, so the icon keeps its place: an icon at 3 stays at 3,
    // whereas SetAsEquippedItems resets it to 0.
    SetKind(Kind::Current, nullptr, ItemIdx, "Icons/UI/current-quests", ZRes::GetString("envActive"));
}

void EnvironmentSelectableIconPanel::SetCurrentEnvironment(std::shared_ptr<GameEnvironmentInfo> env, int itemIdx) {
    // Picture and title are read before env is moved into SetKind, as the pointer is empty
    // afterwards. A null env gives two empty strings.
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
    // An exception, for instance from loading the picture, is logged and goes no further; the
    // fields assigned before it keep their new values.
    try {
        Env = std::move(env);
        ItemIdx = itemIdx;
        // The flags are all derived from one kind, so at most one is true; for Kind::Environment
        // all five are false.
        IsEquippedItems = kind == Kind::Equipped;
        IsCurrentItems = kind == Kind::Current;
        IsSpecialItems = kind == Kind::Special;
        IsUniqueItems = kind == Kind::Unique;
        IsEnemyItems = kind == Kind::Enemy;
        if (imgEnv) imgEnv->sprite = GetSprite(picture);
        SetText(txtDesc.get(), text);
        // Called directly because set_IsSelected and set_IsGrayed return early on an unchanged
        // value and would skip the refresh.
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void EnvironmentSelectableIconPanel::set_IsSelected(bool value) {
    if (_isSelected == value) return;
    _isSelected = value;
    ApplySelectedLook();
}

void EnvironmentSelectableIconPanel::set_IsGrayed(bool value) {
    if (_isGrayed == value) return;
    _isGrayed = value;
    ApplyGrayedLook();
}

void EnvironmentSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    SetActive(imgBgNormal.get(), !_isSelected);
    if (txtDesc)
        txtDesc->fontStyle = _isSelected ? FontStyles::UpperCase | FontStyles::Underline : FontStyles::UpperCase;
    // The former tween is stopped first, or two would pull the same scale towards different ends
    // when the selection flips quickly.
    scaleTween_.Kill();
    // The tween belongs to the icon's own transform: it dies with the icon, so a list rebuilt meanwhile never
    // hears from it.
    Ref<EnvironmentSelectableIconPanel> self(this);
    // The tween starts from the current scale, so an icon deselected halfway, say at 1.05, shrinks
    // from there to 1.0 in 0.1 seconds.
    scaleTween_ =
        Tween::Scale(transform(), _isSelected ? kSelectedScale : 1.0f, _isSelected ? kSelectSeconds : kDeselectSeconds);
    scaleTween_.SetUpdate(true)
        .OnUpdate([self] {
            if (self) self->OnScaleUpdate();
        })
        .OnComplete([self] {
            if (self) self->OnScaleUpdate();
        });
}

void EnvironmentSelectableIconPanel::ApplyGrayedLook() {
    SetActive(imgDisabledOverlay.get(), _isGrayed);
    // The button is switched off along with the overlay; the search includes inactive children, so
    // a hidden button is updated too.
    if (auto* button = gameObject().GetComponentInChildren<Button>(true)) button->set_enabled(!_isGrayed);
}

void EnvironmentSelectableIconPanel::OnScaleUpdate() {
    // An icon without a parent has no row to lay out, so nothing happens.
    if (Transform* parent = transform().parent()) UIHelper::RefreshLayout(&parent->gameObject());
}

void EnvironmentSelectableIconPanel::OnButtonClick() {
    // The greyed state is tested again here because HandleMessage reaches this method without
    // going through the disabled button.
    if (_isGrayed || OnEnvironmentButtonClicked.empty()) return;
    OnEnvironmentButtonClicked.Invoke(Env, ItemIdx, IsEquippedItems, IsCurrentItems, IsSpecialItems, IsUniqueItems,
                                      IsEnemyItems);
}

}  // namespace kvl
