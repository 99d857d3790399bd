/*
 * Builds and maintains the object tree, in which an object owns its children and components by
 * unique_ptr and its transform is component 0. Attaching and activating first update links, scene
 * pointers, version counters and active flags; then RefreshLifecycle walks the subtree and
 * RefreshComponent runs the hooks that each component's state calls for. Hooks can change the
 * tree, so walks that call them use snapshots of Refs. Cloning builds a tree with no scene, which
 * runs no hooks until it is attached to a loaded one.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/Behaviour.h"
#include "engine/object/CloneContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace kvl {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->transform_ = transform.get();
    transform->cloner_ = &GameObject::CloneAs<Transform>;
    transform_ = transform.get();
    // The transform must stay at index 0: ReplaceTransform overwrites the front entry and
    // CloneTree starts copying ordinary components at index 1.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition; each reads as dead from here on.
    children_.clear();
    // All are marked before the first is popped, so a component's destructor can't find a sibling
    // that still counts as alive.
    for (auto& c : components_) c->MarkDead();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    if (parent) return AttachToParent(std::move(object), parent->gameObject());
    return AttachToScene(std::move(object), Engine::Current().activeScene());
}

GameObject& GameObject::AddChild(std::string name) {
    return AttachToParent(std::make_unique<GameObject>(std::move(name)), *this);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be between 0 and 31, not " + std::to_string(layer), this);
        return;
    }
    layer_ = layer;
}

// A detached object has no scene, so it can be built and given components without any hook
// running.
bool GameObject::lifecycleLive() const { return scene_ && scene_->isLoaded(); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Flags for the whole subtree are settled before the first hook runs, so a hook never sees a
    // half-updated hierarchy.
    UpdateActiveInHierarchy();
    RefreshLifecycle();
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's stored flag, so parents must be updated before children. With the parent
    // inactive, a child whose activeSelf_ is true still gets false here.
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active != activeInHierarchy_) NoteHierarchyChange();
    activeInHierarchy_ = active;
    for (auto& child : children_) child->UpdateActiveInHierarchy();
}

void GameObject::NoteHierarchyChange() {
    // Goes up the tree, because a change here alters what each ancestor's subtree contains;
    // NoteLineageChange goes down, because it alters what descendants have above them.
    for (GameObject* o = this; o; o = o->parent_) ++o->hierarchyVersion_;
}

void GameObject::NoteLineageChange() {
    ++lineageVersion_;
    for (auto& child : children_) child->NoteLineageChange();
}

// Compares the state the component should be in with the hooks already run and calls only those
// still due, so repeated calls are harmless. Deactivating an enabled component runs OnDisable;
// reactivating it runs OnEnable again but not Awake, since awoken_ stays set.
void GameObject::RefreshComponent(Component& component) {
    bool live = lifecycleLive() && activeInHierarchy_ && !destroyed_;
    if (live && !component.awoken_) {
        // Set before the call, so that an Awake which leads back here doesn't run a second time.
        // enableCalled_ below follows the same rule.
        component.awoken_ = true;
        Engine::Guard(&component, [&] { component.Awake(); });
    }
    // A hook above may have changed the state; judge again.
    live = lifecycleLive() && activeInHierarchy_ && !destroyed_ && component.alive();
    // A component waiting to be destroyed counts as disabled, so it gets its OnDisable and can't
    // be enabled again.
    bool wantEnabled = live && component.isEnabled() && !component.pendingDestroy_;
    auto* behaviour = component.isBehaviour_ ? static_cast<Behaviour*>(&component) : nullptr;
    if (wantEnabled && !component.enableCalled_) {
        component.enableCalled_ = true;
        if (behaviour) Engine::Current().Register(*behaviour);
        Engine::Guard(&component, [&] { component.OnEnable(); });
    } else if (!wantEnabled && component.enableCalled_) {
        component.enableCalled_ = false;
        if (behaviour) Engine::Current().Unregister(*behaviour);
        Engine::Guard(&component, [&] { component.OnDisable(); });
    }
    // Routines belong to the active object, not to the enabled switch: only deactivation stops them.
    if (behaviour && component.awoken_ && !(lifecycleLive() && activeInHierarchy_) && Engine::HasCurrent())
        Engine::Current().routines().StopAll(*behaviour);
}

void GameObject::RefreshLifecycle() {
    // Hooks may add, remove or destroy objects and components: walk snapshots, checking each is alive.
    Ref<GameObject> self(this);
    std::vector<Ref<Component>> components;
    components.reserve(components_.size());
    for (auto& c : components_) components.emplace_back(c.get());
    for (auto& c : components) {
        if (!self) return;
        if (Component* component = c.get()) RefreshComponent(*component);
    }
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (auto& child : children_) children.emplace_back(child.get());
    // A hook may have moved the child to another parent. It is skipped then, as attaching it there
    // has already refreshed it.
    for (auto& child : children)
        if (GameObject* o = child.get(); o && o->parent_ == this) o->RefreshLifecycle();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Both pointers are set before RefreshComponent, because Awake and OnEnable may run inside
    // this call and use them.
    component->gameObject_ = this;
    component->transform_ = transform_;
    Component& added = *component;
    components_.push_back(std::move(component));
    ++componentAdds_;
    NoteHierarchyChange();
    NoteLineageChange();
    RefreshComponent(added);
}

// Swaps in another kind of transform while keeping the current local pose; whatever pose the new
// one came with is overwritten.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    transform->set_localPosition(transform_->localPosition());
    transform->set_localRotation(transform_->localRotation());
    transform->set_localScale(transform_->localScale());
    transform_->MarkDead();
    transform_ = transform.get();
    // This assignment destroys the old transform, so its pose must have been read and transform_
    // redirected by now.
    components_.front() = std::move(transform);
    for (auto& c : components_) c->transform_ = transform_;
    // The children's world values were worked out under the old transform.
    transform_->MarkWorldStale();
}

Component* GameObject::AddComponent(std::string_view className) {
    Component* added = ComponentRegistry::Add(*this, className);
    if (!added) Debug::LogError("Can't add component '" + std::string(className) + "': no such class", this);
    return added;
}

// Reaches components on inactive objects too, and ignores whether a handler took the message.
// Components added by a handler aren't in the snapshot and miss this message.
void GameObject::SendMessage(std::string_view message, const std::any& argument) const {
    std::vector<Ref<Component>> components;
    for (auto& c : components_) components.emplace_back(c.get());
    for (auto& c : components)
        if (Component* component = c.get())
            Engine::Guard(component, [&] { component->HandleMessage(message, argument); });
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& argument) const {
    // An inactive object ends the broadcast for its whole subtree, since nothing below it can be
    // active.
    if (!activeInHierarchy_) return;
    SendMessage(message, argument);
    // Taken after this object's own handlers ran, so children they added receive the message as
    // well.
    std::vector<Ref<GameObject>> children;
    for (auto& child : children_) children.emplace_back(child.get());
    for (auto& child : children)
        if (GameObject* o = child.get()) o->BroadcastMessage(message, argument);
}

void GameObject::SendMessageUpwards(std::string_view message, const std::any& argument) const {
    for (const GameObject* o = this; o; o = o->parent_) o->SendMessage(message, argument);
}

namespace {

GameObject* FindByPathFrom(GameObject& root, std::string_view path) {
    if (Transform* t = root.transform().Find(path)) return &t->gameObject();
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Only a leading "/" asks for a root; a path without it may start at any active object.
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    // For "/Level/Door/Handle" the slash is gone by now, first is "Level" and rest is
    // "Door/Handle". For plain "Door" no slash is found, so first is the whole text and rest is
    // empty.
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (Scene* scene : Scene::SearchableScenes()) {
        for (auto& root : scene->roots()) {
            GameObject* found = nullptr;
            root->VisitHierarchy(
                [&](GameObject& o) {
                    // The visit isn't cut short after a hit, so the found check keeps the first
                    // match from being replaced by later ones.
                    if (found || o.name() != first || (rooted && o.parent())) return;
                    GameObject* candidate = rest.empty() ? &o : FindByPathFrom(o, rest);
                    // Checked on the end of the path, because an active starting object can still
                    // have inactive descendants.
                    if (candidate && candidate->activeInHierarchy()) found = candidate;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : Scene::SearchableScenes())
        for (auto& root : scene->roots())
            root->VisitHierarchy(
                [&](GameObject& o) {
                    if (o.CompareTag(tag)) out.push_back(&o);
                },
                false);
    return out;
}

namespace {

// Copies one object, then its children recursively, recording each original and its copy in the
// shared context. The copies have no scene, so attaching components and children here runs no
// hooks.
std::unique_ptr<GameObject> CloneTree(const GameObject& source, CloneContext& context) {
    auto copy = std::make_unique<GameObject>(source.name());
    context.Add(const_cast<GameObject*>(&source), copy.get());
    copy->set_tag(source.tag());
    copy->set_isStatic(source.isStatic());
    copy->set_layer(source.layer());
    copy->SetActive(source.activeSelf());
    const auto& components = source.components();
    // The transform always exists; a derived kind (a rect) is copied whole, a plain one by its pose.
    const Transform& sourceTransform = source.transform();
    // typeid on the reference gives the runtime class, so this is true only for classes derived
    // from Transform.
    if (typeid(sourceTransform) != typeid(Transform))
        if (std::unique_ptr<Component> kind = sourceTransform.CloneForCopy())
            copy->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(kind.release())));
    Transform& t = copy->transform();
    // Needed for a derived kind too: ReplaceTransform has just given it the default pose of the
    // fresh copy.
    t.set_localPosition(source.transform().localPosition());
    t.set_localRotation(source.transform().localRotation());
    t.set_localScale(source.transform().localScale());
    context.Add(&source.transform(), &t);
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& c = *components[i];
        std::unique_ptr<Component> clone = c.CloneForCopy();
        // One component that can't be copied doesn't fail the clone; it is logged and left out,
        // and references to it find no copy in the context.
        if (!clone) {
            Debug::LogError("Component of '" + source.name() + "' can't be copied; the copy lacks it");
            continue;
        }
        context.Add(const_cast<Component*>(&c), clone.get());
        copy->AdoptComponent(std::move(clone));
    }
    for (auto& child : source.children()) GameObject::AttachToParent(CloneTree(*child, context), *copy);
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> GameObject::CloneDetached() const {
    CloneContext context;
    auto copy = CloneTree(*this, context);
    // Must wait for the whole tree: a component on the root may refer to a child that is copied
    // after it, and only now does the context know that child's copy.
    context.Finish();
    return copy;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    if (parent_) return parent_->children_;
    // Callers need an object with a parent or a scene; there is no list to return otherwise.
    if (!scene_) throw std::logic_error("a detached object has no siblings");
    return scene_->CompactRoots();
}

// Hands ownership to the caller without running hooks. Taken from a parent, the object keeps its
// scene pointer and active flags until an attach recomputes them, so moving between two active
// parents in loaded scenes triggers neither OnDisable nor OnEnable.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_ && !scene_) return nullptr;
    if (!parent_) return scene_->TakeRoot(*this);
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    // Ownership is moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Has to come before parent_ is cleared, as the old ancestors are the ones whose contents
    // changed.
    parent_->NoteHierarchyChange();
    parent_ = nullptr;
    transform_->MarkWorldStale();
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

GameObject& GameObject::AttachToScene(std::unique_ptr<GameObject> object, Scene& scene) {
    GameObject& o = *object;
    o.parent_ = nullptr;
    o.transform_->MarkWorldStale();
    // The whole subtree needs its scene before RefreshLifecycle, which decides through it whether
    // hooks may run.
    o.SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(object));
    o.NoteLineageChange();
    o.UpdateActiveInHierarchy();
    o.RefreshLifecycle();
    return o;
}

GameObject& GameObject::AttachToParent(std::unique_ptr<GameObject> object, GameObject& parent) {
    GameObject& o = *object;
    o.parent_ = &parent;
    o.transform_->MarkWorldStale();
    o.SetSceneRecursive(parent.scene_);
    // The object joins the list before its hooks run, so they find it in place under its new
    // parent. The reference o stays valid because only the owning pointer moves.
    parent.children_.push_back(std::move(object));
    parent.NoteHierarchyChange();
    o.NoteLineageChange();
    o.UpdateActiveInHierarchy();
    o.RefreshLifecycle();
    return o;
}

}  // namespace kvl
