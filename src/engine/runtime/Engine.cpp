#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/FixedSteps.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kvl {

namespace {
Engine* current = nullptr;
bool inLastFixedStep = false;  // set only while a fixed step runs
// The module list as a phase found it, kept for its capacity (one engine at a time, so one list); a phase run
// from inside another takes a list of its own. The count of additions and removals tells a phase whether a
// module it is about to call may have left meanwhile.
std::vector<EngineModule*> phaseModules;
int phasesRunning = 0;
std::uint64_t moduleChanges = 0;
}  // namespace

std::int64_t CurrentFixedStep() { return current ? current->fixedStepCount_ : 0; }

Engine::Engine(EngineSettings settings) : settings_(settings), frameLength_(1.0f / settings.frameRate) {
    if (current) throw std::logic_error("only one engine may exist at a time");
    current = this;
    Time::state_ = Time::State{};
    Random::InitState(settings.seed);
    standardModules_ = EngineModuleRegistry::CreateAll();
    for (auto& m : standardModules_) AddModule(*m);
    dontDestroyScene_ = std::make_unique<Scene>("DontDestroyOnLoad", nextSceneHandle_++);
    dontDestroyScene_->GoLive();
    SceneManager::OnEngineStarted();
}

Engine::~Engine() {
    // Objects are destroyed with their hooks, as when the application quits, newest scenes first.
    while (!scenes_.empty()) RemoveScene(*scenes_.back());
    dontDestroyScene_->DestroyAllObjects();
    ProcessDestroys();
    // Components leave their modules as they are destroyed, so the modules go after every object.
    modules_.clear();
    standardModules_.clear();
    SceneManager::OnEngineStopped();
    EngineStatics::ResetAll();
    Resources::UnloadAll();
    routines_.Clear();
    // Whatever is still listed outlives this engine (objects freed elsewhere): it must not leave lists
    // that are gone.
    for (HookList& list : hookLists_)
        for (HookEntry& e : list.entries)
            if (e.behaviour) {
                e.behaviour->dispatchSeq_ = 0;
                e.behaviour->hookSlots_.fill(Behaviour::kNoSlot);
            }
    for (Joining& j : pendingListed_)
        if (j.behaviour) {
            j.behaviour->dispatchSeq_ = 0;
            j.behaviour->pendingSlot_ = Behaviour::kNoSlot;
        }
    for (HookList& list : hookLists_) list.entries.clear();
    pendingListed_.clear();
    pendingStart_.clear();
    dontDestroyScene_.reset();
    current = nullptr;
}

void Engine::LogCurrentException(const Object* context) {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogExceptionText("unknown exception", context);
    }
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

bool FixedSteps::InLastOfFrame() { return inLastFixedStep; }

void Engine::set_frameRate(float framesPerSecond) {
    if (framesPerSecond > 0) frameLength_ = 1.0f / framesPerSecond;
}

// ---- per-frame lists ----

namespace {
constexpr std::size_t Index(BehaviourHook hook) { return static_cast<std::size_t>(hook); }
constexpr BehaviourHook kHooks[] = {BehaviourHook::FixedUpdate, BehaviourHook::Update, BehaviourHook::LateUpdate,
                                    BehaviourHook::OnApplicationPause};
}  // namespace

void Engine::Register(Behaviour& behaviour) {
    if (behaviour.dispatchSeq_ != 0) Unregister(behaviour);
    behaviour.dispatchSeq_ = nextSeq_++;
    const int order = behaviour.ExecutionOrder();
    if (behaviour.hooks_ != 0) {
        behaviour.pendingSlot_ = static_cast<std::uint32_t>(pendingListed_.size());
        pendingListed_.push_back({&behaviour, order});
    }
    if (!behaviour.started_) pendingStart_.push_back({&behaviour, behaviour.liveness(), order, behaviour.dispatchSeq_});
}

void Engine::Unregister(Behaviour& behaviour) {
    behaviour.dispatchSeq_ = 0;
    if (behaviour.pendingSlot_ != Behaviour::kNoSlot) {
        pendingListed_[behaviour.pendingSlot_].behaviour = nullptr;
        behaviour.pendingSlot_ = Behaviour::kNoSlot;
    }
    for (BehaviourHook hook : kHooks) {
        std::uint32_t& slot = behaviour.hookSlots_[Index(hook)];
        if (slot == Behaviour::kNoSlot) continue;
        HookList& list = hookLists_[Index(hook)];
        list.entries[slot] = {nullptr, list.entries[slot].order, false};
        ++list.dead;
        slot = Behaviour::kNoSlot;
    }
}

