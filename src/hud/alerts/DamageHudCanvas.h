#pragma once

#include "engine/extras/floatingtext/DamageIndicator.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/images/Image.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The HUD canvas of the hero's damage feedback: a red flash when the hero is hit, the marks pointing at
// attackers outside the view, and the floating damage texts.
class DamageHudCanvas : public BaseUI {
public:
    /// Opacity the flash starts at, and how long it takes to fade.
    static constexpr float FlashAlpha = 0.45f;
    static constexpr float FlashTime = 0.4f;

    /// The marks of where hits come from (found below the canvas when unset).
    Ref<DamageIndicator> IndicatorManager;
    /// The floating damage texts (found below the canvas when unset).
    Ref<FloatingTextPopup> DamageManager;
    /// The full-screen overlay the flash shows on ("DamageOverlay"); optional.
    Ref<Image> damageOverlay;

    /// Points the indicators from the player (the hero).
    void SetLocalPlayer(Transform* player);
    /// The hero was hit: flashes the overlay.
    void RaiseDamageEvent();
    /// Points a mark at an attacker outside the view.
    void ShowIndicator(Vector3 attackerPosition);

    void Awake() override;
};

}  // namespace kvl
