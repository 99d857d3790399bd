#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/RoutineRunner.h"

namespace kvl {

class Component;
class GameObject;
class Scene;

/// How the headless engine runs.
struct EngineSettings {
    float frameRate = 30.0f;  // frames of simulated time per unscaled second
    std::uint64_t seed = 0;   // seed of the engine's random source
};

// The headless frame loop and the owner of all engine state: scenes, the per-frame lists, routines and
// deferred destruction. Exactly one engine exists at a time; tests make one per test.
//
// One frame: time, modules' begin-frame, Start of new behaviours, fixed steps (FixedUpdate, module fixed
// step, routines waiting for the fixed step, Start again), modules' before-update, Update, routines,
// modules' after-update, LateUpdate, modules' after-late-update, routines waiting for the end of the
// frame, modules' end of frame, deferred destruction, scene loads and unloads.
//
// Every standard module (EngineModuleRegistry) is built with the engine, so tests and the game step the
// same world.
//
// Each walked hook (FixedUpdate, Update, LateUpdate, OnApplicationPause) has its own list of the enabled
// behaviours whose class overrides it, in ExecutionOrder and then enabling order. A behaviour enabled
// during a walk joins the lists before the next walk; one disabled or destroyed leaves them at once.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; fails when none exists.
    static Engine& Current();
    /// Whether an engine exists.
    static bool HasCurrent();

    /// Unscaled seconds one frame simulates.
    float frameLength() const { return frameLength_; }
    /// Sets the simulated frame rate (frames per unscaled second).
    void set_frameRate(float framesPerSecond);

    /// Simulates one frame.
    void RunFrame();
    /// Simulates n frames.
    void RunFrames(int frames);
    /// Simulates frames until at least the given unscaled seconds have passed.
    void RunFor(float seconds);
    /// Simulates frames until the condition holds (checked before each frame); false when maxFrames ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    /// Pauses or resumes the application: OnApplicationPause reaches every active behaviour.
    void SetApplicationPaused(bool paused);
    /// Whether the application is paused.
    bool applicationPaused() const { return paused_; }

    /// Adds a module to the frame (not owned), after the modules of the same priority.
    void AddModule(EngineModule& module);
    /// Removes a module.
    void RemoveModule(EngineModule& module);
    /// The first module of the given class, standard or added; null when there is none.
    template <typename T>
    T* GetModule() const {
        for (EngineModule* m : modules_)
            if (auto* found = dynamic_cast<T*>(m)) return found;
        return nullptr;
    }
    /// Tells the modules that a loaded scene has woken (used by scenes).
    void NotifySceneWoken(Scene& scene);

    /// The routine runner.
    RoutineRunner& routines() { return routines_; }

    // ---- scenes (used by the scene manager) ----
    /// The loaded scenes, in load order.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// Adds a new, not yet live scene to the loaded list.
    Scene& AddScene(std::string name);
    /// Destroys a loaded scene and its objects at once.
    void RemoveScene(Scene& scene);
    /// The active scene, where new objects are created.
    Scene& activeScene() const { return *activeScene_; }
    /// Makes a loaded scene the active one.
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    /// The scene that keeps objects across single loads.
    Scene& dontDestroyOnLoadScene() const { return *dontDestroyScene_; }

    // ---- life cycle (used by objects) ----
    /// Lists a behaviour for the per-frame hooks its class overrides (and for Start when it has not started).
    void Register(Behaviour& behaviour);
    /// Takes a behaviour off the per-frame lists.
    void Unregister(Behaviour& behaviour);
    /// Destroys an object or component at the end of the frame (or after delay seconds of scaled time).
    void QueueDestroy(Object& object, float delay = 0);
    /// Destroys an object or component now.
    void DestroyNow(Object& object);

    /// Runs a hook, logging what it throws so that other hooks and the frame go on.
    template <typename F>
    static void Guard(const Object* context, F&& hook) {
        try {
            hook();
        } catch (...) {
            LogCurrentException(context);
        }
    }
    /// Logs the exception being handled, on behalf of the object whose hook threw it.
    static void LogCurrentException(const Object* context);

private:
    // A behaviour enabled since the last merge into the hook lists; disabling it clears the entry in place.
    struct Joining {
        Behaviour* behaviour;
        int order;
    };
    // A behaviour waiting for its Start. It holds the liveness because another Start may destroy it before
    // its turn; seq tells whether it is still the same enabling.
    struct Starting {
        Behaviour* behaviour;
        std::shared_ptr<ObjectLiveness> liveness;
        int order;
        std::uint64_t seq;
    };
    // One listed behaviour of a hook, read in place by the walk. Leaving the list clears it (behaviour
    // null, started false), so the walk tests one byte of the entry itself and no pointer behind it.
    struct HookEntry {
        Behaviour* behaviour;
        int order;
        bool started;
    };
    struct HookList {
        std::vector<HookEntry> entries;
        std::size_t dead = 0;  // cleared entries not yet dropped
    };
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<ObjectLiveness> liveness;
        double dueTime;
    };

    template <typename F>
    void ForEachModule(std::uint8_t phase, F&& step);
    void MergePending();
    void MergeInto(BehaviourHook hook, const std::vector<Joining>& joining);
    void DropDead(BehaviourHook hook);
    void MarkStarted(Behaviour& behaviour);
    void RunStarts();
    template <void (Behaviour::*Hook)()>
    void WalkHook(BehaviourHook hook);
    void ProcessDestroys();
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    static bool StillWaiting(const Starting& s);

    EngineSettings settings_;
    float frameLength_;
    bool paused_ = false;
    double fixedAccumulator_ = 0;
    std::int64_t fixedStepCount_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::array<HookList, kBehaviourHookCount> hookLists_;
    int walking_ = 0;  // walks under way; the lists keep their shape until the last one ends
    std::vector<Joining> pendingListed_;
    std::vector<Joining> joining_;  // the batch being merged, kept for its capacity
    std::vector<Starting> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<EngineModule*> modules_;
    std::vector<std::unique_ptr<EngineModule>> standardModules_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroyScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;

    friend class RoutineRunner;
    friend std::int64_t CurrentFixedStep();
};

/// Number of fixed steps run so far (the routine runner's clock for fixed-step waits).
std::int64_t CurrentFixedStep();

/// Destroys an object or component at the end of the frame (or after delay seconds of scaled time).
void Destroy(Object* object, float delay = 0);
/// Destroys an object or component at the end of the frame.
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
/// Destroys an object or component at once.
void DestroyImmediate(Object* object);
/// Keeps a root object (or the root of the given object) across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace kvl
