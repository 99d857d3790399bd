#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvl {

class Scene;

// Where each standard module runs within a phase of the frame: lower first. One number per module keeps
// every phase in the same order, so a module only overrides the phases it takes part in.
namespace ModulePriority {
inline constexpr int Input = 100;
inline constexpr int Physics = 200;
inline constexpr int UIEvents = 300;
inline constexpr int Navigation = 400;
inline constexpr int Tweens = 500;
inline constexpr int WindowTransitions = 550;
inline constexpr int Animation = 600;
inline constexpr int CameraShake = 700;
inline constexpr int Particles = 710;
inline constexpr int Audio = 720;
inline constexpr int FloatingText = 730;
inline constexpr int Cutscene = 740;
inline constexpr int UILayout = 750;
inline constexpr int HighlightOverlay = 760;
inline constexpr int GUI = 770;
inline constexpr int Default = 1000;
}  // namespace ModulePriority

// An engine service that steps with the frame (input, physics, navigation, animation, tweens, audio). The
// engine calls every module at fixed points of the frame, ordered by priority (equal priorities in the
// order they were added).
class EngineModule {
public:
    virtual ~EngineModule() = default;

    /// Position among the modules in every phase: lower runs first.
    virtual int Priority() const { return ModulePriority::Default; }
    // The base phases do nothing and mark themselves unheard, so the engine stops calling a module for the
    // phases it leaves to the base (most modules take part in one or two of them).
    /// After time has advanced, before anything else of the frame: latch input.
    virtual void BeginFrame(float unscaledDeltaTime) {
        (void)unscaledDeltaTime;
        unheardPhases_ |= kUnheardBeginFrame;
    }
    /// After the FixedUpdate hooks of one fixed step: the physics step and its callbacks.
    virtual void FixedStep(float fixedDeltaTime) {
        (void)fixedDeltaTime;
        unheardPhases_ |= kUnheardFixedStep;
    }
    /// After the fixed steps, before the Update hooks: deliver queued UI events.
    virtual void BeforeUpdate() { unheardPhases_ |= kUnheardBeforeUpdate; }
    /// After Update and the routines: agents, tweens, animation.
    virtual void AfterUpdate(float deltaTime) {
        (void)deltaTime;
        unheardPhases_ |= kUnheardAfterUpdate;
    }
    /// After the LateUpdate hooks: shake, effects, audio, texts, sequencer, layout.
    virtual void AfterLateUpdate(float deltaTime) {
        (void)deltaTime;
        unheardPhases_ |= kUnheardAfterLateUpdate;
    }
    /// At the end of the frame, before destruction and scene changes take effect.
    virtual void EndOfFrame() { unheardPhases_ |= kUnheardEndOfFrame; }
    /// A loaded scene has woken (its objects had Awake and OnEnable) and has not started yet.
    virtual void SceneWoken(Scene& scene) { (void)scene; }

    static constexpr std::uint8_t kUnheardBeginFrame = 1;
    static constexpr std::uint8_t kUnheardFixedStep = 2;
    static constexpr std::uint8_t kUnheardBeforeUpdate = 4;
    static constexpr std::uint8_t kUnheardAfterUpdate = 8;
    static constexpr std::uint8_t kUnheardAfterLateUpdate = 16;
    static constexpr std::uint8_t kUnheardEndOfFrame = 32;
    /// The phases this module was seen to leave to the base (kUnheard… bits): the engine skips them.
    std::uint8_t unheardPhases() const { return unheardPhases_; }

private:
    std::uint8_t unheardPhases_ = 0;
};

// The standard modules, each registered once by the file that defines it, so that every engine (the
// game's and each test's) is built with the same set.
class EngineModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<EngineModule>()>;

    /// Adds a standard module; returns true so that it can initialise a static.
    static bool Register(std::string name, Factory factory);
    /// Builds one of every standard module, in registration-independent order (by priority, then name).
    static std::vector<std::unique_ptr<EngineModule>> CreateAll();
};

}  // namespace kvl

#define KVL2_ENGINE_MODULE_CONCAT_(a, b) a##b
#define KVL2_ENGINE_MODULE_NAME_(line) KVL2_ENGINE_MODULE_CONCAT_(kvl2EngineModule_, line)
/// Registers a standard engine module class (default-constructible) under its name.
#define KVL2_ENGINE_MODULE(Type)                                                                                       \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool KVL2_ENGINE_MODULE_NAME_(__LINE__) = ::kvl::EngineModuleRegistry::Register(#Type, [] { \
        return std::make_unique<Type>();                                                                               \
    });                                                                                                                \
    }
