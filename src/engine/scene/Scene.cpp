#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

std::vector<Ref<GameObject>> Snapshot(std::span<const std::unique_ptr<GameObject>> roots) {
    std::vector<Ref<GameObject>> out;
    out.reserve(roots.size());
    for (auto& root : roots) out.emplace_back(root.get());
    return out;
}

}  // namespace

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

// Whatever is still here (objects made by destruction hooks) goes without hooks; its references read null.
Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots().size());
    for (auto& root : roots()) out.push_back(root.get());
    return out;
}

std::unique_ptr<GameObject> Scene::TakeRoot(const GameObject& root) {
    std::unique_ptr<GameObject> owned;
    if (gone_ < roots_.size() && roots_[gone_].get() == &root) {
        owned = std::move(roots_[gone_++]);
        // Dropped once they are half the list: each slot is moved at most once per slot emptied before it,
        // so a teardown of n roots costs n, not n squared.
        if (gone_ * 2 >= roots_.size()) CompactRoots();
        return owned;
    }
    auto it = std::find_if(roots_.begin() + static_cast<std::ptrdiff_t>(gone_), roots_.end(),
                           [&](const auto& p) { return p.get() == &root; });
    if (it == roots_.end()) return nullptr;
    owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

std::vector<std::unique_ptr<GameObject>>& Scene::CompactRoots() {
    roots_.erase(roots_.begin(), roots_.begin() + static_cast<std::ptrdiff_t>(gone_));
    gone_ = 0;
    return roots_;
}

void Scene::GoLive() {
    live_ = true;
    // Awake and OnEnable may create, move or destroy objects: walk a snapshot and skip what went away.
    for (auto& root : Snapshot(roots()))
        if (GameObject* object = root.get(); object && object->scene() == this) object->RefreshLifecycle();
    if (Engine::HasCurrent()) Engine::Current().NotifySceneWoken(*this);
}

void Scene::DestroyAllObjects() {
    Engine& engine = Engine::Current();
    // OnDestroy may create objects in this scene; they go too, within a bounded number of passes.
    for (int pass = 0; pass < 16 && rootCount() > 0; ++pass)
        for (auto& root : Snapshot(roots()))
            if (GameObject* object = root.get(); object && object->scene() == this) engine.DestroyNow(*object);
}

std::vector<Scene*> Scene::SearchableScenes() {
    std::vector<Scene*> out;
    if (!Engine::HasCurrent()) return out;
    Engine& engine = Engine::Current();
    for (auto& scene : engine.scenes())
        if (scene->isLoaded()) out.push_back(scene.get());
    out.push_back(&engine.dontDestroyOnLoadScene());
    return out;
}

}  // namespace kvl
