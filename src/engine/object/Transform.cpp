/*
 * Works out world poses from local position, rotation and scale, and moves objects within the
 * hierarchy. The world matrix, its inverse, the world rotation and the pose version are kept in
 * world_ and recomputed on reading when their stale flag is set, parents first. World setters
 * convert the value into the parent's space, store it locally and finish with NotePoseChange.
 * SetParent and SetSiblingIndex work on the owning pointers of the game objects, so an object
 * changes place by changing owner or slot.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/Parenting.h"
#include "engine/scene/Scene.h"

namespace kvl {

namespace {
std::uint64_t parentings = 0;  // only ever compared for a change
}  // namespace

std::uint64_t Parenting::Version() { return parentings; }

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

// Sets every stale flag here and below. A child that already has all of them is skipped with its
// subtree: bringing any world value of a descendant up to date also clears a flag on each
// transform above it, so nothing under a fully stale child can be fresh.
void Transform::MarkWorldStale() {
    world_.stale = kAllStale;
    if (!attached()) return;
    for (const auto& child : gameObject().children()) {
        Transform& t = child->transform();
        if (t.world_.stale != kAllStale) t.MarkWorldStale();
    }
}

const Matrix4x4& Transform::WorldMatrix() const {
    if (world_.stale & kMatrix) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent is brought up to date first: a kept value never stands on a stale one.
        if (const Transform* p = parent())
            world_.localToWorld = p->WorldMatrix() * local;
        else
            world_.localToWorld = local;
        world_.stale &= ~kMatrix;
    }
    return world_.localToWorld;
}

// The inverse has its own flag, so it is computed only when somebody asks for it. Going through
// WorldMatrix refreshes the forward matrix first.
const Matrix4x4& Transform::InverseWorldMatrix() const {
    if (world_.stale & kInverse) {
        world_.worldToLocal = WorldMatrix().inverse();
        world_.stale &= ~kInverse;
    }
    return world_.worldToLocal;
}

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

Matrix4x4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

// Needs only the parent's matrix, never this transform's own. Under an unrotated parent at (10, 0,
// 0) with scale 2, a local position of (1, 0, 0) reads as (12, 0, 0), and set_position turns (12,
// 0, 0) back into (1, 0, 0).
Vector3 Transform::position() const {
    if (Transform* p = parent()) return p->WorldMatrix().MultiplyPoint3x4(localPosition_);
    return localPosition_;
}

void Transform::set_position(Vector3 value) {
    if (Transform* p = parent())
        localPosition_ = p->InverseWorldMatrix().MultiplyPoint3x4(value);
    else
        localPosition_ = value;
    NotePoseChange();
}

Quaternion Transform::rotation() const {
    if (world_.stale & kRotation) {
        if (Transform* p = parent())
            world_.rotation = p->rotation() * localRotation_;
        else
            world_.rotation = localRotation_;
        world_.stale &= ~kRotation;
    }
    return world_.rotation;
}

void Transform::set_rotation(Quaternion value) {
    // The world rotation is parent times local, so the parent's inverse goes on the left. With the
    // parent turned 90 degrees about Y, a requested 120 degrees about Y is stored as 30.
    if (Transform* p = parent())
        localRotation_ = (Quaternion::Inverse(p->rotation()) * value).normalized();
    else
        localRotation_ = value.normalized();
    NotePoseChange();
}

std::uint64_t Transform::poseVersion() const {
    if (world_.stale & kVersion) {
        const Transform* p = parent();
        // Adds up the local counters along the chain, so a change in an ancestor shows here too: a
        // local count of 3 under a parent reading 5 gives 8.
        world_.poseVersion = localPoseVersion_ + (p ? p->poseVersion() : 0);
        world_.stale &= ~kVersion;
    }
    return world_.poseVersion;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies scales axis by axis and ignores the rotations between levels, so it is exact only
    // while those rotations keep the axes aligned. Local (1, 2, 1) under (2, 3, 1) gives (2, 6,
    // 1).
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    set_position(position);
    set_rotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 point) const { return WorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return InverseWorldMatrix().MultiplyPoint3x4(point); }

// Undoes the rotation alone, so the length is kept whatever the scale; InverseTransformVector
// applies the scale as well.
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const { return WorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const { return InverseWorldMatrix().MultiplyVector(vector); }

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(position() + translation);
    else
        set_position(position() + TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    // A turn multiplied on the right is about the object's own axes, on the left about the
    // world's. The axis and angle overload follows the same rule.
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * turn);
    else
        set_rotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_rotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point, then the object itself by the same turn, so it keeps the
    // same side towards the point. Half a turn about Y around the origin takes (1, 0, 0) to (-1,
    // 0, 0).
    set_position(point + turn * (position() - point));
    set_rotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation is left
    // as it is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    set_rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent()) return;
    // IsChildOf counts the transform itself, so this also refuses making an object its own parent.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("can't parent an object to its own child");
    // The world pose and the scene are read while the object still hangs in its old place; after
    // Detach the old parent chain can no longer supply them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = self.scene();
    if (!newParent && !scene) throw std::logic_error("an object outside any scene can't become a root");
    std::unique_ptr<GameObject> owned = self.Detach();
    if (!owned) throw std::logic_error("a detached object can't be re-parented");
    // Counted only once Detach has handed the object over, so a call that returned early or threw
    // leaves caches based on Parenting::Version valid.
    ++parentings;
    if (newParent)
        GameObject::AttachToParent(std::move(owned), newParent->gameObject());
    else
        GameObject::AttachToScene(std::move(owned), *scene);
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Scale is divided back per axis: a world scale of 6 under a parent scale of 2 becomes 3.
        // Where the parent's scale is 0 the world value is stored undivided.
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one;
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
    }
    // A new parent is a new chain: the world pose changed even where the local values did not.
    NotePoseChange();
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) throw std::out_of_range("child index out of range");
    return children[index]->transform();
}

// Walks down one name at a time, taking the first child that matches and not going back to try a
// later one of the same name. Empty parts are skipped, so "/a//b" means the same as "a/b", and an
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto& child : current->gameObject().children()) {
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    const auto& list = self.siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& list = self.siblings();
    int from = GetSiblingIndex();
    // The target is the index after the move: in A B C D, moving A to 2 first leaves B C D and
    // then gives B C A D. Out-of-range requests go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Taken out of the list before the erase, which would otherwise destroy the object along with
    // its slot.
    std::unique_ptr<GameObject> moving = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
    if (self.parent_) self.parent_->NoteHierarchyChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject().siblings().size()) - 1); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// Each SetParent call removes the first child from the list, so index 0 is the next one until none
// remain. Children keep their world pose and become roots of their scene; for children outside any
// scene SetParent throws.
void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0).SetParent(nullptr, true);
}

}  // namespace kvl
