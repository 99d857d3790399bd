/*
 * Turns a changed selected or greyed flag into a visible look and passes allowed button presses on
 * as clicks. The setters store the flag first and then run the look hook, because the hooks read
 * the flag rather than take it as an argument. Pop, which a derived look can call, picks a target
 * scale and hands it to ScaleTo, the one place that starts scaleTween_.
 */
#include "screens/widgets/SelectableIconPanel.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Button.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

void SelectableIconPanel::Awake() {
    GameObject& root = gameObject();
    // Images that are already assigned are kept; the name search fills just the empty ones.
    if (!imgBgNormal) imgBgNormal = SceneObjectExtensions::FindByName<Image>(&root, "imgBgNormal", true);
    if (!imgBgSelected) imgBgSelected = SceneObjectExtensions::FindByName<Image>(&root, "imgBgSelected", true);
    if (!imgDisabledOverlay)
        imgDisabledOverlay = SceneObjectExtensions::FindByName<Image>(&root, "imgDisabledOverlay", true);
    Ref<SelectableIconPanel> self(this);
    AddButtonOnClickListener(root.GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
    InitGUI();
}

void SelectableIconPanel::OnDestroy() { scaleTween_.Kill(); }

bool SelectableIconPanel::HandleMessage(std::string_view message, const std::any& argument) {
    // This second route to a click skips the Button, so it meets the greyed check in
    // OnButtonClick.
    if (message == "OnButtonClick") {
        OnButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void SelectableIconPanel::InitGUI() { UIHelper::InitComponentSfx(&gameObject()); }

void SelectableIconPanel::set_IsSelected(bool value) {
    // Selecting an already selected icon replays nothing. SelectableListPanel::IconClicked
    // therefore unselects first, and the flag goes true, false, true with both looks applied.
    if (_isSelected == value) return;
    _isSelected = value;
    ApplySelectedLook();
}

void SelectableIconPanel::set_IsGrayed(bool value) {
    if (_isGrayed == value) return;
    _isGrayed = value;
    ApplyGrayedLook();
}

void SelectableIconPanel::ApplyGrayedLook() {
    SetActive(imgDisabledOverlay.get(), _isGrayed);
    // Kinds that stay clickable leave before the button is touched, so its enabled state stays as
    // it was.
    if (ClickableWhenGrayed()) return;
    if (auto* button = gameObject().GetComponentInChildren<Button>(true)) button->set_enabled(!_isGrayed);
}

void SelectableIconPanel::Pop(PopStyle style, Text* caption) {
    switch (style) {
        case PopStyle::Item:
            if (_isSelected)
                ScaleTo(kPopScale, 0.1f, Ease::OutQuad);
            else
                ScaleTo(1.0f, 0.05f);
            break;
        case PopStyle::Category:
            if (caption)
                caption->fontStyle =
                    _isSelected ? FontStyles::UpperCase | FontStyles::Underline : FontStyles::UpperCase;
            ScaleTo(_isSelected ? kPopScale : 1.0f, _isSelected ? 0.15f : 0.1f);
            break;
        case PopStyle::None:
            break;
    }
}

void SelectableIconPanel::ScaleTo(float scale, float seconds, std::optional<Ease> ease) {
    // A running pop is stopped first, so two tweens never pull the scale toward different targets,
    // as when an icon is deselected within its 0.1 s growth.
    scaleTween_.Kill();
    // The tween belongs to the icon's own transform: it dies with the icon, so a list rebuilt meanwhile never
    // hears from it.
    Ref<SelectableIconPanel> self(this);
    scaleTween_ = Tween::Scale(transform(), scale, seconds);
    if (ease) scaleTween_.SetEase(*ease);
    scaleTween_.SetUpdate(true)
        .OnUpdate([self] {
            if (self) self->OnScaleUpdate();
        })
        .OnComplete([self] {
            if (self) self->OnScaleUpdate();
        });
}

void SelectableIconPanel::OnScaleUpdate() {
    if (Transform* parent = transform().parent()) UIHelper::RefreshLayout(&parent->gameObject());
}

void SelectableIconPanel::OnButtonClick() {
    // The check is repeated here because HandleMessage can arrive even while ApplyGrayedLook has
    // the button disabled.
    if (!_isGrayed || ClickableWhenGrayed()) RaiseClicked();
}

}  // namespace kvl