bool Engine::StillWaiting(const Starting& s) { return s.liveness->alive && s.behaviour->dispatchSeq_ == s.seq; }

void Engine::MergePending() {
    // A walk reads its list in place: the lists change shape only between walks.
    if (pendingListed_.empty() || walking_ > 0) return;
    joining_.clear();
    for (const Joining& j : pendingListed_)
        if (j.behaviour) {
            j.behaviour->pendingSlot_ = Behaviour::kNoSlot;
            joining_.push_back(j);
        }
    pendingListed_.clear();
    // Each joins after the listed ones of its order, in enabling order.
    auto byOrder = [](const Joining& a, const Joining& b) { return a.order < b.order; };
    if (!std::is_sorted(joining_.begin(), joining_.end(), byOrder))
        std::stable_sort(joining_.begin(), joining_.end(), byOrder);
    for (BehaviourHook hook : kHooks) MergeInto(hook, joining_);
}

void Engine::MergeInto(BehaviourHook hook, const std::vector<Joining>& joining) {
    HookList& list = hookLists_[Index(hook)];
    const BehaviourHookSet bit = HookBit(hook);
    auto join = [&](std::vector<HookEntry>& entries, const Joining& p) {
        p.behaviour->hookSlots_[Index(hook)] = static_cast<std::uint32_t>(entries.size());
        entries.push_back({p.behaviour, p.order, p.behaviour->started_});
    };
    auto first =
        std::find_if(joining.begin(), joining.end(), [&](const Joining& p) { return p.behaviour->hooks_ & bit; });
    if (first == joining.end()) return;
    // The usual case, everyone of one order: the newcomers go at the end.
    if (list.entries.empty() || first->order >= list.entries.back().order) {
        for (auto it = first; it != joining.end(); ++it)
            if (it->behaviour->hooks_ & bit) join(list.entries, *it);
        return;
    }
    std::vector<HookEntry> merged;
    merged.reserve(list.entries.size() - list.dead + static_cast<std::size_t>(joining.end() - first));
    auto next = first;
    for (const HookEntry& e : list.entries) {
        if (!e.behaviour) continue;
        for (; next != joining.end() && next->order < e.order; ++next)
            if (next->behaviour->hooks_ & bit) join(merged, *next);
        e.behaviour->hookSlots_[Index(hook)] = static_cast<std::uint32_t>(merged.size());
        merged.push_back(e);
    }
    for (; next != joining.end(); ++next)
        if (next->behaviour->hooks_ & bit) join(merged, *next);
    list.entries = std::move(merged);
    list.dead = 0;
}

void Engine::DropDead(BehaviourHook hook) {
    HookList& list = hookLists_[Index(hook)];
    // Entries of behaviours that went away are dropped once they are half the list, so that churn neither
    // grows it nor costs a pass each walk.
    if (walking_ > 0 || list.entries.size() <= 64 || list.dead * 2 <= list.entries.size()) return;
    std::erase_if(list.entries, [](const HookEntry& e) { return e.behaviour == nullptr; });
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        list.entries[i].behaviour->hookSlots_[Index(hook)] = static_cast<std::uint32_t>(i);
    list.dead = 0;
}

void Engine::MarkStarted(Behaviour& behaviour) {
    behaviour.started_ = true;
    // Enabled after a Start pass and listed since, it has waited in the lists for this one.
    for (BehaviourHook hook : kHooks)
        if (std::uint32_t slot = behaviour.hookSlots_[Index(hook)]; slot != Behaviour::kNoSlot)
            hookLists_[Index(hook)].entries[slot].started = true;
}

void Engine::RunStarts() {
    // Start may enable further behaviours; they start in the same pass.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        auto byOrder = [](const Starting& a, const Starting& b) { return a.order < b.order; };
        if (!std::is_sorted(batch.begin(), batch.end(), byOrder)) std::stable_sort(batch.begin(), batch.end(), byOrder);
        for (Starting& p : batch) {
            // A behaviour disabled before its first frame starts when it is next enabled.
            if (!StillWaiting(p) || p.behaviour->started_) continue;
            Behaviour* b = p.behaviour;
            MarkStarted(*b);
            Guard(b, [b] { b->Start(); });
        }
    }
    MergePending();
}

