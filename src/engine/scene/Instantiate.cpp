/*
 * Copies an object in a fixed order: clone it detached, set its pose, then hand it to a parent or
 * to the active scene. The overloads differ in where the pose comes from, and the shorter ones
 * forward to the one that takes a position, a rotation and a parent. Ownership stays in a
 * unique_ptr until Attach, so a copy that fails earlier is destroyed without having joined a
 * scene.
 */
#include "engine/scene/Instantiate.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace kvl {

namespace {

std::unique_ptr<GameObject> Copy(const GameObject& original) {
    std::unique_ptr<GameObject> copy = original.CloneDetached();
    // The suffix adds up: a copy of "Crate(Clone)" is named "Crate(Clone)(Clone)".
    copy->set_name(original.name() + "(Clone)");
    return copy;
}

// The pose is set while the copy is still detached, so that its Awake already sees where it is.
void PlaceAtWorldPose(Transform& transform, Transform* parent, Vector3 position, Quaternion rotation) {
    if (!parent) {
        transform.set_localPosition(position);
        transform.set_localRotation(rotation);
        return;
    }
    // Converts the world pose to the parent's space. With the parent and the wanted rotation both
    // turned 90 degrees about y, the local rotation comes out as no turn.
    transform.set_localPosition(parent->InverseTransformPoint(position));
    transform.set_localRotation(Quaternion::Inverse(parent->rotation()) * rotation);
}

GameObject& Attach(std::unique_ptr<GameObject> copy, Transform* parent) {
    if (parent) return GameObject::AttachToParent(std::move(copy), parent->gameObject());
    return GameObject::AttachToScene(std::move(copy), Engine::Current().activeScene());
}

}  // namespace

GameObject& Instantiate(const GameObject& original) {
    const Transform& source = original.transform();
    // Position and rotation are the world ones, but the scale stays the original's local scale,
    // because PlaceAtWorldPose does not touch it.
    return Instantiate(original, source.position(), source.rotation(), nullptr);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    std::unique_ptr<GameObject> copy = Copy(original);
    const Transform& source = original.transform();
    if (instantiateInWorldSpace) {
        Transform& transform = copy->transform();
        PlaceAtWorldPose(transform, parent, source.position(), source.rotation());
        Vector3 worldScale = source.lossyScale();
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        // Dividing by the parent's scale keeps the world size: a world scale of 6 under a parent
        // of 2 gives a local 3. A zero parent axis has no such answer, so the world value is kept
        // rather than dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.set_localScale(Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                         safeDiv(worldScale.z, parentScale.z)));
    }
    // Otherwise the copy keeps the original's local pose, now relative to the new parent.
    return Attach(std::move(copy), parent);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) {
    return Instantiate(original, position, rotation, nullptr);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    std::unique_ptr<GameObject> copy = Copy(original);
    PlaceAtWorldPose(copy->transform(), parent, position, rotation);
    return Attach(std::move(copy), parent);
}

}  // namespace kvl
