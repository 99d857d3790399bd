#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace kvl {

class Scene;

// A scene object: a name, tag, layer and active switch, a transform, components and ordered children.
// A scene owns its root objects and an object owns its children and components. An object that belongs
// to no loaded scene (a template) never runs life-cycle hooks.
class GameObject : public Object {
public:
    /// Makes a detached object with a transform; prefer Create, which puts it in a scene.
    explicit GameObject(std::string name = "New Game Object");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    /// Makes a new active object at the root of the active scene.
    static GameObject& Create(std::string name = "New Game Object");
    /// Makes a new active object under a parent (at the root of the active scene when parent is null).
    static GameObject& Create(std::string name, Transform* parent);
    /// Makes a new active child of this object.
    GameObject& AddChild(std::string name);
    /// Makes an object that belongs to no scene, such as a template.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    /// The object's transform.
    Transform& transform() const { return *transform_; }
    /// The scene the object belongs to, or null for a template.
    Scene* scene() const { return scene_; }
    /// The parent object, or null for a root.
    GameObject* parent() const { return parent_; }
    /// The direct children in order.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    /// The tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    /// Sets the tag.
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    /// Whether the object is part of the level's fixed geometry (navigation bakes from such objects).
    bool isStatic() const { return isStatic_; }
    /// Marks the object as fixed geometry or not.
    void set_isStatic(bool value) { isStatic_ = value; }
    /// Whether the object carries the tag.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The physics layer, 0 to 31.
    int layer() const { return layer_; }
    /// Sets the physics layer.
    void set_layer(int layer);

    /// The object's own active switch.
    bool activeSelf() const { return activeSelf_; }
    /// Whether the object and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off, running the life-cycle hooks of its subtree.
    void SetActive(bool value);

    /// Adds a component constructed from the arguments; in a loaded scene an active object runs its
    /// Awake and OnEnable before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    /// Adds a component by its registered class name; null (and a logged error) when unknown.
    Component* AddComponent(std::string_view className);
    /// Swaps the plain transform for a derived kind (a RectTransform) keeping its pose; the one already
    /// there when it is of that kind. References to the old transform read as null afterwards.
    template <typename T>
    T& UseTransform();
    /// The components in the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Changes whenever a component is added or removed, so lookups over the components can be cached.
    std::uint64_t componentsStamp() const { return componentAdds_ << 32 | components_.size(); }
    /// Grows whenever this object's hierarchy changes which objects it holds or in what order, which of them
    /// are active, or which components they hold, so walks over the hierarchy can be cached.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    /// Grows whenever this object or one of its ancestors changes its parent or its components (not when
    /// anything turns active or inactive), so what an object's ancestors hold can be cached.
    std::uint64_t lineageVersion() const { return lineageVersion_; }

    /// First component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const;
    /// Every component of type T on this object.
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// First component of type T on this object or a descendant, depth first; inactive objects only
    /// when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and its descendants, in hierarchy order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First component of type T on this object or an ancestor, nearest first.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// Every component of type T on this object and its ancestors, nearest first.
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Delivers a message to every component of this object; no receiver is required.
    void SendMessage(std::string_view message, const std::any& argument = {}) const;
    /// Delivers a message to this object and every active descendant.
    void BroadcastMessage(std::string_view message, const std::any& argument = {}) const;
    /// Delivers a message to this object and every ancestor.
    void SendMessageUpwards(std::string_view message, const std::any& argument = {}) const;

    /// Finds an active object in the loaded scenes by name or by a "/" path starting at any object
    /// (at a root object when the path begins with "/").
    static GameObject* Find(std::string_view nameOrPath);
    /// First active object with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Every component of type T in the loaded scenes, in hierarchy order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    /// Copies this object, its components and its subtree into a new detached object. References
    /// between objects of the subtree are pointed at their copies.
    std::unique_ptr<GameObject> CloneDetached() const;

    // Used by the engine and the scene manager.
    /// Calls visit on this object and every descendant, depth first, parents before children.
    template <typename F>
    void VisitHierarchy(F&& visit, bool includeInactive = true);
    /// Brings every component of the subtree in line with its active and enabled state.
    void RefreshLifecycle();
    /// Moves the object (a root) into a scene's root list, taking ownership.
    static GameObject& AttachToScene(std::unique_ptr<GameObject> object, Scene& scene);
    /// Moves the object under a parent, taking ownership.
    static GameObject& AttachToParent(std::unique_ptr<GameObject> object, GameObject& parent);
    /// Attaches a component made elsewhere (a copy), running its life cycle as AddComponent does.
    void AdoptComponent(std::unique_ptr<Component> component) { AttachComponent(std::move(component)); }
    /// Puts a transform of a derived kind in place of the current one, taking the current pose.
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    /// Removes the object from its parent or scene and hands over ownership.
    std::unique_ptr<GameObject> Detach();

private:
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    friend class Engine;

    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshComponent(Component& component);
    void UpdateActiveInHierarchy();
    // This object's hierarchy and every enclosing one changed.
    void NoteHierarchyChange();
    // Moves the lineage version of this object and of everything below it.
    void NoteLineageChange();
    void SetSceneRecursive(Scene* scene);
    bool lifecycleLive() const;
    std::vector<std::unique_ptr<GameObject>>& siblings() const;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    template <typename T>
    static std::unique_ptr<Component> CloneAs(const Component& source);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentAdds_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t lineageVersion_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool isStatic_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

// ---- template definitions ----

template <typename T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        return nullptr;
    }
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    component->cloner_ = &GameObject::CloneAs<T>;
    // Known here, where the class is: the frame loop then walks the behaviour only in the hooks it overrides.
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour&>(result).hooks_ = OverriddenHooks<T>();
    AttachComponent(std::move(component));
    return result;
}

template <typename T>
T& GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>, "a transform kind derives from Transform");
    if (auto* existing = dynamic_cast<T*>(transform_)) return *existing;
    auto made = std::make_unique<T>();
    T& result = *made;
    made->cloner_ = &GameObject::CloneAs<T>;
    ReplaceTransform(std::move(made));
    return result;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// An inactive object finds nothing unless asked to include inactive ones; the ancestors of an active
// object are all active.
template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (const GameObject* o = this; o; o = o->parent_)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <typename F>
void GameObject::VisitHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitHierarchy(visit, includeInactive);
}

// Component's lookups forward to its object.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace kvl

#include "engine/scene/Scene.h"

namespace kvl {

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : Scene::SearchableScenes()) {
        for (auto& root : scene->roots()) {
            std::vector<T*> found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

}  // namespace kvl
