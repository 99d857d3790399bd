#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Object.h"

namespace kvl {

class GameObject;
class Transform;

// Something attached to a scene object. The life-cycle hooks below run only for objects in a loaded
// scene; objects inside a template never run them.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    /// The scene object this component is attached to.
    GameObject& gameObject() const { return *gameObject_; }
    /// The transform of the scene object.
    Transform& transform() const { return *transform_; }
    /// The scene object's name (components share it).
    const std::string& name() const;
    /// Renames the scene object.
    void set_name(std::string name) override;
    /// The scene object's tag.
    const std::string& tag() const;
    /// Whether the scene object carries the tag.
    bool CompareTag(std::string_view tag) const;

    /// Registered class name, as used by AddComponent by name; empty for unregistered classes.
    std::string_view className() const;

    /// First component of type T on the same object, or null.
    template <typename T>
    T* GetComponent() const;
    /// First component of type T on the object or its descendants, or null.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// First component of type T on the object or its ancestors, or null.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Calls HandleMessage on every component of the object (no receiver needed).
    void SendMessage(std::string_view message, const std::any& argument = {}) const;
    /// Calls HandleMessage on every component of the object and its active descendants.
    void BroadcastMessage(std::string_view message, const std::any& argument = {}) const;

    // Life-cycle hooks. Awake runs once, the first time the object is active in a loaded scene.
    virtual void Awake() {}
    /// Runs when the component becomes enabled and active.
    virtual void OnEnable() {}
    /// Runs when the component stops being enabled and active.
    virtual void OnDisable() {}
    /// Runs once when the component is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    /// Receives a string message sent or broadcast to the object; returns whether it was handled.
    virtual bool HandleMessage(std::string_view message, const std::any& argument);

    /// Takes the `fields` a scene or template description gives the component: by default through the
    /// fields its class declared (DescribedFields); keys no reader takes are refused by the loader.
    virtual void ApplyDescription(const nlohmann::json& fields);

    /// Whether the component counts as enabled (always, unless it is a disabled behaviour).
    virtual bool isEnabled() const { return true; }
    /// Whether the component is enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Whether Awake has run.
    bool awoken() const { return awoken_; }
    /// A copy of this component for cloning its object (null when its class can't be copied).
    std::unique_ptr<Component> CloneForCopy() const { return cloner_ ? cloner_(*this) : nullptr; }
    /// Whether the component is attached to an object (always, once AddComponent returned).
    bool attached() const { return gameObject_ != nullptr; }

protected:
    /// Brings the component's OnEnable/OnDisable in line after its own enabled switch changed (for
    /// components with a switch of their own, such as colliders).
    void RefreshEnabledState();
    // Engine-side notifications for components that hold engine state (colliders, agents, ...).
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;

private:
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    // The object's transform, kept beside the object so that the most asked-for lookup reads no other object.
    Transform* transform_ = nullptr;
    Cloner cloner_ = nullptr;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool destroyCalled_ = false;
    bool pendingDestroy_ = false;
    bool isBehaviour_ = false;  // set by Behaviour, so that the life cycle tells one apart without a cast
};

}  // namespace kvl
