#pragma once

// Template parts that more than one HUD template carries: the portrait panel of a character (the hero's on
// its own canvas, the allies' inside the controls), the wanted-level stars of the guards and the touch
// controls' rig.

namespace kvl {

class AlertCanvas;
class GameObject;

namespace hud_parts {

/// A health bar: "Bg", "Bg2" (hidden), "Fill" and a value text, with its GameFillableBar.
GameObject& Bar(GameObject& parent, const char* name);
/// A character panel: health and mana bars, and for an ally its portrait and death overlay.
void CharacterInfo(GameObject& panel, bool isAlly);
/// The wanted-level stars: a canvas with "AlertPanel" holding five stars.
AlertCanvas& AlertStars(GameObject& parent);
/// The touch controls' frame on a full-screen root: its UI event system, the input rig with its canvas scaled from
/// a 1280 x 720 reference screen, and the gamepad manager; the canvas the controls go on.
GameObject& ControlsRig(GameObject& root);

}  // namespace hud_parts

}  // namespace kvl
