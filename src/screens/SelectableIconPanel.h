#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// What the journal's selectable icons share: the selected and greyed states behind their properties, the
// greyed look, the scale tween of the selected look (which rebuilds the parent's layout on every step and
// dies with the icon), and a button press that a greyed icon ignores.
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

    /// Raises the icon's click event, unless the icon is greyed.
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
    /// Overlay shown and button off while greyed.
    void ApplyGrayedLook();
    /// Tweens the icon's scale, calling OnScaleUpdate on every step and at the end.
    void ScaleTo(float scale, float seconds, std::optional<Ease> ease = std::nullopt);

    bool _isSelected = false;
    bool _isGrayed = false;

private:
    TweenHandle scaleTween_;
};

}  // namespace kvl
