#pragma once

// Template parts that more than one HUD template carries: the portrait panel of a character (the hero's on
// its own canvas, the allies' inside the controls) and the wanted-level stars of the guards.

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

}  // namespace hud_parts

}  // namespace kvl
