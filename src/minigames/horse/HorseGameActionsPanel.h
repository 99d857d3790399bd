#pragma once

#include <vector>

#include "engine/input/TouchButton.h"
#include "engine/input/TouchInputRig.h"
#include "engine/input/TouchZone.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The riding mini-game's touch controls: the rig, its touch zone and the pause button.
class HorseGameActionsPanel : public BaseUI {
public:
    static inline Ref<HorseGameActionsPanel> Instance;

    Event<> PauseClicked;
    Ref<TouchInputRig> rig;
    Ref<Canvas> rigCanvas;
    Ref<kvl::EventSystem> eventSystem;
    Ref<TouchZone> touchZone;
    std::vector<Ref<TouchButton>> btnActions;  // no riding action has a button yet
    Ref<TouchButton> btnPause;

    /// Shows or hides the rig's canvas and the touch zone.
    void SetControlsEnabled(bool isEnabled);
    /// Shows or hides every action button.
    void SetActionsEnabled(bool enabled);
    /// Forgets the panel as the current one.
    void Destroy();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace kvl
