#pragma once

#include <cstdint>

namespace kvl {

// Simulated time of the frame loop. Nothing in the game reads a wall clock: time advances by the
// engine's fixed frame length, scaled by timeScale.
class Time {
public:
    /// Scaled time at the start of this frame, in seconds (the fixed-step time inside a fixed step).
    static float time();
    /// Scaled seconds since the last frame (the fixed step length inside a fixed step).
    static float deltaTime();
    /// Unscaled time at the start of this frame.
    static float unscaledTime();
    /// Unscaled seconds since the last frame.
    static float unscaledDeltaTime();
    /// Unscaled time since the engine started, in seconds.
    static float realtimeSinceStartup();
    /// Scaled time of the latest fixed step.
    static float fixedTime();
    /// Length of one fixed step, scaled seconds (0.02 by default).
    static float fixedDeltaTime();
    /// Sets the fixed step length.
    static void set_fixedDeltaTime(float seconds);
    /// Largest unscaled frame time that is simulated in one frame.
    static float maximumDeltaTime();
    /// Sets the largest simulated unscaled frame time.
    static void set_maximumDeltaTime(float seconds);
    /// Factor between unscaled and scaled time (1 by default; 0 stops scaled time).
    static float timeScale();
    /// Sets the time scale (negative values are taken as 0).
    static void set_timeScale(float scale);
    /// Number of frames begun since the engine started.
    static std::int64_t frameCount();
    /// Scaled time since the active scene was loaded.
    static float timeSinceLevelLoad();
    /// Whether a fixed step is being run.
    static bool inFixedTimeStep();

    /// Scaled time in full precision (used by the routine runner to compare wait ends).
    static double timeAsDouble();
    /// Unscaled time in full precision.
    static double unscaledTimeAsDouble();

private:
    friend class Engine;
    friend class SceneManager;
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f, timeScale = 1;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State state_;
};

}  // namespace kvl
