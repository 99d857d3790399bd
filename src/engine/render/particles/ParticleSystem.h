#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class MeshRenderer;

/// How a particle system's value is given: one number, a range, or a curve (of which the maximum counts).
enum class ParticleSystemCurveMode { Constant, TwoConstants, Curve };
/// Whose scale particles follow.
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
/// What happens to a system's object when a non-looping system has ended.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
/// Whether Stop lets living particles die out or removes them at once.
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
/// The shape particles are emitted from.
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Mesh, MeshRenderer, Circle, Edge };

/// A value of a particle system: one number, a range, or a curve scaled by a multiplier.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;         // the value in Constant mode
    float constantMin = 0;      // the low end in TwoConstants mode
    float constantMax = 0;      // the high end in TwoConstants mode
    float curveMultiplier = 1;  // the curve's scale in Curve mode
    float curveMaximum = 1;     // the curve's highest point in Curve mode
    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a number reads as a constant curve
    /// The largest value it can take (how long the longest-lived particle lives).
    float maximum() const;
};

/// A timed burst of particles.
struct ParticleSystemBurst {
    float time = 0;      // seconds into the cycle
    int count = 30;      // particles emitted at once
    int cycleCount = 1;  // repetitions (0: for as long as the system emits)
    float repeatInterval = 0.01f;
};

// Particles as state: whether a system emits, whether any of its particles still live, how far it is into
// its cycle, and about how many particles there are. Nothing is simulated particle by particle; the
// effects step after the late updates advances each system on scaled time (unscaled when asked) times its
// simulation speed, so hit stops and pauses freeze effects as a player would see.
class ParticleSystem : public Behaviour {
public:
    /// The system's main settings.
    struct MainModule {
        float duration = 5.0f;  // length of one cycle in seconds
        bool loop = true;       // whether cycles repeat
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        Color startColor{1, 1, 1, 1};
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    /// How particles are emitted over time and in bursts.
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};  // particles a second
        std::vector<ParticleSystemBurst> bursts;
    };
    /// Where particles come from.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        Ref<MeshRenderer> meshRenderer;  // the surface of the MeshRenderer shape
    };
    /// Real-time lights attached to particles.
    struct LightsModule {
        bool enabled = false;
    };

    /// The main settings.
    MainModule main;
    /// Emission.
    EmissionModule emission;
    /// The emission shape.
    ShapeModule shape;
    /// Particle lights.
    LightsModule lights;

    ParticleSystem() = default;
    /// A copy of another system's settings, not playing yet.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    /// Starts emitting from the start of a cycle (goes on after a pause; nothing while already playing).
    void Play(bool withChildren = true);
    /// Stops emitting; with StopEmitting living particles die out, with StopEmittingAndClear they go at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Holds the system where it is.
    void Pause(bool withChildren = true);
    /// Removes every living particle.
    void Clear(bool withChildren = true);
    /// Emits particles at once (they live for the start lifetime).
    void Emit(int count);

    /// Whether it is emitting.
    bool isEmitting() const { return emitting_ && !paused_; }
    /// Whether it is emitting or particles still live (false while paused).
    bool isPlaying() const { return !paused_ && (emitting_ || alive()); }
    /// Whether it is held by Pause.
    bool isPaused() const { return paused_; }
    /// Whether it neither emits nor has living particles.
    bool isStopped() const { return !emitting_ && !alive() && !paused_; }
    /// About how many particles live.
    int particleCount() const;
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }

    /// Advances the system by scaled and unscaled seconds of the frame (used by the effects step).
    void Step(float scaledSeconds, float unscaledSeconds);

    /// Reads duration, loop, startLifetime, startSpeed, startSize, startColor, scalingMode, playOnAwake,
    /// simulationSpeed, useUnscaledTime, stopAction, maxParticles, emission {enabled, rate, bursts}, lights.
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Birth {
        double age;  // when, on the system's own clock
        int count;
    };
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    bool alive() const { return age_ < aliveUntil_; }
    void Restart();
    void EmitBursts(double from, double to);
    void ActOnStop();

    bool emitting_ = false;
    bool paused_ = false;
    bool registered_ = false;
    bool wasRunning_ = false;
    double age_ = 0;         // the system's own clock since Play
    double cycleTime_ = 0;   // seconds into the current cycle
    double emitStart_ = 0;   // age at which the current emission began
    double emitEnd_ = -1;    // age at which emission ended (-1: still emitting or never)
    double aliveUntil_ = 0;  // age at which the last living particle dies
    std::vector<Birth> births_;
};

}  // namespace kvl
