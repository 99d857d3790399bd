#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace kvl {

// Copies of objects and templates. The copy is named "<original>(Clone)"; references between objects of
// the original's hierarchy point into the copy. It joins the live scene at once: an active copy has run
// Awake and OnEnable when Instantiate returns, and runs Start before its first update.

/// A copy at the root of the active scene, with the original's world position and rotation.
GameObject& Instantiate(const GameObject& original);
/// A copy under parent (the active scene's root when null), placed relative to the parent as the original
/// is to its own, or at the original's world pose when instantiateInWorldSpace.
GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
/// A copy at the root of the active scene at a world position and rotation.
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation);
/// A copy under parent (the active scene's root when null) at a world position and rotation.
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent);

/// Copies a component's object as the overloads above do and returns the copy's matching component.
template <typename T, typename... Args>
requires std::derived_from<T, Component> T& Instantiate(const T& originalComponent, Args&&... args) {
    const GameObject& original = originalComponent.gameObject();
    std::vector<T*> candidates = original.GetComponents<T>();
    std::size_t index = 0;
    while (index < candidates.size() && candidates[index] != &originalComponent) ++index;
    GameObject& copy = Instantiate(original, std::forward<Args>(args)...);
    std::vector<T*> copies = copy.GetComponents<T>();
    if (index >= copies.size()) throw std::logic_error("the component's class can't be copied");
    return *copies[index];
}

}  // namespace kvl
