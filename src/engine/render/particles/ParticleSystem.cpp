/*
 * Simulates a particle system by counting, without tracking single particles. Play starts a cycle,
 * and EffectsSystem then calls Step each frame, which advances the system's own clock, fires the
 * bursts that fall due and ends or wraps the cycle. Bursts are kept as births with an age and a
 * count, while continuous emission is only a time window from which particleCount works out a
 * number. The clock age_ is not reset by a restart, so births from an earlier play expire on time.
 * When emission is over and the last particle is gone, the stop action runs once.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/EffectsSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ParticleSystem);

namespace {

// Float frame lengths summed over a cycle land a hair short of it; the end counts within this.
constexpr double kTolerance = 1e-6;

// A number gives a constant, a two-element array a range, and an object with "curveMaximum" a
// curve, of which only the peak and the multiplier are kept. Anything else logs a warning and
// keeps the fallback.
MinMaxCurve ReadCurve(const nlohmann::json& node, MinMaxCurve fallback) {
    if (node.is_number()) return MinMaxCurve(node.get<float>());
    if (node.is_array() && node.size() == 2) {
        MinMaxCurve curve;
        curve.mode = ParticleSystemCurveMode::TwoConstants;
        curve.constantMin = node[0].get<float>();
        curve.constantMax = node[1].get<float>();
        return curve;
    }
    if (node.is_object() && node.contains("curveMaximum")) {
        MinMaxCurve curve;
        curve.mode = ParticleSystemCurveMode::Curve;
        curve.curveMaximum = node["curveMaximum"].get<float>();
        curve.curveMultiplier = node.value("curveMultiplier", 1.0f);
        return curve;
    }
    Debug::LogWarning("ParticleSystem: a value is neither a number, a range nor a curve");
    return fallback;
}

}  // namespace

float MinMaxCurve::maximum() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            // The two constants may come in either order.
            return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve:
            return curveMultiplier * curveMaximum;
    }
    return constant;
}

// Copies the settings only. Clock, births and list registration belong to the running original; a
// copy joins the effects list through its own OnEnable.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission), shape(other.shape), lights(other.lights) {}

ParticleSystem::~ParticleSystem() {
    // The effects list holds raw pointers, so a system still listed must take itself off before it
    // dies. The engine may already be gone, hence the null check.
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(false)) action(*system);
}

void ParticleSystem::Restart() {
    emitting_ = true;
    paused_ = false;
    wasRunning_ = true;
    cycleTime_ = 0;
    emitStart_ = age_;
    // A negative end marks emission as still open; Stop or the end of the last cycle sets the real
    // one.
    emitEnd_ = -1;
    if (emission.enabled && emission.rateOverTime.maximum() > 0)
        aliveUntil_ = std::max(aliveUntil_, age_ + main.startLifetime.maximum());
    // The negative start lets bursts at time 0 fire at once instead of waiting for the first Step.
    EmitBursts(-1, 0);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (!s.isActiveAndEnabled()) {
            Debug::LogWarning("ParticleSystem.Play: '" + s.name() + "' is disabled or its object inactive", &s);
            return;
        }
        // Resuming keeps the cycle where it was paused; a system that is already emitting is left
        // alone, not restarted.
        if (s.paused_) {
            s.paused_ = false;
            return;
        }
        if (!s.emitting_) s.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSelfAndChildren(withChildren, [stopBehavior](ParticleSystem& s) {
        // A paused system has to run on, or its remaining particles would never expire and the
        // stop action would never come.
        s.paused_ = false;
        // The end is noted only on the change, so a second Stop does not move it later.
        if (s.emitting_) {
            s.emitting_ = false;
            s.emitEnd_ = s.age_;
        }
        // No children here: the surrounding walk already visits each of them.
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.Clear(false);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.emitting_ || s.alive()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.births_.clear();
        s.aliveUntil_ = s.age_;
        // Continuous particles are not stored, so moving the start of their window to now is what
        // removes them. Emission itself goes on.
        s.emitStart_ = s.age_;
        if (s.emitEnd_ >= 0) s.emitEnd_ = s.age_;
    });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Stamped with the current age, so a burst that fell due in the middle of a step counts as
    // born at the end of that step.
    births_.push_back(Birth{age_, count});
    aliveUntil_ = std::max(aliveUntil_, age_ + main.startLifetime.maximum());
    wasRunning_ = true;
}

// Fires the bursts due after from and up to and including to, in cycle time, so that consecutive
// windows neither miss nor repeat one. A burst at 0.5 with interval 0.25 and 3 cycles is due at
// 0.5, 0.75 and 1.0; the window from 0.6 to 1.0 fires the last two.
void ParticleSystem::EmitBursts(double from, double to) {
    if (!emission.enabled) return;
    for (const ParticleSystemBurst& burst : emission.bursts) {
        // Without an interval the burst fires once, whatever its cycle count. With one, a count of
        // 0 repeats until the window ends.
        int cycles = burst.repeatInterval > 0 ? burst.cycleCount : 1;
        for (int k = 0; cycles == 0 || k < cycles; ++k) {
            double at = burst.time + static_cast<double>(k) * burst.repeatInterval;
            if (at > to + kTolerance) break;
            if (at > from + kTolerance || (from < 0 && at <= kTolerance)) Emit(burst.count);
            if (cycles == 0 && burst.repeatInterval <= 0) break;
        }
    }
}

// Works from the longest lifetime and the highest rate. At rate 10 and lifetime 2, with emission
// open since age 0, age 5 gives since = 3 and (5 - 3) * 10 = 20 particles, plus the bursts younger
// than 2, capped at maxParticles.
int ParticleSystem::particleCount() const {
    double lifetime = main.startLifetime.maximum();
    double since = age_ - lifetime;
    double count = 0;
    if (emission.enabled) {
        double from = std::max(emitStart_, since);
        double to = emitEnd_ >= 0 ? emitEnd_ : (emitting_ ? age_ : emitStart_);
        if (to > from) count += (to - from) * emission.rateOverTime.maximum();
    }
    for (const Birth& b : births_)
        if (b.age > since) count += b.count;
    if (!alive()) count = 0;
    // Part of a particle counts as a whole one, but the tolerance keeps a rounding error just
    // above 20 from giving 21.
    return std::min(main.maxParticles, static_cast<int>(std::ceil(count - kTolerance)));
}

void ParticleSystem::Step(float scaledSeconds, float unscaledSeconds) {
    if (!paused_) {
        double dt = static_cast<double>(main.useUnscaledTime ? unscaledSeconds : scaledSeconds) *
                    std::max(0.0f, main.simulationSpeed);
        // The clock stands still while the system is idle, paused or given no time.
        if (dt > 0 && (emitting_ || alive())) {
            age_ += dt;
            double lifetime = main.startLifetime.maximum();
            bool continuous = emission.enabled && emission.rateOverTime.maximum() > 0;
            if (emitting_) {
                double previous = cycleTime_;
                cycleTime_ += dt;
                double duration = std::max(0.0f, main.duration);
                if (cycleTime_ + kTolerance >= duration) {
                    // A looping system without a duration ends like a single play, as there is no
                    // cycle to wrap.
                    if (main.loop && duration > 0) {
                        // The step is split at the end of the cycle. With duration 1, going from
                        // 0.9 by 0.3 reaches 1.2: this call covers 0.9 to 1.0, then the time wraps
                        // to 0.2 and the second call covers the start of the new cycle up to 0.2,
                        // time 0 included.
                        EmitBursts(previous, duration);
                        cycleTime_ = std::fmod(cycleTime_, duration);
                        // When the cycle ended a hair early, as at 0.9999999 of 1, fmod leaves the
                        // time unchanged. Without this the next step would end the same cycle
                        // again.
                        if (cycleTime_ + kTolerance >= duration) cycleTime_ = 0;
                        EmitBursts(-1, cycleTime_);
                        if (continuous) aliveUntil_ = std::max(aliveUntil_, age_ + lifetime);
                    } else {
                        EmitBursts(previous, duration);
                        emitting_ = false;
                        // Dated back to the moment the cycle ended: at age 5.2 with cycle time 1.2
                        // and duration 1, emission stopped at 5.0.
                        emitEnd_ = age_ - (cycleTime_ - duration);
                        cycleTime_ = duration;
                        if (continuous) aliveUntil_ = std::max(aliveUntil_, emitEnd_ + lifetime);
                    }
                } else {
                    EmitBursts(previous, cycleTime_);
                    if (continuous) aliveUntil_ = std::max(aliveUntil_, age_ + lifetime);
                }
            }
            std::erase_if(births_, [&](const Birth& b) { return b.age + lifetime + kTolerance < age_; });
        }
    }
    if (wasRunning_ && !emitting_ && !alive() && !paused_) {
        // Cleared before the action, which may disable this system or, through the message, play
        // it again; clearing it afterwards would lose the new run's stop action.
        wasRunning_ = false;
        ActOnStop();
    }
}

void ParticleSystem::ActOnStop() {
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            // Happens inside the effects step. The resulting OnDisable takes the system off the
            // list, where EffectsSystem only blanks the slot while it is stepping.
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(&gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            gameObject().SendMessage("OnParticleSystemStopped");
            break;
    }
}

void ParticleSystem::OnEnable() {
    if (EffectsSystem* effects = EffectsSystem::Current()) {
        effects->Add(*this);
        registered_ = true;
    }
    // Leaves the children out, since each child system decides by its own playOnAwake when it is
    // enabled.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    paused_ = false;
    // Disabling drops the particles and is not a natural stop, so no stop action follows.
    wasRunning_ = false;
    births_.clear();
    aliveUntil_ = age_;
    emitEnd_ = age_;
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
    registered_ = false;
}

// Changes settings only and starts nothing. Numbers and switches that are absent keep their
// present values.
void ParticleSystem::ApplyDescription(const nlohmann::json& p) {
    main.duration = description::Value(p, "duration", main.duration);
    main.loop = description::Value(p, "loop", main.loop);
    if (auto it = description::Find(p, "startLifetime"); it != p.end())
        main.startLifetime = ReadCurve(*it, main.startLifetime);
    if (auto it = description::Find(p, "startSpeed"); it != p.end()) main.startSpeed = ReadCurve(*it, main.startSpeed);
    if (auto it = description::Find(p, "startSize"); it != p.end()) main.startSize = ReadCurve(*it, main.startSize);
    if (auto it = description::Find(p, "startColor"); it != p.end()) main.startColor = description::ReadColor(*it);
    description::ReadEnum(p, "scalingMode",
                          {std::pair{"Hierarchy", ParticleSystemScalingMode::Hierarchy},
                           {"Local", ParticleSystemScalingMode::Local},
                           {"Shape", ParticleSystemScalingMode::Shape}},
                          main.scalingMode);
    description::ReadEnum(p, "stopAction",
                          {std::pair{"None", ParticleSystemStopAction::None},
                           {"Disable", ParticleSystemStopAction::Disable},
                           {"Destroy", ParticleSystemStopAction::Destroy},
                           {"Callback", ParticleSystemStopAction::Callback}},
                          main.stopAction);
    main.playOnAwake = description::Value(p, "playOnAwake", main.playOnAwake);
    main.simulationSpeed = description::Value(p, "simulationSpeed", main.simulationSpeed);
    main.useUnscaledTime = description::Value(p, "useUnscaledTime", main.useUnscaledTime);
    main.maxParticles = description::Value(p, "maxParticles", main.maxParticles);
    if (auto it = description::Find(p, "emission"); it != p.end() && it->is_object()) {
        emission.enabled = it->value("enabled", emission.enabled);
        if (auto rate = it->find("rate"); rate != it->end())
            emission.rateOverTime = ReadCurve(*rate, emission.rateOverTime);
        if (auto bursts = it->find("bursts"); bursts != it->end() && bursts->is_array()) {
            // A given list replaces the earlier bursts as a whole; an empty array removes them
            // all. Fields left out of an entry take the defaults of a new burst, not those of the
            // one it replaces.
            emission.bursts.clear();
            for (const auto& b : *bursts) {
                ParticleSystemBurst burst;
                burst.time = b.value("time", burst.time);
                burst.count = b.value("count", burst.count);
                burst.cycleCount = b.value("cycleCount", burst.cycleCount);
                burst.repeatInterval = b.value("repeatInterval", burst.repeatInterval);
                emission.bursts.push_back(burst);
            }
        }
    }
    if (auto it = description::Find(p, "lights"); it != p.end() && it->is_object())
        lights.enabled = it->value("enabled", lights.enabled);
    // Here "type" can name the shape, because it is read from the nested object and not from the
    // component's own description.
    if (auto it = description::Find(p, "shape"); it != p.end() && it->is_object())
        description::ReadEnum(*it, "type",
                              {std::pair{"Sphere", ParticleSystemShapeType::Sphere},
                               {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                               {"Cone", ParticleSystemShapeType::Cone},
                               {"Box", ParticleSystemShapeType::Box},
                               {"Mesh", ParticleSystemShapeType::Mesh},
                               {"MeshRenderer", ParticleSystemShapeType::MeshRenderer},
                               {"Circle", ParticleSystemShapeType::Circle},
                               {"Edge", ParticleSystemShapeType::Edge}},
                              shape.shapeType);
}

}  // namespace kvl
