#pragma once

#include <vector>

#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The fight's touch controls: the rig with the move, block and punch buttons, and the pause button.
class FightingGameActionsPanel : public BaseUI {
public:
    static inline Ref<FightingGameActionsPanel> Instance;

    Event<> PauseClicked;
    Ref<TouchInputRig> rig;
    Ref<Canvas> rigCanvas;
    Ref<kvl::EventSystem> eventSystem;
    Ref<GamepadManager> padManager;
    std::vector<Ref<TouchButton>> btnAttacks;  // "BtnAttack1" to "BtnAttack3"
    Ref<TouchButton> btnPause;

    /// Shows or hides the rig's canvas and the gamepad manager.
    void SetControlsEnabled(bool isEnabled);
    /// Shows or hides the three attack buttons.
    void SetActionsEnabled(bool enabled);
    /// Forgets the panel as the current one.
    void Destroy();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace kvl
