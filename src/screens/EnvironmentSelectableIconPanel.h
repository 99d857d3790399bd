#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameEnvironmentInfo;

// One icon of the environment filter: an era world, or one of the special tabs (equipped, active, special,
// unique, enemy). Selected, it grows to 1.1 and its text is underlined; the layout of its row follows the
// growing icon on every step of the tween.
class EnvironmentSelectableIconPanel : public BaseUI {
public:
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kSelectSeconds = 0.15f;
    static constexpr float kDeselectSeconds = 0.1f;

    /// Raised by the icon's button with its world, index and kind flags.
    Event<std::shared_ptr<GameEnvironmentInfo>, int, bool, bool, bool, bool, bool> OnEnvironmentButtonClicked;
    Ref<Image> imgBgNormal;
    Ref<Image> imgBgSelected;
    Ref<Image> imgDisabledOverlay;
    Ref<Image> imgEnv;
    Ref<Text> txtDesc;
    std::shared_ptr<GameEnvironmentInfo> Env;
    int ItemIdx = 0;
    bool IsEquippedItems = false;
    bool IsCurrentItems = false;
    bool IsSpecialItems = false;
    bool IsUniqueItems = false;
    bool IsEnemyItems = false;

    void SetAsEquippedItems();
    void SetAsCurrentItems();
    void SetCurrentEnvironment(std::shared_ptr<GameEnvironmentInfo> env, int itemIdx);
    void SetAsSpecialItems(int itemIdx);
    void SetAsUniqueItems(int itemIdx);
    void SetAsEnemyItems(int itemIdx);

    bool IsSelected() const { return _isSelected; }
    /// A different value is stored and its look applied; the same value does nothing.
    void set_IsSelected(bool value);
    bool IsGrayed() const { return _isGrayed; }
    void set_IsGrayed(bool value);
    /// Whether the selected look's scale tween still runs.
    bool IsScaling() const { return scaleTween_.IsActive(); }

    /// Raises the click event, unless the icon is greyed.
    void OnButtonClick();
    /// Rebuilds the parent's layout, so that the neighbours move with the growing icon.
    void OnScaleUpdate();
    void InitGUI();

    void Awake() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    enum class Kind { Environment, Equipped, Current, Special, Unique, Enemy };
    void SetKind(Kind kind, std::shared_ptr<GameEnvironmentInfo> env, int itemIdx, const std::string& picture,
                 const std::string& text);
    void ApplySelectedLook();
    void ApplyGrayedLook();

    bool _isSelected = false;
    bool _isGrayed = false;
    TweenHandle scaleTween_;
};

}  // namespace kvl
