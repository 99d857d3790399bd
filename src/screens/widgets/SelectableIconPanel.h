#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// What every selectable icon shares: the selected and greyed states behind their properties, the greyed look,
// the pop of the selected look (a scale tween that rebuilds the parent's layout on every step and dies with
// the icon), and a button press that a greyed icon ignores unless its kind stays clickable while greyed.
class SelectableIconPanel : public BaseUI {
public:
    Ref<Image> imgBgNormal;
    Ref<Image> imgBgSelected;
    Ref<Image> imgDisabledOverlay;
    /// The icon's position in its list.
    int ItemIdx = 0;

    bool IsSelected() const { return _isSelected; }
    /// A different value is stored and its look applied; the same value does nothing.
    void set_IsSelected(bool value);
    bool IsGrayed() const { return _isGrayed; }
    void set_IsGrayed(bool value);
    /// Whether the selected look's scale tween still runs.
    bool IsScaling() const { return scaleTween_.IsActive(); }
    /// Stops the pop where it stands (the icon is about to go).
    void StopPop() { scaleTween_.Kill(); }

    /// How the selected look pops: the item style (1.1 over 0.1 s out-quad, back over 0.05 s), the category
    /// style (1.1 over 0.15 s, back over 0.1 s, the caption underlined while selected), or not at all.
    enum class PopStyle { Item, Category, None };
    static constexpr float kPopScale = 1.1f;

    /// Raises the icon's click event, unless the icon is greyed and its kind is not clickable then.
    void OnButtonClick();
    /// Rebuilds the parent's layout, so that the neighbours move with the growing icon.
    void OnScaleUpdate();
    void InitGUI();

    void Awake() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

protected:
    /// Raises the icon's own click event with its data.
    virtual void RaiseClicked() = 0;
    /// Applies the selected or deselected look.
    virtual void ApplySelectedLook() = 0;
    /// Overlay shown while greyed; the button is off too unless greyed icons of this kind stay clickable.
    virtual void ApplyGrayedLook();
    /// Whether a greyed icon of this kind still raises its click event.
    virtual bool ClickableWhenGrayed() const { return false; }
    /// Runs the pop of the current selected state; the category style also restyles the caption.
    void Pop(PopStyle style, Text* caption = nullptr);
    /// Tweens the icon's scale, calling OnScaleUpdate on every step and at the end.
    void ScaleTo(float scale, float seconds, std::optional<Ease> ease = std::nullopt);

    bool _isSelected = false;
    bool _isGrayed = false;

private:
    TweenHandle scaleTween_;
};

}  // namespace kvl
