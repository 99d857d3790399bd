/*
 * Turns requests to load or unload scenes into queued entries, and carries them out together when
 * the engine calls ProcessEndOfFrame. A request resolves its name and appends a Pending to the
 * shared State; the end-of-frame pass takes the whole queue, runs ApplyLoad or ApplyUnload on the
 * entries that are due and puts the waiting asynchronous loads back. Scenes are followed by handle
 * rather than by pointer wherever user code may run in between, because builders, hooks and
 * handlers can remove a scene. The queue and settings are reset when an engine starts and again
 * when it stops.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl {

namespace {

constexpr int kDefaultAsyncLoadFrames = 10;
constexpr float kLoadedProgress = 0.9f;

// Linear search of the engine's scenes; null means the scene has been removed. A scene still being
// built is found too, since this doesn't look at isLoaded().
Scene* FindLoaded(int handle) {
    for (auto& scene : Engine::Current().scenes())
        if (scene->handle() == handle) return scene.get();
    return nullptr;
}

}  // namespace

// A load or unload waiting for the end of a frame.
struct SceneManager::Pending {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    // Set for loads; an unload leaves it empty.
    SceneRegistry::Builder builder;
    bool async = false;
    // End-of-frame passes counted so far for an asynchronous load; it stops growing at
    // asyncLoadFrames.
    int framesLoaded = 0;
    // The scene to unload, kept as a handle because that scene may be gone by the time the request
    // is applied.
    int sceneHandle = 0;
    // Shared with the caller of an asynchronous request; null for a plain LoadScene, so ApplyLoad
    // tests it before completing.
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneManager::State {
    std::vector<Pending> pending;  // in the order they were asked for
    int asyncLoadFrames = kDefaultAsyncLoadFrames;
};

Event<Scene&, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene&> SceneManager::sceneUnloaded;
Event<Scene*, Scene&> SceneManager::activeSceneChanged;

SceneManager::State& SceneManager::state() {
    static State s;
    return s;
}

// ---- requests ----

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::optional<SceneRegistry::Entry> entry = SceneRegistry::Find(name);
    // A name that Find refused (a builder and a description both) has been logged there.
    if (!entry) {
        if (!SceneRegistry::Contains(name))
            Debug::LogError("Scene '" + std::string(name) + "' can't be loaded: no scene of that name");
        return false;
    }
    Pending pending;
    pending.name = entry->name;
    pending.mode = mode;
    // The builder is fixed at the time of the request: registering another one under the name
    // before the frame ends doesn't change this load.
    pending.builder = std::move(entry->builder);
    state().pending.push_back(std::move(pending));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    std::optional<SceneRegistry::Entry> entry = SceneRegistry::Find(name);
    // A name that Find refused (a builder and a description both) has been logged there.
    if (!entry) {
        if (!SceneRegistry::Contains(name))
            Debug::LogError("Scene '" + std::string(name) + "' can't be loaded: no scene of that name");
        return nullptr;
    }
    Pending pending;
    pending.name = entry->name;
    pending.mode = mode;
    pending.builder = std::move(entry->builder);
    pending.async = true;
    pending.operation = std::make_shared<AsyncOperation>();
    // With 0 frames ProcessEndOfFrame never enters its counting branch, so the progress has to be
    // set here.
    if (state().asyncLoadFrames == 0) pending.operation->progress_ = kLoadedProgress;
    std::shared_ptr<AsyncOperation> operation = pending.operation;
    state().pending.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto& pending = state().pending;
    // Scenes already waiting to be unloaded count as gone. With A and B loaded and A queued,
    // remaining is 1 and a request for B is refused; with two scenes of the same name, a second
    // request picks the second one.
    auto queued = [&](const Scene& scene) {
        return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) {
            return p.kind == Pending::Kind::Unload && p.sceneHandle == scene.handle();
        });
    };
    const auto& scenes = Engine::Current().scenes();
    Scene* target = nullptr;
    int remaining = 0;
    for (auto& scene : scenes) {
        if (queued(*scene)) continue;
        ++remaining;
        if (!target && scene->name() == name) target = scene.get();
    }
    if (!target) {
        Debug::LogError("Scene '" + std::string(name) + "' can't be unloaded: it isn't loaded");
        return nullptr;
    }
    if (remaining <= 1) {
        Debug::LogError("Scene '" + std::string(name) + "' can't be unloaded: it is the last loaded scene");
        return nullptr;
    }
    Pending unload;
    unload.kind = Pending::Kind::Unload;
    unload.name = target->name();
    unload.sceneHandle = target->handle();
    unload.async = true;
    unload.operation = std::make_shared<AsyncOperation>();
    std::shared_ptr<AsyncOperation> operation = unload.operation;
    pending.push_back(std::move(unload));
    return operation;
}

// ---- loaded scenes ----

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    Engine& engine = Engine::Current();
    // A scene whose builder is still running is in the engine's list but not yet live, so it is
    // refused here as well.
    if (FindLoaded(scene.handle()) != &scene || !scene.isLoaded()) {
        Debug::LogError("Scene '" + scene.name() + "' can't be made active: it isn't loaded");
        return false;
    }
    Scene* previous = &engine.activeScene();
    // Already active: this succeeds without raising activeSceneChanged.
    if (previous == &scene) return true;
    engine.SetActiveScene(scene);
    Raise("activeSceneChanged", [&] { activeSceneChanged.Invoke(previous, scene); });
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : Engine::Current().scenes())
        if (scene->name() == name) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().scenes().size()); }

Scene& SceneManager::GetSceneAt(int index) {
    const auto& scenes = Engine::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) throw std::out_of_range("scene index out of range");
    return *scenes[static_cast<std::size_t>(index)];
}

int SceneManager::asyncLoadFrames() { return state().asyncLoadFrames; }

void SceneManager::set_asyncLoadFrames(int frames) { state().asyncLoadFrames = std::max(frames, 0); }

// ---- the end of the frame ----

void SceneManager::ProcessEndOfFrame() {
    State& s = state();
    if (s.pending.empty()) return;
    // Work asked for by the hooks below waits for the next frame's end.
    std::vector<Pending> operations = std::move(s.pending);
    // Must be empty before the first operation runs, because hooks append to this same vector
    // during the loop.
    s.pending.clear();
    std::vector<Pending> waiting;
    // Asynchronous loads activate in the order they were asked for: one held back holds back the later ones.
    bool earlierLoadWaiting = false;
    // Read once, so a hook that changes the setting affects later passes and not the rest of this
    // one.
    const int frames = s.asyncLoadFrames;
    for (Pending& p : operations) {
        if (p.kind == Pending::Kind::Unload) {
            ApplyUnload(p);
            continue;
        }
        if (!p.async) {
            ApplyLoad(p);
            continue;
        }
        // Tested before counting, so activation comes at the earliest one pass after progress
        // reaches 0.9. With 10 frames, pass 3 gives 0.27, pass 10 gives 0.9 and pass 11 activates.
        bool readToTheEnd = p.framesLoaded >= frames;
        if (!readToTheEnd) {
            ++p.framesLoaded;
            p.operation->progress_ = p.framesLoaded >= frames ? kLoadedProgress
                                                              : kLoadedProgress * static_cast<float>(p.framesLoaded) /
                                                                    static_cast<float>(frames);
        }
        if (readToTheEnd && p.operation->allowSceneActivation() && !earlierLoadWaiting) {
            ApplyLoad(p);
        } else {
            // Set by a load that is still counting as well as by one held by allowSceneActivation.
            // Later asynchronous loads keep counting but can't activate in this pass; plain loads
            // and unloads go ahead regardless.
            earlierLoadWaiting = true;
            waiting.push_back(std::move(p));
        }
    }
    // Requests made during the loop go behind the older waiting ones, which keeps the queue in the
    // order of asking.
    for (Pending& p : s.pending) waiting.push_back(std::move(p));
    s.pending = std::move(waiting);
}

void SceneManager::ApplyLoad(Pending& p) {
    Engine& engine = Engine::Current();
    int previousHandle = engine.activeScene().handle();
    // Added before the old scenes are unloaded, so the engine still has a scene when the last of
    // them goes.
    Scene& scene = engine.AddScene(p.name);
    // Copied now, since the builder or a hook may destroy the scene; from then on the handle tells
    // whether the reference may still be used.
    int handle = scene.handle();
    if (p.mode == LoadSceneMode::Single) {
        // Handles are collected first because UnloadNow changes the list being walked, and its
        // hooks may remove further scenes; each one is looked up again before its turn.
        std::vector<int> old;
        for (auto& loaded : engine.scenes())
            if (loaded.get() != &scene) old.push_back(loaded->handle());
        for (int h : old)
            if (Scene* loaded = FindLoaded(h)) UnloadNow(*loaded);
    }
    // The builder's objects land in the new scene whichever way it makes them.
    engine.SetActiveScene(scene);
    Engine::Guard(nullptr, [&] { p.builder(scene); });
    if (!FindLoaded(handle)) {
        // The builder removed its own scene: the load is over all the same.
        if (p.operation) Raise("completed", [&] { p.operation->Complete(); });
        return;
    }
    // Null after a single load has unloaded the scene that was active, and activeSceneChanged then
    // reports null as the previous one.
    Scene* previous = FindLoaded(previousHandle);
    // Restored before GoLive, so objects that Awake or OnEnable create go to the scene that was
    // active before an additive load.
    if (p.mode == LoadSceneMode::Additive && previous) engine.SetActiveScene(*previous);
    // Set before GoLive so that Awake and OnEnable already see the new load time.
    if (p.mode == LoadSceneMode::Single) Time::state_.levelLoadTime = Time::state_.time;
    scene.GoLive();
    if (p.mode == LoadSceneMode::Single && FindLoaded(handle))
        Raise("activeSceneChanged", [&] { activeSceneChanged.Invoke(previous, scene); });
    // Checked again because a hook or a handler of activeSceneChanged may have removed the scene.
    if (FindLoaded(handle)) Raise("sceneLoaded", [&] { sceneLoaded.Invoke(scene, p.mode); });
    if (p.operation) Raise("completed", [&] { p.operation->Complete(); });
}

void SceneManager::ApplyUnload(Pending& p) {
    Engine& engine = Engine::Current();
    Scene* scene = FindLoaded(p.sceneHandle);
    // Checked again at this point, because operations applied since the request may have left this
    // scene as the last.
    if (scene && engine.scenes().size() <= 1) {
        Debug::LogError("Scene '" + p.name + "' can't be unloaded: it is the last loaded scene");
        scene = nullptr;
    }
    if (scene) {
        bool wasActive = &engine.activeScene() == scene;
        UnloadNow(*scene);
        // The old scene no longer exists here, so null is passed in its place.
        if (wasActive) Raise("activeSceneChanged", [&] { activeSceneChanged.Invoke(nullptr, engine.activeScene()); });
    }
    // Completes even when nothing was unloaded, so code waiting on the operation isn't left
    // waiting.
    Raise("completed", [&] { p.operation->Complete(); });
}

// Handlers of sceneUnloaded receive a scene that is already emptied but still valid; RemoveScene
// has to come last, and the reference must not be used after it.
void SceneManager::UnloadNow(Scene& scene) {
    scene.DestroyAllObjects();
    Raise("sceneUnloaded", [&] { sceneUnloaded.Invoke(scene); });
    Engine::Current().RemoveScene(scene);
}

// Stops exceptions from handlers here, logging them under the event's name, so a failing handler
// can't cut short the remaining steps of a load or the rest of the queue.
void SceneManager::Raise(const char* what, const std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A handler of ") + what + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string("A handler of ") + what + " failed");
    }
}

// ---- engine start and stop ----

void SceneManager::OnEngineStarted() {
    // Event handlers are left alone, so those subscribed before the engine starts stay in place.
    state() = State{};
    Scene& untitled = Engine::Current().AddScene("Untitled");
    Engine::Current().SetActiveScene(untitled);
    untitled.GoLive();
}

void SceneManager::OnEngineStopped() {
    state() = State{};
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    // The events are static and outlive the engine; without clearing them, handlers from this run
    // would be called in the next.
    activeSceneChanged.Clear();
}

}  // namespace kvl
