/*
 * Builds and places the text that stations float above themselves.
 */
#include "world/places/StationLabel.h"

#include "engine/math/Rect.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/Screen.h"

namespace kvl::StationLabel {

GUIStyle MakeStyle() {
    GUIStyle style;
    style.textColor = Color::white;
    style.alignment = TextAnchor::UpperCenter;
    // Integer scaling from a width of 1280: a screen 1920 wide gives size 30.
    style.fontSize = Screen::width() * 20 / 1280;
    return style;
}

void Draw(Vector3 position, const std::string& text, const GUIStyle& style) {
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 anchor = camera->WorldToScreenPoint(position + Vector3(0, 3, 0));
    // Screen points count y from the bottom, the GUI from the top, hence the subtraction. Half of
    // 300 centres the box.
    GUI::Label(Rect(anchor.x - 150, static_cast<float>(Screen::height()) - anchor.y, 300, 60), text, style);
}

}  // namespace kvl::StationLabel
