#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class CanvasGroup;
class Hero;
class Image;
class RectTransform;
class Sprite;
class TouchButton;

// An ally button of the action bar: the ally's health and death, and a disabled look that a timed disable
// lifts by itself. Its press drives the named input the bar gave it; it handles none of its own.
class GameActionsHollowButton : public Behaviour {
public:
    static constexpr float ALPHA_DISABLED = 0.4f;
    Ref<Image> imgHealth;
    Ref<Image> imgDeath;
    Ref<CanvasGroup> canvasGroup;
    std::shared_ptr<Hero> hollow;
    int currentHp = -1;
    bool isDead = false;
    bool IsDisabled = false;
    float disableTimer = 0;

    void SetHollow(std::shared_ptr<Hero> value);
    void SetButtonEnabled(bool enabled);
    void DisableForTime(float time);

    void Update() override;
};

// A bar of ally buttons sliding in from the right; it closes itself five seconds after opening.
class GameActionsBar : public Behaviour {
public:
    static constexpr float EXPAND_TIME = 0.3f;
    static constexpr float COLLAPSE_TIME = 0.25f;
    static constexpr float AUTO_CLOSE_TIME_SECS = 5;

    bool IsExpanded = false;
    bool IsToggling = false;
    Ref<RectTransform> ButtonsContainer;
    TweenHandle currentLT;
    std::vector<Ref<TouchButton>> buttons;
    std::vector<int> enabledButtons;
    float autoCloseTimer = 0;

    void InitBar();
    void CollapseImmediately();
    void Collapse();
    void ToggleExpand();
    void ClearButtons();
    void UpdateButtonsPosition();
    /// Shows the button at the index pressing the named input for the ally; none for an index past the buttons.
    TouchButton* EnableButton(int buttonIndex, const std::string& axisName, std::shared_ptr<const Sprite> icon,
                              std::shared_ptr<Hero> hollow);

    void Update() override;
};

}  // namespace kvl