template <void (Behaviour::*Hook)()>
void Engine::WalkHook(BehaviourHook hook) {
    MergePending();
    HookList& list = hookLists_[Index(hook)];
    // Entries are read in place: a hook may clear entries (its behaviour or others leaving), never move them.
    ++walking_;
    const std::size_t count = list.entries.size();
    std::size_t i = 0;
    Behaviour* current = nullptr;
    // Each call is guarded as by Guard; the handler sits outside the loop so the loop is only the calls.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                const HookEntry& e = list.entries[i];
                if (!e.started) continue;
                current = e.behaviour;
                (current->*Hook)();
            }
        } catch (...) {
            LogCurrentException(current);
            ++i;
        }
    }
    --walking_;
    DropDead(hook);
}

// ---- the frame ----

void Engine::RunFrame() {
    Time::State& t = Time::state_;
    float unscaled = std::min(frameLength_, t.maximumDeltaTime);
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.unscaledTime += unscaled;
    t.time += t.deltaTime;
    ForEachModule(EngineModule::kUnheardBeginFrame, [&](EngineModule& m) { m.BeginFrame(unscaled); });

    RunStarts();

    fixedAccumulator_ += t.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.inFixedStep = true;
        inLastFixedStep = fixedAccumulator_ + 1e-7 < t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        WalkHook<&Behaviour::FixedUpdate>(BehaviourHook::FixedUpdate);
        ForEachModule(EngineModule::kUnheardFixedStep, [&](EngineModule& m) { m.FixedStep(t.fixedDeltaTime); });
        ++fixedStepCount_;
        routines_.Resume(RoutinePhase::FixedUpdate);
        t.inFixedStep = false;
        inLastFixedStep = false;
        RunStarts();
    }

    ForEachModule(EngineModule::kUnheardBeforeUpdate, [](EngineModule& m) { m.BeforeUpdate(); });
    WalkHook<&Behaviour::Update>(BehaviourHook::Update);
    routines_.Resume(RoutinePhase::Update);
    ForEachModule(EngineModule::kUnheardAfterUpdate, [&](EngineModule& m) { m.AfterUpdate(t.deltaTime); });
    WalkHook<&Behaviour::LateUpdate>(BehaviourHook::LateUpdate);
    ForEachModule(EngineModule::kUnheardAfterLateUpdate, [&](EngineModule& m) { m.AfterLateUpdate(t.deltaTime); });
    routines_.Resume(RoutinePhase::EndOfFrame);
    ForEachModule(EngineModule::kUnheardEndOfFrame, [](EngineModule& m) { m.EndOfFrame(); });
    ProcessDestroys();
    SceneManager::ProcessEndOfFrame();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void Engine::RunFor(float seconds) {
    double end = Time::state_.unscaledTime + seconds - 1e-6;
    while (Time::state_.unscaledTime < end) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrame();
    }
    return condition();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    MergePending();
    // Every enabled behaviour hears it, started or not.
    HookList& list = hookLists_[Index(BehaviourHook::OnApplicationPause)];
    ++walking_;
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = list.entries[i].behaviour) Guard(b, [b, paused] { b->OnApplicationPause(paused); });
    }
    --walking_;
    DropDead(BehaviourHook::OnApplicationPause);
}

template <typename F>
void Engine::ForEachModule(std::uint8_t phase, F&& step) {
    // A step may add or remove modules; this frame's phase runs over the list as it stood, skipping those that
    // left and those that leave the phase to the base. Only once the list has changed is each module looked for
    // in it.
    std::vector<EngineModule*> nested;
    std::vector<EngineModule*>& listed = phasesRunning == 0 ? phaseModules : nested;
    listed.assign(modules_.begin(), modules_.end());
    const std::uint64_t changes = moduleChanges;
    ++phasesRunning;
    for (EngineModule* m : listed)
        if (moduleChanges == changes || std::find(modules_.begin(), modules_.end(), m) != modules_.end())
            if (!(m->unheardPhases() & phase)) Guard(nullptr, [&] { step(*m); });
    --phasesRunning;
}

