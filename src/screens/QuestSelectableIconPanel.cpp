/*
 * Shows one quest as a list entry and reports presses on it. Awake binds the child widgets and the
 * button; SetCurrentQuest stores the quest and index that OnButtonClick later hands out through
 * the event. The selected and greyed flags each have a setter that reapplies its look on a change.
 * The selected look runs a scale tween whose steps refresh the parent's layout, and OnDestroy
 * stops that tween.
 */
#include "screens/QuestSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/EnumTraits.h"
#include "core/LogHelper.h"
#include "core/SceneObjectExtensions.h"
#include "core/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "rules/QuestInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestSelectableIconPanel);

namespace {

// Fills the field only while it is empty, so a reference bound beforehand is not replaced.
template <typename T>
void FindOnce(Ref<T>& field, GameObject& root, std::string_view name) {
    if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
}

}  // namespace

void QuestSelectableIconPanel::Awake() {
    GameObject& root = gameObject();
    FindOnce(imgBgNormal, root, "imgBgNormal");
    FindOnce(imgBgSelected, root, "imgBgSelected");
    FindOnce(imgDisabledOverlay, root, "imgDisabledOverlay");
    FindOnce(txtQuestTitle, root, "txtQuestTitle");
    FindOnce(txtQuestType, root, "txtQuestType");
    Ref<QuestSelectableIconPanel> self(this);
    AddButtonOnClickListener(root.GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
    InitGUI();
}

void QuestSelectableIconPanel::OnDestroy() { scaleTween_.Kill(); }

// A message named OnButtonClick takes the same path as a press of the button, greyed check
// included; other messages go to the base class.
bool QuestSelectableIconPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "OnButtonClick") {
        OnButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void QuestSelectableIconPanel::InitGUI() { UIHelper::InitComponentSfx(&gameObject()); }

void QuestSelectableIconPanel::SetCurrentQuest(std::shared_ptr<QuestInfo> quest, int itemIdx) {
    try {
        Quest = std::move(quest);
        ItemIdx = itemIdx;
        // A null quest leaves the two texts as they were, although Quest and ItemIdx have already
        // been replaced.
        if (Quest) {
            SetText(txtQuestTitle.get(), Quest->QuestTitle);
            // The text key is "quest" plus the enumerator's name, so a value named Main would ask
            // for questMain. Renaming an enumerator therefore changes the key.
            SetText(txtQuestType.get(), ZRes::GetString("quest" + EnumName(Quest->QuestType)));
        }
        // Both looks are applied directly because the setters return early on an unchanged value,
        // and a new icon with both flags false would otherwise get neither look.
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void QuestSelectableIconPanel::set_IsSelected(bool value) {
    if (_isSelected == value) return;
    _isSelected = value;
    ApplySelectedLook();
}

void QuestSelectableIconPanel::set_IsGrayed(bool value) {
    if (_isGrayed == value) return;
    _isGrayed = value;
    ApplyGrayedLook();
}

void QuestSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    // The running tween is stopped first, so that a quick select and deselect do not leave two
    // tweens driving the same scale. Selecting goes to 1.1 in 0.1 seconds, deselecting back to 1
    // in 0.05.
    scaleTween_.Kill();
    // The tween belongs to the icon's own transform: it dies with the icon, so a list rebuilt meanwhile never
    // hears from it.
    Ref<QuestSelectableIconPanel> self(this);
    scaleTween_ =
        Tween::Scale(transform(), _isSelected ? kSelectedScale : 1.0f, _isSelected ? kSelectSeconds : kDeselectSeconds);
    if (_isSelected) scaleTween_.SetEase(Ease::OutQuad);
    scaleTween_.SetUpdate(true)
        .OnUpdate([self] {
            if (self) self->OnScaleUpdate();
        })
        .OnComplete([self] {
            // One more refresh at the end lets the layout settle on the final scale.
            if (self) self->OnScaleUpdate();
        });
}

void QuestSelectableIconPanel::ApplyGrayedLook() {
    SetActive(imgDisabledOverlay.get(), _isGrayed);
    if (auto* button = gameObject().GetComponentInChildren<Button>(true)) button->set_enabled(!_isGrayed);
}

void QuestSelectableIconPanel::OnScaleUpdate() {
    if (Transform* parent = transform().parent()) UIHelper::RefreshLayout(&parent->gameObject());
}

void QuestSelectableIconPanel::OnButtonClick() {
    // The flag is checked here as well as on the button, because HandleMessage reaches this method
    // without a button press.
    if (_isGrayed || OnQuestButtonClicked.empty()) return;
    OnQuestButtonClicked.Invoke(Quest, ItemIdx);
}

}  // namespace kvl
