#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/scene/AsyncOperation.h"

namespace kvl {

class Scene;

/// Whether a load replaces every loaded scene or adds one.
enum class LoadSceneMode { Single, Additive };

// Loads and unloads the scenes of the running engine by name. Loads and unloads never happen in the middle
// of a frame: they take effect at its end, after deferred destruction, in the order they were asked for;
// an asynchronous load held back at 0.9 holds back the asynchronous loads asked for after it.
// A single load destroys the objects of every loaded scene except those kept by DontDestroyOnLoad, builds
// the new scene, makes it active and brings its objects to life (Awake, OnEnable; Start before their first
// update).
class SceneManager {
public:
    /// Loads a scene at the end of the current frame; false (and a logged error) when the name is unknown.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads a scene over asyncLoadFrames frames; null (and a logged error) when the name is unknown.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the first loaded scene of that name at the end of the frame; null (and a logged error) when
    /// no such scene is loaded or it is the last one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// The active scene, where new objects are created.
    static Scene& GetActiveScene();
    /// Makes a loaded scene active at once; false when it isn't loaded.
    static bool SetActiveScene(Scene& scene);
    /// The first loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    /// Number of loaded scenes (the scene of objects kept across loads not counted).
    static int sceneCount();
    /// The loaded scene at an index in load order; throws std::out_of_range for a bad index.
    static Scene& GetSceneAt(int index);

    /// Frames an asynchronous load takes to reach a progress of 0.9.
    static int asyncLoadFrames();
    /// Sets the frames an asynchronous load takes to reach 0.9 (negative values are taken as 0).
    static void set_asyncLoadFrames(int frames);

    /// Raised when a loaded scene's objects have woken (after their Awake and OnEnable, before Start).
    static Event<Scene&, LoadSceneMode> sceneLoaded;
    /// Raised when a scene's objects have been destroyed, just before the scene goes away.
    static Event<Scene&> sceneUnloaded;
    /// Raised when the active scene changes: the previous one (null once unloaded), then the new one.
    static Event<Scene*, Scene&> activeSceneChanged;

    // Called by the engine.
    /// Applies the loads and unloads that are due at the end of a frame.
    static void ProcessEndOfFrame();
    /// Resets the manager and makes the engine's first, empty scene ("Untitled").
    static void OnEngineStarted();
    /// Forgets every pending operation, handler and setting.
    static void OnEngineStopped();

private:
    struct Pending;
    struct State;
    static State& state();
    static void ApplyLoad(Pending& pending);
    static void ApplyUnload(Pending& pending);
    static void UnloadNow(Scene& scene);
    static void Raise(const char* what, const std::function<void()>& raise);
};

}  // namespace kvl
