/*
 * Creates text entries of three kinds, anchored, at a world point or on the screen, and ages them
 * until they expire. The Show methods fill in what differs and pass through Add, which sets the
 * lifetime.
 */
#include "engine/extras/floatingtext/FloatingTextPopup.h"

#include <nlohmann/json.hpp>

#include "engine/extras/floatingtext/FloatingTextModule.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/Screen.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FloatingTextPopup);

void FloatingTextPopup::Add(FloatingTextEntry entry) {
    // Taken when the text is shown, so a later change of the field leaves running texts alone.
    entry.lifetime = lifetime;
    entries_.push_back(std::move(entry));
}

void FloatingTextPopup::Show(const std::string& text, Color color, Transform& anchor, Vector3 offset) {
    FloatingTextEntry entry;
    entry.text = text;
    entry.color = color;
    entry.anchor = &anchor;
    // A null anchor alone cannot tell a lost anchor from a text that never had one.
    entry.anchored = true;
    entry.offset = offset;
    // Once the anchor is gone, worldPosition falls back to this starting point until the next step
    // removes the entry.
    entry.point = anchor.position() + offset;
    Add(std::move(entry));
}

void FloatingTextPopup::ShowAt(const std::string& text, Color color, Vector3 point) {
    FloatingTextEntry entry;
    entry.text = text;
    entry.color = color;
    entry.point = point;
    Add(std::move(entry));
}

void FloatingTextPopup::ShowScreen(const std::string& text, Color color) {
    FloatingTextEntry entry;
    entry.text = text;
    entry.color = color;
    entry.onScreen = true;
    // Pixels at the time of the call: 1920 by 1080 gives (960, 540, 0), and a later resize does
    // not move it.
    entry.point = Vector3(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0);
    Add(std::move(entry));
}

void FloatingTextPopup::Step(float deltaTime) {
    std::erase_if(entries_, [deltaTime](FloatingTextEntry& e) {
        if (e.anchored && !e.anchor) return true;
        e.age += deltaTime;
        return e.age >= e.lifetime;
    });
}

void FloatingTextPopup::ApplyDescription(const nlohmann::json& properties) {
    lifetime = description::Value(properties, "lifetime", lifetime);
}

void FloatingTextPopup::OnEnable() { FloatingTextModule::Current().Add(*this); }
void FloatingTextPopup::OnDisable() { FloatingTextModule::Current().Remove(*this); }

}  // namespace kvl