void Engine::AddModule(EngineModule& module) {
    if (std::find(modules_.begin(), modules_.end(), &module) != modules_.end()) return;
    auto at = std::upper_bound(modules_.begin(), modules_.end(), module.Priority(),
                               [](int priority, const EngineModule* m) { return priority < m->Priority(); });
    modules_.insert(at, &module);
    ++moduleChanges;
}

void Engine::NotifySceneWoken(Scene& scene) {
    ForEachModule(0, [&](EngineModule& m) { m.SceneWoken(scene); });
}

void Engine::RemoveModule(EngineModule& module) {
    std::erase(modules_, &module);
    ++moduleChanges;
}

// ---- scenes ----

Scene& Engine::AddScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++));
    Scene& scene = *scenes_.back();
    if (!activeScene_) activeScene_ = &scene;
    return scene;
}

void Engine::RemoveScene(Scene& scene) {
    scene.DestroyAllObjects();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> removed = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == removed.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// ---- destruction ----

void Engine::QueueDestroy(Object& object, float delay) {
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("A transform can't be destroyed; destroy its object instead", c);
            return;
        }
        if (delay <= 0) c->pendingDestroy_ = true;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object); go && delay <= 0) go->pendingDestroy_ = true;
    pendingDestroy_.push_back({&object, object.liveness(), Time::state_.time + std::max(delay, 0.0f)});
}

void Engine::ProcessDestroys() {
    // Destruction hooks may queue more destruction; it happens in the same pass.
    for (int pass = 0; pass < 100 && !pendingDestroy_.empty(); ++pass) {
        std::vector<PendingDestroy> due, later;
        for (auto& p : pendingDestroy_) (p.dueTime <= Time::state_.time + 1e-9 ? due : later).push_back(p);
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (p.liveness->alive) DestroyNow(*p.object);
    }
}

void Engine::DestroyNow(Object& object) {
    if (!object.alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) return DestroyGameObject(*go);
    if (auto* c = dynamic_cast<Component*>(&object)) return DestroyComponent(*c);
}

void Engine::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    GameObject& owner = component.gameObject();
    component.pendingDestroy_ = true;
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        if (auto* b = dynamic_cast<Behaviour*>(&component)) Unregister(*b);
        Guard(&component, [&] { component.OnDisable(); });
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component)) routines_.StopAll(*b);
    if (component.awoken_ && !component.destroyCalled_) {
        component.destroyCalled_ = true;
        Guard(&component, [&] { component.OnDestroy(); });
    }
    if (!component.alive()) return;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> removed = std::move(*it);
    list.erase(it);
    owner.NoteHierarchyChange();
    owner.NoteLineageChange();
    removed->MarkDead();
}

void Engine::DestroyGameObject(GameObject& object) {
    if (object.destroyed_) return;
    Ref<GameObject> self(&object);
    // Disable the whole subtree first (OnDisable, routines stop), then OnDestroy, children before parents.
    object.destroyed_ = true;
    object.VisitHierarchy([](GameObject& o) { o.destroyed_ = true; });
    object.RefreshLifecycle();
    if (!self) return;
    std::vector<Ref<Component>> order;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (auto& child : o.children_) collect(*child);
        for (auto& c : o.components_) order.emplace_back(c.get());
    };
    collect(object);
    for (auto& ref : order) {
        Component* c = ref.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.StopAll(*b);
        if (!c->awoken_ || c->destroyCalled_) continue;
        c->destroyCalled_ = true;
        Guard(c, [c] { c->OnDestroy(); });
    }
    if (!self) return;
    object.VisitHierarchy([](GameObject& o) {
        for (auto& c : o.components_) c->MarkDead();
        o.MarkDead();
    });
    std::unique_ptr<GameObject> owned = object.Detach();
    // Detached objects (templates) are owned elsewhere; their owner frees them.
    owned.reset();
}

// ---- free functions ----

void Destroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    Engine::Current().QueueDestroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    Engine::Current().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    Scene& keep = Engine::Current().dontDestroyOnLoadScene();
    if (root.scene() == &keep) return;
    if (root.scene() == nullptr) {
        Debug::LogError("DontDestroyOnLoad only works for objects in a scene", &object);
        return;
    }
    std::unique_ptr<GameObject> owned = root.Detach();
    if (owned) GameObject::AttachToScene(std::move(owned), keep);
}

}  // namespace kvl
