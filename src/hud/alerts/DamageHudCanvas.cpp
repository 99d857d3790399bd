/*
 * Passes damage feedback on to the parts of the canvas: attacker positions go to IndicatorManager,
 * and a hit flashes damageOverlay. Awake fills the references left unset, and the later calls
 * check the one they use, so a canvas lacking that part skips the effect.
 */
#include "hud/alerts/DamageHudCanvas.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DamageHudCanvas);

KVL2_DESCRIBED_FIELDS(DamageHudCanvas, fields) {
    fields.Field("IndicatorManager", &DamageHudCanvas::IndicatorManager)
        .Field("DamageManager", &DamageHudCanvas::DamageManager)
        .Field("damageOverlay", &DamageHudCanvas::damageOverlay);
}

void DamageHudCanvas::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    if (!IndicatorManager) IndicatorManager = root.GetComponentInChildren<DamageIndicator>(true);
    if (!DamageManager) DamageManager = root.GetComponentInChildren<FloatingTextPopup>(true);
    if (!damageOverlay) damageOverlay = SceneObjectExtensions::FindByName<Image>(&root, "DamageOverlay", true);
}

void DamageHudCanvas::SetLocalPlayer(Transform* player) {
    if (IndicatorManager) IndicatorManager->localPlayer = player;
}

void DamageHudCanvas::RaiseDamageEvent() {
    if (!damageOverlay) return;
    Image& overlay = *damageOverlay;
    // Stops a fade still running from the last hit, which would otherwise go on changing the alpha
    // during the new flash.
    Tween::Kill(overlay);
    // Only alpha is replaced, so the overlay keeps its tint: a hit at alpha 0.1 jumps back to
    // 0.45.
    Color color = overlay.color();
    color.a = FlashAlpha;
    overlay.set_color(color);
    overlay.gameObject().SetActive(true);
    Tween::Fade(overlay, 0.0f, FlashTime);
}

void DamageHudCanvas::ShowIndicator(Vector3 attackerPosition) {
    if (IndicatorManager) IndicatorManager->ReportDamage(attackerPosition);
}

}  // namespace kvl
