/*
 * Forwards a component's name, tag and messages to the scene object that owns it, and looks up its
 * class name and field reader by runtime type. Tag and message calls dereference the owner
 * unchecked, so they need an attached component.
 */
#include "engine/object/Component.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

#include <typeindex>

namespace kvl {

// The copy is attached by the cloner; it starts with no life-cycle history.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::set_name(std::string name) {
    if (gameObject_) gameObject_->set_name(std::move(name));
}

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view message, const std::any& argument) const {
    gameObject_->SendMessage(message, argument);
}

void Component::BroadcastMessage(std::string_view message, const std::any& argument) const {
    gameObject_->BroadcastMessage(message, argument);
}

// typeid(*this) gives the most derived class, so a subclass without its own registration gets an
// empty name, not its base's.
std::string_view Component::className() const { return ComponentRegistry::NameOf(typeid(*this)); }

void Component::ApplyDescription(const nlohmann::json& fields) {
    if (ComponentRegistry::FieldsReader read = ComponentRegistry::FieldsOf(typeid(*this))) read(*this, fields);
}

bool Component::HandleMessage(std::string_view, const std::any&) { return false; }

// RefreshComponent sets this flag before OnEnable and clears it before OnDisable, so both hooks
// already see the new state.
bool Component::isActiveAndEnabled() const { return enableCalled_; }

void Component::RefreshEnabledState() {
    if (gameObject_) gameObject_->RefreshComponent(*this);
}

}  // namespace kvl
